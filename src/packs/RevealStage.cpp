#include "packs/RevealStage.h"

#include "engine/Box.h"
#include "engine/Image.h"
#include "engine/NodeRef.h"
#include "engine/ParticleEmitter.h"
#include "engine/Tweener.h"
#include "packs/StageLight.h"
#include "ui/UiLook.h"

namespace korvel {

namespace {
// The light and the flash are the same size, so they share one drawn disc.
constexpr float LIGHT_SIZE = 2100.0f;
// A brighter glow hugging the card, inside the light and in its colour.
constexpr float HALO_SIZE = 1500.0f;
// Beams from the centre out, each fading towards its end (the picture fades along its length).
constexpr int BEAMS = 16;
constexpr const char* BEAM_PICTURE = "UI/edgeFade";
constexpr Vec2 BEAM_SIZE { 1500.0f, 70.0f };
constexpr double TURN_SECONDS = 60.0;

constexpr float IDLE_LIGHT = 0.35f;
constexpr float IDLE_BEAMS = 0.12f;

void PlaceAt(Node& node, Vec2 centre, Vec2 size, float shortHeight)
{
    node.SetAnchor({ 0.0f, 0.5f });
    node.SetPosition({ centre.X, centre.Y - shortHeight * 0.5f });
    node.SetSize(size);
}

Node& AddLayer(Node& view, const char* name)
{
    auto& layer = view.Add(name);
    layer.Stretch();
    // Nothing of the stage is ever tapped: taps go through it.
    layer.SetTakesTouches(false);
    return layer;
}

Box& AddCover(Node& layer, const char* name, Color colour)
{
    auto& cover = layer.Add<Box>(name, BoxLook { colour });
    cover.Stretch();
    cover.SetBlocksTouches(false);
    cover.SetOpacity(0.0f);
    return cover;
}

StageLight& AddLight(Node& layer, const char* name, Vec2 centre, float shortHeight)
{
    auto& light = layer.Add<StageLight>(name);
    PlaceAt(light, centre, { LIGHT_SIZE, LIGHT_SIZE }, shortHeight);
    return light;
}

// The beams are white: the light tints them.
Node& AddBeams(StageLight& light)
{
    auto& beams = light.Add("beams");
    beams.Stretch();
    for (int i = 0; i < BEAMS; ++i) {
        auto& beam = beams.Add<Image>("beam" + std::to_string(i), BEAM_PICTURE);
        beam.SetAnchor({ 0.5f, 0.5f });
        // Turned about its bright end, at the light's centre.
        beam.SetPivot({ 1.0f, 0.5f });
        beam.SetSize(BEAM_SIZE);
        beam.SetRotation(360.0f * static_cast<float>(i) / BEAMS);
        beam.SetBlocksTouches(false);
    }
    return beams;
}

StageLight& AddHalo(StageLight& light)
{
    auto& halo = light.Add<StageLight>("halo");
    halo.SetAnchor({ 0.5f, 0.5f });
    halo.SetSize({ HALO_SIZE, HALO_SIZE });
    return halo;
}

ParticleEmitter& AddSparks(Node& layer, Vec2 centre, float shortHeight)
{
    auto& sparks = layer.Add<ParticleEmitter>("sparks");
    PlaceAt(sparks, centre, { 10.0f, 10.0f }, shortHeight);
    ParticleEmitter::Settings& settings = sparks.Configure();
    // One ring thrown out from behind the card as the pack bursts.
    settings.Rate = 0.0f;
    settings.SpeedMin = 900.0f;
    settings.SpeedMax = 1700.0f;
    settings.LifetimeMin = 0.35f;
    settings.LifetimeMax = 0.8f;
    settings.Gravity = { 0.0f, 200.0f };
    settings.SizeMin = 14.0f;
    settings.SizeMax = 34.0f;
    settings.EndSize = 0.2f;
    settings.MaxParticles = 200;
    return sparks;
}

int SparksFor(Walkout::Kind moment)
{
    switch (moment) {
    case Walkout::Kind::Full:
        return 160;
    case Walkout::Kind::TwoEffects:
        return 100;
    case Walkout::Kind::Plain:
        break;
    }
    return 40;
}

float BeamsFor(Walkout::Kind moment)
{
    switch (moment) {
    case Walkout::Kind::Full:
        return 0.9f;
    case Walkout::Kind::TwoEffects:
        return 0.6f;
    case Walkout::Kind::Plain:
        break;
    }
    return 0.25f;
}
}

RevealStage::RevealStage(Node& view, Tweener& tweens, Vec2 centre, float shortHeight)
    : _tweens(tweens),
      _back(AddLayer(view, "_stageBack")),
      _shade(AddCover(_back, "shade", Color::Black())),
      _light(AddLight(_back, "light", centre, shortHeight)),
      _beams(AddBeams(_light)),
      _halo(AddHalo(_light)),
      _sparks(AddSparks(_back, centre, shortHeight)),
      _front(AddLayer(view, "_stageFront")),
      _flash(AddLight(_front, "flash", centre, shortHeight)),
      _whiteout(AddCover(_front, "whiteout", Color::White()))
{
}

RevealStage::~RevealStage()
{
    // The completions call back into this stage.
    KillStarted();
    _turn.Kill();
}

const Node& RevealStage::Shade() const
{
    return _shade;
}

void RevealStage::KillStarted()
{
    for (TweenHandle& tween : _started)
        tween.Kill();
    _started.clear();
}

void RevealStage::Idle()
{
    Stop();
    _shade.SetOpacity(0.0f);
    _light.SetColour(UiLook::GOLD);
    _light.SetOpacity(IDLE_LIGHT);
    _beams.SetOpacity(IDLE_BEAMS);
    _flash.SetOpacity(0.0f);
    _whiteout.SetOpacity(0.0f);
    _turn.Kill();
    _beams.SetRotation(0.0f);
    _turn = _tweens.Rotation(_beams, 360.0f, TURN_SECONDS).SetEase(Ease::Linear).SetLoops(-1);
}

void RevealStage::Play(const RevealLight& light, Node& pack, std::function<void()> burst)
{
    KillStarted();
    _reveal = light;
    _pack = &pack;
    _onBurst = std::move(burst);
    _playing = true;
    _burst = false;

    Keep(_tweens.Opacity(_shade, light.Shade(), 0.45));
    Keep(_tweens.Opacity(_light, light.Brightness(), 0.35));
    ChangeColour(_light, light.Colour, 0.3);

    // The pack swells and shakes as the light gathers in front of it.
    Keep(_tweens.Scale(pack, 1.08f, BUILD_SECONDS).SetEase(Ease::InQuad));
    pack.SetRotation(-3.0f);
    Keep(_tweens.Rotation(pack, 3.0f, BUILD_SECONDS / 6.0).SetEase(Ease::InOutSine).SetLoops(6, Tween::LoopType::Yoyo));
    _flash.SetColour(Color::Lerp(light.Colour, Color::White(), 0.55f));
    _flash.SetOpacity(0.0f);
    Keep(_tweens.Opacity(_flash, 0.3f + 0.4f * light.Brightness(), BUILD_SECONDS).SetEase(Ease::InQuad).OnComplete([this] {
        Burst();
    }));
}

void RevealStage::Burst()
{
    if (_burst || !_playing)
        return;
    _burst = true;
    if (_pack) {
        _tweens.Kill(*_pack, TweenProperty::Rotation);
        _pack->SetRotation(0.0f);
    }
    if (_onBurst)
        _onBurst();

    ParticleEmitter::Settings& sparks = _sparks.Configure();
    sparks.Burst = SparksFor(_reveal.Moment);
    sparks.StartColors = { { 0.55f, _reveal.Colour }, { 1.0f, Color::Lerp(_reveal.Colour, Color::White(), 0.7f) } };
    _sparks.Play();
    _sparks.Stop();

    const bool full = _reveal.Moment == Walkout::Kind::Full;
    Keep(_tweens.Opacity(_flash, 0.0f, full ? 0.5 : 0.35));
    if (full) {
        // A camera flash: a few frames at most.
        _whiteout.SetOpacity(0.3f);
        Keep(_tweens.Opacity(_whiteout, 0.0f, 0.12).SetEase(Ease::Linear));
    }
    Keep(_tweens.Opacity(_beams, BeamsFor(_reveal.Moment), 0.6));
}

void RevealStage::Settle()
{
    if (!_playing || _burst)
        return;
    KillStarted();
    _shade.SetOpacity(_reveal.Shade());
    _light.SetOpacity(_reveal.Brightness());
    _light.SetColour(_reveal.Colour);
    Burst();
}

void RevealStage::Stop()
{
    KillStarted();
    _playing = false;
    _sparks.Stop();
    _sparks.Clear();
    if (_pack) {
        _tweens.Kill(*_pack, TweenProperty::Rotation);
        _tweens.Kill(*_pack, TweenProperty::Scale);
        _pack->SetRotation(0.0f);
        _pack->SetScale(1.0f);
    }
}

void RevealStage::ChangeColour(StageLight& light, const Color& to, double seconds)
{
    const Color from = light.Colour();
    NodeRef<StageLight> target(light);
    Keep(_tweens.Counter(
        0, 1000, seconds,
        [target, from, to](int step) {
            if (StageLight* shown = target.Get())
                shown->SetColour(Color::Lerp(from, to, static_cast<float>(step) / 1000.0f));
        },
        &light));
}

}
