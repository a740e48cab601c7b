#pragma once
#include "data/Sbc.h"
#include "data/SbcInfo.h"
#include "sbc/SbcEntry.h"

#include <string>
#include <vector>

namespace korvel {

class DatabaseManager;

// The challenges as the lists show them: the groups of a category button, the challenges of
// a group, their counts and marks, what a tap on a group does, and the reward lines. Reads
// the catalogues and the solved marks of the save; writes nothing.
class SbcCatalogue {
public:
    // The category of repeatable groups: its count never reads "solved/full".
    static constexpr int REPEATABLE_CATEGORY = 4;
    static constexpr const char* NONE_AVAILABLE = "No SBCs currently available!";

    // What a tap on a group entry does.
    enum class GroupTap {
        OpenChallenges, // some challenge is still to solve
        CollectReward, // every challenge is solved: the group's reward
        Nothing, // the group's reward is collected
    };

    explicit SbcCatalogue(DatabaseManager& database) : _database(database) { }

    // Every group listed under the category button, table order.
    std::vector<Sbc*> GroupsOf(int categoryId) const;
    // Every challenge of the group whose Id is `groupId`, table order.
    std::vector<Sbc*> ChallengesOf(const std::string& groupId) const;
    static int Solved(const std::vector<Sbc*>& rows);

    // The category button's count: solved "/" full, or full + " available" for the
    // repeatable category and for a category without groups.
    std::string CategoryCountText(int categoryId) const;
    SbcEntry GroupEntry(const Sbc& group) const;
    SbcEntry ChallengeEntry(const Sbc& challenge) const;
    GroupTap TapOnGroup(const Sbc& group) const;

    // GetSbc: the first row with that Id; logs an error and gives null when there is none.
    const Sbc* GetSbc(const std::string& id) const;
    // The objectives row of a challenge; null when the content has none.
    const SbcInfo* GetSbcInfo(const std::string& id) const;

    // GetRewardText: "<color=#FFDB57>REWARDS</color>: " then each reward, ", " between them
    // ("2x Gold pack", "5,000 <sprite=0>", "1x " and a card's name); empty for no rewards. A
    // reward of another kind logs "Reward Format is wrong!" and adds nothing but its separator.
    std::string GetRewardText(const std::string& rewards) const;

private:
    DatabaseManager& _database;
};

}
