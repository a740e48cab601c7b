/*
 * Turns a screen's two lists of tweens into reusable sequences and plays one of them at a time.
 * Until Initialize has run there are no sequences, so both show calls just report their end at
 * once. Starting one sequence pauses the other, and the end of the out-animation puts the element
 * back at its resting values, ready for the next show.
 */
#include "ui/UIAnimator.h"

#include "engine/Node.h"
#include "engine/TweenTrack.h"
#include "engine/Tweener.h"

#include <algorithm>

namespace korvel {

UIAnimator::UIAnimator(Tweener& tweener, Setup setup)
    : _tweener(tweener),
      _animationIn(std::move(setup.AnimationIn)),
      _animationOut(std::move(setup.AnimationOut)),
      _initalAlpha(setup.InitalAlpha),
      _initalBlockRaycast(setup.InitalBlockRaycast),
      _initalScale(setup.InitalScale),
      _initalPositionX(setup.InitalPositionX),
      _initalPositionY(setup.InitalPositionY)
{
}

void UIAnimator::Initialize(Node& element)
{
    _element = &element;
    // Subscriptions to an earlier pair of sequences go before the pair is replaced, so a repeated
    // call leaves none behind.
    _sequenceEnds.Clear();
    _sequenceIn = BuildSequence(_animationIn);
    _sequenceOut = BuildSequence(_animationOut);
    if (_sequenceIn)
        _sequenceEnds += _sequenceIn->Done.Subscribe([this] {
            if (onShown)
                onShown();
        });
    // onHidden runs before the reset: a screen makes itself inactive there, so a faded-out element
    // is not seen jumping back to its resting opacity.
    if (_sequenceOut)
        _sequenceEnds += _sequenceOut->Done.Subscribe([this] {
            if (onHidden)
                onHidden();
            ApplyRestingValues();
        });
    ApplyRestingValues();
}

std::unique_ptr<TweenSequence> UIAnimator::BuildSequence(const std::vector<Animation>& animations)
{
    if (animations.empty())
        return nullptr;
    auto sequence = std::make_unique<TweenSequence>(_tweener);
    // Moves are measured once, here: a MoveX of -1 on an element 1080 wide tweens towards x =
    // -1080, whatever its width becomes later.
    const Vec2 size = _element->LayoutRect().Size();
    for (const Animation& animation : animations) {
        const float value = animation.animationValue;
        std::unique_ptr<TweenTrack> track;
        switch (animation.animationVersion) {
        case AnimationVersions::Fade:
            track = TweenTrack::Opacity(*_element, value);
            break;
        case AnimationVersions::Scale:
            track = TweenTrack::Scale(*_element, { value, value });
            break;
        case AnimationVersions::MoveX:
            track = TweenTrack::PositionX(*_element, value * size.X);
            break;
        case AnimationVersions::MoveY:
            track = TweenTrack::PositionY(*_element, value * size.Y);
            break;
        }
        // No ease is chosen: the tween library's default applies.
        sequence->Add(std::move(track), animation.animationTime);
    }
    return sequence;
}

void UIAnimator::ShowSequenceIn()
{
    if (!_sequenceIn) {
        if (onShown)
            onShown();
        return;
    }
    // Left running, the out-sequence would reach its end and hide the element that is now being
    // shown.
    if (_sequenceOut)
        _sequenceOut->Pause();
    _sequenceIn->Rewind();
    _sequenceIn->Play();
}

void UIAnimator::ShowSequenceOut()
{
    if (!_sequenceOut) {
        if (onHidden)
            onHidden();
        ApplyRestingValues();
        return;
    }
    if (_sequenceIn)
        _sequenceIn->Pause();
    _sequenceOut->Rewind();
    _sequenceOut->Play();
    // The element stopped taking touches when it began to hide; it keeps it so until hidden.
    ApplyRestingValues(_animationOut, false);
}

void UIAnimator::ApplyRestingValues()
{
    ApplyRestingValues({}, true);
}

// Skips the properties that `except` animates. With an out-list of one Fade, position and scale
// are reset now while opacity is left to the tween.
void UIAnimator::ApplyRestingValues(const std::vector<Animation>& except, bool touches)
{
    if (!_element)
        return;
    auto animated = [&except](AnimationVersions version) {
        return std::any_of(except.begin(), except.end(), [version](const Animation& a) { return a.animationVersion == version; });
    };
    const Vec2 size = _element->LayoutRect().Size();
    if (!animated(AnimationVersions::Fade))
        _element->SetOpacity(_initalAlpha);
    if (touches)
        _element->SetTakesTouches(_initalBlockRaycast);
    // Starting from the current position keeps an axis that a tween is moving unchanged.
    Vec2 position = _element->Position();
    if (!animated(AnimationVersions::MoveX))
        position.X = _initalPositionX * size.X;
    if (!animated(AnimationVersions::MoveY))
        position.Y = _initalPositionY * size.Y;
    _element->SetPosition(position);
    if (!animated(AnimationVersions::Scale))
        _element->SetScale(_initalScale);
}

}
