#pragma once
#include "core/Subscription.h"
#include "engine/TweenSequence.h"

#include <functional>
#include <memory>
#include <vector>

namespace korvel {

class Node;
class Tweener;

// The kinds of property a screen animates.
enum class AnimationVersions { Fade = 0, Scale = 1, MoveX = 2, MoveY = 3 };

// A screen's in- and out-animation. Each list becomes one reusable sequence whose tweens run
// together; the resting values are applied before the first show and after every hide.
class UIAnimator {
public:
    // One tween of a sequence: towards `animationValue` over `animationTime` seconds. Moves
    // count in multiples of the element's own width or height.
    struct Animation {
        AnimationVersions animationVersion = AnimationVersions::Fade;
        float animationValue = 1.0f;
        float animationTime = 0.0f;
    };

    // The screen data of one screen's animator.
    struct Setup {
        std::vector<Animation> AnimationIn;
        std::vector<Animation> AnimationOut;
        float InitalAlpha = 1.0f;
        bool InitalBlockRaycast = true;
        float InitalScale = 1.0f;
        float InitalPositionX = 0.0f;
        float InitalPositionY = 0.0f;
    };

    UIAnimator(Tweener& tweener, Setup setup);

    // Called when the in-sequence ends, and when the out-sequence ends.
    std::function<void()> onShown;
    std::function<void()> onHidden;

    // Builds the sequences for this element and applies the resting values.
    void Initialize(Node& element);
    // Plays the in-animation (onShown at once when there is none).
    void ShowSequenceIn();
    // Plays the out-animation (onHidden at once when there is none); what it does not
    // animate goes back to its resting value at once.
    void ShowSequenceOut();
    void ApplyRestingValues();

private:
    std::unique_ptr<TweenSequence> BuildSequence(const std::vector<Animation>& animations);
    void ApplyRestingValues(const std::vector<Animation>& except, bool touches);

    Tweener& _tweener;
    Node* _element = nullptr;
    std::vector<Animation> _animationIn;
    std::vector<Animation> _animationOut;
    float _initalAlpha;
    bool _initalBlockRaycast;
    float _initalScale;
    float _initalPositionX;
    float _initalPositionY;
    std::unique_ptr<TweenSequence> _sequenceIn;
    std::unique_ptr<TweenSequence> _sequenceOut;
    SubscriptionSet _sequenceEnds;
};

}
