// One client connection on Beast: reads a request under the layer's limits, hands it to a worker,
// writes the answer, and waits for the next without holding any thread.
#pragma once

#include <atomic>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/thread_pool.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "http/Message.h"
#include "http/ServerOptions.h"

namespace qc::http {

// What the server shares with its connections; they keep it alive while they exist.
struct ServerContext {
    ServerOptions options;
    // Answers a request; runs on a worker thread and never throws.
    std::function<Response(Request&)> handle;
    // True for requests whose answer is already in memory: they skip the hand-over to a worker.
    std::function<bool(const Request&)> quick;
    boost::asio::thread_pool* workers = nullptr;
    std::atomic<std::size_t> queued{0};
    std::atomic<std::size_t> open{0};
    // Requests read whole and not yet answered; stopping waits for them.
    std::atomic<std::size_t> busy{0};
    // Set when the server stops: answers close their connections and idle ones are not kept.
    std::atomic<bool> stopping{false};
};

class Connection : public std::enable_shared_from_this<Connection> {
  public:
    Connection(boost::asio::ip::tcp::socket socket, std::shared_ptr<ServerContext> context);
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    void start();
    // For a connection past the cap: a 503 written without waiting, then closed.
    static void refuseAtOnce(boost::asio::ip::tcp::socket& socket);

  private:
    using Parser = boost::beast::http::request_parser<boost::beast::http::string_body>;
    using ErrorCode = boost::beast::error_code;

    void readHeader();
    void awaitNextRequest();
    void onHeader(ErrorCode ec);
    void readBody();
    void onBody(ErrorCode ec);
    void dispatch();
    void answer(Response response, bool keepAlive);
    void onWritten(ErrorCode ec, bool keepAlive);
    // A refusal of a request that could not be read: the answer, then the connection closes.
    void refuse(int status);
    int statusForReadError(ErrorCode ec) const;
    void lingeringClose();
    void drain(std::size_t budget);
    void close();

    void armDeadline(int seconds);
    void disarmDeadline();

    boost::beast::tcp_stream stream_;
    std::shared_ptr<ServerContext> context_;
    boost::beast::flat_buffer buffer_;
    std::optional<Parser> parser_;
    boost::beast::http::response<boost::beast::http::string_body> response_;
    boost::asio::steady_timer deadline_;
    std::uint64_t deadlineGeneration_ = 0;
    bool timedOut_ = false;
    bool head_ = false;
    // Whether the request being answered is counted in the server's busy count.
    bool busyCounted_ = false;
    bool answering_ = false;
    std::string remoteAddress_;
    std::array<char, 4096> scratch_{};
};

}  // namespace qc::http
