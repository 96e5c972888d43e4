// Order matters: schema first, then the seed, then caches built from the loaded catalogue.
#include "app/App.h"

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>

#include "domain/Secrets.h"
#include "domain/SeedLoader.h"
#include "http/AccountRoutes.h"
#include "http/AuthRoutes.h"
#include "http/CatalogueRoutes.h"
#include "http/MailLinkPages.h"
#include "http/NamesRoutes.h"
#include "http/SiteRoutes.h"
#include "store/Migrator.h"

namespace qc::app {

namespace {
// A wildcard listening address is no place to send a browser; loopback is where it answers.
std::string ownAddress(const std::string& host, int port) {
    std::string name = host;
    if (name.empty() || name == "0.0.0.0") name = "127.0.0.1";
    if (name == "::") name = "::1";
    if (name.find(':') != std::string::npos) name = "[" + name + "]";
    return "http://" + name + ":" + std::to_string(port);
}
// The database holds password hashes and session digests. Created here as 0600 before SQLite
// opens it, since SQLite gives its log files the mode of the database file.
void createPrivately(const std::string& path) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd >= 0) ::close(fd);
}
}  // namespace

App::App(Settings settings, const domain::Clock& clock)
    : settings_(std::move(settings)),
      clock_(clock),
      // One connection per worker thread plus one for start-up work.
      pool_(settings_.db, static_cast<std::size_t>(settings_.threads) + 1),
      accountStore_(pool_),
      catalogueStore_(pool_),
      outbox_(settings_.outboxDirectory(), settings_.mailLinkBase) {
    domain::Secrets::initialise();
    // A first start under a fresh data directory should not fail for want of the folder.
    auto dbFolder = std::filesystem::path(settings_.db).parent_path();
    if (!dbFolder.empty()) std::filesystem::create_directories(dbFolder);
    createPrivately(settings_.db);
    {
        auto connection = pool_.acquire();
        store::Migrator(*connection).apply(store::embeddedMigrations());
    }
    seedReport_ = domain::SeedLoader(catalogueStore_, settings_.seed).sync();
    catalogue_ = std::make_unique<domain::Catalogue>(catalogueStore_);
    catalogue_->reload();
    auth_ = std::make_unique<domain::AuthService>(accountStore_, outbox_, clock_, throttle_,
                                                  passwords_);
    visits_ = std::make_unique<domain::VisitLog>(accountStore_, clock_,
                                                 settings_.visitRetentionDays * 24LL * 3600);
    accounts_ = std::make_unique<domain::AccountService>(accountStore_, passwords_, throttle_,
                                                         clock_, outbox_);
    http::ServerOptions options;
    options.workerThreads = settings_.threads;
    options.ioThreads = settings_.ioThreads;
    options.maxConnections = static_cast<std::size_t>(settings_.maxConnections);
    options.trustedProxies = settings_.trustedProxies;
    server_ = std::make_unique<http::HttpServer>(routes(), settings_.origins, options);
}

App::~App() {
    stop();
}

http::Router App::routes() {
    http::Router router;
    http::AuthRoutes::install(router, *auth_);
    http::AccountRoutes::install(router, *auth_, *accounts_);
    http::MailLinkPages::install(router, *auth_, outbox_);
    http::SiteRoutes::install(router, settings_.announceVersion, settings_.downloadUrl, *auth_,
                              *visits_);
    http::CatalogueRoutes::install(router, *catalogue_);
    http::NamesRoutes::install(router, catalogue_->names);
    return router;
}

int App::bind() {
    int port = server_->bind(settings_.host, settings_.port);
    if (settings_.mailLinkBase.empty()) outbox_.setLinkBase(ownAddress(settings_.host, port));
    return port;
}

void App::serve() {
    server_->serve();
}

bool App::running() const {
    return server_ && server_->running();
}

void App::stop() {
    if (server_) server_->stop();
}

}  // namespace qc::app
