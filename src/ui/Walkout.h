#pragma once
#include "core/Task.h"
#include "core/TaskHandle.h"
#include "engine/NodeRef.h"
#include "engine/TweenHandle.h"

#include <array>
#include <functional>
#include <vector>

namespace korvel {

class Image;
class Node;
class ParticleEmitter;
class RichText;
class TaskScheduler;
class Tweener;

// The walkout of a freshly drawn card when its pack opens: the card's parts come in one after
// another, the better the card the longer and grander, the best ones handing over from the
// screen's large copies of the nation, position and club. Owns every tween and task it starts:
// stopping it, a new walkout or its end leaves nothing of it running.
class Walkout {
public:
    // The rating a big walkout counts up from.
    static constexpr int COUNT_FROM = 65;
    static constexpr float START_SCALE = 1.3f;
    // From this rating on a card gets the full walkout.
    static constexpr int FULL_RATING = 85;

    // The three walkouts: plain, with two particle effects, and the full one with the hand-overs.
    enum class Kind { Plain, TwoEffects, Full };
    // The walkout of a card by its rating and its quality's tier (SortQuality).
    static Kind KindFor(int rating, int tier);

    // The screen's own parts of a walkout: large copies of the nation, club and position that
    // hand over to the card's, their opacity groups, and three particle effects.
    struct Elements {
        Image& Nation;
        Image& Club;
        RichText& Position;
        Node& NationGroup;
        Node& ClubGroup;
        Node& PositionGroup;
        std::array<ParticleEmitter*, 3> Particles;
    };

    // The card's parts that walk out: the whole card (its scale, its touches) and its groups.
    struct CardParts {
        Node& Card;
        Node& Faces;
        RichText& Rating;
        RichText& Position;
        Image& Nation;
        Image& Club;
        Node& Rest;
    };

    // The card's scale once it has walked out, by its rating and its quality's tier.
    static float EndScale(int rating, int tier);
    // Whether the screen's large copies show before the card's own.
    static bool HandsOver(int rating) { return rating >= 85; }

    Walkout(CardParts card, Tweener& tweens, TaskScheduler& tasks, std::function<void()> playCheerSound);
    ~Walkout();
    Walkout(const Walkout&) = delete;
    Walkout& operator=(const Walkout&) = delete;

    // Before the card is drawn: stops a walkout still running, hides the parts that will come
    // in, sets the starting scale, and the card takes no touches until the walkout has ended.
    void Reset();
    // Walks the drawn card out, by its rating and its quality's tier (SortQuality).
    void Play(const Elements& screen, int rating, int tier);
    // Ends the walkout where it is: its tweens and effects stop, the screen's copies are hidden.
    void Stop();
    // Whether the walkout's last fade has finished (or none ran).
    bool Finished() const { return !_running; }

private:
    void StopRunning();
    void Fade(Node& group, float to, double seconds, double delay, std::function<void()> done = {});
    void HandOver(Node& screenGroup, Node& cardGroup, double delay);
    void StartParticles(const Elements& screen, std::size_t count);
    void StopParticles();
    Task StopParticlesAfter(double seconds);
    void Done();

    CardParts _card;
    Tweener& _tweens;
    TaskScheduler& _tasks;
    std::function<void()> _playCheerSound;
    bool _running = false;
    // What the running walkout animates on the screen, so that stopping it can put it away.
    std::array<NodeRef<Node>, 3> _screenGroups;
    std::array<NodeRef<ParticleEmitter>, 3> _particles;
    std::vector<TweenHandle> _started;
    TaskHandle _particlesStop;
};

}
