/*
 * Animates a value on a node from whatever it is when the track begins to a fixed target. Begin
 * must run before Apply, as it reads the starting value; both return false once the node reference
 * yields nothing.
 */
#pragma once
#include "engine/Color.h"
#include "engine/Node.h"
#include "engine/NodeRef.h"
#include "engine/TweenTrack.h"
#include "engine/Vec2.h"

#include <functional>

namespace korvel {

// A track over one property of a node, read and written through two functions.
template <typename T>
class PropertyTrack final : public TweenTrack {
public:
    using Getter = std::function<T(Node&)>;
    using Setter = std::function<void(Node&, const T&)>;

    PropertyTrack(Node& node, T to, Getter get, Setter set, TweenProperty property = TweenProperty::Other)
        : _node(node), _to(to), _get(std::move(get)), _set(std::move(set)), _property(property)
    {
    }

    bool Begin() override
    {
        Node* node = _node.Get();
        if (!node)
            return false;
        // Read here rather than at construction, so the track picks up changes made while it was
        // waiting.
        _from = _get(*node);
        return true;
    }

    bool Apply(float progress) override
    {
        Node* node = _node.Get();
        if (!node)
            return false;
        _set(*node, Mix(_from, _to, progress));
        return true;
    }

    const Node* Target() const override { return _node.Get(); }
    TweenProperty Property() const override { return _property; }

private:
    // These overloads limit what T can be. Numbers and vectors run past the target when progress
    // exceeds 1: from 10 to 20, 1.1 gives 21.
    static float Mix(float a, float b, float t) { return a + (b - a) * t; }
    static Vec2 Mix(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
    static Color Mix(const Color& a, const Color& b, float t) { return Color::Lerp(a, b, t); }

    NodeRef<Node> _node;
    T _from {};
    T _to;
    Getter _get;
    Setter _set;
    TweenProperty _property;
};

}
