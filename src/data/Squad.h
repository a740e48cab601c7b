#pragma once
#include "data/BaseClass.h"
#include "data/Player.h"

#include <array>
#include <functional>
#include <vector>

namespace korvel {

class Random;

// Eleven cards in a formation: saved squads and the prepared opponents. Player holds the
// card keys by slot; Players the cards themselves once SetPlayers has looked them up (a key
// that names no card leaves that entry empty).
struct Squad : BaseClass {
    static constexpr int SLOT_COUNT = 11;

    std::string Formation;
    std::array<std::string, SLOT_COUNT> Player;
    int Overall = 0;
    std::vector<korvel::Player*> Players;

    // Looks up the eleven card keys, in slot order.
    void SetPlayers(const std::function<korvel::Player*(const std::string&)>& selectSinglePlayer);

    // The match pickers; `random` is the unseeded source.
    korvel::Player* GetSingleAttackingPlayer(Random& random) const;
    korvel::Player* GetSingleDefendingPlayer(Random& random) const;
    korvel::Player* GetGoalkeeper() const;

    static const RowMapping<Squad>& Mapping();
};

}
