/*
 * Checks how the columns of a challenge become objectives and how a squad is measured against
 * them. GetObjectives turns the filled columns into keyed entries, CheckObjectivesDone then sets
 * the number and the done flag of each from the cards, rating and chemistry it is given, and
 * ObjectiveLines words an entry for its row on the screen. The tests share one started data world,
 * which they use for looking things up, while infos and cards are made afresh in each test.
 */
#include "SbcScreenWorld.h"
#include "core/Log.h"
#include "sbc/ObjectiveLines.h"
#include "sbc/SbcObjectives.h"
#include "support/DataWorld.h"

#include <gtest/gtest.h>

namespace korvel {
namespace {

using Strings = std::vector<std::string>;

// Holds the data world that the objectives are built from. It is started once for a suite rather
// than once for each test, so tests must leave it unchanged.
class SbcObjectivesTest : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // The measuring suite below inherits this pair of functions, so it runs again for that
        // suite and fills the same pointer with a new world.
        _world = std::make_unique<DataWorld>(SbcPackage());
        _world->Start();
    }
    // Frees the world at the end of its suite, not at program exit.
    static void TearDownTestSuite() { _world.reset(); }

    static SbcObjectives Build(const SbcInfo& info) { return SbcObjectives::GetObjectives(info, *_world->Database); }

    static inline std::unique_ptr<DataWorld> _world;
};

// Keeps the order of the entries, which is part of what the tests compare.
Strings Keys(const SbcObjectives& objectives)
{
    Strings keys;
    for (const auto& [key, objective] : objectives.Entries())
        keys.push_back(key);
    return keys;
}

TEST_F(SbcObjectivesTest, ColumnsAreReadInTheirOrderWithListKeysNumberedPerColumn)
{
    SbcInfo info;
    // Filled in another order than the columns are read in.
    info.Club = "mi:1.1";
    info.SameClub = "mi:3";
    info.DifferentClub = "ma:5";
    // A slash separates the entries of a list column, and each reads qualifier:count.id. This one
    // gives nationObjective0, at least 2 of nation 2, and nationObjective1, exactly 1 of nation 3.
    info.Nation = "mi:2.2/ex:1.3";
    info.SameNation = "mi:4";
    info.DifferentNation = "ma:2";
    info.League = "mi:1.13/mi:2.53";
    info.SameLeague = "mi:6";
    info.DifferentLeague = "ex:2";
    info.Chemistry = "mi:50";
    info.Rating = "mi:75";
    info.PlayerQuality = "mi:2.gold/ex:1.icon";
    info.PlayerNum = "ex:11";
    const SbcObjectives objectives = Build(info);

    // The order is fixed by the reading, not by the filling above: squad size, qualities, rating
    // and chemistry first, then leagues, nations and clubs, each with different, same and single
    // ids in turn. Columns that take one entry have a key without a number; list columns count
    // from 0, even for a single entry such as clubObjective0.
    EXPECT_EQ(Keys(objectives),
              (Strings { "playerNumObjective", "playerQualityObjective0", "playerQualityObjective1", "ratingObjective",
                         "chemistryObjective", "differentLeagueObjective", "sameLeagueObjective", "leagueObjective0",
                         "leagueObjective1", "differentNationObjective", "sameNationObjective", "nationObjective0",
                         "nationObjective1", "differentClubObjective", "sameClubObjective", "clubObjective0" }));
    Strings names;
    for (const auto& [key, objective] : objectives.Entries())
        names.push_back(objective.Name);
    // Names stand in the order of the keys above. Ids are replaced by the names found in the data
    // world.
    EXPECT_EQ(names,
              (Strings { "players in squad", "Gold players", "Icon players", "squad rating", "squad chemistry",
                         "different leagues", "players from same league", "players from: League 13", "players from: League 53",
                         "different nations", "players from same nation", "players from: Nation 2", "players from: Nation 3",
                         "different clubs", "players from same club", "players from: Club 1" }));
    const SbcObjective& icon = *objectives.Find("playerQualityObjective1");
    EXPECT_EQ(icon.Objective, "ex");
    // Value keeps all that follows the colon, while TargetText ends at the dot: "1.icon" has the
    // target "1".
    EXPECT_EQ(icon.Value, "1.icon");
    EXPECT_EQ(icon.TargetText(), "1");
    // Nothing is measured yet, so the number is 0 and the objective open until CheckObjectivesDone
    // runs.
    EXPECT_EQ(icon.Num, 0);
    EXPECT_FALSE(icon.Done);
    EXPECT_EQ(objectives.Find("ratingObjective")->Value, "75");
}

TEST_F(SbcObjectivesTest, AChallengeWithOnlyEmptyColumnsHasNoObjectivesAndIsCompleteAtOnce)
{
    SbcInfo info;
    // Formation and preset players are filled in but are no objectives, so they add no entry.
    info.Formation = "4-4-2";
    info.PresetPlayers = "10";
    SbcObjectives objectives = Build(info);
    objectives.CheckObjectivesDone({}, 0, 0);
    EXPECT_EQ(objectives.Count(), 0);
    // With no entry there is none left unmet, so even an empty pitch completes the challenge.
    EXPECT_TRUE(objectives.AllDone());
}

// A card on the pitch by what the objectives count.
struct CardOn {
    const char* Quality;
    // Null in rows that give only a quality; the test then uses nation 1, club 1 and league 13.
    const char* Nation;
    const char* Club;
    const char* League;
};

// One squad measured against one objective: Text goes into the named column, and Key, Num and Done
// are what must come out.
struct MeasureCase {
    // Becomes part of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* Name;
    const char* Column;
    const char* Text;
    std::vector<CardOn> Cards;
    // Rating and chemistry are handed to the measuring as they stand here and are not worked out
    // from the cards.
    int Rating;
    int Chemistry;
    const char* Key;
    int Num;
    bool Done;
};

// GoogleTest prints a parameter through this operator when a case fails; without it the output
// would be the raw bytes of the struct.
std::ostream& operator<<(std::ostream& out, const MeasureCase& c)
{
    return out << c.Name;
}

// Identical cards, for cases where only their number matters.
std::vector<CardOn> Cards(int count, CardOn card = { "gold", "1", "1", "13" })
{
    return std::vector<CardOn>(static_cast<std::size_t>(count), card);
}

// Cards that differ in nothing but the club, so that no other property can affect the count.
std::vector<CardOn> Clubs(std::initializer_list<const char*> clubs)
{
    std::vector<CardOn> cards;
    for (const char* club : clubs)
        cards.push_back({ "gold", "1", club, "13" });
    return cards;
}

std::vector<CardOn> Nations(std::initializer_list<const char*> nations)
{
    std::vector<CardOn> cards;
    for (const char* nation : nations)
        cards.push_back({ "gold", nation, "1", "13" });
    return cards;
}

// The cases sit at the edges of the rules. Clubs A, A, B, A, C count 3 for the same club, as A is
// the largest group; a rating of 75 meets mi:75 and 74 does not; an empty pitch meets "at most 2"
// but not "at least 1".
const MeasureCase MEASURES[] = {
    { "ElevenExactlyWithTenCards", "PlayerNum", "ex:11", Cards(10), 0, 0, "playerNumObjective", 10, false },
    { "ElevenExactlyWithElevenCards", "PlayerNum", "ex:11", Cards(11), 0, 0, "playerNumObjective", 11, true },
    { "SameClubCountsTheLargestClub", "SameClub", "mi:3", Clubs({ "A", "A", "B", "A", "C" }), 0, 0, "sameClubObjective", 3,
      true },
    { "ThreeNationsAreTooManyForAtMostTwo", "DifferentNation", "ma:2", Nations({ "X", "Y", "Z" }), 0, 0,
      "differentNationObjective", 3, false },
    { "AtMostIsMetOnAnEmptyPitch", "DifferentNation", "ma:2", {}, 0, 0, "differentNationObjective", 0, true },
    { "SameLeagueStaysZeroOnAnEmptyPitch", "SameLeague", "mi:1", {}, 0, 0, "sameLeagueObjective", 0, false },
    { "RatingExactlyAtItsTarget", "Rating", "mi:75", Cards(11), 75, 40, "ratingObjective", 75, true },
    { "RatingOneBelowItsTarget", "Rating", "mi:75", Cards(11), 74, 40, "ratingObjective", 74, false },
    { "ChemistryIsTheSquadsChemistry", "Chemistry", "ma:60", Cards(11), 75, 61, "chemistryObjective", 61, false },
    { "QualityCountsCardsOfItsId",
      "PlayerQuality",
      "mi:2.gold",
      { { "gold" }, { "icon" }, { "gold" } },
      0,
      0,
      "playerQualityObjective0",
      2,
      true },
    // Ids are texts: "01" is not club "1".
    { "IdsAreComparedAsTexts", "Club", "mi:1.01", Clubs({ "1", "1" }), 0, 0, "clubObjective0", 0, false },
    { "TheIconLeagueCountsLikeAnyOther", "League", "ex:2.2118", Cards(2, { "icon", "1", "112658", "2118" }), 0, 0,
      "leagueObjective0", 2, true },
    { "DifferentLeaguesAreDistinctIds",
      "DifferentLeague",
      "ex:2",
      { { "gold", "1", "1", "13" }, { "gold", "1", "1", "53" }, { "gold", "1", "1", "13" } },
      0,
      0,
      "differentLeagueObjective",
      2,
      true },
    { "NationEntriesCountTheirNation", "Nation", "mi:1.3", Nations({ "1", "3", "2" }), 0, 0, "nationObjective0", 1, true },
    // The target is the value up to its first ".".
    { "TheTargetEndsAtTheFirstDot", "SameNation", "ex:2.5", Nations({ "1", "1" }), 0, 0, "sameNationObjective", 2, true },
    { "AnUnknownQualifierIsNeverMet", "PlayerNum", "zz:3", Cards(3), 0, 0, "playerNumObjective", 3, false },
};

// The base fixture is already a testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would bring in a second Test base.
class SbcMeasureTest : public SbcObjectivesTest, public testing::WithParamInterface<MeasureCase> { };

TEST_P(SbcMeasureTest, MeasuresTheSquadOnThePitch)
{
    const MeasureCase& c = GetParam();
    SbcInfo info;
    // Pairs each column's name with its member, so a case can choose the column by text. A name
    // that matches none leaves the info empty, and the check of the keys below then fails.
    for (auto [column, field] :
         { std::pair { "PlayerNum", &SbcInfo::PlayerNum }, std::pair { "PlayerQuality", &SbcInfo::PlayerQuality },
           std::pair { "Rating", &SbcInfo::Rating }, std::pair { "Chemistry", &SbcInfo::Chemistry },
           std::pair { "DifferentLeague", &SbcInfo::DifferentLeague }, std::pair { "SameLeague", &SbcInfo::SameLeague },
           std::pair { "League", &SbcInfo::League }, std::pair { "DifferentNation", &SbcInfo::DifferentNation },
           std::pair { "SameNation", &SbcInfo::SameNation }, std::pair { "Nation", &SbcInfo::Nation },
           std::pair { "DifferentClub", &SbcInfo::DifferentClub }, std::pair { "SameClub", &SbcInfo::SameClub },
           std::pair { "Club", &SbcInfo::Club } })
        if (std::string(column) == c.Column)
            info.*field = c.Text;
    std::vector<Player> cards;
    for (const CardOn& on : c.Cards) {
        Player card;
        card.ClassId = on.Quality;
        card.Nation = on.Nation ? on.Nation : "1";
        card.Club = on.Club ? on.Club : "1";
        card.League = on.League ? on.League : "13";
        cards.push_back(card);
    }
    // Pointers are taken only once all cards are in place, because a growing vector moves its
    // elements and would leave earlier pointers dangling.
    std::vector<Player*> pitch;
    for (Player& card : cards)
        pitch.push_back(&card);

    SbcObjectives objectives = Build(info);
    // Exactly the one expected key must exist; this also makes sure that Find below has an entry
    // to return.
    ASSERT_EQ(Keys(objectives), Strings { c.Key });
    objectives.CheckObjectivesDone(pitch, c.Rating, c.Chemistry);
    const SbcObjective& objective = *objectives.Find(c.Key);
    EXPECT_EQ(objective.Num, c.Num);
    EXPECT_EQ(objective.Done, c.Done);
    // With a single objective, the count of met ones is 1 or 0 and must agree with its done flag.
    EXPECT_EQ(objectives.MetCount(), c.Done ? 1 : 0);
}

// Names each test after its case instead of its index in the table.
INSTANTIATE_TEST_SUITE_P(EdgeCases, SbcMeasureTest, testing::ValuesIn(MEASURES),
                         [](const testing::TestParamInfo<MeasureCase>& info) { return std::string(info.param.Name); });

TEST_F(SbcObjectivesTest, MeasuringAgainStartsFromNothing)
{
    SbcInfo info;
    info.PlayerNum = "ex:1";
    info.SameClub = "mi:1";
    SbcObjectives objectives = Build(info);
    Player card;
    card.Club = "1";
    // One card meets both objectives: exactly 1 player, and at least 1 from the same club.
    objectives.CheckObjectivesDone({ &card }, 30, 4);
    EXPECT_EQ(objectives.MetCount(), 2);
    // The same objectives are measured again with an empty pitch. Were the numbers added to the
    // earlier ones, the club count would still be 1 and both objectives would stay met.
    objectives.CheckObjectivesDone({}, 0, 0);
    EXPECT_EQ(objectives.Find("sameClubObjective")->Num, 0);
    EXPECT_EQ(objectives.MetCount(), 0);
}

struct LineCase {
    const char* Text;
    int Cards;
    const char* Currently;
    const char* Target;
};

TEST_F(SbcObjectivesTest, EachRowShowsTheCurrentValueAndTheTarget)
{
    // The current value is green when the objective is met and red otherwise: one card is too few
    // for a minimum of 3 but within a maximum of 3. The target is green in each case, and an
    // unknown qualifier leaves the word before its colon empty.
    const LineCase cases[] = {
        { "mi:3.gold", 1, "currently: <color=red>1</color>", "min: <color=green>3</color>" },
        { "ma:3.gold", 1, "currently: <color=green>1</color>", "max: <color=green>3</color>" },
        { "ex:1.gold", 1, "currently: <color=green>1</color>", "exactly: <color=green>1</color>" },
        { "zz:1.gold", 1, "currently: <color=red>1</color>", ": <color=green>1</color>" },
    };
    Player gold;
    gold.ClassId = "gold";
    for (const LineCase& c : cases) {
        SCOPED_TRACE(c.Text);
        SbcInfo info;
        info.PlayerQuality = c.Text;
        SbcObjectives objectives = Build(info);
        objectives.CheckObjectivesDone(std::vector<Player*>(static_cast<std::size_t>(c.Cards), &gold), 0, 0);
        // Each info fills one column with one entry, so the first entry is the only one.
        const SbcObjective& objective = objectives.Entries().at(0).second;
        EXPECT_EQ(objective.Name, "Gold players");
        EXPECT_EQ(ObjectiveLines::Currently(objective), c.Currently);
        // Capturing starts after the current value is worded, so the message checked below can
        // only come from Target, which logs it for the unknown qualifier alone.
        LogCapture log;
        EXPECT_EQ(ObjectiveLines::Target(objective), c.Target);
        EXPECT_EQ(log.Contains("WRONG objective target"), std::string(c.Text).starts_with("zz"));
    }
}

}
}
