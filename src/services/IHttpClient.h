#pragma once
#include "services/HttpRequest.h"

#include <chrono>
#include <cstddef>
#include <limits>
#include <string>

namespace korvel {

// HTTP GET for the game, non-blocking: requests advance only in Poll, which the frame loop
// calls once per frame, so every reply is seen on the main thread.
class IHttpClient {
public:
    virtual ~IHttpClient() = default;

    // Starts a GET of an http:// or https:// URL. Other schemes end as a connection error, and
    // so does a body longer than `maxBodyBytes` or the client's own limit, whichever is less.
    virtual HttpRequest Get(const std::string& url, std::size_t maxBodyBytes) = 0;
    // The same within the client's own limit.
    HttpRequest Get(const std::string& url) { return Get(url, std::numeric_limits<std::size_t>::max()); }
    // Moves every transfer on and finishes the ones that have ended.
    virtual void Poll() = 0;
    // Blocks until a transfer in flight has something for Poll (bytes, a connection, a
    // timer of its own due) or `most` has passed; returns at once when nothing is in flight.
    // For loops that must not run ahead of the network (the headless frame loop).
    virtual void WaitForActivity(std::chrono::milliseconds most) = 0;
};

}
