/*
 * Draws a draft's reward text from a table with one row for each number of wins.
 */
#include "draft/DraftRewards.h"

#include "core/Random.h"

#include <algorithm>
#include <array>
#include <vector>

namespace korvel::DraftRewards {

namespace {
struct RewardRow {
    std::vector<const char*> Packs;
    int FewestPacks;
    int MostPacks;
    std::vector<const char*> Coins;
};

const std::array<RewardRow, MAX_WINS + 1>& Rows()
{
    // Indexed by wins, 0 to 4. Raising MAX_WINS needs a further row here: a row left out would be
    // filled with empty lists, and Pick needs at least one entry to draw from.
    static const std::array<RewardRow, MAX_WINS + 1> rows { {
        { { "pa#3", "pa#6" }, 1, 2, { "co#9000", "co#10000", "co#11000" } },
        { { "pa#2", "pa#3", "pa#6" }, 1, 3, { "co#20000", "co#25000", "co#27500" } },
        { { "pa#2", "pa#3", "pa#6", "pa#7" }, 1, 3, { "co#35000", "co#37500", "co#45000" } },
        { { "pa#4", "pa#8", "pa#9" }, 1, 2, { "co#60000", "co#67500", "co#70000" } },
        { { "pa#5", "pa#20", "pa#10" }, 1, 2, { "co#90000", "co#95000", "co#100000" } },
    } };
    return rows;
}

const char* Pick(const std::vector<const char*>& entries, Random& random)
{
    return entries[static_cast<std::size_t>(random.Range(0, static_cast<int>(entries.size()) - 1))];
}
}

std::string GetDraftRewards(int wins, Random& random)
{
    const RewardRow& row = Rows()[static_cast<std::size_t>(std::clamp(wins, 0, MAX_WINS))];
    const std::string pack = Pick(row.Packs, random);
    const int count = random.Range(row.FewestPacks, row.MostPacks);
    // With one win, a drawn pack of "pa#3", a count of 2 and the lowest coin entry give
    // "pa#3:2/co#20000". DraftRunEnd splits this at the "/", so the separator has to match there.
    return pack + ":" + std::to_string(count) + "/" + Pick(row.Coins, random);
}

}
