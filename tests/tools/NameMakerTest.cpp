#include "NameMaker.h"

#include "core/Random.h"

#include <gtest/gtest.h>

#include <cctype>
#include <set>

namespace korvel {
namespace {

// The parts here are ASCII, so a byte is a letter.
bool HasThreeInARow(const std::string& name)
{
    for (std::size_t at = 2; at < name.size(); ++at) {
        const auto letter = std::tolower(static_cast<unsigned char>(name[at]));
        if (letter == std::tolower(static_cast<unsigned char>(name[at - 1]))
            && letter == std::tolower(static_cast<unsigned char>(name[at - 2])))
            return true;
    }
    return false;
}

TEST(NameMakerTest, NoNameHasThreeEqualLettersInARowWhateverTheSeed)
{
    // Three joins of these parts give three equal letters ("Corr" + "ra", "Aa" + "arn", "Bell" +
    // "lla"), the other twelve do not.
    const std::vector<GeneratorRules::NameStyle> styles { { .Style = "iberian",
                                                            .First = { "Esteban", "Anna" },
                                                            .LastStart = { "Corr", "Aa", "Bell" },
                                                            .LastEnd = { "ra", "arn", "lla", "oso", "s" },
                                                            .Particles = { "dee" },
                                                            .ParticleShare = 0.3 } };
    std::set<std::string> names;
    for (std::uint64_t seed = 1; seed <= 2000; ++seed) {
        // One maker per run of a content build; every seed a footballer's own generator.
        NameMaker maker(styles);
        Random random(seed);
        for (int footballer = 0; footballer < 8; ++footballer) {
            const auto name = maker.Make(0, random);
            EXPECT_FALSE(HasThreeInARow(name)) << name << " (seed " << seed << ")";
            names.insert(name);
        }
    }
    // A space ends a run of letters.
    EXPECT_TRUE(names.contains("Anna Aas"));
}

}
}
