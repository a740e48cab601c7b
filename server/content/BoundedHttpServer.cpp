#include "BoundedHttpServer.h"

#include <sys/socket.h>
#include <unistd.h>

namespace korvel {

namespace {

// Workers beyond the connection limit, free to turn away the connections beyond it.
constexpr std::size_t SPARE_WORKERS = 4;
// The library's queue of connections waiting to be accepted holds five; a client beyond it
// waits a second for its connection to be retried.
constexpr int ACCEPT_QUEUE = 128;
// A refused client sending without pause cannot keep a spare worker busy.
constexpr int MAX_UNREAD_READS = 16;
constexpr const char* BUSY_REPLY = "HTTP/1.1 503 Service Unavailable\r\n"
                                   "Content-Type: text/plain; charset=utf-8\r\n"
                                   "Content-Length: 10\r\n"
                                   "Connection: close\r\n"
                                   "\r\n"
                                   "503 Error\n";

std::chrono::seconds WholeSeconds(std::chrono::milliseconds time)
{
    return std::chrono::ceil<std::chrono::seconds>(time);
}

}

BoundedHttpServer::BoundedHttpServer() : _gate(MAX_CONNECTIONS, MAX_CONNECTIONS_PER_ADDRESS)
{
    new_task_queue = [] { return new httplib::ThreadPool(MAX_CONNECTIONS + SPARE_WORKERS); };
    // The socket's own timeouts, as a second line behind the stream's waits.
    set_read_timeout(WholeSeconds(READ_STALL));
    set_write_timeout(WholeSeconds(WRITE_STALL));
    // Answered before the library would read a body into memory, however large it claims to be.
    set_pre_routing_handler([](const httplib::Request& request, httplib::Response& response) {
        if (request.method == "GET" || request.method == "HEAD") {
            return HandlerResponse::Unhandled;
        }
        response.status = 405;
        return HandlerResponse::Handled;
    });
}

int BoundedHttpServer::Bind(const std::string& host, int port)
{
    int bound = port == 0 ? bind_to_any_port(host) : (bind_to_port(host, port) ? port : -1);
    // Listening again on a listening socket only changes the length of its queue.
    if (bound >= 0 && ::listen(svr_sock_, ACCEPT_QUEUE) != 0) {
        return -1;
    }
    return bound;
}

bool BoundedHttpServer::process_and_close_socket(socket_t socket)
{
    ClientStream stream(socket, READ_STALL, WRITE_STALL, [this] { return svr_sock_ == INVALID_SOCKET; });
    if (std::optional<ConnectionGate::Ticket> ticket = _gate.Admit(stream.RemoteAddress())) {
        Serve(stream);
    } else {
        Refuse(stream);
    }
    shutdown(socket, SHUT_RDWR);
    close(socket);
    return true;
}

void BoundedHttpServer::Serve(ClientStream& stream)
{
    for (std::size_t left = keep_alive_max_count_; left > 0; --left) {
        if (!stream.WaitForRequest(std::chrono::seconds(keep_alive_timeout_sec_))) {
            return;
        }
        stream.BeginRequest(ClientStream::Clock::now() + REQUEST_TIME);
        bool closeAfter = false;
        bool closedByClient = false;
        bool answered = process_request(stream, left == 1, closedByClient,
                                        [&closeAfter](httplib::Request& request) { closeAfter = Limit(request); });
        if (!answered || closedByClient || closeAfter || stream.Broken()) {
            return;
        }
    }
}

void BoundedHttpServer::Refuse(ClientStream& stream)
{
    stream.write(BUSY_REPLY, std::char_traits<char>::length(BUSY_REPLY));
    // The end of the reply goes out before the close, which would otherwise reset the
    // connection over the unread request and could lose the reply with it.
    shutdown(stream.socket(), SHUT_WR);
    char unread[4096];
    for (int reads = 0; reads < MAX_UNREAD_READS && recv(stream.socket(), unread, sizeof unread, MSG_DONTWAIT) > 0; ++reads) { }
}

bool BoundedHttpServer::Limit(httplib::Request& request)
{
    // Several ranges could repeat the whole file many times over in one reply; any number of
    // them is answered with the file itself, as a server may.
    if (request.ranges.size() > 1) {
        request.ranges.clear();
    }
    // An unread body would be taken for the next request.
    bool hasBody = request.has_header("Transfer-Encoding")
        || (request.has_header("Content-Length") && request.get_header_value("Content-Length") != "0");
    if (hasBody) {
        request.headers.erase("Connection");
        request.set_header("Connection", "close");
    }
    return hasBody;
}

}
