// Assembles the service: database and migrations, seed, domain services and the HTTP front.
#pragma once

#include <memory>
#include <string>

#include "app/Settings.h"
#include "domain/AccountService.h"
#include "domain/AuthService.h"
#include "domain/Catalogue.h"
#include "domain/Clock.h"
#include "domain/Outbox.h"
#include "domain/PasswordWork.h"
#include "domain/SignInThrottle.h"
#include "domain/VisitLog.h"
#include "http/HttpServer.h"
#include "store/ConnectionPool.h"
#include "store/SqliteAccountStore.h"
#include "store/SqliteCatalogueStore.h"

namespace qc::app {

class App {
  public:
    // Migrates the database and syncs the seed; throws SeedError or StoreError on failure.
    App(Settings settings, const domain::Clock& clock);
    ~App();

    const std::string& seedReport() const { return seedReport_; }
    // Binds the listening socket and returns the port (useful with port 0).
    int bind();
    void serve();
    bool running() const;
    void stop();

  private:
    http::Router routes();

    Settings settings_;
    const domain::Clock& clock_;
    store::ConnectionPool pool_;
    store::SqliteAccountStore accountStore_;
    store::SqliteCatalogueStore catalogueStore_;
    domain::Outbox outbox_;
    domain::SignInThrottle throttle_;
    domain::PasswordWork passwords_;
    std::unique_ptr<domain::AuthService> auth_;
    std::unique_ptr<domain::AccountService> accounts_;
    std::unique_ptr<domain::Catalogue> catalogue_;
    std::unique_ptr<domain::VisitLog> visits_;
    std::unique_ptr<http::HttpServer> server_;
    std::string seedReport_;
};

}  // namespace qc::app
