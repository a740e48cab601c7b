#include "ContentServer.h"
#include "ContentServerSettings.h"

#include <atomic>
#include <csignal>
#include <iostream>
#include <pthread.h>
#include <stdexcept>
#include <thread>

using korvel::ContentServer;
using korvel::ContentServerSettings;

int main(int argc, char** argv)
{
    ContentServerSettings settings;
    try {
        settings = ContentServerSettings::Parse({ argv + 1, argv + argc });
    } catch (const std::invalid_argument& error) {
        std::cerr << "korvel23-content-server: " << error.what() << "\n" << ContentServerSettings::USAGE;
        return 2;
    }

    // The stop signals are blocked in every thread (the server's workers inherit the mask) and
    // taken by one waiting thread, which may then stop the server safely.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGTERM);
    sigaddset(&stopSignals, SIGINT);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    // A client that hangs up mid-download must not end the server.
    std::signal(SIGPIPE, SIG_IGN);

    ContentServer server(settings, std::cout);
    int port = server.Bind();
    if (port < 0) {
        std::cerr << "korvel23-content-server: cannot listen on " << settings.Host << ":" << settings.Port << "\n";
        return 1;
    }
    std::cout << "listening on " << settings.Host << ":" << port << std::endl;

    std::atomic<bool> signalled = false;
    std::thread signalWaiter([&] {
        int signal = 0;
        sigwait(&stopSignals, &signal);
        if (!signalled.exchange(true)) {
            server.Stop();
        }
    });
    bool stoppedOnRequest = server.Serve();
    if (!signalled.exchange(true)) {
        // Serving failed on its own: wake the waiter so it can be joined.
        pthread_kill(signalWaiter.native_handle(), SIGTERM);
    }
    signalWaiter.join();
    return stoppedOnRequest ? 0 : 1;
}
