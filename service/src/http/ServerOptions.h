// The HTTP layer's hard limits and thread counts; every one is enforced before a route runs.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace qc::http {

struct ServerOptions {
    // Threads that run the routes. Waiting on a slow client never takes one of them.
    int workerThreads = 16;
    // Threads that move bytes; each serves any number of connections.
    int ioThreads = 2;
    // Open connections past this are answered 503 and closed at once.
    std::size_t maxConnections = 1024;
    // Requests read completely but not yet taken by a worker; past this they get 503.
    std::size_t maxQueuedRequests = 1024;

    std::size_t maxHeaderBytes = 8 * 1024;  // request line and header fields together
    std::size_t maxBodyBytes = 64 * 1024;   // after de-chunking, whatever the transfer encoding
    int headerSeconds = 10;                 // from the first byte of a request to its blank line
    int bodySeconds = 10;                   // from the blank line to the body's last byte
    int idleSeconds = 30;                   // a kept-alive connection waiting for its next request
    int writeSeconds = 10;                  // for the answer to leave

    // Reverse proxies whose X-Forwarded-For names the client; from anyone else it is ignored.
    std::vector<std::string> trustedProxies;
};

}  // namespace qc::http
