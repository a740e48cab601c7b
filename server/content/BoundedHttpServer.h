#pragma once
#include "ClientStream.h"
#include "ConnectionGate.h"

#include <chrono>
#include <cstddef>
#include <httplib.h>

namespace korvel {

// An HTTP server for GET and HEAD whose clients cannot wear it out: a request must arrive in
// full within a deadline, a client that stops reading is dropped, one address holds a bounded
// number of connections and all together hold fewer than there are workers, so a new
// connection is always taken up at once (and answered 503 if it is one too many). No request
// body is ever read, and no reply is larger than the content it answers with.
class BoundedHttpServer : public httplib::Server {
public:
    static constexpr std::size_t MAX_CONNECTIONS = 128;
    // Above what the game opens at once (a screen full of faces) and low enough that one
    // address leaves most of the server to the others.
    static constexpr std::size_t MAX_CONNECTIONS_PER_ADDRESS = 32;
    // Time for a request line and its headers to arrive, however their bytes trickle in.
    static constexpr std::chrono::milliseconds REQUEST_TIME { 10000 };
    // Time a read or a write may wait without progress.
    static constexpr std::chrono::milliseconds READ_STALL { 5000 };
    static constexpr std::chrono::milliseconds WRITE_STALL { 10000 };

    BoundedHttpServer();

    // Opens the listening socket on `host` and `port` (0: any free one) with room for a burst
    // of new connections; returns the port, or -1 if it cannot listen there.
    int Bind(const std::string& host, int port);

private:
    bool process_and_close_socket(socket_t socket) override;
    void Serve(ClientStream& stream);
    // Answers a connection beyond the limits without reading its request.
    static void Refuse(ClientStream& stream);
    // What of a parsed request is honoured; true if its connection must end after the reply.
    static bool Limit(httplib::Request& request);

    ConnectionGate _gate;
};

}
