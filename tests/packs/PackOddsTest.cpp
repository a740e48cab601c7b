// The pack odds over the game's own package: the exact figures against a fresh measurement
// with the game's draw, and the measurement the builder stored against a fresh one.
#include "packs/PackDraw.h"
#include "packs/PackOdds.h"

#include "core/Random.h"
#include "support/DataWorld.h"

#include <gtest/gtest.h>

#include <cmath>

namespace korvel {
namespace {

constexpr int PACKS = 200000;
// A figure may stray this many standard errors from the other before the test fails.
constexpr double LIMIT_SIGMAS = 5.0;

class GamePackOdds : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        _world = std::make_unique<DataWorld>(KORVEL_PACKAGE_DIR);
        _world->Start();
    }
    static void TearDownTestSuite() { _world.reset(); }

    static DatabaseManager& Db() { return *_world->Database; }

    static inline std::unique_ptr<DataWorld> _world;
};

TEST_F(GamePackOdds, EveryPackKindsChancePerCardIsWhatItsFirstCardComesOutAs)
{
    // The first natural card of a pack cannot repeat a name, so its tier is the tier roll's
    // alone, rolled again on a quality with no card under the filters.
    auto& db = Db();
    Random random(404);
    PackDraw draw(db.AllQualities(), db.AllPlayers(), random);
    for (const auto& pack : db.StorePacks()) {
        const auto exact = PackOdds::CardTiers(pack, db.AllQualities(), db.AllPlayers());
        std::array<int, 6> firsts {};
        for (int i = 0; i < PACKS; ++i)
            ++firsts[static_cast<std::size_t>(db.GetPlayerQuality(draw.Draw(pack).FirstNatural->ClassId)->SortQuality)];
        double total = 0;
        for (int tier = 1; tier <= 5; ++tier) {
            const double p = exact[static_cast<std::size_t>(tier)];
            const double measured = static_cast<double>(firsts[static_cast<std::size_t>(tier)]) / PACKS;
            total += p;
            EXPECT_LE(std::abs(measured - p), LIMIT_SIGMAS * std::sqrt(p * (1 - p) / PACKS) + 1e-12)
                << "pack " << pack.Id << " tier " << tier << ": exact " << p << ", measured " << measured;
        }
        EXPECT_NEAR(total, 1.0, 1e-12) << pack.Id;
    }
}

TEST_F(GamePackOdds, TheStoredMeasurementAgreesWithAFreshOne)
{
    auto& db = Db();
    Random random(405);
    PackDraw draw(db.AllQualities(), db.AllPlayers(), random);
    for (const auto& pack : db.StorePacks()) {
        const SimulatedPackOdds* stored = db.GetSimulatedPackOdds(pack.Id);
        ASSERT_NE(stored, nullptr) << pack.Id;
        EXPECT_EQ(stored->Packs, PackOdds::SIMULATED_PACKS);
        const auto fresh = PackOdds::Simulate(draw, pack, PACKS);
        const float SimulatedPackOdds::*figures[] = { &SimulatedPackOdds::Tier1,   &SimulatedPackOdds::Tier2,
                                                      &SimulatedPackOdds::Tier3,   &SimulatedPackOdds::Tier4,
                                                      &SimulatedPackOdds::Tier5,   &SimulatedPackOdds::Guarantee,
                                                      &SimulatedPackOdds::Rated84, &SimulatedPackOdds::Rated86,
                                                      &SimulatedPackOdds::Rated90 };
        for (std::size_t f = 0; f < std::size(figures); ++f) {
            const double a = stored->*figures[f];
            const double b = fresh.*figures[f];
            const double spread = std::sqrt(a * (1 - a) / stored->Packs + b * (1 - b) / PACKS);
            EXPECT_LE(std::abs(a - b), LIMIT_SIGMAS * spread + 1e-6)
                << "pack " << pack.Id << " figure " << f << ": stored " << a << ", fresh " << b;
        }
    }
}

TEST(PackOddsFormat, ChancesReadAsPercentsAtEveryScale)
{
    const struct {
        double Chance;
        const char* Text;
    } cases[] = {
        { 0.0, "0%" },     { 1.0, "100%" },         { 0.99999, "99.9%" },    { 0.5, "50.0%" },    { 0.0004, "0.04%" },
        { 0.001, "0.1%" }, { 0.000034, "0.0034%" }, { 0.000001, "<0.001%" }, { 0.1234, "12.3%" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(PackOdds::FormatChance(c.Chance), c.Text) << c.Chance;
}

}
}
