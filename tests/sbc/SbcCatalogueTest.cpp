/*
 * Checks what the challenge lists show and how their rows answer a tap, and what a hand-in or a
 * collected reward changes in the save. The tests that need game data each build their own small
 * world, bring it into a state with Solve or Own, and then read texts, marks and tap results or
 * compare coins, packs, card copies and saved ids before and after. Catalogue, rows and card
 * pointers are held across those changes, so the tests also rely on them following the save
 * without being fetched again.
 */
#include "SbcScreenWorld.h"
#include "core/Log.h"
#include "sbc/SbcPicture.h"

#include <gtest/gtest.h>

namespace korvel {
namespace {

using Strings = std::vector<std::string>;

// Keeps the order of the rows, so a comparison with a list of ids checks the order as well as the
// members.
Strings Ids(const std::vector<Sbc*>& rows)
{
    Strings ids;
    for (const Sbc* row : rows)
        ids.push_back(row->Id);
    return ids;
}

TEST(SbcCatalogueTest, CategoryCountsReadSolvedOfFullOrAvailable)
{
    SbcScreenWorld world;
    // 200 and 220 are two of the five groups listed for category 2, which gives 2/5 below.
    world.Solve({ "200", "220", "400", "410" });
    const SbcCatalogue catalogue = world.Catalogue();
    EXPECT_EQ(Ids(catalogue.GroupsOf(2)), (Strings { "200", "210", "220", "230", "240" }));
    EXPECT_EQ(catalogue.CategoryCountText(1), "0/1");
    EXPECT_EQ(catalogue.CategoryCountText(2), "2/5");
    // Category 4 counts its groups however many are solved; a category without groups none.
    EXPECT_EQ(catalogue.CategoryCountText(4), "3 available");
    EXPECT_EQ(catalogue.CategoryCountText(3), "0 available");
}

// The stages build on one another: 0/2, 1/2, 2/2 with the reward waiting, then collected. Solving
// both challenges does not finish the group; only collecting does.
TEST(SbcCatalogueTest, AGroupCountsItsChallengesUntilItsRewardIsCollected)
{
    SbcScreenWorld world;
    SbcCatalogue catalogue = world.Catalogue();
    SbcHandIn handIn = world.HandIn();
    const Sbc& basics = world.Row("100");
    EXPECT_EQ(Ids(catalogue.ChallengesOf("100")), (Strings { "101", "102" }));

    EXPECT_EQ(catalogue.GroupEntry(basics).CountText, "0/2");
    EXPECT_EQ(catalogue.TapOnGroup(basics), SbcCatalogue::GroupTap::OpenChallenges);
    // A reward asked for too early is refused, here with none of the two challenges solved.
    EXPECT_FALSE(handIn.CollectGroupReward(basics));
    world.Solve({ "101" });
    EXPECT_EQ(catalogue.GroupEntry(basics).CountText, "1/2");
    world.Solve({ "102" });
    // An entry is a copy of the state at the time of the call, so a new one is taken after each
    // change.
    const SbcEntry full = catalogue.GroupEntry(basics);
    EXPECT_EQ(full.CountText, "2/2");
    EXPECT_FALSE(full.DoneMark);
    EXPECT_TRUE(full.Tappable);
    EXPECT_EQ(catalogue.TapOnGroup(basics), SbcCatalogue::GroupTap::CollectReward);

    // Read just before collecting, so that the difference of one pack can only come from the
    // group's reward.
    const int packs = world.Packs("4");
    EXPECT_TRUE(handIn.CollectGroupReward(basics));
    EXPECT_EQ(world.Packs("4"), packs + 1);
    EXPECT_TRUE(basics.Completed);
    const SbcEntry done = catalogue.GroupEntry(basics);
    // The done mark takes the place of the count once the reward is collected.
    EXPECT_EQ(done.CountText, "");
    EXPECT_TRUE(done.DoneMark);
    EXPECT_FALSE(done.Tappable);
    // Collected once only.
    EXPECT_EQ(catalogue.TapOnGroup(basics), SbcCatalogue::GroupTap::Nothing);
    EXPECT_FALSE(handIn.CollectGroupReward(basics));
    EXPECT_EQ(world.Packs("4"), packs + 1);
    // The group's own id is saved too, after those of its two challenges.
    EXPECT_EQ(world.SavedSbc(), (Strings { "101", "102", "100" }));
}

// Nothing solved is nothing to reward: the tap of a group without challenges opens its empty
// list rather than paying its reward (again and again, were it repeatable).
TEST(SbcCatalogueTest, AGroupWithoutChallengesPaysNothing)
{
    SbcScreenWorld world;
    const SbcCatalogue catalogue = world.Catalogue();
    // Built by hand with an id of its own; the 5000 coins are there so that a wrongly paid reward
    // would show in the balance.
    const Sbc empty { .Id = "999", .Category = 4, .Rewards = "co#5000", .NoSaving = 1 };
    EXPECT_EQ(catalogue.GroupEntry(empty).CountText, "0 available");
    EXPECT_EQ(catalogue.TapOnGroup(empty), SbcCatalogue::GroupTap::OpenChallenges);
    const int coins = world.Game.Coins();
    EXPECT_FALSE(world.HandIn().CollectGroupReward(empty));
    EXPECT_EQ(world.Game.Coins(), coins);
}

TEST(SbcCatalogueTest, RepeatableRowsShowWhatIsAvailableAndNoMarks)
{
    SbcScreenWorld world;
    const SbcCatalogue catalogue = world.Catalogue();
    const SbcEntry group = catalogue.GroupEntry(world.Row("400"));
    EXPECT_EQ(group.CountText, "1 available");
    EXPECT_TRUE(group.Tappable);
    // A repeatable challenge carries neither mark, as it is never finished and so is not shown as
    // outstanding either.
    const SbcEntry challenge = catalogue.ChallengeEntry(world.Row("401"));
    EXPECT_FALSE(challenge.DoneMark);
    EXPECT_FALSE(challenge.NotDoneMark);
    EXPECT_TRUE(challenge.Tappable);

    // The ordinary challenge 101 is the counterpart: it shows one mark before it is solved and the
    // other after, and then no longer reacts to a tap.
    const SbcEntry open = catalogue.ChallengeEntry(world.Row("101"));
    EXPECT_TRUE(open.NotDoneMark);
    EXPECT_FALSE(open.DoneMark);
    world.Solve({ "101" });
    const SbcEntry solved = catalogue.ChallengeEntry(world.Row("101"));
    EXPECT_TRUE(solved.DoneMark);
    EXPECT_FALSE(solved.NotDoneMark);
    EXPECT_FALSE(solved.Tappable);
}

TEST(SbcCatalogueTest, RewardTextsNameEachRewardAndSkipAnUnknownKind)
{
    SbcScreenWorld world;
    const SbcCatalogue catalogue = world.Catalogue();
    const std::string prefix = "<color=#FFDB57>REWARDS</color>: ";
    EXPECT_EQ(catalogue.GetRewardText(""), "");
    // A slash separates rewards and "#" separates the kind from its value; in pa#3:2 the 3 is the
    // pack's id and the 2 how many of it, hence "2x".
    EXPECT_EQ(catalogue.GetRewardText("co#5000/pa#3:2"), prefix + "5,000 <sprite=0>, 2x Gold pack");
    // Amounts have at least two digits, so 5 reads "05", while 5000 gets a thousands separator.
    EXPECT_EQ(catalogue.GetRewardText("co#5"), prefix + "05 <sprite=0>");
    EXPECT_EQ(catalogue.GetRewardText("pl#50:icon"), prefix + "1x Oren Vale");
    // Starts capturing before the call whose message is checked below.
    LogCapture log;
    // The unknown reward adds nothing but keeps its separator.
    EXPECT_EQ(catalogue.GetRewardText("xx#1/co#5000"), prefix + ", 5,000 <sprite=0>");
    EXPECT_TRUE(log.Contains("Reward Format is wrong!"));
}

TEST(SbcCatalogueTest, PictureCodesChooseWhatTheEntryShows)
{
    using Kind = SbcPicture::Kind;
    // One picture code and the four values expected from it; an empty text means that part stays
    // unused.
    struct Case {
        const char* Code;
        Kind What;
        const char* Main;
        const char* Extra;
        const char* Value;
    };
    // The three badge codes share one main picture and differ in the folder of the extra one. An
    // unknown kind and an empty code both give None with every key empty.
    const Case cases[] = {
        { "r#gold", Kind::Image, "Sbc/gold", "", "" },
        { "p#50:icon", Kind::Card, "", "", "50:icon" },
        { "n#2", Kind::Badge, "Sbc/emptySelection", "Nations/2", "" },
        { "c#3", Kind::Badge, "Sbc/emptySelection", "Clubs/3", "" },
        { "l#13", Kind::Badge, "Sbc/emptySelection", "Leagues/13", "" },
        { "t#x11", Kind::Text, "Sbc/emptySelection", "", "x11" },
        { "x#odd", Kind::None, "", "", "" },
        { "", Kind::None, "", "", "" },
    };
    for (const Case& c : cases) {
        // Names the code in a failure, since all rows run through the same checks.
        SCOPED_TRACE(c.Code);
        const SbcPicture picture = SbcPicture::Of(c.Code);
        EXPECT_EQ(picture.What, c.What);
        EXPECT_EQ(picture.MainKey, c.Main);
        EXPECT_EQ(picture.ExtraKey, c.Extra);
        EXPECT_EQ(picture.Value, c.Value);
    }
}

// Cards 1 to 11 owned twice each.
std::vector<Player*> OwnElevenTwice(SbcScreenWorld& world)
{
    std::vector<Player*> cards;
    for (int id = 1; id <= 11; ++id) {
        // Two copies, so that a hand-in can take one and leave one.
        world.Own(std::to_string(id) + ":gold", 2);
        // The pointers lead to the world's own cards, which lets a test read the new SavedCount
        // through them after the hand-in.
        cards.push_back(&world.Card(std::to_string(id) + ":gold"));
    }
    return cards;
}

TEST(SbcHandInTest, AHandInTakesOneCopyOfEachCardMarksTheChallengeAndGrantsEveryReward)
{
    SbcScreenWorld world;
    const auto cards = OwnElevenTwice(world);
    const int coins = world.Game.Coins();
    const int packs = world.Packs("3");
    int applied = 0;
    // Subscribed after the cards are given, so that it counts only what is saved from the hand-in
    // on.
    auto counting = world.Data.Database->SaveApplied.Subscribe([&applied](const SaveResult&) { ++applied; });

    const Sbc* solved = world.HandIn().HandIn(world.Info("101"), cards);
    // Stops the test here, as the next line reads through the pointer.
    ASSERT_NE(solved, nullptr);
    EXPECT_EQ(solved->Id, "101");
    // One change for all of it.
    EXPECT_EQ(applied, 1);
    for (const Player* card : cards)
        EXPECT_EQ(card->SavedCount, 1) << card->GetSaveId();
    EXPECT_TRUE(world.Row("101").Completed);
    EXPECT_EQ(world.SavedSbc(), Strings { "101" });
    // Challenge 101 pays three rewards at once: 5000 coins, two packs of id 3 and the card
    // 50:icon.
    EXPECT_EQ(world.Game.Coins(), coins + 5000);
    EXPECT_EQ(world.Packs("3"), packs + 2);
    EXPECT_EQ(world.Card("50:icon").SavedCount, 1);
    EXPECT_EQ(world.Solved(), 1);
}

TEST(SbcHandInTest, ARepeatableIsNeverMarkedSolvedAndCountsEveryHandIn)
{
    SbcScreenWorld world;
    std::vector<Player*> cards;
    for (int id = 1; id <= 11; ++id) {
        // Three copies cover two hand-ins and leave one: 3 - 2 = 1, checked at the end.
        world.Own(std::to_string(id) + ":gold", 3);
        cards.push_back(&world.Card(std::to_string(id) + ":gold"));
    }
    const int packs = world.Packs("2");
    for (int time = 0; time < 2; ++time)
        ASSERT_NE(world.HandIn().HandIn(world.Info("401"), cards), nullptr);
    // Both hand-ins paid their pack and were counted, yet no id is saved and the row stays open,
    // which is what allows the second one.
    EXPECT_TRUE(world.SavedSbc().empty());
    EXPECT_FALSE(world.Row("401").Completed);
    EXPECT_EQ(world.Packs("2"), packs + 2);
    EXPECT_EQ(world.Solved(), 2);
    EXPECT_EQ(cards[0]->SavedCount, 1);
}

TEST(SbcHandInTest, AChallengeTheContentLacksTakesNothing)
{
    SbcScreenWorld world;
    const auto cards = OwnElevenTwice(world);
    // A copy of a valid challenge with only its id changed, so the id alone is the reason for the
    // refusal.
    SbcInfo unknown = world.Info("101");
    unknown.Id = "999";
    LogCapture log;
    EXPECT_EQ(world.HandIn().HandIn(unknown, cards), nullptr);
    // The refusal has to come before any card is taken: both copies are still there.
    EXPECT_EQ(cards[0]->SavedCount, 2);
    EXPECT_EQ(world.Solved(), 0);
    EXPECT_TRUE(log.Contains("999"));
}

}
}
