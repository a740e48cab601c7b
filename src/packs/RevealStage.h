#pragma once
#include "engine/TweenHandle.h"
#include "packs/RevealLight.h"

#include <functional>
#include <vector>

namespace korvel {

class Box;
class Node;
class ParticleEmitter;
class StageLight;
class Tweener;
struct Vec2;

// What surrounds a walkout: the stage behind the card (a shade that darkens it, a soft light
// with slowly turning beams, a burst of sparks from behind the card) and, in front of the pack,
// the flash of the pack bursting open. While the pack waits the light is a soft gold; when it is
// tapped the pack shakes as light gathers in it, then bursts within the pack's own opening
// time, and the stage takes the colour of the card's tier. Only opacities, colours and
// rotations change from frame to frame: no picture is made during a reveal.
class RevealStage {
public:
    // From the tap to the burst.
    static constexpr double BUILD_SECONDS = 0.25;

    // Adds its parts to `view`, around `centre` (placed on the shortest screen, kept to the
    // middle on taller ones): Back() goes behind the card, Front() in front of the pack.
    RevealStage(Node& view, Tweener& tweens, Vec2 centre, float shortHeight);
    ~RevealStage();
    RevealStage(const RevealStage&) = delete;
    RevealStage& operator=(const RevealStage&) = delete;

    Node& Back() { return _back; }
    Node& Front() { return _front; }
    const StageLight& Light() const { return _light; }
    const Node& Shade() const;
    ParticleEmitter& Sparks() { return _sparks; }

    // The closed pack waiting to be tapped.
    void Idle();
    // The pack is tapped: it shakes while the light gathers, then bursts; `burst` is called at
    // that moment (the card comes out).
    void Play(const RevealLight& light, Node& pack, std::function<void()> burst);
    // The burst at once if it has not come yet; the stage then goes on to where it settles.
    void Settle();
    // Everything still moving stops and the sparks go (the view is leaving).
    void Stop();
    bool HasBurst() const { return _burst; }

private:
    void Burst();
    void ChangeColour(StageLight& light, const Color& to, double seconds);
    void Keep(TweenHandle tween) { _started.push_back(tween); }
    void KillStarted();

    Tweener& _tweens;
    Node& _back;
    Box& _shade;
    StageLight& _light;
    Node& _beams;
    StageLight& _halo;
    ParticleEmitter& _sparks;
    Node& _front;
    StageLight& _flash;
    Box& _whiteout;
    RevealLight _reveal;
    Node* _pack = nullptr;
    std::function<void()> _onBurst;
    bool _playing = false;
    bool _burst = false;
    std::vector<TweenHandle> _started;
    TweenHandle _turn;
};

}
