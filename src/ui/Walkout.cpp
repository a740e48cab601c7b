/*
 * Runs a card's entrance as a timeline of delayed tweens. Reset hides the card's parts and sets
 * the starting scale, then Play picks one of three timelines from rating and tier and starts it at
 * once. Every tween goes into one list, so stopping means killing that list and cancelling the
 * particle task. The last fade of each timeline calls Done, which gives the card its touches back
 * and marks the walkout finished.
 */
#include "ui/Walkout.h"

#include "core/TaskScheduler.h"
#include "engine/Image.h"
#include "engine/ParticleEmitter.h"
#include "engine/RichText.h"
#include "engine/Tweener.h"

namespace korvel {

namespace {
constexpr double FADE_SECONDS = 0.3;
}

// What Play does, for preparing the pictures it will show.
float Walkout::EndScale(int rating, int tier)
{
    // These scales must match the ones Play tweens to. HandsOver and FULL_RATING both draw the
    // line at 85 and have to move together.
    if (HandsOver(rating))
        return 1.5f;
    if ((rating >= 80 && tier > 1) || tier >= 3)
        return 1.4f;
    return START_SCALE;
}

Walkout::Walkout(CardParts card, Tweener& tweens, TaskScheduler& tasks, std::function<void()> playCheerSound)
    : _card(card), _tweens(tweens), _tasks(tasks), _playCheerSound(std::move(playCheerSound))
{
}

Walkout::~Walkout()
{
    // The completions call back into this walkout.
    for (TweenHandle& tween : _started)
        tween.Kill();
}

void Walkout::Reset()
{
    // A walkout still running (the next pack opened at once) must not go on over this one.
    Stop();
    // Play fades these groups up to 1, so they have to start at 0; Stop leaves the card's own
    // parts as they were.
    for (Node* group : { &_card.Faces, static_cast<Node*>(&_card.Rating), static_cast<Node*>(&_card.Position),
                         static_cast<Node*>(&_card.Nation), static_cast<Node*>(&_card.Club), &_card.Rest })
        group->SetOpacity(0.0f);
    _card.Card.SetScale(START_SCALE);
    _card.Card.SetTakesTouches(false);
}

void Walkout::Stop()
{
    StopRunning();
    // A group may be gone by now or never have been set, so each reference is checked before use.
    for (NodeRef<Node>& group : _screenGroups) {
        if (Node* node = group.Get())
            node->SetOpacity(0.0f);
        group.Reset();
    }
    StopParticles();
}

// Ends the timeline without touching what is on the screen; Stop also hides the screen's groups
// and halts the particles.
void Walkout::StopRunning()
{
    for (TweenHandle& tween : _started)
        tween.Kill();
    _started.clear();
    _particlesStop.Cancel();
    _running = false;
}

void Walkout::Fade(Node& group, float to, double seconds, double delay, std::function<void()> done)
{
    TweenHandle tween = _tweens.Opacity(group, to, seconds);
    tween.Delay(delay);
    if (done)
        tween.OnComplete(std::move(done));
    _started.push_back(tween);
}

void Walkout::HandOver(Node& screenGroup, Node& cardGroup, double delay)
{
    // References that can be tested are captured, since either node may be destroyed before the
    // delay has passed. With a delay of 1.0 the large copy is in at 1.3, the card's own at 1.9,
    // and the copy is gone at 2.2, just before the next hand-over at 2.3.
    NodeRef<Node> card(cardGroup), screen(screenGroup);
    // The screen's large copy shows first, then gives way to the card's own.
    Fade(screenGroup, 1.0f, FADE_SECONDS, delay, [this, card, screen] {
        if (!card || !screen)
            return;
        Fade(*card.Get(), 1.0f, 0.6, 0.0);
        Fade(*screen.Get(), 0.0f, FADE_SECONDS, 0.6);
    });
}

Walkout::Kind Walkout::KindFor(int rating, int tier)
{
    if (rating >= FULL_RATING)
        return Kind::Full;
    // Rating 84 with tier 2 gets two effects and with tier 1 the plain walkout, while tier 3 gets
    // two effects even at rating 60.
    if ((rating >= 80 && tier > 1) || tier >= 3)
        return Kind::TwoEffects;
    return Kind::Plain;
}

void Walkout::Play(const Elements& screen, int rating, int tier)
{
    // Has to come before _running is set, because it clears that flag.
    StopRunning();
    _running = true;
    const auto done = [this] { Done(); };
    const Kind kind = KindFor(rating, tier);

    if (kind == Kind::Full) {
        if (_playCheerSound)
            _playCheerSound();
        StartParticles(screen, 3);
        _started.push_back(_tweens.Scale(_card.Card, 1.5f, 1.0));
        screen.Nation.SetKey(_card.Nation.Key());
        screen.Position.SetText(_card.Position.Text());
        screen.Club.SetKey(_card.Club.Key());
        // Remembered so that Stop can hide the copies halfway through; each stays invisible until
        // its own hand-over begins.
        _screenGroups = { NodeRef<Node>(screen.NationGroup), NodeRef<Node>(screen.PositionGroup),
                          NodeRef<Node>(screen.ClubGroup) };
        for (NodeRef<Node>& group : _screenGroups)
            group->SetOpacity(0.0f);

        HandOver(screen.NationGroup, _card.Nation, 1.0);
        HandOver(screen.PositionGroup, _card.Position, 2.3);
        HandOver(screen.ClubGroup, _card.Club, 3.6);
        // The particles end as the last hand-over starts.
        _particlesStop = _tasks.Start(StopParticlesAfter(3.6));

        _card.Rating.SetText(std::to_string(COUNT_FROM));
        _card.Rating.SetOpacity(1.0f);
        NodeRef<RichText> ratingText(_card.Rating);
        // The count reaches the rating at 4.9, the moment the faces and the rest begin to fade in.
        _started.push_back(_tweens
                               .Counter(
                                   COUNT_FROM, rating, 4.9,
                                   [ratingText](int value) {
                                       if (RichText* text = ratingText.Get())
                                           text->SetText(std::to_string(value));
                                   },
                                   &_card.Rating)
                               .SetEase(Ease::OutQuad));

        Fade(_card.Faces, 1.0f, FADE_SECONDS, 4.9);
        Fade(_card.Rest, 1.0f, FADE_SECONDS, 4.9, done);
        return;
    }

    if (kind == Kind::TwoEffects) {
        StartParticles(screen, 2);
        _started.push_back(_tweens.Scale(_card.Card, 1.4f, 1.0));
        Fade(_card.Nation, 1.0f, FADE_SECONDS, 0.6);
        Fade(_card.Position, 1.0f, FADE_SECONDS, 0.9);
        // The effects stop when the club is fully in, at 1.5, which is also when the rating starts
        // to appear.
        Fade(_card.Club, 1.0f, FADE_SECONDS, 1.2, [this] { StopParticles(); });
        Fade(_card.Rating, 1.0f, FADE_SECONDS, 1.5);
        Fade(_card.Faces, 1.0f, FADE_SECONDS, 1.5);
        Fade(_card.Rest, 1.0f, FADE_SECONDS, 1.5, done);
        return;
    }

    Fade(_card.Nation, 1.0f, FADE_SECONDS, 0.6);
    Fade(_card.Position, 1.0f, FADE_SECONDS, 0.6);
    Fade(_card.Club, 1.0f, FADE_SECONDS, 0.6);
    Fade(_card.Rating, 1.0f, FADE_SECONDS, 0.9);
    Fade(_card.Faces, 1.0f, FADE_SECONDS, 0.9);
    Fade(_card.Rest, 1.0f, FADE_SECONDS, 0.9, done);
}

void Walkout::StartParticles(const Elements& screen, std::size_t count)
{
    // count may not exceed 3, the size of both arrays; a null emitter is skipped.
    for (std::size_t i = 0; i < count; ++i) {
        if (ParticleEmitter* emitter = screen.Particles[i]) {
            emitter->SetVisible(true);
            emitter->Play();
            _particles[i] = *emitter;
        }
    }
}

void Walkout::StopParticles()
{
    for (NodeRef<ParticleEmitter>& particle : _particles) {
        if (ParticleEmitter* emitter = particle.Get())
            emitter->Stop();
        particle.Reset();
    }
}

Task Walkout::StopParticlesAfter(double seconds)
{
    co_await Delay(seconds);
    StopParticles();
}

void Walkout::Done()
{
    _card.Card.SetTakesTouches(true);
    _running = false;
}

}
