#pragma once
#include "engine/Color.h"
#include "engine/Vec2.h"

#include <functional>
#include <memory>

namespace korvel {

class Graphic;
class Image;
class Node;

// What a track animates, so that one kind of tween of a node can be stopped (its fades, say).
enum class TweenProperty { Opacity, Scale, Position, Rotation, Fill, Tint, Counter, Other };

// One animated property: it reads its start value when its tween starts, and writes the
// value for an eased progress. A track whose node has gone reports it, and its tween ends
// quietly.
class TweenTrack {
public:
    virtual ~TweenTrack() = default;

    // Reads the start value; false when the target has gone.
    virtual bool Begin() = 0;
    // Writes the value at this eased progress (0 start, 1 end); false when the target has gone.
    virtual bool Apply(float progress) = 0;
    // The node animated, if any (for killing by target).
    virtual const Node* Target() const = 0;
    virtual TweenProperty Property() const = 0;

    // The tracks of the library, each from the current value to `to`.
    static std::unique_ptr<TweenTrack> Opacity(Node& node, float to);
    static std::unique_ptr<TweenTrack> Scale(Node& node, Vec2 to);
    static std::unique_ptr<TweenTrack> Position(Node& node, Vec2 to);
    static std::unique_ptr<TweenTrack> PositionX(Node& node, float to);
    static std::unique_ptr<TweenTrack> PositionY(Node& node, float to);
    static std::unique_ptr<TweenTrack> Rotation(Node& node, float degrees);
    static std::unique_ptr<TweenTrack> Fill(Image& image, float to);
    static std::unique_ptr<TweenTrack> Tint(Graphic& graphic, const Color& to);
    // A whole number counting from `from` to `to`, written through `write` on every step
    // (rounded); it ends with `lifetime` when that is given.
    static std::unique_ptr<TweenTrack> Counter(int from, int to, std::function<void(int)> write, Node* lifetime);
};

}
