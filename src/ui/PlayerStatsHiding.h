#pragma once
#include "engine/TweenHandle.h"

#include <array>
#include <vector>

namespace korvel {

class Node;
class Random;
class Tweener;

// The guess-the-card game's hiding of a card: the longer the streak, the more of the card's
// details go (face and name always, then club, attributes, nation, position, rating), and a
// reveal fades everything back in. Works on the card's opacity groups and owns the fades of
// its reveal, so hiding in the middle of a reveal is not undone by it.
class PlayerStatsHiding {
public:
    // The card's groups that the game hides.
    struct Groups {
        Node& Faces;
        Node& Rating;
        Node& Position;
        Node& Nation;
        Node& Name;
        Node& Club;
        Node& Rest;
        std::array<Node*, 6> Attributes;
    };
    static constexpr double REVEAL_SECONDS = 0.3;

    // Which attributes and which detail come back are drawn from `unseeded`.
    PlayerStatsHiding(Groups groups, Tweener& tweens, Random& unseeded);
    PlayerStatsHiding(const PlayerStatsHiding&) = delete;
    PlayerStatsHiding& operator=(const PlayerStatsHiding&) = delete;

    // Hides, cumulatively: face and name; from 3 the club; from 4 a random attribute; from 5 the
    // nation; from 6 the position and another attribute; from 7 the rating and a third
    // attribute, and then one of rating, position, nation and club shows again.
    void HidePlayerStats(int currentStreak);
    // Fades all thirteen groups in.
    void ShowPlayerStats();
    // One of the six attributes, each as likely (the same one may be picked twice).
    void HideRandomAttribute();
    // One of rating, position, nation and club, each as likely.
    void ShowRandomAttribute();

private:
    void StopReveal();

    Groups _groups;
    Tweener& _tweens;
    Random& _unseeded;
    std::vector<TweenHandle> _reveal;
};

}
