#pragma once
#include "engine/Node.h"
#include "engine/NodeRef.h"
#include "engine/TweenTrack.h"

#include <cmath>
#include <functional>

namespace korvel {

// A whole number counting between two values, written through a function (a rating that
// counts up in its text). Bound to a node, it ends when the node goes.
class CounterTrack final : public TweenTrack {
public:
    CounterTrack(int from, int to, std::function<void(int)> write, Node* lifetime)
        : _from(from), _to(to), _write(std::move(write)), _bound(lifetime != nullptr)
    {
        if (lifetime)
            _lifetime = *lifetime;
    }

    bool Begin() override { return !_bound || _lifetime.Get(); }

    bool Apply(float progress) override
    {
        if (_bound && !_lifetime.Get())
            return false;
        _write(static_cast<int>(std::lround(_from + (_to - _from) * static_cast<double>(progress))));
        return true;
    }

    const Node* Target() const override { return _lifetime.Get(); }
    TweenProperty Property() const override { return TweenProperty::Counter; }

private:
    int _from;
    int _to;
    std::function<void(int)> _write;
    NodeRef<Node> _lifetime;
    bool _bound;
};

}
