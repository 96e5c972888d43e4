// Deadlines run on a timer of the connection's own strand rather than the stream's expiry, which
// would close the socket before a 408 could be written. Reads after a refusal drain what the
// client is still sending, so its kernel does not see a reset and lose the answer.
#include "http/Connection.h"

#include <boost/asio/post.hpp>
#include <boost/beast/http/error.hpp>
#include <string_view>

#include "http/JsonError.h"
#include "http/UrlCodec.h"

namespace qc::http {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace bhttp = boost::beast::http;

namespace {

// The buffer holds the header and whatever of the body has not been parsed yet.
constexpr std::size_t kBufferBytes = 32 * 1024;
// What a refused client may still send before the connection is simply closed.
constexpr std::size_t kDrainBytes = 1024 * 1024;
// Paired with kDrainBytes: draining ends after 2 seconds or 1 MiB, whichever comes first.
constexpr int kDrainSeconds = 2;

// ASCII-only lowercasing after trimming spaces and tabs, so " Identity " compares equal to
// "identity". It is applied to the Content-Encoding and Expect values.
std::string trimmedLower(std::string_view text) {
    auto begin = text.find_first_not_of(" \t");
    if (begin == std::string_view::npos) return {};
    auto end = text.find_last_not_of(" \t");
    std::string out(text.substr(begin, end - begin + 1));
    for (auto& c : out) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return out;
}

// Each of these codes means the client closed or reset its side. Such connections are closed
// without writing any answer.
bool endedByPeer(const beast::error_code& ec) {
    return ec == bhttp::error::end_of_stream || ec == asio::error::eof ||
           ec == asio::error::connection_reset || ec == asio::error::broken_pipe;
}

}  // namespace

Connection::Connection(asio::ip::tcp::socket socket, std::shared_ptr<ServerContext> context)
    : stream_(std::move(socket)),
      context_(std::move(context)),
      buffer_(kBufferBytes),
      deadline_(stream_.get_executor()) {
    // Matched by the decrement in the destructor, so open counts Connection objects still alive.
    ++context_->open;
    beast::error_code ec;
    auto remote = stream_.socket().remote_endpoint(ec);
    // remote_endpoint fails if the peer has already gone. remoteAddress_ then stays empty and is
    // passed on that way in each Request.
    if (!ec) remoteAddress_ = remote.address().to_string();
    // Small JSON answers must not wait for Nagle and delayed ACKs (about 40 ms each).
    stream_.socket().set_option(asio::ip::tcp::no_delay(true), ec);
}

Connection::~Connection() {
    // At most one of these flags is set at any time, because answer() moves busyCounted_ into
    // answering_. The request is therefore uncounted exactly once, whether the connection dies
    // before its write or during it.
    if (busyCounted_ || answering_) --context_->busy;
    --context_->open;
}

void Connection::refuseAtOnce(asio::ip::tcp::socket& socket) {
    // Built once on first use. Content-Length is computed from the JSON body that JsonError
    // produces for 503.
    static const std::string answer = [] {
        Response r;
        JsonError::set(r, 503);
        return "HTTP/1.1 503 Service Unavailable\r\nContent-Type: application/json; "
               "charset=utf-8\r\nRetry-After: 1\r\nX-Content-Type-Options: nosniff\r\n"
               "Connection: close\r\nContent-Length: " +
               std::to_string(r.body.size()) + "\r\n\r\n" + r.body;
    }();
    beast::error_code ec;
    // In non-blocking mode the reads and the write below return at once instead of stalling the
    // accepting code.
    socket.non_blocking(true, ec);
    // Whatever already arrived is read first, so closing does not reset the connection.
    std::array<char, 4096> discard{};
    // At most four reads of 4096 bytes. The first error, including would_block when nothing is
    // waiting, ends the loop.
    for (int i = 0; i < 4 && !ec; ++i) socket.read_some(asio::buffer(discard), ec);
    // The error is cleared so the 503 is still written after a read has failed.
    ec = {};
    socket.write_some(asio::buffer(answer), ec);
    socket.shutdown(asio::ip::tcp::socket::shutdown_both, ec);
    socket.close(ec);
}

void Connection::start() {
    readHeader();
}

void Connection::armDeadline(int seconds) {
    // Each arm takes a new generation number. A handler that wakes for an earlier arm sees a
    // mismatch and does nothing, so an old timer cannot cancel a later read.
    auto generation = ++deadlineGeneration_;
    timedOut_ = false;
    deadline_.expires_after(std::chrono::seconds(seconds));
    deadline_.async_wait([self = shared_from_this(), generation](const beast::error_code& ec) {
        if (ec || generation != self->deadlineGeneration_) return;
        self->timedOut_ = true;
        beast::error_code ignored;
        // Cancelling makes the pending read finish with operation_aborted. timedOut_ lets
        // statusForReadError tell this apart from other aborts and answer 408.
        self->stream_.socket().cancel(ignored);
    });
}

void Connection::disarmDeadline() {
    // The generation is bumped as well as the timer cancelled, because a handler already queued
    // when cancel runs would still see success without it.
    ++deadlineGeneration_;
    deadline_.cancel();
}

void Connection::readHeader() {
    // Each request gets a fresh parser, because its header and body limits must be set before any
    // byte is read.
    parser_.emplace();
    parser_->header_limit(static_cast<std::uint32_t>(context_->options.maxHeaderBytes));
    parser_->body_limit(context_->options.maxBodyBytes);
    armDeadline(context_->options.headerSeconds);
    bhttp::async_read_header(
        stream_, buffer_, *parser_,
        [self = shared_from_this()](beast::error_code ec, std::size_t) { self->onHeader(ec); });
}

void Connection::awaitNextRequest() {
    // Bytes left from a pipelined request are already buffered, so the header read starts straight
    // away under the header deadline instead of the idle one.
    if (buffer_.size() > 0) {
        readHeader();
        return;
    }
    // Until its first byte arrives a kept-alive connection is idle, not slow; then the header's
    // own deadline starts.
    armDeadline(context_->options.idleSeconds);
    stream_.async_read_some(buffer_.prepare(1024),
                            [self = shared_from_this()](beast::error_code ec, std::size_t n) {
                                self->disarmDeadline();
                                if (ec) {
                                    self->close();
                                    return;
                                }
                                self->buffer_.commit(n);
                                self->readHeader();
                            });
}

int Connection::statusForReadError(beast::error_code ec) const {
    if (ec == asio::error::operation_aborted && timedOut_) return 408;
    if (ec == bhttp::error::body_limit) return 413;
    if (ec == bhttp::error::header_limit || ec == bhttp::error::buffer_overflow) {
        // The parser fills in the target once the request line is complete: without one, the
        // line alone overran the limit and the address is too long; with one, the fields did.
        bool lineDone = parser_ && !parser_->get().target().empty();
        return lineDone ? 431 : 414;
    }
    return 400;
}

void Connection::onHeader(beast::error_code ec) {
    disarmDeadline();
    if (ec) {
        // An abort without the deadline flag came from something other than the client being slow,
        // so the connection is closed without a status.
        if (endedByPeer(ec) || (ec == asio::error::operation_aborted && !timedOut_)) {
            close();
            return;
        }
        refuse(statusForReadError(ec));
        return;
    }
    const auto& request = parser_->get();
    auto encoding = trimmedLower(request[bhttp::field::content_encoding]);
    if (!encoding.empty() && encoding != "identity") {
        // A compressed body is never inflated here: a few kilobytes could stand for gigabytes.
        refuse(415);
        return;
    }
    // A request with no body, such as a GET or Content-Length 0, is complete once its header is
    // read.
    if (parser_->is_done()) {
        dispatch();
        return;
    }
    if (trimmedLower(request[bhttp::field::expect]) == "100-continue") {
        static const std::string kContinue = "HTTP/1.1 100 Continue\r\n\r\n";
        // This write uses the stream's own expiry, not the strand timer. No 408 could follow a
        // failed write anyway, and clearing the expiry afterwards keeps it from cutting the body
        // read.
        stream_.expires_after(std::chrono::seconds(context_->options.writeSeconds));
        asio::async_write(stream_, asio::buffer(kContinue),
                          [self = shared_from_this()](beast::error_code writeEc, std::size_t) {
                              self->stream_.expires_never();
                              if (writeEc) {
                                  self->close();
                                  return;
                              }
                              self->readBody();
                          });
        return;
    }
    readBody();
}

void Connection::readBody() {
    armDeadline(context_->options.bodySeconds);
    bhttp::async_read(
        stream_, buffer_, *parser_,
        [self = shared_from_this()](beast::error_code ec, std::size_t) { self->onBody(ec); });
}

void Connection::onBody(beast::error_code ec) {
    disarmDeadline();
    if (ec) {
        if (endedByPeer(ec) || (ec == asio::error::operation_aborted && !timedOut_)) {
            close();
            return;
        }
        refuse(statusForReadError(ec));
        return;
    }
    dispatch();
}

void Connection::dispatch() {
    // The message is moved out, and the parser is dropped so the next readHeader starts from an
    // empty one.
    auto message = parser_->release();
    parser_.reset();
    Request request;
    request.method = std::string(message.method_string());
    auto target = std::string_view(message.target().data(), message.target().size());
    auto question = target.find('?');
    request.path = UrlCodec::decode(target.substr(0, question), false);
    if (question != std::string_view::npos) {
        request.query = UrlCodec::parseQuery(target.substr(question + 1));
    }
    // Fields are copied in arrival order, and repeated names stay as separate entries.
    for (const auto& field : message) {
        request.headers.emplace_back(std::string(field.name_string()), std::string(field.value()));
    }
    request.body = std::move(message.body());
    request.remoteAddress = remoteAddress_;
    head_ = request.method == "HEAD";
    bool keepAlive = message.keep_alive();
    // From here until the write completes, the request counts as busy, so stopping waits for it.
    ++context_->busy;
    busyCounted_ = true;

    // Quick requests are answered on this connection's executor. They bypass the worker pool and
    // its queue cap.
    if (context_->quick(request)) {
        answer(context_->handle(request), keepAlive);
        return;
    }
    // When maxQueuedRequests are already waiting, the request is answered 503 at once. It is still
    // passed through answer(), so its busy count is released the usual way.
    if (context_->queued.load() >= context_->options.maxQueuedRequests) {
        Response busy;
        JsonError::set(busy, 503);
        busy.setHeader("Retry-After", "1");
        answer(std::move(busy), keepAlive);
        return;
    }
    // Incremented before posting and decremented as the worker starts, so queued counts only
    // requests waiting for a thread, not those being handled.
    ++context_->queued;
    asio::post(*context_->workers,
               [self = shared_from_this(), request = std::move(request), keepAlive]() mutable {
                   --self->context_->queued;
                   Response response = self->context_->handle(request);
                   // The answer is posted back to the stream's executor, so all socket and member
                   // access stays on the connection's strand and off the worker thread.
                   asio::post(self->stream_.get_executor(),
                              [self, response = std::move(response), keepAlive]() mutable {
                                  self->answer(std::move(response), keepAlive);
                              });
               });
}

void Connection::answer(Response response, bool keepAlive) {
    // The response is a member because async_write reads it until the write completes. A local
    // would be destroyed too early.
    response_ = {};
    response_.version(11);
    response_.result(static_cast<unsigned>(response.status));
    for (auto& [name, value] : response.headers) response_.insert(name, value);
    // Once the server is stopping, every answer closes its connection.
    keepAlive = keepAlive && !context_->stopping;
    response_.keep_alive(keepAlive);
    response_.body() = std::move(response.body);
    answering_ = busyCounted_;
    busyCounted_ = false;
    // Content-Length is fixed from the full body before a HEAD body is cleared, so the header
    // still shows what GET would send.
    response_.prepare_payload();
    // HEAD learns the length of the answer GET would give, and nothing of its body.
    if (head_) response_.body().clear();
    stream_.expires_after(std::chrono::seconds(context_->options.writeSeconds));
    bhttp::async_write(stream_, response_,
                       [self = shared_from_this(), keepAlive](beast::error_code ec, std::size_t) {
                           self->onWritten(ec, keepAlive);
                       });
}

void Connection::onWritten(beast::error_code ec, bool keepAlive) {
    stream_.expires_never();
    if (answering_) {
        answering_ = false;
        --context_->busy;
    }
    if (ec) {
        close();
        return;
    }
    if (!keepAlive) {
        lingeringClose();
        return;
    }
    awaitNextRequest();
}

void Connection::refuse(int status) {
    // head_ is cleared so that a refusal always carries its JSON body, even when the refused
    // request was a HEAD.
    parser_.reset();
    head_ = false;
    Response response;
    JsonError::set(response, status);
    response.setHeader("X-Content-Type-Options", "nosniff");
    answer(std::move(response), false);
}

void Connection::lingeringClose() {
    beast::error_code ec;
    // Closing only the sending side lets the client receive the whole answer while its remaining
    // bytes are still read and thrown away.
    stream_.socket().shutdown(asio::ip::tcp::socket::shutdown_send, ec);
    if (ec) {
        close();
        return;
    }
    buffer_.clear();
    armDeadline(kDrainSeconds);
    drain(kDrainBytes);
}

// Each read lowers the budget by the bytes received. With 4096-byte reads of a 1 MiB budget, about
// 256 reads happen before the close, unless the 2-second deadline cancels a read first and ends
// the drain through its error.
void Connection::drain(std::size_t budget) {
    stream_.async_read_some(asio::buffer(scratch_), [self = shared_from_this(), budget](
                                                        beast::error_code ec, std::size_t n) {
        if (ec || n >= budget) {
            self->disarmDeadline();
            self->close();
            return;
        }
        self->drain(budget - n);
    });
}

void Connection::close() {
    beast::error_code ec;
    // Errors are ignored because the socket may already be shut down. Pending operations then
    // finish with errors and release their references to the connection.
    stream_.socket().shutdown(asio::ip::tcp::socket::shutdown_both, ec);
    stream_.socket().close(ec);
}

}  // namespace qc::http
