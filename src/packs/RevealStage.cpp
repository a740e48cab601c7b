#include "packs/RevealStage.h"

#include "engine/Box.h"
#include "engine/ParticleEmitter.h"
#include "engine/Tweener.h"
#include "ui/UiLook.h"

namespace korvel {

namespace {
// A light is rings of its colour, each faint, the smaller over the larger, so it is brightest
// in the middle. Their colour is in their pictures, made once at their size: they draw fast,
// where a tinted or enlarged soft picture would cost a frame's time.
// Every ring drawn costs about as much as its area, every frame: a few of each.
constexpr float LIGHT_RINGS[] = { 1400.0f, 1100.0f, 800.0f, 550.0f };
constexpr float IDLE_RINGS[] = { 900.0f, 650.0f, 420.0f };
constexpr float FLASH_RINGS[] = { 1100.0f, 800.0f, 500.0f };
constexpr float RING_ALPHA = 0.11f;
constexpr float IDLE_ALPHA = 0.07f;
constexpr float FLASH_ALPHA = 0.3f;

constexpr float IDLE_LIGHT = 1.0f;
// So little that nothing shows, enough for the tier's rings to be drawn, and so made, while
// the pack waits rather than on the frame it bursts.
constexpr float UNSEEN = 0.005f;
// How far the pack shakes to either side before it bursts.
constexpr float SHAKE = 9.0f;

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

template <std::size_t N>
Node& AddRings(Node& layer, const char* name, Vec2 centre, float shortHeight, const float (&sizes)[N])
{
    auto& light = layer.Add(name);
    PlaceAt(light, centre, { sizes[0], sizes[0] }, shortHeight);
    for (const float size : sizes) {
        auto& ring = light.Add<Box>("ring");
        ring.SetAnchor({ 0.5f, 0.5f });
        ring.SetSize({ size, size });
        ring.SetBlocksTouches(false);
    }
    return light;
}

void PaintRings(Node& light, const Color& colour, float alpha)
{
    for (std::size_t i = 0; i < light.ChildCount(); ++i)
        if (auto* ring = dynamic_cast<Box*>(&light.ChildAt(i)))
            ring->SetLook(BoxLook { colour.WithAlpha(alpha), Color::Clear(), 0.0f, ring->Size().X * 0.5f });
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

}

RevealStage::RevealStage(Node& view, Box& backdrop, Tweener& tweens, Vec2 centre, float shortHeight)
    : _tweens(tweens),
      _back(AddLayer(view, "_stageBack")),
      _backdrop(backdrop),
      _idleLight(AddRings(_back, "idleLight", centre, shortHeight, IDLE_RINGS)),
      _light(AddRings(_back, "light", centre, shortHeight, LIGHT_RINGS)),
      _sparks(AddSparks(_back, centre, shortHeight)),
      _front(AddLayer(view, "_stageFront")),
      _flash(AddRings(_front, "flash", centre, shortHeight, FLASH_RINGS)),
      _whiteout(AddCover(_front, "whiteout", Color::White()))
{
}

RevealStage::~RevealStage()
{
    // The completions call back into this stage.
    KillStarted();
}

Color RevealStage::StageTint(float shade)
{
    return Color::Lerp(Color::White(), Color::Black(), shade);
}

void RevealStage::KillStarted()
{
    for (TweenHandle& tween : _started)
        tween.Kill();
    _started.clear();
}

void RevealStage::Idle(const RevealLight& coming)
{
    Stop();
    _reveal = coming;
    _backdrop.SetTint(StageTint(0.0f));
    PaintRings(_idleLight, UiLook::GOLD, IDLE_ALPHA);
    _idleLight.SetOpacity(IDLE_LIGHT);
    PaintRings(_light, coming.Colour, RING_ALPHA);
    _light.SetOpacity(UNSEEN);
    PaintRings(_flash, Color::White(), FLASH_ALPHA);
    _flash.SetOpacity(UNSEEN);
    _whiteout.SetOpacity(0.0f);
}

void RevealStage::Play(Node& pack, std::function<void()> burst)
{
    KillStarted();
    const RevealLight& light = _reveal;
    _pack = &pack;
    _onBurst = std::move(burst);
    _playing = true;
    _burst = false;

    // The stage's own colour darkens: no layer is laid over it.
    Keep(_tweens.Tint(_backdrop, StageTint(light.Shade()), 0.45));
    // The gold of the waiting pack gives way to the tier's colour.
    Keep(_tweens.Opacity(_light, light.Brightness(), 0.35));
    Keep(_tweens.Opacity(_idleLight, 0.0f, 0.2));

    // The pack swells and shakes as the light gathers in front of it.
    Keep(_tweens.Scale(pack, 1.08f, BUILD_SECONDS).SetEase(Ease::InQuad));
    _packRest = pack.Position();
    pack.SetPosition({ _packRest.X - SHAKE, _packRest.Y });
    Keep(_tweens.PositionX(pack, _packRest.X + SHAKE, BUILD_SECONDS / 6.0)
             .SetEase(Ease::InOutSine)
             .SetLoops(6, Tween::LoopType::Yoyo));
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
        _tweens.Kill(*_pack, TweenProperty::Position);
        _pack->SetPosition(_packRest);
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
}

void RevealStage::Settle()
{
    if (!_playing || _burst)
        return;
    KillStarted();
    _backdrop.SetTint(StageTint(_reveal.Shade()));
    _light.SetOpacity(_reveal.Brightness());
    _idleLight.SetOpacity(0.0f);
    Burst();
}

void RevealStage::Stop()
{
    KillStarted();
    _playing = false;
    _sparks.Stop();
    _sparks.Clear();
    if (_pack) {
        _tweens.Kill(*_pack, TweenProperty::Position);
        _tweens.Kill(*_pack, TweenProperty::Scale);
        _pack->SetPosition(_packRest);
        _pack->SetScale(1.0f);
    }
}

}
