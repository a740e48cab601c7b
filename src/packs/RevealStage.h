#pragma once
#include "engine/TweenHandle.h"
#include "engine/Vec2.h"
#include "packs/RevealLight.h"

#include <functional>
#include <vector>

namespace korvel {

class Box;
class Node;
class ParticleEmitter;
class Tweener;

// What surrounds a walkout: the stage behind the card (its backdrop, which darkens, a soft
// light and a burst of sparks from behind the card) and, in front of the pack, the flash of the
// pack bursting open. While the pack waits the light is a soft gold; when it is
// tapped the pack shakes as light gathers in it, then bursts within the pack's own opening
// time, and the stage takes the colour of the card's tier. Only opacities and colours change
// from frame to frame: no picture is made during a reveal, and nothing is turned (a turned
// picture is costly to draw).
class RevealStage {
public:
    // From the tap to the burst.
    static constexpr double BUILD_SECONDS = 0.25;

    // Adds its parts to `view`, around `centre` (placed on the shortest screen, kept to the
    // middle on taller ones): Back() goes behind the card, Front() in front of the pack; the
    // view's `backdrop` lies behind everything.
    RevealStage(Node& view, Box& backdrop, Tweener& tweens, Vec2 centre, float shortHeight);
    ~RevealStage();
    RevealStage(const RevealStage&) = delete;
    RevealStage& operator=(const RevealStage&) = delete;

    Box& Backdrop() { return _backdrop; }
    const Box& Backdrop() const { return _backdrop; }
    Node& Back() { return _back; }
    Node& Front() { return _front; }
    // The light of the card to come, in the colour of its tier.
    const RevealLight& Coming() const { return _reveal; }
    const Node& Light() const { return _light; }
    // The backdrop's tint at a shade from 0 (its own navy) to 1 (black).
    static Color StageTint(float shade);
    ParticleEmitter& Sparks() { return _sparks; }

    // The closed pack waiting to be tapped, with the light of the card it holds.
    void Idle(const RevealLight& coming);
    // The pack is tapped: it shakes while the light gathers, then bursts; `burst` is called at
    // that moment (the card comes out).
    void Play(Node& pack, std::function<void()> burst);
    // The burst at once if it has not come yet; the stage then goes on to where it settles.
    void Settle();
    // Everything still moving stops and the sparks go (the view is leaving).
    void Stop();
    bool HasBurst() const { return _burst; }

private:
    void Burst();
    void Keep(TweenHandle tween) { _started.push_back(tween); }
    void KillStarted();

    Tweener& _tweens;
    Node& _back;
    Box& _backdrop;
    Node& _idleLight;
    Node& _light;
    ParticleEmitter& _sparks;
    Node& _front;
    Node& _flash;
    Box& _whiteout;
    RevealLight _reveal;
    Node* _pack = nullptr;
    Vec2 _packRest;
    std::function<void()> _onBurst;
    bool _playing = false;
    bool _burst = false;
    std::vector<TweenHandle> _started;
};

}
