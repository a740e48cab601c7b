#pragma once
#include "engine/Color.h"
#include "engine/TweenHandle.h"
#include "engine/TweenTrack.h"
#include "engine/Vec2.h"

#include <functional>
#include <memory>
#include <vector>

namespace korvel {

class Clock;
class Graphic;
class Image;
class Node;
class TweenSequence;

// The tween library: starts tweens of node properties from their current values, and steps
// every tween and sequence to the clock's time once a frame (the frame loop's Tweens phase).
class Tweener {
public:
    explicit Tweener(const Clock& clock);
    ~Tweener();
    Tweener(const Tweener&) = delete;
    Tweener& operator=(const Tweener&) = delete;

    TweenHandle Opacity(Node& node, float to, double seconds);
    TweenHandle Scale(Node& node, float to, double seconds);
    TweenHandle Scale(Node& node, Vec2 to, double seconds);
    TweenHandle Position(Node& node, Vec2 to, double seconds);
    TweenHandle PositionX(Node& node, float to, double seconds);
    TweenHandle PositionY(Node& node, float to, double seconds);
    TweenHandle Rotation(Node& node, float degrees, double seconds);
    TweenHandle Fill(Image& image, float to, double seconds);
    TweenHandle Tint(Graphic& graphic, const Color& to, double seconds);
    // Counts from `from` to `to`, writing each value; ends with `lifetime` when given.
    TweenHandle Counter(int from, int to, double seconds, std::function<void(int)> write, Node* lifetime = nullptr);
    TweenHandle Start(std::unique_ptr<TweenTrack> track, double seconds);

    // Stops every tween of the node; with `complete` they jump to their end and complete.
    void Kill(const Node& node, bool complete = false);
    // Stops the node's tweens of one property, where they are.
    void Kill(const Node& node, TweenProperty property);
    bool IsTweening(const Node& node) const;
    std::size_t RunningCount() const;

    // Advances every tween and sequence to the clock's time.
    void Step();
    const Clock& GetClock() const { return _clock; }

private:
    friend class TweenSequence;
    void Register(TweenSequence& sequence);
    void Unregister(TweenSequence& sequence);

    const Clock& _clock;
    std::vector<std::shared_ptr<Tween>> _tweens;
    std::vector<TweenSequence*> _sequences;
    bool _stepping = false;
};

}
