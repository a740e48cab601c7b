#pragma once
#include "BoundedHttpServer.h"
#include "ContentRoot.h"
#include "ContentServerSettings.h"
#include "FaceCache.h"
#include "ServerClock.h"

#include <atomic>
#include <httplib.h>
#include <mutex>
#include <ostream>
#include <string_view>

namespace korvel {

// The game's content server: the day's values, the content version, the card images and the
// databases under "korvel23/", and a generated face for any face id under "faces/". Logs one
// line per request to `log`, written before the reply goes out.
class ContentServer {
public:
    ContentServer(const ContentServerSettings& settings, std::ostream& log);

    // Opens the listening socket on the settings' host and port; returns the port it got
    // (the chosen one for port 0), or -1 if it cannot listen there.
    int Bind();
    // Answers requests until Stop. False if serving ended for any other reason.
    bool Serve();
    // Ends Serve from any thread; waits for Serve to have begun, so a stop that arrives just
    // after Bind is not lost.
    void Stop();

    // A face id is a plain file name: letters, digits, ".", "_" and "-", at most 64 of them,
    // never "..".
    static bool IsFaceId(std::string_view faceId);

private:
    void AddRoutes();
    void ServeFile(std::string_view relative, const char* contentType, httplib::Response& response) const;
    void LogRequest(const httplib::Request& request, const httplib::Response& response);

    ContentServerSettings _settings;
    ContentRoot _root;
    ServerClock _clock;
    FaceCache _faces;
    BoundedHttpServer _server;
    std::ostream& _log;
    std::mutex _logMutex;
    std::atomic<bool> _serveEnded = false;
};

}
