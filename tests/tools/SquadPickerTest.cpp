/*
 * Checks that SquadPicker::Pick turns a formation's slots and a pool of candidates into one key
 * per slot, in slot order, and gives no result when the pool is too small. The entries of PICKS
 * run one after another through the same parameterised test, and the short pool has a test of its
 * own.
 */
#include "SquadPicker.h"

#include <gtest/gtest.h>

#include <cctype>

namespace korvel {
namespace {

using Candidates = std::vector<SquadPicker::Candidate>;

struct PickCase {
    std::string Name;
    std::vector<std::string> Slots;
    Candidates Pool;
    std::vector<std::string> Expected;
};

void PrintTo(const PickCase& pick, std::ostream* out)
{
    *out << pick.Name;
}

// In the keeper case ST stands first in the slots, yet gk1 (70) goes to GK and ST gets gk2 (60).
// Giving the best card left to each slot in turn would return gk1, gk2 instead.
const std::vector<PickCase> PICKS {
    { "own position before a better card of a near one",
      { "ST", "CB" },
      { { "cf", "CF", 90 }, { "st", "ST", 70 }, { "cb", "CB", 60 } },
      { "st", "cb" } },
    { "a slot left over takes the closest position",
      { "ST", "ST" },
      { { "gk", "GK", 90 }, { "st", "ST", 80 }, { "cf", "CF", 85 } },
      { "st", "cf" } },
    { "the best of a position first", { "CM", "CM" }, { { "a", "CM", 70 }, { "b", "CM", 84 }, { "c", "CM", 77 } }, { "b", "c" } },
    { "a keeper in the field only when nothing else is left",
      { "ST", "GK" },
      { { "gk2", "GK", 60 }, { "gk1", "GK", 70 } },
      { "gk2", "gk1" } },
    { "equal ratings keep the pool's order", { "ST" }, { { "first", "ST", 80 }, { "second", "ST", 80 } }, { "first" } },
};

class Pick : public testing::TestWithParam<PickCase> { };

TEST_P(Pick, FillsEverySlotAsACoachWould)
{
    const auto keys = SquadPicker::Pick(GetParam().Slots, GetParam().Pool);
    ASSERT_TRUE(keys);
    EXPECT_EQ(*keys, GetParam().Expected);
}

// GoogleTest accepts only letters, digits and underscores in a test name, so spaces and
// apostrophes become underscores. Names must still differ after that.
INSTANTIATE_TEST_SUITE_P(SquadPicker, Pick, testing::ValuesIn(PICKS), [](const auto& info) {
    std::string name;
    for (char c : info.param.Name)
        name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
});

TEST(SquadPicker, APoolSmallerThanTheFormationGivesNoSquad)
{
    EXPECT_FALSE(SquadPicker::Pick({ "ST", "CB", "GK" }, { { "st", "ST", 80 }, { "cb", "CB", 80 } }));
}

}
}
