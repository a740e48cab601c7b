/*
 * Draws the day's opponents and the reward texts that go with them. Every choice takes values from
 * the one generator passed in, so the result depends on the order and number of draws as much as
 * on the seed. Adding, removing or moving a draw changes what comes after it.
 */
#include "matches/DailyOpponents.h"
#include "data/DrawnKeys.h"
#include "core/Log.h"

#include <limits>

namespace korvel {

namespace {
std::string BandReward(const std::vector<const char*>& packs, int minCount, int maxCount, const std::vector<const char*>& coins,
                       Random& rnd)
{
    // Pack, count and coin are drawn in separate statements to fix their order; inside one
    // expression C++ would leave it open. Both lists must have entries, as the pick is
    // dereferenced unchecked.
    const char* pack = *PickSmallestKey(packs, rnd);
    const int count = rnd.Range(minCount, maxCount);
    const char* coin = *PickSmallestKey(coins, rnd);
    return std::string(pack) + ":" + std::to_string(count) + "/" + coin;
}
}

std::vector<Squad*> DailyOpponents::Select(std::vector<Squad>& preSavedSquads, Random& rnd)
{
    // Easy below 182, middle 182 to 185, hard above 185.
    constexpr int NO_BOUND = std::numeric_limits<int>::max();
    struct Band {
        const char* name;
        int low;
        int high;
    };
    // Both limits belong to the band: 181 is easy, 182 and 185 are middle, 186 is hard.
    const Band bands[] = { { "easy", -NO_BOUND, 181 }, { "middle", 182, 185 }, { "hard", 186, NO_BOUND } };
    std::vector<Squad*> opponents;
    for (const auto& [name, low, high] : bands) {
        std::vector<Squad*> members;
        for (auto& squad : preSavedSquads)
            if (squad.Overall >= low && squad.Overall <= high)
                members.push_back(&squad);
        // The pick points into members, which ends with this pass, so the squad pointer is copied
        // out below. That pointer leads into preSavedSquads, which must not be resized while the
        // opponents are in use.
        Squad* const* chosen = PickSmallestKey(members, rnd);
        if (!chosen)
            Log::Error(std::string("ERROR: no prepared squad in the ") + name + " band of daily opponents");
        // An empty band still takes its place as a null, which keeps the later opponents in line
        // with their rewards. Callers must check for it.
        opponents.push_back(chosen ? *chosen : nullptr);
    }
    return opponents;
}

// The order has to match the bands in Select, since opponent and reward are paired by index.
void DailyOpponents::SetChallengeSquadRewards(std::vector<std::string>& rewards, Random& rnd)
{
    rewards.push_back(EasyPreSavedSquadRewards(rnd));
    rewards.push_back(MidPreSavedSquadRewards(rnd));
    rewards.push_back(HardPreSavedSquadRewards(rnd));
}

std::string DailyOpponents::EasyPreSavedSquadRewards(Random& rnd)
{
    return BandReward({ "pa#2", "pa#3", "pa#6" }, 1, 3, { "co#5000", "co#20000", "co#10000" }, rnd);
}

std::string DailyOpponents::MidPreSavedSquadRewards(Random& rnd)
{
    return BandReward({ "pa#4", "pa#8", "pa#9" }, 1, 2, { "co#12500", "co#35000", "co#40000" }, rnd);
}

std::string DailyOpponents::HardPreSavedSquadRewards(Random& rnd)
{
    return BandReward({ "pa#5", "pa#20", "pa#10" }, 1, 2, { "co#50000", "co#55000", "co#60000" }, rnd);
}

}
