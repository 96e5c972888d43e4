// Blocking sockets with poll() for the deadlines; every wait is bounded so a test cannot hang.
#include "RawHttp.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

namespace qc::test {

namespace {
// Folds only the ASCII letters A–Z, so header names compare the same way under any locale; every
// other byte passes through unchanged.
char lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}
// Matches only when the line starts with the name, in any letter case, followed at once by a
// colon. The size check keeps line[name.size()] in range and rejects a line that is just the name.
// For example, "content-length: 12" matches "Content-Length", but "Content-Length-X: 1" does not,
// because its byte 14 is '-'.
bool startsWithName(std::string_view line, std::string_view name) {
    if (line.size() <= name.size() || line[name.size()] != ':') return false;
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (lower(line[i]) != lower(name[i])) return false;
    }
    return true;
}
}  // namespace

// Starts after the first CRLF, so the status line is never taken for a header, then checks one
// line at a time. Returns the first match with its leading spaces removed, or an empty string when
// no line matches.
std::string RawReply::header(std::string_view name) const {
    std::size_t pos = head.find("\r\n");
    // The pos + 2 < head.size() test stops at the CRLF that read() leaves at the end of head, so
    // no empty line is examined.
    while (pos != std::string::npos && pos + 2 < head.size()) {
        auto end = head.find("\r\n", pos + 2);
        auto line = std::string_view(head).substr(
            pos + 2, end == std::string::npos ? std::string::npos : end - pos - 2);
        if (startsWithName(line, name)) {
            auto value = line.substr(name.size() + 1);
            while (!value.empty() && value.front() == ' ') value.remove_prefix(1);
            return std::string(value);
        }
        // When no CRLF follows, end is npos and the loop stops after this last line.
        pos = end;
    }
    return {};
}

// Connects to the loopback address only. If either the socket or the connect fails, fd_ stays -1,
// which connected() reports.
RawConnection::RawConnection(int port) {
    fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd_ < 0) return;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        ::close(fd_);
        fd_ = -1;
    }
}

RawConnection::~RawConnection() {
    if (fd_ >= 0) ::close(fd_);
}

// Loops because ::send may take only part of the data. Each round waits at most 5 s for the socket
// to become writable. MSG_NOSIGNAL turns a peer close into a false return instead of a SIGPIPE
// that would end the test process.
bool RawConnection::send(std::string_view data) {
    while (!data.empty()) {
        pollfd p{fd_, POLLOUT, 0};
        if (::poll(&p, 1, 5000) <= 0) return false;
        auto n = ::send(fd_, data.data(), data.size(), MSG_NOSIGNAL);
        if (n <= 0) return false;
        data.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// The remaining time is worked out from the deadline on each call, so repeated calls share one
// budget. Once the deadline has passed, poll gets 0 and only checks what is already there.
bool RawConnection::receive(std::chrono::steady_clock::time_point deadline) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    pollfd p{fd_, POLLIN, 0};
    if (::poll(&p, 1, static_cast<int>(std::max<long long>(0, left.count()))) <= 0) return false;
    char chunk[16384];
    auto n = ::recv(fd_, chunk, sizeof chunk, 0);
    if (n <= 0) return false;
    pending_.append(chunk, static_cast<std::size_t>(n));
    return true;
}

// Bytes past the end of this reply stay in pending_ for the next call, so pipelined replies come
// apart correctly. If the head is not complete by the deadline, the reply comes back with status 0
// and empty fields, and the partial head stays in pending_.
RawReply RawConnection::read(std::chrono::milliseconds timeout) {
    RawReply reply;
    auto deadline = std::chrono::steady_clock::now() + timeout;
    std::size_t end = std::string::npos;
    while ((end = pending_.find("\r\n\r\n")) == std::string::npos) {
        if (!receive(deadline)) return reply;
    }
    // The head keeps its last header's CRLF, which header() relies on. The erase also drops the
    // blank line.
    reply.head = pending_.substr(0, end + 2);
    pending_.erase(0, end + 4);
    // For "HTTP/1.1 200 OK", the characters from index 9 give atoi the value 200. The size check
    // makes sure those three digits can be present.
    if (reply.head.rfind("HTTP/1.", 0) == 0 && reply.head.size() > 12) {
        reply.status = std::atoi(reply.head.c_str() + 9);
    }
    auto length = reply.header("Content-Length");
    // With no Content-Length the body is empty. A value that is not a number makes std::stoul
    // throw out of read().
    std::size_t wanted = length.empty() ? 0 : std::stoul(length);
    while (pending_.size() < wanted && receive(deadline)) {
    }
    // If the deadline passes first, the body is whatever arrived, never more than the announced
    // length.
    reply.body = pending_.substr(0, std::min(wanted, pending_.size()));
    pending_.erase(0, reply.body.size());
    return reply;
}

// Reads and throws away any data the server still sends, because arriving data is not a close.
// Returns true when recv reports end of stream or an error, and false when poll times out.
bool RawConnection::closedWithin(std::chrono::milliseconds timeout) {
    auto deadline = std::chrono::steady_clock::now() + timeout;
    while (std::chrono::steady_clock::now() < deadline) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        pollfd p{fd_, POLLIN, 0};
        if (::poll(&p, 1, static_cast<int>(std::max<long long>(0, left.count()))) <= 0) {
            return false;
        }
        char chunk[4096];
        auto n = ::recv(fd_, chunk, sizeof chunk, 0);
        if (n <= 0) return true;
    }
    return false;
}

}  // namespace qc::test
