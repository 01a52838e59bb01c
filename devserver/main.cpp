// quor-devserver: the local game server on its own, until SIGINT or SIGTERM.

#include "devserver/command_line.h"
#include "devserver/dev_server.h"

#include <csignal>
#include <cstdio>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    std::string error;
    const auto options = Quor::DevServer::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!options) {
        std::fprintf(stderr, "quor-devserver: %s\n%s", error.c_str(), Quor::DevServer::kUsage);
        return 2;
    }

    // Block the stop signals before any thread starts, then wait for one here.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    Quor::DevServer::DevServer server(*options);
    if (!server.Start()) return 1;
    std::printf("port: %d\n", server.Port());
    std::fflush(stdout);

    int received = 0;
    sigwait(&stopSignals, &received);
    server.Stop();
    return 0;
}
