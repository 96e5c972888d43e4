// Maps method and path to a handler, telling an unknown path (404) from a wrong method (405).
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "http/Call.h"

namespace qc::http {

class Router {
  public:
    using Handler = std::function<void(Call&)>;

    struct Match {
        const Handler* handler = nullptr;
        std::map<std::string, std::string> params;
        bool pathKnown = false;
        std::string allowed;  // methods of the path, for the Allow header of a 405
        bool page = false;    // an HTML page for browsers, which checks where a form came from
        bool quick = false;   // answered from memory alone
    };

    // pattern segments starting with ':' capture; routes are tried in the order added.
    void add(const std::string& method, const std::string& pattern, Handler handler);
    // A page a browser opens from a mail link. The API's CORS rules do not apply to it: its form
    // is posted by the page itself and its handler checks the sender.
    void addPage(const std::string& method, const std::string& pattern, Handler handler);
    // A route that only copies an answer already in memory: no storage, no hashing, nothing that
    // can wait. It runs where the request was read instead of being handed to a worker.
    void addQuick(const std::string& method, const std::string& pattern, Handler handler);
    Match match(const std::string& method, const std::string& path) const;

  private:
    struct Route {
        std::string method;
        std::vector<std::string> segments;
        Handler handler;
        bool page = false;
        bool quick = false;
    };
    static std::vector<std::string> split(const std::string& path);
    static bool matches(const Route& route, const std::vector<std::string>& segments,
                        std::map<std::string, std::string>* params);

    std::vector<Route> routes_;
};

}  // namespace qc::http
