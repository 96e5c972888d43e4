// The HTTP front: httplib server, CORS, routing, and turning every failure into a JSON error.
#pragma once

#include <httplib.h>

#include <memory>
#include <string>
#include <vector>

#include "http/Cors.h"
#include "http/Router.h"

namespace qc::http {

class HttpServer {
  public:
    static constexpr std::size_t kMaxBodyBytes = 64 * 1024;

    HttpServer(Router router, std::vector<std::string> origins, int threads);

    // Binds; port 0 picks a free port. Returns the bound port or throws.
    int bind(const std::string& host, int port);
    // Serves until stop(); blocks the calling thread.
    void serve();
    void stop();
    bool running() const { return server_.is_running(); }

  private:
    void dispatch(const httplib::Request& request, httplib::Response& response);

    Router router_;
    Cors cors_;
    httplib::Server server_;
};

}  // namespace qc::http
