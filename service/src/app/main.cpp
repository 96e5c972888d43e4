// Entry point of quillory-content: reads settings, starts the service, stops on SIGINT/SIGTERM.
#include <sys/resource.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <iostream>
#include <map>
#include <thread>

#include "app/App.h"
#include "domain/SeedError.h"

extern char** environ;

namespace {

std::map<std::string, std::string> environment() {
    std::map<std::string, std::string> env;
    for (char** e = environ; e != nullptr && *e != nullptr; ++e) {
        std::string entry(*e);
        auto eq = entry.find('=');
        if (eq != std::string::npos) env[entry.substr(0, eq)] = entry.substr(eq + 1);
    }
    return env;
}

// Every open connection is a descriptor; the usual soft limit of 1024 would refuse connections
// long before the service's own cap does.
void raiseDescriptorLimit(int connections) {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0) return;
    rlim_t wanted = static_cast<rlim_t>(connections) + 256;
    if (limit.rlim_cur >= wanted) return;
    limit.rlim_cur = limit.rlim_max == RLIM_INFINITY ? wanted : std::min(wanted, limit.rlim_max);
    setrlimit(RLIMIT_NOFILE, &limit);
}

}  // namespace

int main(int argc, char** argv) {
    std::optional<qc::app::Settings> settings;
    try {
        settings = qc::app::Settings::parse(std::vector<std::string>(argv + 1, argv + argc),
                                            environment());
    } catch (const std::invalid_argument& e) {
        std::cerr << "quillory-content: " << e.what() << "\nTry 'quillory-content --help'.\n";
        return 2;
    }
    if (!settings) {
        std::cout << qc::app::Settings::usage();
        return 0;
    }

    raiseDescriptorLimit(settings->maxConnections);

    // Signals are taken by a dedicated thread so stopping the server happens outside a handler.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    try {
        qc::domain::Clock clock;
        qc::app::App app(*settings, clock);
        std::cerr << "quillory-content: " << app.seedReport() << std::endl;
        int port = app.bind();
        std::cout << "quillory-content listening on http://" << settings->host << ":" << port
                  << std::endl;
        std::thread waiter([&app, signals] {
            int received = 0;
            sigwait(&signals, &received);
            app.stop();
        });
        app.serve();
        // serve() also returns when the socket fails; make sure the waiter can finish.
        pthread_kill(waiter.native_handle(), SIGTERM);
        waiter.join();
    } catch (const qc::domain::SeedError& e) {
        std::cerr << "quillory-content: the seed in " << settings->seed
                  << " was refused: " << e.what() << std::endl;
        return 1;
    } catch (const std::exception& e) {
        std::cerr << "quillory-content: " << e.what() << std::endl;
        return 1;
    }
    return 0;
}
