#include "engine/TweenTrack.h"

#include "engine/CounterTrack.h"
#include "engine/Graphic.h"
#include "engine/Image.h"
#include "engine/PropertyTrack.h"

namespace korvel {

std::unique_ptr<TweenTrack> TweenTrack::Opacity(Node& node, float to)
{
    return std::make_unique<PropertyTrack<float>>(
        node, to, [](Node& n) { return n.Opacity(); }, [](Node& n, const float& v) { n.SetOpacity(v); });
}

std::unique_ptr<TweenTrack> TweenTrack::Scale(Node& node, Vec2 to)
{
    return std::make_unique<PropertyTrack<Vec2>>(
        node, to, [](Node& n) { return n.Scale(); }, [](Node& n, const Vec2& v) { n.SetScale(v); });
}

std::unique_ptr<TweenTrack> TweenTrack::Position(Node& node, Vec2 to)
{
    return std::make_unique<PropertyTrack<Vec2>>(
        node, to, [](Node& n) { return n.Position(); }, [](Node& n, const Vec2& v) { n.SetPosition(v); });
}

std::unique_ptr<TweenTrack> TweenTrack::PositionX(Node& node, float to)
{
    return std::make_unique<PropertyTrack<float>>(
        node, to, [](Node& n) { return n.Position().X; },
        [](Node& n, const float& v) {
            n.SetPosition({ v, n.Position().Y });
        });
}

std::unique_ptr<TweenTrack> TweenTrack::PositionY(Node& node, float to)
{
    return std::make_unique<PropertyTrack<float>>(
        node, to, [](Node& n) { return n.Position().Y; },
        [](Node& n, const float& v) {
            n.SetPosition({ n.Position().X, v });
        });
}

std::unique_ptr<TweenTrack> TweenTrack::Rotation(Node& node, float degrees)
{
    return std::make_unique<PropertyTrack<float>>(
        node, degrees, [](Node& n) { return n.Rotation(); }, [](Node& n, const float& v) { n.SetRotation(v); });
}

std::unique_ptr<TweenTrack> TweenTrack::Fill(Image& image, float to)
{
    return std::make_unique<PropertyTrack<float>>(
        image, to, [](Node& n) { return static_cast<Image&>(n).FillAmount(); },
        [](Node& n, const float& v) { static_cast<Image&>(n).SetFillAmount(v); });
}

std::unique_ptr<TweenTrack> TweenTrack::Tint(Graphic& graphic, const Color& to)
{
    return std::make_unique<PropertyTrack<Color>>(
        graphic, to, [](Node& n) { return static_cast<Graphic&>(n).Tint(); },
        [](Node& n, const Color& v) { static_cast<Graphic&>(n).SetTint(v); });
}

std::unique_ptr<TweenTrack> TweenTrack::Counter(int from, int to, std::function<void(int)> write, Node* lifetime)
{
    return std::make_unique<CounterTrack>(from, to, std::move(write), lifetime);
}

}
