/*
 * Drives the challenge screens by tapping elements through their paths, then checks the shown
 * texts and marks and the saved data behind them. Each test builds its own SbcScreenWorld, so
 * nothing carries over between tests. Cards are given to the club first, because the picker a slot
 * opens offers only spare copies. From there a test goes from category to group to challenge to
 * pitch, and the objectives button either lists what is still unmet or hands the squad in. A
 * hand-in returns to the challenge list with the reward panel on top, which the tests collect
 * before they go on.
 */
#include "SbcScreenWorld.h"

#include <gtest/gtest.h>

namespace korvel {
namespace {

using Strings = std::vector<std::string>;

TEST(SbcScreensTest, TheCategoriesCountTheirGroupsAndAnEmptyOneWarns)
{
    SbcScreenWorld world;
    // These are group ids, not challenge ids: a category counts groups whose own row is saved. 200
    // and 220 are two of the five groups in category 2, hence "2/5", while category 1 stays at
    // "0/1". 400 and 410 are saved too, yet the repeatable category still reads "3 available",
    // because its groups are not counted as done.
    world.Solve({ "200", "220", "400", "410" });
    world.OpenCategories();
    EXPECT_EQ(world.Title(), "SBC");
    EXPECT_EQ(world.TextAt("SbcCategoryView/category1/_countText"), "0/1");
    EXPECT_EQ(world.TextAt("SbcCategoryView/category2/_countText"), "2/5");
    EXPECT_EQ(world.TextAt("SbcCategoryView/category3/_countText"), "0 available");
    EXPECT_EQ(world.TextAt("SbcCategoryView/category4/_countText"), "3 available");

    // A category without groups does not change the view. The warning has to be closed before the
    // next category is tapped.
    world.TapAndWait("SbcCategoryView/category3");
    EXPECT_EQ(world.View(), "SbcCategoryView");
    EXPECT_EQ(world.Panels(), Strings { "WarningPanel" });
    EXPECT_EQ(world.TextAt("WarningPanel/_messageText"), "No SBCs currently available!");
    world.TapAndWait("WarningPanel/_closeButton");

    world.TapAndWait("SbcCategoryView/category2");
    EXPECT_EQ(world.View(), "SbcSubCategoryView");
    EXPECT_EQ(world.UI.GetView<SbcSubCategoryView>()->Groups().size(), 5u);
    EXPECT_TRUE(world.Shown(SbcScreenWorld::Group(0) + "/_doneMark"));
    // Tap returns false when the element takes no tap. Group 0 is the solved "200"; group 1 is
    // "210", which was left unsolved and has one challenge, hence "0/1".
    EXPECT_FALSE(world.Tap(SbcScreenWorld::Group(0)));
    EXPECT_EQ(world.TextAt(SbcScreenWorld::Group(1) + "/_countText"), "0/1");
    // Back: the categories count again.
    world.TapAndWait("TopMenu/LeftButton/Button");
    EXPECT_EQ(world.View(), "SbcCategoryView");
}

// Each picture kind, and the reward line in its box (none for a group without rewards).
TEST(SbcScreensTest, EntriesShowTheirPictureTextsAndRewards)
{
    SbcScreenWorld world;
    world.OpenCategories();
    world.TapAndWait("SbcCategoryView/category2");
    // The image column picks the picture by its kind before the "#": "c#3" becomes Clubs/3 and
    // "n#2" becomes Nations/2. Groups alternate between the two, starting with the club.
    const std::string crest = SbcScreenWorld::Group(0);
    EXPECT_EQ(world.TextAt(crest + "/_titleText"), "Group 200");
    EXPECT_EQ(world.KeyAt(crest + "/_mainImage"), "Sbc/emptySelection");
    EXPECT_EQ(world.KeyAt(crest + "/_extraImage"), "Clubs/3");
    EXPECT_FALSE(world.Shown(crest + "/_player"));
    EXPECT_EQ(world.KeyAt(SbcScreenWorld::Group(1) + "/_extraImage"), "Nations/2");
    EXPECT_EQ(world.TextAt(crest + "/_rewardsText"), "<color=#FFDB57>REWARDS</color>: 100 <sprite=0>");
    EXPECT_TRUE(world.Shown(crest + "/_rewardsBox"));

    world.TapAndWait("TopMenu/LeftButton/Button");
    world.TapAndWait("SbcCategoryView/category4");
    // A group of repeatable challenges counts what can be played, so its one challenge reads "1
    // available" instead of "0/1".
    EXPECT_EQ(world.TextAt(SbcScreenWorld::Group(0) + "/_countText"), "1 available");
    EXPECT_FALSE(world.Shown(SbcScreenWorld::Group(0) + "/_rewardsBox"));
    EXPECT_EQ(world.KeyAt(SbcScreenWorld::Group(0) + "/_mainImage"), "Sbc/exchange");
    EXPECT_EQ(world.TextAt(SbcScreenWorld::Group(1) + "/_pictureText"), "x");
    // An unknown kind shows no picture at all.
    const std::string odd = SbcScreenWorld::Group(2);
    for (const char* part : { "/_mainImage", "/_extraImage", "/_pictureText", "/_player" })
        EXPECT_FALSE(world.Shown(odd + part)) << part;

    world.TapAndWait("TopMenu/LeftButton/Button");
    world.OpenGroup(1, 0);
    EXPECT_EQ(world.View(), "SbcSelectionView");
    EXPECT_EQ(world.Subtitle(), "Basics");
    // The rewards column "co#5000/pa#3:2/pl#50:icon" is split at the slashes and shown in the same
    // order. Pack 3 is the one the content names "Gold", its count 2 becomes "2x", and the card is
    // shown by its name instead of its key.
    EXPECT_EQ(world.TextAt(SbcScreenWorld::Challenge(0) + "/_rewardsText"),
              "<color=#FFDB57>REWARDS</color>: 5,000 <sprite=0>, 2x Gold pack, 1x Oren Vale");
    EXPECT_TRUE(world.Shown(SbcScreenWorld::Challenge(0) + "/_notDoneMark"));
    // A card picture opens the full card.
    const std::string card = SbcScreenWorld::Challenge(1) + "/_player";
    ASSERT_TRUE(world.Shown(card));
    EXPECT_EQ(world.As<PlayerController>(card).CurrentPlayer()->GetSaveId(), "50:icon");
    world.TapAndWait(card);
    EXPECT_EQ(world.Panels(), Strings { "FullCardPanel" });
}

// A group with two challenges counts 1/2, then 2/2; its tap then collects its reward once and
// it shows done from then on.
TEST(SbcScreensTest, AGroupIsSolvedChallengeByChallengeThenPaysItsRewardOnce)
{
    SbcScreenWorld world;
    // Card 1 is handed in twice below, once for each challenge, and a last copy is never offered.
    // That takes three copies: 3 to 2 to 1.
    for (int id = 1; id <= 11; ++id)
        world.Own(std::to_string(id) + ":gold", 3);
    world.OpenCategories();
    world.TapAndWait("SbcCategoryView/category1");
    EXPECT_EQ(world.TextAt(SbcScreenWorld::Group(0) + "/_countText"), "0/2");

    // "One Spare": one card of one nation.
    world.TapAndWait(SbcScreenWorld::Group(0));
    world.TapAndWait(SbcScreenWorld::Challenge(1));
    world.Place(0, "1:gold");
    ASSERT_TRUE(world.ButtonDone());
    world.TapAndWait("SbcView/_objectivesButton");
    EXPECT_EQ(world.View(), "SbcSelectionView");
    EXPECT_EQ(world.Panels(), Strings { "RewardPanel" });
    world.TapAndWait("RewardPanel/_collectButton");
    EXPECT_TRUE(world.Shown(SbcScreenWorld::Challenge(1) + "/_doneMark"));
    // A solved challenge that is not repeatable takes no more taps, so it cannot be handed in
    // twice.
    EXPECT_FALSE(world.Tap(SbcScreenWorld::Challenge(1)));
    world.TapAndWait("TopMenu/LeftButton/Button");
    EXPECT_EQ(world.TextAt(SbcScreenWorld::Group(0) + "/_countText"), "1/2");

    // "Full House": eleven cards rated 80.
    world.TapAndWait(SbcScreenWorld::Group(0));
    world.TapAndWait(SbcScreenWorld::Challenge(0));
    world.PlaceFirstEleven();
    ASSERT_TRUE(world.ButtonDone());
    world.TapAndWait("SbcView/_objectivesButton");
    world.TapAndWait("RewardPanel/_collectButton");
    world.TapAndWait("TopMenu/LeftButton/Button");
    EXPECT_EQ(world.TextAt(SbcScreenWorld::Group(0) + "/_countText"), "2/2");
    // Both challenges are saved, but the group's own row is not until its reward is collected.
    // That is why the count stays visible and the done mark is still missing here.
    EXPECT_FALSE(world.Shown(SbcScreenWorld::Group(0) + "/_doneMark"));

    const int packs = world.Packs("4");
    world.TapAndWait(SbcScreenWorld::Group(0));
    // This tap pays the group's reward instead of opening its challenges, so the view does not
    // change.
    EXPECT_EQ(world.View(), "SbcSubCategoryView");
    EXPECT_EQ(world.Panels(), Strings { "RewardPanel" });
    EXPECT_EQ(world.TextAt("RewardPanel/_descriptionText"), "you completed\n<color=#ffff00ff>Basics</color>\nSbc!");
    world.TapAndWait("RewardPanel/_collectButton");
    EXPECT_EQ(world.Packs("4"), packs + 1);
    EXPECT_TRUE(world.Shown(SbcScreenWorld::Group(0) + "/_doneMark"));
    EXPECT_FALSE(world.Shown(SbcScreenWorld::Group(0) + "/_countText"));
    EXPECT_FALSE(world.Tap(SbcScreenWorld::Group(0)));
    EXPECT_EQ(world.Packs("4"), packs + 1);
    // The rows stand in the order they were solved: each challenge as it was handed in, then the
    // group when its reward was paid. The category's "1/1" needs that last row.
    EXPECT_EQ(world.SavedSbc(), (Strings { "102", "101", "100" }));
    world.TapAndWait("TopMenu/LeftButton/Button");
    EXPECT_EQ(world.TextAt("SbcCategoryView/category1/_countText"), "1/1");
}

TEST(SbcScreensTest, OnlySpareCardsAreOfferedAndTheHandInKeepsOneCopy)
{
    SbcScreenWorld world;
    // Cards 1, 2 and 12 are all strikers, so only the number of copies can tell them apart: one
    // copy leaves nothing to spare, two leave one, three leave two.
    world.Own("1:gold", 1);
    world.Own("2:gold", 2);
    world.Own("12:gold", 3);
    world.OpenGroup(1, 0);
    world.TapAndWait(SbcScreenWorld::Challenge(1));
    world.TapAndWait(SbcScreenWorld::Slot(0));
    ASSERT_EQ(world.Panels(), Strings { "SelectPlayerPanel" });
    Strings offered;
    for (const Player* card : world.Picker().ShownPlayers())
        offered.push_back(card->GetSaveId());
    // The test does not fix the picker's order, so the keys are sorted before comparing. They sort
    // as text, which puts "12:gold" before "2:gold".
    std::sort(offered.begin(), offered.end());
    EXPECT_EQ(offered, (Strings { "12:gold", "2:gold" }));
    // The picker shows how many copies each card has.
    const std::string first = world.Picker().ShownPlayers()[0]->GetSaveId();
    EXPECT_EQ(world.TextAt("SelectPlayerPanel/_playersScroll/[0]/rest/badge/count"), first == "2:gold" ? "2" : "3");
    world.TapAndWait("SelectPlayerPanel/_closeButton");
    world.Place(0, "2:gold");
    world.TapAndWait("SbcView/_objectivesButton");
    // Handing in takes one copy of the placed card, 2 to 1. Cards that were merely offered keep
    // their count.
    EXPECT_EQ(world.Card("2:gold").SavedCount, 1);
    EXPECT_EQ(world.Card("1:gold").SavedCount, 1);
    EXPECT_EQ(world.Card("12:gold").SavedCount, 3);
}

// "Full House" asks for exactly eleven cards and a rating of 80: seven cards of 80 and four of
// 76 rate 79; the eighth 80 makes it.
TEST(SbcScreensTest, TheObjectivesButtonCountsWhatIsMetAndThePanelListsEachObjective)
{
    SbcScreenWorld world;
    for (const char* card : { "1:gold", "2:gold", "3:gold", "4:gold", "5:gold", "6:gold", "8:gold", "7:gold", "16:gold",
                              "17:gold", "18:gold", "19:gold" })
        world.Own(card, 2);
    world.OpenGroup(1, 0);
    world.TapAndWait(SbcScreenWorld::Challenge(0));
    EXPECT_EQ(world.View(), "SbcView");
    EXPECT_EQ(world.TextAt("SbcView/_sbcNameObj/_sbcNameText"), "Full House");
    EXPECT_EQ(world.Title(), "4-4-2");
    // An empty pitch meets neither objective: it has no eleven cards and no rating of 80.
    EXPECT_EQ(world.ButtonCount(), "0/2");
    for (int slot = 0; slot < 6; ++slot)
        world.Place(slot, std::to_string(slot + 1) + ":gold");
    // Slots 6, 8, 9 and 10 get the reserves rated 76, and card 8 stands in slot 7. Together with
    // cards 1 to 6 that makes seven cards of 80 and four of 76.
    world.Place(6, "16:gold");
    world.Place(7, "8:gold");
    world.Place(8, "17:gold");
    world.Place(9, "18:gold");
    world.Place(10, "19:gold");
    EXPECT_EQ(world.Pitch().SquadRating(), 79);
    EXPECT_EQ(world.TextAt("TopMenu/MiddleButton/RatingValue"), "79");
    EXPECT_EQ(world.ButtonCount(), "1/2");
    EXPECT_FALSE(world.ButtonDone());

    // While an objective is unmet, the same button opens the list and hands nothing in.
    world.TapAndWait("SbcView/_objectivesButton");
    ASSERT_EQ(world.Panels(), Strings { "SbcObjectivesPanel" });
    SbcObjectivesPanel& panel = *world.UI.GetPanel<SbcObjectivesPanel>();
    // The panel grows with its list: 130 plus 145 for each objective, here 420 for two.
    EXPECT_EQ(panel.Size().Y, 130.0f + 145.0f * 2);
    EXPECT_EQ(world.TextAt("SbcObjectivesPanel/objective0/_title"), "players in squad");
    EXPECT_EQ(world.TextAt("SbcObjectivesPanel/objective0/_currently"), "currently: <color=green>11</color>");
    EXPECT_EQ(world.TextAt("SbcObjectivesPanel/objective0/_target"), "exactly: <color=green>11</color>");
    EXPECT_EQ(world.TextAt("SbcObjectivesPanel/objective1/_title"), "squad rating");
    // The current value is green when its objective is met and red when it is not; the target is
    // green either way.
    EXPECT_EQ(world.TextAt("SbcObjectivesPanel/objective1/_currently"), "currently: <color=red>79</color>");
    EXPECT_EQ(world.TextAt("SbcObjectivesPanel/objective1/_target"), "min: <color=green>80</color>");
    EXPECT_FALSE(world.Shown("SbcObjectivesPanel/objective2"));
    world.TapAndWait("SbcObjectivesPanel/_backgroundButton");
    EXPECT_TRUE(world.Panels().empty());

    // The left back's reserve out, the first choice in: swap opens the picker for the slot.
    world.TapAndWait(SbcScreenWorld::Slot(6));
    world.TapAndWait("SbcView/_sbcController/_selectedPlayerButtons/_swapSelectedPlayerButton");
    const auto& offered = world.Picker().ShownPlayers();
    // Card 7 is the one owned left back with a spare copy that is not on the pitch, as 16 already
    // stands in this slot.
    ASSERT_EQ(offered.size(), 1u);
    EXPECT_EQ(offered[0]->GetSaveId(), "7:gold");
    world.TapAndWait("SelectPlayerPanel/_playersScroll/[0]");
    // The rating is not a plain average. The sum goes from 864 to 868, and divided by 11 that is
    // about 78.5 and then 78.9, which would both round to 79. One more card of 80 still lifts the
    // squad to 80.
    EXPECT_EQ(world.Pitch().SquadRating(), 80);
    EXPECT_TRUE(world.ButtonDone());
    EXPECT_EQ(world.TextAt("SbcView/_objectivesButton/Text"), "HAND IN");

    // Coins and packs are read before the hand-in, so the checks below measure just what it adds.
    const int coins = world.Game.Coins();
    const int packs = world.Packs("3");
    world.TapAndWait("SbcView/_objectivesButton");
    EXPECT_EQ(world.View(), "SbcSelectionView");
    EXPECT_EQ(world.Panels(), Strings { "RewardPanel" });
    EXPECT_EQ(world.TextAt("RewardPanel/_titleText"), "sbc done");
    EXPECT_EQ(world.TextAt("RewardPanel/_descriptionText"), "you completed\n<color=#ffff00ff>Full House</color>\nSbc!");
    EXPECT_EQ(world.TextAt("RewardPanel/reward0/count"), "x5,000");
    EXPECT_EQ(world.TextAt("RewardPanel/reward1/count"), "x2");
    EXPECT_EQ(world.TextAt("RewardPanel/reward2/count"), "x1");
    world.TapAndWait("RewardPanel/_collectButton");
    // Granted by the hand-in, once: the panel gave nothing more.
    EXPECT_EQ(world.Game.Coins(), coins + 5000);
    EXPECT_EQ(world.Packs("3"), packs + 2);
    EXPECT_EQ(world.Card("50:icon").SavedCount, 1);
    // Card 16 was swapped out before the hand-in and keeps both copies; card 7 took its place and
    // pays with one.
    EXPECT_EQ(world.Card("16:gold").SavedCount, 2);
    EXPECT_EQ(world.Card("7:gold").SavedCount, 1);
    EXPECT_EQ(world.Solved(), 1);
    EXPECT_TRUE(world.Shown(SbcScreenWorld::Challenge(0) + "/_doneMark"));
}

// "One Spare" asks for one card and at most one nation: the empty pitch already meets the second.
TEST(SbcScreensTest, AnAtMostObjectiveIsMetOnTheEmptyPitch)
{
    SbcScreenWorld world;
    world.Own("1:gold", 2);
    world.Own("2:gold", 2);
    world.OpenGroup(1, 0);
    world.TapAndWait(SbcScreenWorld::Challenge(1));
    // No cards means no nations, which is within "at most 1", while "exactly 1" card is not met
    // yet.
    EXPECT_EQ(world.ButtonCount(), "1/2");
    world.Place(0, "1:gold");
    EXPECT_TRUE(world.ButtonDone());
    // Card 2 is of another nation.
    world.Place(1, "2:gold");
    // Two cards break both objectives at once: 2 is not exactly 1, and nations 1 and 2 are more
    // than one.
    EXPECT_EQ(world.ButtonCount(), "0/2");
    world.TapAndWait("TopMenu/RightButton/Button");
    world.TapAndWait("DropdownPanel/menu/_resetSbcButton");
    EXPECT_TRUE(world.Pitch().CurrentSquadPlayers().empty());
    EXPECT_EQ(world.ButtonCount(), "1/2");
}

TEST(SbcScreensTest, LockedSlotsCannotBeTappedAndStayEmpty)
{
    SbcScreenWorld world;
    // Cards 1, 2 and 12 are strikers with a spare copy, so the two locked striker slots do not
    // stay empty for want of a fitting card.
    for (int id = 1; id <= 12; ++id)
        world.Own(std::to_string(id) + ":gold", 2);
    world.OpenGroup(4, 1);
    world.TapAndWait(SbcScreenWorld::Challenge(0));
    EXPECT_EQ(world.TextAt("SbcView/_sbcNameObj/_sbcNameText"), "Nine");
    for (int slot : { 0, 1 }) {
        // The result of the tap does not matter here. What counts is that no picker has opened
        // after the wait.
        world.Tap(SbcScreenWorld::Slot(slot));
        world.Wait(0.5);
        EXPECT_TRUE(world.Panels().empty()) << slot;
        EXPECT_TRUE(world.Shown(SbcScreenWorld::Slot(slot) + "/_emptySlotButton/lock")) << slot;
    }
    for (int slot = 2; slot < 11; ++slot)
        world.Place(slot, std::to_string(slot + 1) + ":gold");
    // Eleven slots less the two locked ones give the nine cards that "Nine" asks for, so it can be
    // handed in with slots 0 and 1 empty.
    EXPECT_EQ(world.Pitch().CurrentSquadPlayers().size(), 9u);
    // A card moved onto a locked slot does not go there either.
    world.TapAndWait(SbcScreenWorld::Slot(2));
    world.Tap(SbcScreenWorld::Slot(0));
    world.Wait(0.5);
    EXPECT_EQ(world.Pitch().Pitch().Slot(0).Card, nullptr);
    EXPECT_TRUE(world.ButtonDone());
}

TEST(SbcScreensTest, ARepeatableChallengeIsHandedInAgainAndStaysOpen)
{
    SbcScreenWorld world;
    // Two rounds take one copy each and the last copy must stay, so each card needs three.
    for (int id = 1; id <= 11; ++id)
        world.Own(std::to_string(id) + ":gold", 3);
    const int packs = world.Packs("2");
    world.OpenGroup(4, 0);
    for (int time = 1; time <= 2; ++time) {
        SCOPED_TRACE(time);
        world.TapAndWait(SbcScreenWorld::Challenge(0));
        world.PlaceFirstEleven();
        ASSERT_TRUE(world.ButtonDone());
        world.TapAndWait("SbcView/_objectivesButton");
        world.TapAndWait("RewardPanel/_collectButton");
        // A repeatable challenge shows neither mark, before or after a hand-in, since it is never
        // finished.
        EXPECT_FALSE(world.Shown(SbcScreenWorld::Challenge(0) + "/_doneMark"));
        EXPECT_FALSE(world.Shown(SbcScreenWorld::Challenge(0) + "/_notDoneMark"));
        EXPECT_EQ(world.Solved(), time);
    }
    EXPECT_EQ(world.Packs("2"), packs + 2);
    // The counter and the packs go up on each hand-in, but no solved row is saved. A saved row is
    // what closes the other challenges.
    EXPECT_TRUE(world.SavedSbc().empty());
    EXPECT_EQ(world.Card("1:gold").SavedCount, 1);
    // With one copy of each left, nothing is offered any more.
    world.TapAndWait(SbcScreenWorld::Challenge(0));
    world.TapAndWait(SbcScreenWorld::Slot(0));
    EXPECT_TRUE(world.Picker().ShownPlayers().empty());
}

}
}
