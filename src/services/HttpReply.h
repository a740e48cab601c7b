#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace korvel {

// How an HTTP request ended. A reply with an error status (404, 500) is still a reply: its
// body is here like any other. ConnectionError means no complete reply came at all.
struct HttpReply {
    // Refused, unreachable, timed out, cut off, or larger than the client accepts.
    bool ConnectionError = false;
    // The HTTP status; 0 on a connection error.
    long Status = 0;
    std::vector<std::uint8_t> Body;
    // Why the request failed; empty on a reply.
    std::string Error;
    // The connection error is a body above the request's limit (so that many bytes came).
    bool TooLarge = false;

    bool Succeeded() const { return !ConnectionError && Status >= 200 && Status < 300; }
};

}
