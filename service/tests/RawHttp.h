// A bare TCP client for requests no HTTP library would send: unfinished lines, slow bytes, floods.
#pragma once

#include <chrono>
#include <string>
#include <string_view>

namespace qc::test {

struct RawReply {
    int status = 0;  // 0 when nothing (or no status line) arrived
    std::string head;
    std::string body;
    std::string header(std::string_view name) const;
};

class RawConnection {
  public:
    explicit RawConnection(int port);
    ~RawConnection();
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;

    bool connected() const { return fd_ >= 0; }
    // False once the server has stopped taking bytes (closed or reset).
    bool send(std::string_view data);
    // One answer: the head, then as much body as Content-Length says; waits at most timeout.
    RawReply read(std::chrono::milliseconds timeout = std::chrono::seconds(5));
    // True when the server closes the connection within timeout.
    bool closedWithin(std::chrono::milliseconds timeout);

  private:
    // Appends what arrives before the deadline; false on close, error or time-out.
    bool receive(std::chrono::steady_clock::time_point deadline);

    int fd_ = -1;
    std::string pending_;
};

}  // namespace qc::test
