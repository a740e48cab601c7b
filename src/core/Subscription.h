#pragma once
#include <functional>
#include <utility>
#include <vector>

namespace korvel {

// A scoped connection: the handler it stands for is removed when the subscription is
// destroyed or reset. Move-only; owners keep it as long as they want to be called.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> unsubscribe) : _unsubscribe(std::move(unsubscribe)) { }
    Subscription(Subscription&& other) noexcept : _unsubscribe(std::exchange(other._unsubscribe, nullptr)) { }
    Subscription& operator=(Subscription&& other) noexcept
    {
        if (this != &other) {
            Reset();
            _unsubscribe = std::exchange(other._unsubscribe, nullptr);
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Reset(); }

    void Reset()
    {
        if (auto unsubscribe = std::exchange(_unsubscribe, nullptr))
            unsubscribe();
    }
    bool Active() const { return static_cast<bool>(_unsubscribe); }

private:
    std::function<void()> _unsubscribe;
};

// Holds the subscriptions and bindings of one owner; a screen clears its set when hidden.
class SubscriptionSet {
public:
    void Add(Subscription subscription) { _items.push_back(std::move(subscription)); }
    SubscriptionSet& operator+=(Subscription subscription)
    {
        Add(std::move(subscription));
        return *this;
    }
    void Clear()
    {
        // Swap first: a handler removed here may add to a set while it is being cleared.
        auto items = std::move(_items);
        _items.clear();
        items.clear();
    }

private:
    std::vector<Subscription> _items;
};

}
