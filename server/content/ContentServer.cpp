#include "ContentServer.h"
#include "core/Printable.h"

#include <chrono>
#include <ctime>
#include <thread>

namespace korvel {

namespace {

constexpr const char* TEXT = "text/plain; charset=utf-8";
constexpr const char* BINARY = "application/octet-stream";
constexpr const char* PNG = "image/png";
constexpr std::size_t MAX_FACE_ID = 64;

}

ContentServer::ContentServer(const ContentServerSettings& settings, std::ostream& log)
    : _settings(settings), _root(settings.Root), _clock(settings), _log(log)
{
    AddRoutes();
}

bool ContentServer::IsFaceId(std::string_view faceId)
{
    if (faceId.empty() || faceId.size() > MAX_FACE_ID || faceId.find("..") != std::string_view::npos) {
        return false;
    }
    for (char c : faceId) {
        bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' || c == '_'
            || c == '-';
        if (!plain) {
            return false;
        }
    }
    return true;
}

void ContentServer::AddRoutes()
{
    // The library's default also sets SO_REUSEPORT, which would let a second server share a
    // port that is in use and take part of its requests; a taken port must fail instead.
    _server.set_socket_options([](socket_t socket) {
        int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
    // An idle kept-alive connection keeps its place under the connection limits; a client's
    // next request comes well within a second.
    _server.set_keep_alive_timeout(1);

    _server.Get("/korvel23/getTime.php", [this](const httplib::Request&, httplib::Response& response) {
        response.set_content(_clock.TimeText(std::time(nullptr)), TEXT);
    });
    _server.Get("/korvel23/brix23Version.txt",
                [this](const httplib::Request&, httplib::Response& response) { response.set_content(_settings.Version, TEXT); });
    _server.Get("/korvel23/getCards.php", [this](const httplib::Request&, httplib::Response& response) {
        std::string list;
        for (const std::string& name : _root.CardNames()) {
            list += list.empty() ? name : "<br>" + name;
        }
        response.set_content(list, TEXT);
    });
    _server.Get(R"(/korvel23/(players23\.db|info23\.db))", [this](const httplib::Request& request, httplib::Response& response) {
        ServeFile(request.matches[1].str(), BINARY, response);
    });
    _server.Get(R"(/korvel23/Cards/(.+\.png))", [this](const httplib::Request& request, httplib::Response& response) {
        std::string name = request.matches[1].str();
        if (name.find('/') != std::string::npos) {
            response.status = 404;
            return;
        }
        ServeFile("Cards/" + name, PNG, response);
    });
    _server.Get(R"(/faces/(.*))", [this](const httplib::Request& request, httplib::Response& response) {
        std::string faceId = request.matches[1].str();
        if (!IsFaceId(faceId)) {
            response.status = 404;
            return;
        }
        std::shared_ptr<const std::string> face = _faces.Face(faceId);
        response.set_content(face->data(), face->size(), PNG);
    });
    _server.set_error_handler([](const httplib::Request&, httplib::Response& response) {
        // A short page, as a web server would send, so the game sees a body that is not content.
        std::string page = response.status == 404 ? "404 Not Found\n" : std::to_string(response.status) + " Error\n";
        response.set_content(page, TEXT);
    });
    // Called with the final status and body, before anything is sent: a client that has its
    // reply finds the line already written, so lines follow the order of the replies.
    _server.set_post_routing_handler(
        [this](const httplib::Request& request, httplib::Response& response) { LogRequest(request, response); });
}

void ContentServer::ServeFile(std::string_view relative, const char* contentType, httplib::Response& response) const
{
    std::optional<std::string> bytes = _root.Read(relative);
    if (!bytes) {
        response.status = 404;
        return;
    }
    response.set_content(std::move(*bytes), contentType);
}

void ContentServer::LogRequest(const httplib::Request& request, const httplib::Response& response)
{
    std::lock_guard lock(_logMutex);
    _log << Printable(request.method, PrintableSpaces::Escape) << ' ' << Printable(request.path, PrintableSpaces::Escape) << ' '
         << response.status << ' ' << response.body.size() << std::endl;
}

int ContentServer::Bind()
{
    return _server.Bind(_settings.Host, _settings.Port);
}

bool ContentServer::Serve()
{
    bool stoppedOnRequest = _server.listen_after_bind();
    _serveEnded = true;
    return stoppedOnRequest;
}

void ContentServer::Stop()
{
    // The server ignores a stop before its loop runs.
    while (!_server.is_running() && !_serveEnded) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    _server.stop();
}

}
