/*
 * Drives the squads screen as a player would, by taps, typed names and waits, and compares what
 * the nodes show with what the pitch and the database hold. Most tests start from
 * SquadScreenWorld, whose small content makes the expected cards predictable; the last one loads
 * the game's own package instead. Taps go through node paths, and effects such as fades and gauges
 * need game time to pass, so waits stand between an action and its checks. Where a test calls the
 * controller or the store directly, it does so to set up a state or to skip the panel's own
 * handling.
 */
#include "squads/LineObjectController.h"
#include "squads/SavedSquadStore.h"
#include "squads/ShowOrDeletePanel.h"
#include "squads/SquadSavePanel.h"
#include "squads/SquadSlotController.h"
#include "SquadScreenWorld.h"

#include "data/DatabaseManager.h"
#include "data/SettingsKeys.h"
#include "engine/Box.h"
#include "progress/AchievementsManager.h"
#include "ui/PlayerController.h"

#include <gtest/gtest.h>

namespace korvel {
namespace {

using Ids = std::vector<std::string>;

// The group that appears while a card is selected; the tests append the name of a button to this
// path.
const char* const BUTTONS = "SquadsView/_squadCreateController/_selectedPlayerButtons";

// Position among the parent's children, which tells whether one sibling comes before another. The
// node must have a parent, and two results can only be compared when both nodes share it. The
// child count stands for not found.
std::size_t SiblingIndex(const Node& node)
{
    for (std::size_t i = 0; i < node.Parent()->ChildCount(); ++i)
        if (&node.Parent()->ChildAt(i) == &node)
            return i;
    return node.Parent()->ChildCount();
}

// Where a node lies on the canvas, in design units.
Rect CanvasRect(const Node& node)
{
    // The layout rectangle goes through the node's world transform, so nodes with different
    // parents can be compared in one coordinate space.
    return node.WorldTransform().Bounds(node.LayoutRect());
}

TEST(SquadScreensTest, ASlotTapSelectsSwapsMovesOrOpensThePicker)
{
    struct Case {
        const char* Name;
        int Selected; // tapped first, or -1
        int Tapped;
        Ids Cards; // of slots 0 to 2 after the taps
        int SelectedAfter;
        bool PickerOpen;
    };
    const Case cases[] = {
        { "a card with nothing selected is selected", -1, 0, { "1:gold", "2:gold", "-" }, 0, false },
        { "the selected card tapped again lets go", 0, 0, { "1:gold", "2:gold", "-" }, -1, false },
        { "another card swaps with the selected one", 0, 1, { "2:gold", "1:gold", "-" }, -1, false },
        { "an empty slot takes the selected card", 0, 2, { "-", "2:gold", "1:gold" }, -1, false },
        { "an empty slot with nothing selected opens the picker", -1, 2, { "1:gold", "2:gold", "-" }, -1, true },
    };
    // All cases share this world, so each one opens the screen again and places the same two
    // cards. The last case depends on that: it needs slot 2 empty after the fourth has moved card
    // 1 there.
    SquadScreenWorld world;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        world.OpenSquads();
        world.Pitch().SetAllPlayers({ &world.Card("1:gold"), &world.Card("2:gold") });
        world.Wait(0.6);
        if (c.Selected >= 0)
            world.TapAndWait(SquadScreenWorld::Slot(c.Selected));

        world.TapAndWait(SquadScreenWorld::Slot(c.Tapped));

        EXPECT_EQ(world.SlotCards(3), c.Cards);
        EXPECT_EQ(world.Pitch().Pitch().SelectedSlot(), c.SelectedAfter);
        EXPECT_EQ(world.Shown(BUTTONS), c.SelectedAfter >= 0) << "the swap and remove buttons go with the selection";
        // Neither a swap nor a move may lose a card or count one twice.
        EXPECT_EQ(world.Pitch().CurrentSquadPlayers().size(), 2u);
        // The whole list of panels is compared, so a second open panel would fail the check too.
        const bool pickerOpen = world.Panels() == Ids { SelectPlayerPanel::NAME };
        EXPECT_EQ(pickerOpen, c.PickerOpen);
        if (pickerOpen) {
            // Opened on the slot's position: only the owned LM, the one of the content.
            Ids shown;
            for (const Player* card : world.UI.GetPanel<SelectPlayerPanel>()->ShownPlayers())
                shown.push_back(card->GetSaveId());
            EXPECT_EQ(shown, Ids { "3:gold" });
            // Closed again so that an open picker cannot take the taps of a case added after this
            // one.
            world.TapAndWait("SelectPlayerPanel/_closeButton");
        }
    }
}

TEST(SquadScreensTest, SwapOpensThePickerWithoutTheFootballerAndClosingItLeavesTheSlotEmpty)
{
    SquadScreenWorld world;
    world.FillPitch();
    world.TapAndWait(SquadScreenWorld::Slot(0));

    world.TapAndWait(std::string(BUTTONS) + "/_swapSelectedPlayerButton");

    ASSERT_EQ(world.Panels(), Ids { SelectPlayerPanel::NAME });
    EXPECT_EQ(world.SlotCards(1), Ids { "-" }) << "the slot is empty while the picker is open";
    // Filtered to ST: the spare striker; neither card of footballer 1 (gold, special).
    Ids offered;
    // Card 2 is a striker as well, but it still stands in slot 1 and so is not offered either.
    for (const Player* card : world.UI.GetPanel<SelectPlayerPanel>()->ShownPlayers())
        offered.push_back(card->GetSaveId());
    EXPECT_EQ(offered, Ids { "12:gold" });

    world.TapAndWait("SelectPlayerPanel/_closeButton");

    EXPECT_TRUE(world.Panels().empty());
    EXPECT_EQ(world.SlotCards(1), Ids { "-" });
    // Closing the picker does not bring the removed card back: eleven cards have become ten.
    EXPECT_EQ(world.Pitch().CurrentSquadPlayers().size(), 10u);
    // Kept for comparison with the same ten cards placed from scratch below, which would expose
    // totals still counting the removed card.
    const int rating = world.Pitch().SquadRating(), chemistry = world.Pitch().SquadChemistry();
    EXPECT_EQ(world.TextAt("TopMenu/MiddleButton/RatingValue"), std::to_string(rating));
    EXPECT_EQ(world.TextAt("TopMenu/MiddleButton/ChemistryValue"), std::to_string(chemistry));
    // The numbers of the ten cards that are left.
    std::vector<Player*> ten { nullptr };
    // The list already starts with a null for slot 0, so card 2 lands in slot 1 and card 11 in
    // slot 10, where FillPitch had put them.
    for (int i = 2; i <= 11; ++i)
        ten.push_back(&world.Card(std::to_string(i) + ":gold"));
    world.Pitch().RemoveAllPlayers();
    world.Pitch().SetAllPlayers(ten);
    EXPECT_EQ(world.Pitch().SquadRating(), rating);
    EXPECT_EQ(world.Pitch().SquadChemistry(), chemistry);
}

TEST(SquadScreensTest, ThePickedCardGoesIntoTheTappedSlotAndFadesIn)
{
    SquadScreenWorld world;
    world.TapAndWait(SquadScreenWorld::Slot(2), 0.3);

    // Slot 2 wants an LM and card 3 is the only one, so it is the first entry. The wait is kept at
    // 0.1 seconds because the next checks need the fade to be still running.
    world.TapAndWait("SelectPlayerPanel/_playersScroll/[0]", 0.1);

    EXPECT_EQ(world.SlotCards(3), (Ids { "-", "-", "3:gold" }));
    auto& card = world.As<PlayerController>(SquadScreenWorld::Slot(2) + "/player");
    EXPECT_LT(card.Opacity(), 1.0f) << "still fading in";
    // A full fade length on top of the 0.1 seconds already passed, so the card must have reached
    // its final opacity and size.
    world.Wait(SquadSlotController::APPEAR_SECONDS);
    EXPECT_FLOAT_EQ(card.Opacity(), 1.0f);
    EXPECT_FLOAT_EQ(card.Scale().X, 1.0f);
    EXPECT_EQ(world.TextAt(SquadScreenWorld::Slot(2) + "/player/name"), "Player 3");
}

TEST(SquadScreensTest, TheTopMenuGaugesShowRatingAndChemistryInTheirSliderColours)
{
    SquadScreenWorld world;
    EXPECT_EQ(world.TextAt("TopMenu/MiddleButton/RatingValue"), "0");
    EXPECT_EQ(world.TextAt("TopMenu/MiddleButton/Text"), "4-4-2");
    // One, seven and eleven cards bring the gauges to partly and completely filled squads.
    for (const int cards : { 1, 7, 11 }) {
        SCOPED_TRACE(std::to_string(cards) + " cards");
        std::vector<Player*> squad;
        for (int i = 1; i <= cards; ++i)
            squad.push_back(&world.Card(std::to_string(i) + ":gold"));
        // Cleared first, so that each round begins without the cards of the round before.
        world.Pitch().RemoveAllPlayers();
        world.Pitch().SetAllPlayers(squad);
        // The rings move to their new values over SECONDS; the extra 0.1 lets them arrive before
        // the fill is read.
        world.Wait(SquadGauges::SECONDS + 0.1);

        const int rating = world.Pitch().SquadRating(), chemistry = world.Pitch().SquadChemistry();
        EXPECT_EQ(world.TextAt("TopMenu/MiddleButton/RatingValue"), std::to_string(rating));
        EXPECT_EQ(world.TextAt("TopMenu/MiddleButton/ChemistryValue"), std::to_string(chemistry));
        const auto& ratingRing = world.As<Image>("TopMenu/MiddleButton/RatingImage");
        const auto& chemistryRing = world.As<Image>("TopMenu/MiddleButton/ChemistryImage");
        // Both gauges run from 0 to 100, so a rating of 85 would fill 0.85 of the ring.
        EXPECT_FLOAT_EQ(ratingRing.FillAmount(), static_cast<float>(rating) / 100.0f);
        EXPECT_FLOAT_EQ(chemistryRing.FillAmount(), static_cast<float>(chemistry) / 100.0f);
        EXPECT_EQ(ratingRing.Tint(), world.UI.GetSliderColor(static_cast<float>(rating), 100.0f));
        EXPECT_EQ(chemistryRing.Tint(), world.UI.GetSliderColor(static_cast<float>(chemistry), 100.0f));
    }
}

TEST(SquadScreensTest, AFormationPickedFromTheListKeepsTheCards)
{
    SquadScreenWorld world;
    world.FillPitch();
    world.Dropdown("_formationsButton");

    // Entry 1 is the second formation of the content, the 3-4-3; the screen starts in the first.
    world.TapAndWait("FilterPanel/_filterScroll/[1]");

    EXPECT_EQ(world.Pitch().SelectedFormation()->Name, "3-4-3");
    EXPECT_EQ(world.TextAt("TopMenu/MiddleButton/Text"), "3-4-3");
    EXPECT_EQ(world.Pitch().Pitch().FilledPitchSlots(), 11);
    EXPECT_EQ(world.Pitch().Pitch().Slot(1).Place.Position, "LW");
    // Slot 1 still holds card 2, a striker, but its place has changed from ST to LW, so the fit
    // must have been worked out again.
    EXPECT_EQ(world.Pitch().Pitch().Slot(1).PositionChem, 0) << "a striker on the wing";
}

TEST(SquadScreensTest, SavingTypedNamesKeepsOneUpperCaseRowPerName)
{
    SquadScreenWorld world;
    world.FillPitch();
    // Both spellings become MAIN, so the second save replaces the row of the first instead of
    // adding another.
    for (const char* typed : { "main", "Main" }) {
        SCOPED_TRACE(typed);
        world.Dropdown("_saveSquadButton");
        ASSERT_EQ(world.Panels(), Ids { SquadSavePanel::NAME });
        world.Type("SquadSavePanel/_nameInput", typed);
        world.Wait(0.5);
        EXPECT_TRUE(world.Panels().empty()) << "Enter confirms";
    }

    const auto& squads = world.Data.Database->SavedSquads();
    ASSERT_EQ(squads.size(), 1u);
    EXPECT_EQ(squads[0].Id, "MAIN");
    EXPECT_EQ(squads[0].Name, "MAIN");
    // The counter counts saves and not rows: two saves under one name leave one row but a count of
    // 2.
    EXPECT_EQ(world.Achievements.GetAchievementCounter(SavedSquadStore::SQUADS_SAVED), 2);
    EXPECT_EQ(world.TextAt("SquadsView/_currentSquadObj/_currentSquadText"), "MAIN");
    EXPECT_TRUE(world.Shown("SquadsView/_currentSquadObj"));
    EXPECT_EQ(squads[0].Overall, world.Pitch().SquadRating() + world.Pitch().SquadChemistry());
}

TEST(SquadScreensTest, TheSavePanelTakesNoEmptyName)
{
    SquadScreenWorld world;
    world.FillPitch();
    world.Dropdown("_saveSquadButton");
    auto& panel = *world.UI.GetPanel<SquadSavePanel>();
    auto& confirm = world.As<Button>("SquadSavePanel/_confirmButton");
    EXPECT_FALSE(confirm.Interactable());
    // The first letter lies outside ASCII, so this also checks that upper-casing handles more than
    // the letters a to z.
    panel.CheckNameInput("ø team");
    EXPECT_TRUE(confirm.Interactable());
    EXPECT_EQ(panel.CurrentName(), "Ø TEAM");
    panel.CheckNameInput("");
    EXPECT_FALSE(confirm.Interactable());

    // The button is disabled at this point, so the tap must neither close the panel nor write a
    // row.
    world.Tap("SquadSavePanel/_confirmButton");
    world.Wait(0.5);
    EXPECT_EQ(world.Panels(), Ids { SquadSavePanel::NAME });
    EXPECT_TRUE(world.Data.Database->SavedSquads().empty());
}

TEST(SquadScreensTest, TheDropdownWarnsWithoutAFullSquadOrASavedOne)
{
    struct Case {
        const char* Button;
        const char* Warning;
    };
    const Case cases[] = {
        { "_saveSquadButton", SquadsView::SQUAD_NOT_FULLY_SET },
        { "_loadSquadButton", SquadsView::NO_SAVED_SQUADS },
    };
    SquadScreenWorld world;
    // One card is too few to save, and since nothing gets saved in the first case, the second
    // still finds no saved squads.
    world.Pitch().SetAllPlayers({ &world.Card("1:gold") });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Button);
        world.Dropdown(c.Button);
        EXPECT_EQ(world.Panels(), Ids { WarningPanel::NAME });
        EXPECT_EQ(world.TextAt("WarningPanel/_messageText"), c.Warning);
        // The warning has to go before the next case can use the top menu again.
        world.TapAndWait("WarningPanel/_closeButton");
    }
}

TEST(SquadScreensTest, ASavedSquadKeepsRatingPlusChemistryAndItsNameAsGiven)
{
    SquadScreenWorld world;
    SavedSquadStore& store = world.Squads().Store();
    std::vector<Player*> cards;
    for (int i = 1; i <= 11; ++i)
        cards.push_back(&world.Card(std::to_string(i) + ":gold"));
    // A name is a value like any other: quotes and SQL stay text.
    const std::string name = "O'NEIL'); DROP TABLE savedSquads; --";

    // Calling the store directly passes by the save panel, which would turn the name into upper
    // case. The last two arguments are rating and chemistry, stored as one sum: 84 + 97 = 181.
    store.InsertSquadToSave(name, "4-4-2", cards, 84, 97);

    const auto& squads = world.Data.Database->SavedSquads();
    ASSERT_EQ(squads.size(), 1u);
    EXPECT_EQ(squads[0].Name, name);
    EXPECT_EQ(squads[0].Overall, 181);
    EXPECT_EQ(squads[0].Formation, "4-4-2");
    EXPECT_EQ(squads[0].Identifier, "Squads");
    EXPECT_EQ(squads[0].Player[10], "11:gold");
    // Beside the saved id texts, the row carries pointers to the cards themselves, here the very
    // object the database holds.
    EXPECT_EQ(squads[0].Players[0], &world.Card("1:gold"));

    // The delete has to cope with the same quotes in the name as the insert did.
    store.DeleteSavedSquad(squads[0]);
    EXPECT_TRUE(world.Data.Database->SavedSquads().empty());
}

TEST(SquadScreensTest, ASavedSquadLoadsInTheFirstFormationWhenItsOwnIsUnknownWithoutCardsThatAreGone)
{
    SquadScreenWorld world;
    // The row is written straight to the save, because it needs a formation and a card that the
    // content does not have.
    SaveChange change;
    SaveChange::Row row { { "Id", "OLD" }, { "Name", "OLD" }, { "Formation", "9-9-9" } };
    // Player0 gets 1:gold and so on up to Player10 with 11:gold; only Player3 names a card that
    // does not exist.
    for (int i = 0; i < 11; ++i)
        row.emplace_back("Player" + std::to_string(i), i == 3 ? std::string("404:gone") : std::to_string(i + 1) + ":gold");
    row.emplace_back("Overall", 150);
    row.emplace_back("Identifier", std::string("Squads"));
    world.Data.Database->Apply(change.InsertRow(SaveTable::SavedSquads, row));
    // The second formation is set beforehand, so ending in 4-4-2 shows that loading chose the
    // first formation and did not just leave the current one.
    world.Pitch().SetFormation(world.Data.Database->SquadFormations().at(1));

    world.Squads().LoadSquad(world.Data.Database->SavedSquads().at(0));
    world.Wait(0.6);

    EXPECT_EQ(world.Pitch().SelectedFormation()->Name, "4-4-2");
    // The unknown card leaves a gap in its own slot; the cards after it do not move up.
    EXPECT_EQ(world.Pitch().Pitch().Slot(3).State, SquadSlotState::Empty);
    EXPECT_EQ(world.Pitch().Pitch().FilledPitchSlots(), 10);
    EXPECT_EQ(world.Pitch().CurrentSquadName(), "OLD");
    EXPECT_EQ(world.TextAt("SquadsView/_currentSquadObj/_currentSquadText"), "OLD");
}

TEST(SquadScreensTest, TheShowOrDeletePanelAsksAboutTheSquadAndShowsOrDeletesIt)
{
    SquadScreenWorld world;
    world.FillPitch();
    std::vector<Player*> cards = world.Pitch().GetPlayersForSave();
    // Saved with 3-4-3 while the pitch is in 4-4-2, so the formation seen after loading can only
    // come from the saved row. The direct call also keeps the name as Main.
    world.Squads().Store().InsertSquadToSave("Main", "3-4-3", cards, 80, 90);
    // Emptied so that the eleven cards counted later must have come from the saved squad.
    world.Pitch().RemoveAllPlayers();
    world.Dropdown("_loadSquadButton");
    world.TapAndWait("FilterPanel/_filterScroll/[0]");

    ASSERT_EQ(world.Panels(), Ids { ShowOrDeletePanel::NAME });
    EXPECT_EQ(world.TextAt("ShowOrDeletePanel/_descriptionText"),
              "What would you like to do with: \n<color=yellow>Main</color>?");
    world.TapAndWait("ShowOrDeletePanel/_showButton");
    EXPECT_EQ(world.Pitch().SelectedFormation()->Name, "3-4-3");
    EXPECT_EQ(world.Pitch().Pitch().FilledPitchSlots(), 11);
    // Showing a squad leaves its row in place, and the second half of the test relies on it.
    EXPECT_EQ(world.Data.Database->SavedSquads().size(), 1u);

    world.Dropdown("_loadSquadButton");
    world.TapAndWait("FilterPanel/_filterScroll/[0]");
    world.TapAndWait("ShowOrDeletePanel/_deleteButton");
    EXPECT_TRUE(world.Data.Database->SavedSquads().empty());
    EXPECT_EQ(world.Pitch().Pitch().FilledPitchSlots(), 11) << "the pitch keeps what it shows";
}

TEST(SquadScreensTest, EveryVisitStartsOnAnEmptyPitchInTheFirstFormation)
{
    SquadScreenWorld world;
    // Cards, formation and name are all changed from their starting values, so the next visit has
    // to reset each of them.
    world.FillPitch();
    world.Pitch().SetFormation(world.Data.Database->SquadFormations().at(1));
    world.Pitch().SetCurrentSquadName("MAIN");
    // The left top-menu button leads back to the home view; the screen has to be left before it
    // can be visited again.
    world.TapAndWait("TopMenu/LeftButton/Button");
    ASSERT_EQ(world.View(), HomeView::NAME);

    world.OpenSquads();

    EXPECT_EQ(world.Pitch().Pitch().FilledPitchSlots(), 0);
    EXPECT_TRUE(world.Pitch().CurrentSquadPlayers().empty());
    EXPECT_EQ(world.Pitch().SelectedFormation()->Name, "4-4-2");
    EXPECT_EQ(world.Pitch().CurrentSquadName(), "");
    EXPECT_FALSE(world.Shown("SquadsView/_currentSquadObj"));
    EXPECT_EQ(world.KeyAt(SquadScreenWorld::Slot(10) + "/_emptySlotButton"), SquadSlotController::EMPTY_SLOT);
    EXPECT_EQ(world.TextAt(SquadScreenWorld::Slot(10) + "/_emptySlotButton/_squadSlotPositionText"), "GK");
}

TEST(SquadScreensTest, TheLinkLinesLieUnderTheCardsAndReadWithoutColour)
{
    struct Case {
        int Strength;
        Color Colour;
        Color ColorBlind;
        LineObjectController::Pattern Pattern;
    };
    // Strengths -1 and 0 look the same, and so do 2 and 3, which leaves three looks. Each has its
    // own pattern, so they can be told apart without colour.
    const Case cases[] = {
        { -1, UIManager::RedColor, ChemistryPalette::VERMILLION, LineObjectController::Pattern::Dotted },
        { 0, UIManager::RedColor, ChemistryPalette::VERMILLION, LineObjectController::Pattern::Dotted },
        { 1, UIManager::OrangeColor, ChemistryPalette::YELLOW, LineObjectController::Pattern::Dashed },
        { 2, UIManager::GreenColor, ChemistryPalette::SKY_BLUE, LineObjectController::Pattern::Solid },
        { 3, UIManager::GreenColor, ChemistryPalette::SKY_BLUE, LineObjectController::Pattern::Solid },
    };
    LineObjectController line("line");
    // One line object goes through all cases and both schemes, so each update must replace the
    // look left by the one before.
    for (const Case& c : cases) {
        line.UpdateLineColor(c.Strength);
        EXPECT_EQ(line.LineColor(), c.Colour) << c.Strength;
        EXPECT_EQ(line.LinePattern(), c.Pattern) << c.Strength;
        line.UpdateLineColor(c.Strength, ChemistryPalette::Scheme::ColorBlind);
        EXPECT_EQ(line.LineColor(), c.ColorBlind) << c.Strength;
        EXPECT_EQ(line.LinePattern(), c.Pattern) << c.Strength << ": the pattern is the scheme's too";
    }

    SquadScreenWorld world;
    world.FillPitch();
    world.TapAndWait(SquadScreenWorld::Slot(3));
    world.TapAndWait(std::string(BUTTONS) + "/_removeSelectedPlayerButton");
    const SquadCreateController& pitch = world.Pitch();
    const auto& links = pitch.Pitch().Lines();
    const auto& lines = pitch.LineObjectControllers();
    const Node& firstSlot = *pitch.SquadSlotControllers().front();
    // There may be more line objects than the formation has links; the surplus ones must be
    // inactive.
    ASSERT_GE(lines.size(), links.size());
    for (std::size_t k = 0; k < lines.size(); ++k) {
        SCOPED_TRACE("line " + std::to_string(k));
        ASSERT_EQ(lines[k]->ActiveSelf(), k < links.size());
        if (k >= links.size())
            continue;
        EXPECT_EQ(lines[k]->LinkStrength(), links[k].LinkStrength);
        // This is checked in both directions: links of slot 3 read -1, and no other link does,
        // since its two cards are both there.
        EXPECT_EQ(links[k].LinkStrength == -1, links[k].Obj1 == 3 || links[k].Obj2 == 3)
            << "only the emptied slot's links are none";
        // From one slot's centre to the other's, drawn before any card.
        const Vec2 from = pitch.SquadSlotControllers()[static_cast<std::size_t>(links[k].Obj1)]->WorldPoint({ 0.5f, 0.5f });
        const Vec2 to = pitch.SquadSlotControllers()[static_cast<std::size_t>(links[k].Obj2)]->WorldPoint({ 0.5f, 0.5f });
        // The middle of the line's left edge marks its start and the middle of its right edge its
        // end, whatever its rotation. Half a unit of difference is allowed for rounding.
        const Vec2 start = lines[k]->WorldPoint({ 0.0f, 0.5f }), end = lines[k]->WorldPoint({ 1.0f, 0.5f });
        EXPECT_NEAR(start.X, from.X, 0.5f);
        EXPECT_NEAR(start.Y, from.Y, 0.5f);
        EXPECT_NEAR(end.X, to.X, 0.5f);
        EXPECT_NEAR(end.Y, to.Y, 0.5f);
        // Earlier siblings are drawn first, so a line with a lower index than the first slot lies
        // beneath the cards.
        EXPECT_LT(SiblingIndex(*lines[k]), SiblingIndex(firstSlot));
    }
}

TEST(SquadScreensTest, EachSlotWritesItsChemistryAndTheColourBlindSettingRecoloursTheFits)
{
    SquadScreenWorld world;
    world.FillPitch();
    // Slot 3 is emptied so that a slot without chemistry is covered as well.
    world.TapAndWait(SquadScreenWorld::Slot(3));
    world.TapAndWait(std::string(BUTTONS) + "/_removeSelectedPlayerButton");
    const SquadPitch& pitch = world.Pitch().Pitch();
    for (int slot = 0; slot < SquadPitch::PITCH_SLOTS; ++slot) {
        SCOPED_TRACE("slot " + std::to_string(slot));
        const std::string path = SquadScreenWorld::Slot(slot) + "/chem";
        ASSERT_EQ(world.Shown(path), slot != 3) << "an empty slot has no chemistry to show";
        if (slot != 3)
            EXPECT_EQ(world.TextAt(path + "/Text"), std::to_string(pitch.Slot(slot).LinkChem));
    }

    // On first and then off, so the test sees the colours change to the other palette and back
    // again.
    for (const bool colorBlind : { true, false }) {
        Set(*world.Data.Settings, SettingsKeys::COLOR_BLIND_ON, colorBlind);
        // The test refreshes the squad after changing the setting, so that slots and lines are
        // coloured under the new scheme before they are read.
        world.Pitch().UpdateSquadInfo();
        const auto scheme = colorBlind ? ChemistryPalette::Scheme::ColorBlind : ChemistryPalette::Scheme::Standard;
        // Three filled slots stand for the rest; slot 3 is avoided because it was emptied above.
        for (int slot : { 0, 5, 10 })
            EXPECT_EQ(world.As<Box>(SquadScreenWorld::Slot(slot) + "/fit").Look().Fill,
                      ChemistryPalette::OfFit(pitch.Slot(slot).PositionChem, scheme))
                << slot;
        for (const LineObjectController* line : world.Pitch().LineObjectControllers())
            if (line->ActiveSelf())
                EXPECT_EQ(line->LineColor(), ChemistryPalette::Of(ColorOfLink(line->LinkStrength()), scheme));
    }
}

// The game's own formations on the squads screen of the shortest canvas: every card on the
// pitch, the goalkeeper lowest, no card over another.
TEST(SquadScreensTest, EveryFormationOfTheGameFitsItsElevenCardsOnThePitch)
{
    // This world runs on the game's package, so the screens are registered here by hand, as
    // SquadScreenWorld does for the test content.
    ScreenWorld world(KORVEL_PACKAGE_DIR);
    HomeView& home = world.UI.AddView<HomeView>();
    RegisterClubScreens(world.UI, { *world.Data.Database, world.Cards, world.Engine, world.Shares });
    RegisterSquadScreens(world.UI, { world.Cards, world.Achievements });
    world.Start(home);
    world.UI.ShowView<SquadsView>(true);
    world.Wait(0.5);
    SquadCreateController& pitch = world.UI.GetView<SquadsView>()->Controller();
    std::vector<Player*> cards;
    // The first eleven cards are taken whatever their positions, since only their size and place
    // on the pitch matter here.
    for (int i = 0; i < SquadPitch::PITCH_SLOTS; ++i)
        cards.push_back(&world.Data.Database->AllPlayers().at(static_cast<std::size_t>(i)));
    pitch.SetAllPlayers(cards);
    const Rect area = CanvasRect(*pitch.FindChild("pitch"));
    // Card shapes may touch; a sliver of a few units is the 5-3-2's goalkeeper under its centre back.
    constexpr float TOUCH = 4.0f;
    // Without this the loop below would pass without checking anything if the content had no
    // formations.
    ASSERT_FALSE(world.Data.Database->SquadFormations().empty());
    for (const Formation& formation : world.Data.Database->SquadFormations()) {
        SCOPED_TRACE(formation.Name);
        pitch.SetFormation(formation);
        world.Wait(0.6);
        // Brings the layout up to date, so that the rectangles below belong to the new formation
        // and not to the one before.
        world.Engine.Root().UpdateLayout();
        std::vector<Rect> placed;
        for (int i = 0; i < SquadPitch::PITCH_SLOTS; ++i)
            placed.push_back(CanvasRect(pitch.SquadSlotControllers()[static_cast<std::size_t>(i)]->Player()));
        for (std::size_t i = 0; i < placed.size(); ++i) {
            const Rect& card = placed[i];
            EXPECT_TRUE(card.X >= area.X && card.Y >= area.Y && card.X + card.Width <= area.X + area.Width
                        && card.Y + card.Height <= area.Y + area.Height)
                << "slot " << i << " leaves the pitch";
            // Y grows downwards, so the goalkeeper in slot 10 needs the largest value. He is not
            // compared with himself.
            if (i != 10) {
                EXPECT_GT(placed[10].Y, card.Y) << "slot " << i << " is below the goalkeeper";
            }
            // Starting at i + 1 compares each pair once and never a card with itself.
            for (std::size_t j = i + 1; j < placed.size(); ++j) {
                const Rect& other = placed[j];
                // The nearer right edge minus the farther left edge: cards spanning 0 to 100 and
                // 97 to 197 overlap by 3. The result is negative when there is a gap between them.
                const float overlapX = std::min(card.X + card.Width, other.X + other.Width) - std::max(card.X, other.X);
                const float overlapY = std::min(card.Y + card.Height, other.Y + other.Height) - std::max(card.Y, other.Y);
                // Both directions must exceed TOUCH. Neighbours in a row share their whole height
                // but pass with an overlap of 3 across; with 10 across they would fail.
                EXPECT_FALSE(overlapX > TOUCH && overlapY > TOUCH) << "slots " << i << " and " << j << " overlap";
            }
        }
    }
}

}
}
