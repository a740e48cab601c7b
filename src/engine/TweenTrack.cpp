/*
 * Builds the tracks that tweens and sequences play. The node factories pair a getter, for the
 * start value, with a setter, for the interpolated one, and tag the pair with the property by
 * which the Tweener can stop it. The lambdas capture nothing and work on the node passed to them.
 * Counter needs no getter, since its start is given.
 */
#include "engine/TweenTrack.h"

#include "engine/CounterTrack.h"
#include "engine/Graphic.h"
#include "engine/Image.h"
#include "engine/PropertyTrack.h"

namespace korvel {

std::unique_ptr<TweenTrack> TweenTrack::Opacity(Node& node, float to)
{
    return std::make_unique<PropertyTrack<float>>(
        node, to, [](Node& n) { return n.Opacity(); }, [](Node& n, const float& v) { n.SetOpacity(v); }, TweenProperty::Opacity);
}

std::unique_ptr<TweenTrack> TweenTrack::Scale(Node& node, Vec2 to)
{
    return std::make_unique<PropertyTrack<Vec2>>(
        node, to, [](Node& n) { return n.Scale(); }, [](Node& n, const Vec2& v) { n.SetScale(v); }, TweenProperty::Scale);
}

std::unique_ptr<TweenTrack> TweenTrack::Position(Node& node, Vec2 to)
{
    return std::make_unique<PropertyTrack<Vec2>>(
        node, to, [](Node& n) { return n.Position(); }, [](Node& n, const Vec2& v) { n.SetPosition(v); },
        TweenProperty::Position);
}

std::unique_ptr<TweenTrack> TweenTrack::PositionX(Node& node, float to)
{
    // Tagged Position like the whole-vector track, so killing a node's Position tweens stops its
    // single-axis ones too.
    return std::make_unique<PropertyTrack<float>>(
        node, to, [](Node& n) { return n.Position().X; },
        [](Node& n, const float& v) {
            // Y is read again at each write, so a PositionY track can run on the same node: while
            // X goes from 0 to 100, Y keeps what the other track wrote.
            n.SetPosition({ v, n.Position().Y });
        },
        TweenProperty::Position);
}

std::unique_ptr<TweenTrack> TweenTrack::PositionY(Node& node, float to)
{
    return std::make_unique<PropertyTrack<float>>(
        node, to, [](Node& n) { return n.Position().Y; },
        [](Node& n, const float& v) {
            n.SetPosition({ n.Position().X, v });
        },
        TweenProperty::Position);
}

std::unique_ptr<TweenTrack> TweenTrack::Rotation(Node& node, float degrees)
{
    return std::make_unique<PropertyTrack<float>>(
        node, degrees, [](Node& n) { return n.Rotation(); }, [](Node& n, const float& v) { n.SetRotation(v); },
        TweenProperty::Rotation);
}

std::unique_ptr<TweenTrack> TweenTrack::Fill(Image& image, float to)
{
    // The lambdas receive a plain Node&; the downcast holds because the track is built on an
    // Image, so this parameter must not be widened to Node.
    return std::make_unique<PropertyTrack<float>>(
        image, to, [](Node& n) { return static_cast<Image&>(n).FillAmount(); },
        [](Node& n, const float& v) { static_cast<Image&>(n).SetFillAmount(v); }, TweenProperty::Fill);
}

std::unique_ptr<TweenTrack> TweenTrack::Tint(Graphic& graphic, const Color& to)
{
    return std::make_unique<PropertyTrack<Color>>(
        graphic, to, [](Node& n) { return static_cast<Graphic&>(n).Tint(); },
        [](Node& n, const Color& v) { static_cast<Graphic&>(n).SetTint(v); }, TweenProperty::Tint);
}

std::unique_ptr<TweenTrack> TweenTrack::Counter(int from, int to, std::function<void(int)> write, Node* lifetime)
{
    return std::make_unique<CounterTrack>(from, to, std::move(write), lifetime);
}

}
