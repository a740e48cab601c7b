// The draw against the draw it replaced: for every pack kind of the game, a million packs of
// each, over a compact catalogue with the game's qualities, where a footballer's name recurs in
// several qualities (so the retries for repeated names happen) and about a third of the cards
// are rated 84 or more (so the thinning matters). Both must give the same distribution of the
// cards, of the tiers slot by slot, and of the number of high-rated cards in a pack.
#include "packs/PackDraw.h"
#include "packs/ReferencePackDraw.h"

#include "core/Random.h"
#include "support/SuiteWorld.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <fstream>

namespace korvel {
namespace {

using json = nlohmann::json;

constexpr int PACKS = 1000000;
// A difference this many standard deviations above what chance gives fails.
constexpr double LIMIT_Z = 5.0;
// Bins with fewer draws than this in both samples together are pooled into one.
constexpr std::int64_t POOL_BELOW = 20;

json GameTable(const char* file)
{
    std::ifstream in(std::filesystem::path(KORVEL_SOURCE_DIR) / "content" / file);
    return json::parse(in);
}

std::vector<std::string> GamePackIds()
{
    std::vector<std::string> ids;
    for (const auto& pack : GameTable("storePacks.json"))
        ids.push_back(pack["Id"].get<std::string>());
    return ids;
}

// How far two equally large samples of counts are apart: the two-sample chi-square statistic
// of homogeneity, turned into a standard normal deviate (Wilson and Hilferty).
double HomogeneityZ(const std::vector<std::int64_t>& a, const std::vector<std::int64_t>& b)
{
    double statistic = 0;
    int bins = 0;
    std::int64_t pooledA = 0;
    std::int64_t pooledB = 0;
    auto add = [&](std::int64_t x, std::int64_t y) {
        const auto difference = static_cast<double>(x - y);
        statistic += difference * difference / static_cast<double>(x + y);
        ++bins;
    };
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i] + b[i] >= POOL_BELOW) {
            add(a[i], b[i]);
        } else {
            pooledA += a[i];
            pooledB += b[i];
        }
    }
    if (pooledA + pooledB > 0)
        add(pooledA, pooledB);
    const double freedom = bins - 1;
    if (freedom < 1)
        return 0;
    const double spread = 2.0 / (9.0 * freedom);
    return (std::cbrt(statistic / freedom) - (1.0 - spread)) / std::sqrt(spread);
}

// What one draw's packs add up to.
struct Tallies {
    explicit Tallies(std::size_t cards, int playerCount)
        : Cards(cards, 0),
          SlotTiers(static_cast<std::size_t>(playerCount) * 6, 0),
          HighRated(static_cast<std::size_t>(playerCount) + 1, 0)
    {
    }
    // `tiers` holds the tier of every card of the catalogue, by its place.
    void Add(const std::vector<Player*>& pack, const std::vector<Player>& catalogue, const std::vector<std::size_t>& tiers)
    {
        std::size_t high = 0;
        for (std::size_t slot = 0; slot < pack.size(); ++slot) {
            const auto card = static_cast<std::size_t>(pack[slot] - catalogue.data());
            ++Cards[card];
            ++SlotTiers[slot * 6 + tiers[card]];
            high += pack[slot]->Rating >= PackCandidates::THINNED_FROM_RATING;
        }
        ++HighRated[high];
    }
    std::vector<std::int64_t> Cards;
    std::vector<std::int64_t> SlotTiers;
    std::vector<std::int64_t> HighRated;
};

// The game's qualities (milestone kept out of packs) with 30 cards each, the game's packs.
class PackDrawReference : public SuiteWorld<PackDrawReference>, public testing::WithParamInterface<std::string> {
public:
    static TestContent Content()
    {
        TestContent content;
        content.Tables["Nations"].push_back({ { "Id", "26" }, { "Name", "Nation 26" } });
        const char* positions[] = { "GK", "RB", "CB", "LB", "CDM", "CM", "CAM", "RM", "LM", "RW", "LW", "RF", "LF", "CF", "ST" };
        int quality = 0;
        for (const auto& row : GameTable("PlayerQuality.json")) {
            const auto id = row["Id"].get<std::string>();
            content.Quality(id, row["SortQuality"].get<int>());
            for (int i = 0; i < 30; ++i)
                content.Card({ .Id = std::to_string(quality * 100 + i),
                               .ClassId = id,
                               .Name = "Footballer " + std::to_string((i * 7 + quality * 3) % 90),
                               .Rating = 62 + (i * 11 + quality * 5) % 34,
                               .Position = positions[(i + quality) % 15],
                               .Nation = i % 4 == 0 ? "26" : "1",
                               .Club = i % 3 == 0 ? "3" : "1",
                               .League = i % 3 == 0 ? "53" : "13",
                               .InPacks = id == "milestone" ? "0" : "1" });
            ++quality;
        }
        content.Tables["storePacks"] = GameTable("storePacks.json");
        return content;
    }
};

TEST_P(PackDrawReference, AMillionPacksComeOutAlikeFromBothDraws)
{
    auto& catalogue = Db().AllPlayers();
    const auto& qualities = Db().AllQualities();
    std::vector<std::size_t> tiers;
    for (const auto& card : catalogue)
        tiers.push_back(static_cast<std::size_t>(Db().GetPlayerQuality(card.ClassId)->SortQuality));
    const StorePack& pack = *Db().SelectStorePack(GetParam());

    Random referenceRandom(11);
    Random random(12);
    ReferencePackDraw reference(qualities, catalogue, referenceRandom);
    PackDraw draw(qualities, catalogue, random);
    Tallies before(catalogue.size(), pack.PlayerCount);
    Tallies after(catalogue.size(), pack.PlayerCount);
    for (int i = 0; i < PACKS; ++i) {
        before.Add(reference.GetPlayersFromPack(pack), catalogue, tiers);
        after.Add(draw.GetPlayersFromPack(pack), catalogue, tiers);
    }
    EXPECT_LT(HomogeneityZ(before.Cards, after.Cards), LIMIT_Z) << "cards of pack " << pack.Id;
    EXPECT_LT(HomogeneityZ(before.SlotTiers, after.SlotTiers), LIMIT_Z) << "tiers by slot of pack " << pack.Id;
    EXPECT_LT(HomogeneityZ(before.HighRated, after.HighRated), LIMIT_Z) << "cards rated 84+ of pack " << pack.Id;
}

INSTANTIATE_TEST_SUITE_P(GamePacks, PackDrawReference, testing::ValuesIn(GamePackIds()),
                         [](const testing::TestParamInfo<std::string>& info) { return "pack" + info.param; });

}
}
