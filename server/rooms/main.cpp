/*
 * Starts the rooms server from its command line and serves until a signal stops it. The exit code
 * is 2 for bad arguments, 1 when the address cannot be listened on and 0 after a normal stop.
 */
#include "RoomsServer.h"
#include "RoomsServerSettings.h"

#include <csignal>
#include <iostream>
#include <stdexcept>

using korvel::RoomsServer;
using korvel::RoomsServerSettings;

int main(int argc, char** argv)
{
    RoomsServerSettings settings;
    try {
        settings = RoomsServerSettings::Parse({ argv + 1, argv + argc });
    } catch (const std::invalid_argument& error) {
        std::cerr << "korvel23-rooms-server: " << error.what() << "\n" << RoomsServerSettings::USAGE;
        return 2;
    }
    // A player that hangs up while a frame is on its way must not end the server.
    std::signal(SIGPIPE, SIG_IGN);

    RoomsServer server(settings, std::cout);
    const int port = server.Bind();
    if (port < 0) {
        std::cerr << "korvel23-rooms-server: cannot listen on " << settings.Host << ":" << settings.Port << "\n";
        return 1;
    }
    // Prints the port Bind returned, which differs from the setting when that is 0.
    std::cout << "listening on " << settings.Host << ":" << port << std::endl;
    server.Run();
    return 0;
}
