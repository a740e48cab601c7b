#pragma once
#include "data/Player.h"
#include "data/Sbc.h"
#include "data/SbcInfo.h"
#include "sbc/SbcCatalogue.h"

#include <vector>

namespace korvel {

class AchievementsManager;
class DatabaseManager;
class GameManager;
class SaveChange;

// The writes of the challenges, each one change of the save: handing a squad in, and
// collecting a group's reward. Either is stored whole or not at all, so a crash never takes
// the cards without the reward, nor gives a reward twice.
class SbcHandIn {
public:
    static constexpr const char* SOLVED_COUNTER = "SolvedSbcNum";

    SbcHandIn(DatabaseManager& database, GameManager& game, const AchievementsManager& achievements);

    // The squad on the pitch handed in for the challenge of `info`: one more challenge solved
    // on the counter, one copy of each card taken, the challenge marked solved (unless it is
    // repeatable) and every one of its rewards granted. Returns the challenge, for the reward
    // panel, which then only shows what was granted; null, and nothing stored, when the
    // content has no challenge of that id.
    const Sbc* HandIn(const SbcInfo& info, const std::vector<Player*>& pitchCards);
    // A group whose challenges are all solved: its reward granted and the group marked solved
    // (unless it is repeatable). False, and nothing stored, when its tap does not collect.
    bool CollectGroupReward(const Sbc& group);

private:
    // The reward list and the solved mark of `sbc` as steps of `change`.
    void Reward(const Sbc& sbc, SaveChange& change);

    DatabaseManager& _database;
    GameManager& _game;
    const AchievementsManager& _achievements;
    SbcCatalogue _catalogue;
};

}
