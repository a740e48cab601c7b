#pragma once
#include "services/HttpReply.h"

#include <memory>

namespace korvel {

// A handle on one request in flight. A task waits for it with Until([request] { return
// request.Done(); }). Dropping every handle before it is done abandons the request: the
// client stops the transfer.
class HttpRequest {
public:
    // What the client fills in; shared between the client and the handles.
    struct State {
        bool Done = false;
        HttpReply Reply;
    };

    explicit HttpRequest(std::shared_ptr<State> state) : _state(std::move(state)) { }

    bool Done() const { return _state->Done; }
    // The outcome; meaningful once Done.
    const HttpReply& Reply() const { return _state->Reply; }

private:
    std::shared_ptr<State> _state;
};

}
