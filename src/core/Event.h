#pragma once
#include "core/Subscription.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace korvel {

// A notification with handlers called in subscription order. A handler may unsubscribe
// itself or others during a dispatch: removed handlers are skipped at once and erased when
// the outermost dispatch ends. Handlers added during a dispatch are first called by the next.
template <typename... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() : _state(std::make_shared<State>()) { }
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    Subscription Subscribe(Handler handler)
    {
        const auto id = ++_state->lastId;
        _state->slots.push_back(Slot { id, std::move(handler) });
        std::weak_ptr<State> weak = _state;
        return Subscription([weak, id] {
            if (auto state = weak.lock())
                state->Remove(id);
        });
    }

    void Fire(Args... args)
    {
        auto state = _state; // keeps the slots alive if the event's owner dies in a handler
        ++state->depth;
        const auto count = state->slots.size();
        for (std::size_t i = 0; i < count; ++i) {
            if (!state->slots[i].handler)
                continue;
            auto handler = state->slots[i].handler; // the slot may be cleared while it runs
            handler(args...);
        }
        if (--state->depth == 0)
            state->Compact();
    }

    std::size_t HandlerCount() const
    {
        std::size_t count = 0;
        for (const auto& slot : _state->slots)
            count += slot.handler ? 1 : 0;
        return count;
    }

private:
    struct Slot {
        std::uint64_t id;
        Handler handler;
    };
    struct State {
        std::vector<Slot> slots;
        std::uint64_t lastId = 0;
        int depth = 0;

        void Remove(std::uint64_t id)
        {
            for (auto& slot : slots)
                if (slot.id == id)
                    slot.handler = nullptr;
            if (depth == 0)
                Compact();
        }
        void Compact()
        {
            std::erase_if(slots, [](const Slot& slot) { return !slot.handler; });
        }
    };

    std::shared_ptr<State> _state;
};

// A parameterless notification.
using GameEvent = Event<>;

}
