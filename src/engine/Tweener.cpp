/*
 * Owns the running tweens and drives them, and the registered sequences, from one clock. The
 * starters build a track and pass it to Start; Step then advances the tweens first and the
 * sequences after them, running completion callbacks on the way. Since callbacks can start, kill
 * or destroy things, entries are marked ended or nulled while `_stepping` holds and erased at the
 * end. Kills and queries by node look at tweens, not at sequence members.
 */
#include "engine/Tweener.h"

#include "core/Clock.h"
#include "engine/TweenSequence.h"

#include <algorithm>

namespace korvel {

Tweener::Tweener(const Clock& clock) : _clock(clock) { }

Tweener::~Tweener()
{
    // A sequence may outlive the Tweener; without this its destructor would call Unregister on a
    // dead object.
    for (TweenSequence* sequence : _sequences)
        if (sequence)
            sequence->_tweener = nullptr;
}

TweenHandle Tweener::Start(std::unique_ptr<TweenTrack> track, double seconds)
{
    auto tween = std::make_shared<Tween>(std::move(track), seconds, _clock.Now());
    _tweens.push_back(tween);
    // The handle is weak, so the list keeps the tween alive. Nothing is applied before the next
    // Step, which lets a chained Delay or SetEase take effect first.
    return TweenHandle(tween);
}

TweenHandle Tweener::Opacity(Node& node, float to, double seconds)
{
    return Start(TweenTrack::Opacity(node, to), seconds);
}
TweenHandle Tweener::Scale(Node& node, float to, double seconds)
{
    return Start(TweenTrack::Scale(node, { to, to }), seconds);
}
TweenHandle Tweener::Scale(Node& node, Vec2 to, double seconds)
{
    return Start(TweenTrack::Scale(node, to), seconds);
}
TweenHandle Tweener::Position(Node& node, Vec2 to, double seconds)
{
    return Start(TweenTrack::Position(node, to), seconds);
}
TweenHandle Tweener::PositionX(Node& node, float to, double seconds)
{
    return Start(TweenTrack::PositionX(node, to), seconds);
}
TweenHandle Tweener::PositionY(Node& node, float to, double seconds)
{
    return Start(TweenTrack::PositionY(node, to), seconds);
}
TweenHandle Tweener::Rotation(Node& node, float degrees, double seconds)
{
    return Start(TweenTrack::Rotation(node, degrees), seconds);
}
TweenHandle Tweener::Fill(Image& image, float to, double seconds)
{
    return Start(TweenTrack::Fill(image, to), seconds);
}
TweenHandle Tweener::Tint(Graphic& graphic, const Color& to, double seconds)
{
    return Start(TweenTrack::Tint(graphic, to), seconds);
}

TweenHandle Tweener::Counter(int from, int to, double seconds, std::function<void(int)> write, Node* lifetime)
{
    return Start(TweenTrack::Counter(from, to, std::move(write), lifetime), seconds);
}

void Tweener::Kill(const Node& node, bool complete)
{
    // Collect first: completion callbacks may start or kill tweens.
    std::vector<std::shared_ptr<Tween>> killed;
    for (const auto& tween : _tweens)
        if (!tween->Ended() && tween->Target() == &node)
            killed.push_back(tween);
    for (const auto& tween : killed) {
        if (complete) {
            tween->Finish();
            if (tween->Finished() && tween->Completed)
                tween->Completed();
        }
        tween->End();
    }
    // Step walks by index up to a count taken beforehand, so shrinking the list under it would
    // read past the end; it erases the ended ones itself.
    if (!_stepping)
        std::erase_if(_tweens, [](const auto& tween) { return tween->Ended(); });
}

void Tweener::Kill(const Node& node, TweenProperty property)
{
    for (const auto& tween : _tweens)
        if (!tween->Ended() && tween->Target() == &node && tween->Property() == property)
            tween->End();
    if (!_stepping)
        std::erase_if(_tweens, [](const auto& tween) { return tween->Ended(); });
}

bool Tweener::IsTweening(const Node& node) const
{
    return std::any_of(_tweens.begin(), _tweens.end(),
                       [&](const auto& tween) { return !tween->Ended() && tween->Target() == &node; });
}

std::size_t Tweener::RunningCount() const
{
    // Ended tweens can linger until the next Step, as TweenHandle::Kill just marks them.
    return static_cast<std::size_t>(
        std::count_if(_tweens.begin(), _tweens.end(), [](const auto& tween) { return !tween->Ended(); }));
}

void Tweener::Step()
{
    const double now = _clock.Now();
    _stepping = true;
    // By index over the tweens present now: callbacks may start new ones, which begin
    // counting from their own start.
    const std::size_t count = _tweens.size();
    for (std::size_t i = 0; i < count; ++i) {
        // A copy of the pointer: a callback that starts a tween may reallocate the list, which
        // would leave a reference dangling.
        const auto tween = _tweens[i];
        if (tween->Ended())
            continue;
        // Step also returns false when the target has gone; Finished tells a real end from that.
        if (!tween->Step(now) && tween->Finished() && tween->Completed)
            tween->Completed();
    }
    // Counted after the tweens have run, so a sequence their callbacks created is included, while
    // one created by a Done handler is first reached by the next Step.
    const std::size_t sequences = _sequences.size();
    for (std::size_t i = 0; i < sequences && i < _sequences.size(); ++i)
        if (TweenSequence* sequence = _sequences[i])
            sequence->Step(now);
    _stepping = false;
    std::erase_if(_tweens, [](const auto& tween) { return tween->Ended(); });
    std::erase(_sequences, nullptr);
}

void Tweener::Register(TweenSequence& sequence)
{
    _sequences.push_back(&sequence);
}

void Tweener::Unregister(TweenSequence& sequence)
{
    // Nulled in place, since erasing during Step would shift the later sequences down and one
    // would be skipped.
    for (auto& registered : _sequences)
        if (registered == &sequence)
            registered = nullptr;
    if (!_stepping)
        std::erase(_sequences, nullptr);
}

}
