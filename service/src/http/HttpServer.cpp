// Every route goes through handle(), which is the only place exceptions become answers. The
// network side lives in Network so that nothing outside this folder sees the HTTP library.
#include "http/HttpServer.h"

#include <algorithm>
#include <atomic>
#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/strand.hpp>
#include <boost/asio/thread_pool.hpp>
#include <iostream>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <thread>

#include "domain/ApiError.h"
#include "http/Connection.h"
#include "http/JsonError.h"

namespace qc::http {

namespace asio = boost::asio;
using asio::ip::tcp;

struct HttpServer::Network {
    explicit Network(std::shared_ptr<ServerContext> c)
        : context(std::move(c)),
          acceptor(io),
          retryTimer(io),
          workers(static_cast<std::size_t>(context->options.workerThreads)) {
        context->workers = &workers;
    }

    void accept() {
        acceptor.async_accept(
            asio::make_strand(io), [this](boost::system::error_code ec, tcp::socket socket) {
                if (ec == asio::error::operation_aborted || !acceptor.is_open()) return;
                if (ec) {
                    // Out of descriptors or a connection that vanished before it was taken: pause
                    // briefly instead of spinning, and keep serving the connections already open.
                    retryTimer.expires_after(std::chrono::milliseconds(100));
                    retryTimer.async_wait([this](boost::system::error_code waitEc) {
                        if (!waitEc) accept();
                    });
                    return;
                }
                if (context->open.load() >= context->options.maxConnections) {
                    Connection::refuseAtOnce(socket);
                } else {
                    std::make_shared<Connection>(std::move(socket), context)->start();
                }
                accept();
            });
    }

    std::shared_ptr<ServerContext> context;
    // Declared before the workers: their pending jobs hold connections, whose sockets need the
    // I/O context to outlive them.
    asio::io_context io;
    tcp::acceptor acceptor;
    asio::steady_timer retryTimer;
    asio::thread_pool workers;
    std::atomic<bool> running{false};
    std::atomic<bool> stopped{false};
};

HttpServer::HttpServer(Router router, std::vector<std::string> origins, ServerOptions options)
    : router_(std::move(router)), cors_(std::move(origins)), clients_(options.trustedProxies) {
    auto context = std::make_shared<ServerContext>();
    context->options = options;
    context->handle = [this](Request& request) { return handle(request); };
    context->quick = [this](const Request& request) {
        return router_.match(request.method, request.path).quick;
    };
    network_ = std::make_unique<Network>(std::move(context));
}

HttpServer::~HttpServer() {
    stop();
    // Routes still running on a worker must finish before the router they use goes away.
    network_->workers.join();
}

Response HttpServer::handle(Request& request) const {
    Response response;
    try {
        request.client = clients_.resolve(request.remoteAddress, request.header("X-Forwarded-For"));
        auto match = router_.match(request.method, request.path);
        // Pages opened from mail follow their own rules about where a form came from.
        bool answered = !match.page && cors_.handle(request, response);
        if (!answered) {
            if (match.handler == nullptr) {
                if (match.pathKnown) {
                    response.setHeader("Allow", match.allowed);
                    JsonError::set(response, 405, "Method not allowed.");
                } else {
                    JsonError::set(response, 404, "Not found.");
                }
            } else {
                Call call(request, response, std::move(match.params));
                try {
                    (*match.handler)(call);
                } catch (const domain::ApiError& e) {
                    JsonError::set(response, e.status(), e.what(), e.code());
                    if (auto wait = e.retryAfter()) {
                        response.setHeader("Retry-After",
                                           std::to_string(std::max<std::int64_t>(1, *wait)));
                    }
                } catch (const nlohmann::json::exception&) {
                    // Type mismatches inside a JSON body that slipped past the field checks.
                    JsonError::set(response, 400,
                                   "The request body has a field of the wrong type.");
                }
            }
        }
    } catch (const std::exception& e) {
        std::cerr << "quillory-content: " << request.method << " " << request.path
                  << " failed: " << e.what() << std::endl;
        response = Response();
        JsonError::set(response, 500);
    } catch (...) {
        response = Response();
        JsonError::set(response, 500);
    }
    response.setHeader("X-Content-Type-Options", "nosniff");
    return response;
}

int HttpServer::bind(const std::string& host, int port) {
    auto& acceptor = network_->acceptor;
    try {
        tcp::endpoint endpoint(asio::ip::make_address(host), static_cast<unsigned short>(port));
        acceptor.open(endpoint.protocol());
        acceptor.set_option(asio::socket_base::reuse_address(true));
        acceptor.bind(endpoint);
        acceptor.listen(asio::socket_base::max_listen_connections);
    } catch (const std::exception& e) {
        boost::system::error_code ignored;
        acceptor.close(ignored);
        throw std::runtime_error("cannot listen on " + host +
                                 (port == 0 ? "" : ":" + std::to_string(port)) + ": " + e.what());
    }
    return acceptor.local_endpoint().port();
}

void HttpServer::serve() {
    auto& network = *network_;
    if (!network.acceptor.is_open()) throw std::runtime_error("serve() before bind()");
    network.accept();
    // Once stopping has closed the acceptor, a request on a worker leaves the I/O threads nothing
    // to wait on; the guard keeps them running until stop() has let those answers out.
    auto guard = asio::make_work_guard(network.io);
    network.running = true;
    std::vector<std::thread> threads;
    for (int i = 1; i < network.context->options.ioThreads; ++i) {
        threads.emplace_back([&network] { network.io.run(); });
    }
    network.io.run();
    for (auto& t : threads) t.join();
    network.running = false;
}

void HttpServer::stop() {
    auto& network = *network_;
    if (network.stopped.exchange(true)) return;
    // New connections are refused at once; requests already read are answered (with their
    // connections closed after) for up to five seconds before everything stops.
    network.context->stopping = true;
    asio::post(network.io, [&network] {
        boost::system::error_code ignored;
        network.acceptor.close(ignored);
    });
    if (network.running) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (network.context->busy.load() > 0 && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }
    network.io.stop();
    network.workers.stop();
}

bool HttpServer::running() const {
    return network_->running && !network_->stopped;
}

}  // namespace qc::http
