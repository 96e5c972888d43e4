// The HTTP front: connections and their limits, CORS, routing, and every failure as a JSON error.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "http/ClientAddress.h"
#include "http/Cors.h"
#include "http/Message.h"
#include "http/Router.h"
#include "http/ServerOptions.h"

namespace qc::http {

class HttpServer {
  public:
    HttpServer(Router router, std::vector<std::string> origins, ServerOptions options);
    ~HttpServer();
    HttpServer(const HttpServer&) = delete;
    HttpServer& operator=(const HttpServer&) = delete;

    // Binds; port 0 picks a free port. Returns the bound port or throws.
    int bind(const std::string& host, int port);
    // Serves until stop(); blocks the calling thread, which becomes one of the I/O threads.
    void serve();
    void stop();
    bool running() const;

    // Answers one request as a route would; never throws.
    Response handle(Request& request) const;

  private:
    struct Network;

    Router router_;
    Cors cors_;
    ClientAddress clients_;
    std::unique_ptr<Network> network_;
};

}  // namespace qc::http
