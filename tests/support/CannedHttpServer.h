#pragma once
#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace korvel {

// An HTTP server on a free loopback port whose replies the test sets path by path: for the
// replies the real content server never gives (Windows line ends, error pages, hostile card
// names, a transfer cut off, a reply without a declared length, a slow one). Unknown paths get
// a 404 page.
class CannedHttpServer {
public:
    CannedHttpServer()
    {
        _server.Get(".*",
                    [this](const httplib::Request& request, httplib::Response& response) { Answer(request.path, response); });
        _port = _server.bind_to_any_port("127.0.0.1");
        if (_port <= 0)
            throw std::runtime_error("cannot listen on a loopback port");
        _thread = std::thread([this] { _server.listen_after_bind(); });
    }
    ~CannedHttpServer()
    {
        _stopping = true;
        while (!_server.is_running())
            std::this_thread::sleep_for(std::chrono::milliseconds(1)); // a stop before the loop runs is lost
        _server.stop();
        _thread.join();
    }
    CannedHttpServer(const CannedHttpServer&) = delete;
    CannedHttpServer& operator=(const CannedHttpServer&) = delete;

    // "http://127.0.0.1:PORT/", the address the game is given.
    std::string BaseUrl() const { return "http://127.0.0.1:" + std::to_string(_port) + "/"; }

    void Reply(const std::string& path, std::string body, int status = 200)
    {
        std::lock_guard lock(_mutex);
        _replies[path] = Canned { ReplyKind::Whole, std::move(body), status, 0 };
    }
    // Announces `declaredLength` bytes, sends `body` and hangs up.
    void CutOff(const std::string& path, std::string body, std::size_t declaredLength)
    {
        std::lock_guard lock(_mutex);
        _replies[path] = Canned { ReplyKind::CutOff, std::move(body), 200, declaredLength };
    }
    // Sends `length` bytes in chunks, without declaring the length first.
    void Chunked(const std::string& path, std::size_t length)
    {
        std::lock_guard lock(_mutex);
        _replies[path] = Canned { ReplyKind::Chunked, {}, 200, length };
    }

    // Announces the whole length, then sends `chunkBytes` at a time with `pause` before each:
    // a slow link, a drip (a byte at a time) or, with a pause longer than the test, a stall.
    void Slow(const std::string& path, std::string body, std::size_t chunkBytes, std::chrono::milliseconds pause)
    {
        std::lock_guard lock(_mutex);
        _replies[path] = Canned { ReplyKind::Slow, std::move(body), 200, chunkBytes, pause };
    }

    // Every path requested so far, in order.
    std::vector<std::string> Requested() const
    {
        std::lock_guard lock(_mutex);
        return _requested;
    }

private:
    enum class ReplyKind { Whole, CutOff, Chunked, Slow };
    struct Canned {
        ReplyKind Kind;
        std::string Body;
        int Status;
        std::size_t Length;
        std::chrono::milliseconds Pause {};
    };

    // Waits in small steps, so that the server can stop meanwhile; false once it is stopping.
    bool Wait(std::chrono::milliseconds pause) const
    {
        const auto until = std::chrono::steady_clock::now() + pause;
        while (!_stopping && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        return !_stopping;
    }

    void Answer(const std::string& path, httplib::Response& response)
    {
        Canned canned { ReplyKind::Whole, "404 Not Found\n", 404, 0 };
        {
            std::lock_guard lock(_mutex);
            _requested.push_back(path);
            if (auto found = _replies.find(path); found != _replies.end())
                canned = found->second;
        }
        response.status = canned.Status;
        switch (canned.Kind) {
        case ReplyKind::Whole:
            response.set_content(canned.Body, "application/octet-stream");
            break;
        case ReplyKind::CutOff:
            response.set_content_provider(canned.Length, "application/octet-stream",
                                          [body = canned.Body](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                              if (offset >= body.size())
                                                  return false; // hang up before the declared end
                                              sink.write(body.data() + offset, body.size() - offset);
                                              return true;
                                          });
            break;
        case ReplyKind::Slow:
            response.set_content_provider(canned.Body.size(), "application/octet-stream",
                                          [this, canned](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                              if (!Wait(canned.Pause))
                                                  return false;
                                              const std::size_t length = std::min(canned.Length, canned.Body.size() - offset);
                                              return sink.write(canned.Body.data() + offset, length);
                                          });
            break;
        case ReplyKind::Chunked:
            response.set_chunked_content_provider("application/octet-stream",
                                                  [length = canned.Length](std::size_t offset, httplib::DataSink& sink) {
                                                      if (offset >= length) {
                                                          sink.done();
                                                          return true;
                                                      }
                                                      const std::string chunk(std::min<std::size_t>(16384, length - offset), 'x');
                                                      return sink.write(chunk.data(), chunk.size());
                                                  });
            break;
        }
    }

    httplib::Server _server;
    int _port = 0;
    std::thread _thread;
    mutable std::mutex _mutex;
    std::map<std::string, Canned> _replies;
    std::vector<std::string> _requested;
    std::atomic<bool> _stopping = false;
};

}
