// Every route goes through dispatch(), which is the only place exceptions become answers.
#include "http/HttpServer.h"

#include <iostream>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "domain/ApiError.h"

namespace qc::http {

namespace {

void sendError(httplib::Response& response, int status, const std::string& message,
               const std::string& code = {}) {
    nlohmann::json body = {{"success", false}, {"error", message}};
    if (!code.empty()) body["code"] = code;
    response.status = status;
    response.set_content(body.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace),
                         "application/json; charset=utf-8");
}

std::string messageFor(int status) {
    switch (status) {
        case 400:
            return "The request could not be understood.";
        case 404:
            return "Not found.";
        case 405:
            return "Method not allowed.";
        case 413:
            return "The request body is too large.";
        case 414:
            return "The request address is too long.";
        case 416:
            return "The requested range cannot be served.";
        default:
            return status >= 500 ? "Something went wrong on our side." : "The request was refused.";
    }
}

}  // namespace

HttpServer::HttpServer(Router router, std::vector<std::string> origins, int threads)
    : router_(std::move(router)), cors_(std::move(origins)) {
    // httplib owns and deletes the queue it gets from this factory.
    server_.new_task_queue = [threads] {
        return new httplib::ThreadPool(static_cast<size_t>(threads));
    };
    server_.set_payload_max_length(kMaxBodyBytes);
    // Clients that keep connections open (the app, load tests) should not reconnect every 5 calls.
    server_.set_keep_alive_max_count(10000);
    // Small JSON answers must not wait for Nagle and delayed ACKs (about 40 ms each).
    server_.set_tcp_nodelay(true);
    server_.set_read_timeout(10, 0);
    server_.set_write_timeout(10, 0);
    server_.set_pre_routing_handler([this](const httplib::Request& req, httplib::Response& res) {
        if (router_.match(req.method, req.path).page) {
            return httplib::Server::HandlerResponse::Unhandled;
        }
        return cors_.handle(req, res) ? httplib::Server::HandlerResponse::Handled
                                      : httplib::Server::HandlerResponse::Unhandled;
    });
    auto handler = [this](const httplib::Request& req, httplib::Response& res) {
        dispatch(req, res);
    };
    server_.Get(".*", handler);
    server_.Post(".*", handler);
    server_.Put(".*", handler);
    server_.Patch(".*", handler);
    server_.Delete(".*", handler);
    server_.Options(".*", handler);
    // Failures httplib detects itself (oversized body, bad request line) get a JSON body too.
    server_.set_error_handler(
        httplib::Server::HandlerWithResponse([](const httplib::Request&, httplib::Response& res) {
            if (res.body.empty()) sendError(res, res.status, messageFor(res.status));
            return httplib::Server::HandlerResponse::Handled;
        }));
    server_.set_exception_handler([](const httplib::Request&, httplib::Response& res,
                                     std::exception_ptr) { sendError(res, 500, messageFor(500)); });
}

void HttpServer::dispatch(const httplib::Request& request, httplib::Response& response) {
    auto match = router_.match(request.method, request.path);
    if (match.handler == nullptr) {
        if (match.pathKnown) {
            response.set_header("Allow", match.allowed);
            sendError(response, 405, "Method not allowed.");
        } else {
            sendError(response, 404, "Not found.");
        }
        return;
    }
    Call call(request, response, std::move(match.params));
    try {
        (*match.handler)(call);
    } catch (const domain::ApiError& e) {
        sendError(response, e.status(), e.what(), e.code());
    } catch (const nlohmann::json::exception&) {
        // Type mismatches inside a JSON body that slipped past the field checks.
        sendError(response, 400, "The request body has a field of the wrong type.");
    } catch (const std::exception& e) {
        std::cerr << "quillory-content: " << request.method << " " << request.path
                  << " failed: " << e.what() << std::endl;
        sendError(response, 500, messageFor(500));
    } catch (...) {
        sendError(response, 500, messageFor(500));
    }
}

int HttpServer::bind(const std::string& host, int port) {
    if (port == 0) {
        int bound = server_.bind_to_any_port(host);
        if (bound <= 0) throw std::runtime_error("cannot listen on " + host);
        return bound;
    }
    if (!server_.bind_to_port(host, port)) {
        throw std::runtime_error("cannot listen on " + host + ":" + std::to_string(port));
    }
    return port;
}

void HttpServer::serve() {
    server_.listen_after_bind();
}

void HttpServer::stop() {
    server_.stop();
}

}  // namespace qc::http
