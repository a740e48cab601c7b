/*
 * Drives the picker panels through simulated taps and typing in a ClubScreenWorld, then checks
 * what is listed, shown and announced. A test opens a panel, waits half a second, taps widgets by
 * their path and reads the outcome back through Listed, Icon and world.Panels(), whose last name
 * is the panel opened last. The select-player panel leads to the filter panel or a warning, and a
 * pick there comes back to it as a new icon and a narrower list. The rating range, the dropdown
 * and the saved squads entry are tested on their own panels.
 */
#include "ClubScreenWorld.h"
#include "club/FilterController.h"
#include "engine/Box.h"
#include "engine/Button.h"

#include <gtest/gtest.h>

#include <utility>

namespace korvel {
namespace {

using Strings = std::vector<std::string>;

class PickerScreensTest : public ::testing::Test {
protected:
    // Declared before selection, which looks its panel up in world.UI while the fixture is being
    // constructed. Members are initialised in declaration order, so swapping the two would read an
    // unbuilt world.
    ClubScreenWorld world;
    SelectPlayerPanel& selection = *world.UI.GetPanel<SelectPlayerPanel>();

    std::vector<Player*> AllCards()
    {
        std::vector<Player*> cards;
        // Iterates by reference so that the pointers lead to the database's own cards. Pointers to
        // a loop copy would dangle as soon as the iteration ended.
        for (Player& card : world.Data.Database->AllPlayers())
            cards.push_back(&card);
        return cards;
    }
    // Does not check that the panel came up, which lets a test use it for an opening that is
    // refused.
    void OpenSelection(const std::string& position)
    {
        world.UI.ShowPanel(selection, AllCards(), position);
        world.Wait(0.5);
    }
    // Gives "id:quality" keys in shown order, so comparing with a list checks the sorting as well
    // as the filtering.
    Strings Listed() { return CardKeys(selection.ShownPlayers()); }
    std::string Icon(const std::string& button) { return world.KeyAt("SelectPlayerPanel/filters/" + button + "/icon"); }
    // Taps a filter button, then the entry of the filter panel it opened.
    void Pick(const std::string& button, int entry)
    {
        // The filter panel opens only if this filter is unset; a tap on a button with a value
        // clears it instead. Callers clear the filter first where needed.
        world.TapAndWait("SelectPlayerPanel/filters/" + button);
        // A fatal assertion in a helper returns from Pick alone. The calling test carries on,
        // already marked as failed.
        ASSERT_EQ(world.Panels().back(), "FilterPanel");
        world.TapAndWait("FilterPanel/_filterScroll/[" + std::to_string(entry) + "]");
    }
};

TEST_F(PickerScreensTest, TheSelectionOpensFilteredToTheSlotAndThePositionButtonClearsIt)
{
    OpenSelection("ST");
    EXPECT_EQ(world.Panels(), Strings { "SelectPlayerPanel" });
    EXPECT_EQ(Listed(), (Strings { "1:gold", "3:silver", "1:silver", "8:bronze", "5:bronze", "7:bronze" }));
    EXPECT_EQ(Icon("_positionButton"), "Positions/ST");

    // The button has a value, so the tap clears it on the spot. That is why no filter panel joins
    // the open panels below, and why the list grows from six cards to nine.
    world.TapAndWait("SelectPlayerPanel/filters/_positionButton");
    EXPECT_EQ(Listed().size(), 9u);
    EXPECT_EQ(Icon("_positionButton"), "Positions/Default");
    EXPECT_EQ(world.Panels(), Strings { "SelectPlayerPanel" });
}

TEST_F(PickerScreensTest, TheSearchNarrowsTheListWithTheFiltersAndEachOpeningStartsWithout)
{
    OpenSelection("ST");
    // Two qualities of the same player carry this name and both are strikers, so search and
    // position filter together leave two cards.
    world.Type("SelectPlayerPanel/search/input", "player 1");
    EXPECT_EQ(Listed(), (Strings { "1:gold", "1:silver" }));
    world.Type("SelectPlayerPanel/search/input", "player 4");
    EXPECT_EQ(Listed(), Strings {});
    // The goalkeeper is found once the position filter goes.
    world.TapAndWait("SelectPlayerPanel/filters/_positionButton");
    EXPECT_EQ(Listed(), Strings { "4:silver" });

    world.TapAndWait("SelectPlayerPanel/_closeButton");
    // The position filter was cleared before closing, so six cards instead of nine show that
    // opening sets it again from the slot, while the search text is dropped.
    OpenSelection("ST");
    EXPECT_EQ(world.TextAt("SelectPlayerPanel/search/input"), "");
    EXPECT_EQ(Listed().size(), 6u);
}

TEST_F(PickerScreensTest, ClubsNeedALeagueAndClearingTheLeagueClearsTheClub)
{
    OpenSelection("ST");
    // Clears the slot's position so that the lists below depend on league and club alone.
    world.TapAndWait("SelectPlayerPanel/filters/_positionButton");
    // With no league set, the tap puts a warning over the selection instead of opening the filter
    // panel. The warning is closed before the test goes on to the league button.
    world.TapAndWait("SelectPlayerPanel/filters/_clubButton");
    EXPECT_EQ(world.Panels(), (Strings { "SelectPlayerPanel", "WarningPanel" }));
    EXPECT_EQ(world.TextAt("WarningPanel/_messageText"), PlayerFilters::SET_LEAGUE_FIRST);
    world.TapAndWait("WarningPanel/_closeButton");

    Pick("_leagueButton", 0);
    EXPECT_EQ(Icon("_leagueButton"), "Leagues/13");
    EXPECT_EQ(Listed(), (Strings { "1:gold", "2:gold", "4:silver", "1:silver", "8:bronze", "5:bronze", "7:bronze" }));

    world.TapAndWait("SelectPlayerPanel/filters/_clubButton");
    // Every club of the league is offered, those without cards too.
    EXPECT_EQ(world.TextAt("FilterPanel/_titleText"), "CLUBS");
    EXPECT_EQ(world.UI.GetPanel<FilterPanel>()->Entries().size(), 3u);
    world.TapAndWait("FilterPanel/_filterScroll/[1]");
    EXPECT_EQ(Icon("_clubButton"), "Clubs/2");
    // The picks narrow step by step: nine cards, seven in league 13, three of those in club 2.
    EXPECT_EQ(Listed(), (Strings { "2:gold", "8:bronze", "5:bronze" }));

    // One tap clears both filters. Had club 2 stayed set, the list would not return to nine cards.
    world.TapAndWait("SelectPlayerPanel/filters/_leagueButton");
    EXPECT_EQ(Icon("_leagueButton"), "Leagues/Default");
    EXPECT_EQ(Icon("_clubButton"), "Clubs/Default");
    EXPECT_EQ(Listed().size(), 9u);
}

TEST_F(PickerScreensTest, AQualityPickShowsItsSmallCardAsTheIcon)
{
    OpenSelection("ST");
    // Entries count from zero, so 2 is the third quality, gold. The position is still ST, which
    // leaves a single gold striker.
    Pick("_qualityButton", 2);
    EXPECT_EQ(world.TextAt("FilterPanel/_titleText"), "QUALITIES");
    EXPECT_EQ(Icon("_qualityButton"), "goldSmall");
    EXPECT_EQ(Listed(), Strings { "1:gold" });
    // A combination that matches nothing leaves the grid empty and says so.
    world.TapAndWait("SelectPlayerPanel/filters/_positionButton");
    // Needs the tap above: with ST still set, this tap would clear the position and Pick would
    // find no filter panel. Entry 0 is a position that no gold card plays.
    Pick("_positionButton", 0);
    EXPECT_TRUE(Listed().empty());
    EXPECT_TRUE(world.Shown("SelectPlayerPanel/emptyText"));
}

TEST_F(PickerScreensTest, APickClosesThePanelThenAnnouncesTheCardAndClosingAnnouncesNothing)
{
    // Each announcement is stored with the panels open at that very moment, which is how the test
    // can tell whether the panel closed before or after the event.
    std::vector<std::pair<std::string, Strings>> picked;
    Subscription listening = selection.PlayerPicked.Subscribe(
        [&](Player& player) { picked.emplace_back(player.GetSaveId(), world.Panels()); });
    // Called with true before the opening because the count badge of the first card is read below.
    selection.ResetAllFilters(true);
    OpenSelection("CB");
    EXPECT_EQ(world.TextAt("SelectPlayerPanel/_playersScroll/[0]/rest/badge/count"), "new");
    world.TapAndWait("SelectPlayerPanel/_playersScroll/[0]");

    ASSERT_EQ(picked.size(), 1u);
    EXPECT_EQ(picked[0].first, "2:gold");
    // An empty list means the selection had already gone when the handler ran, so a handler is
    // free to open another panel.
    EXPECT_TRUE(picked[0].second.empty());

    // Tries both ways out. The count stays at 1 from the tap on the card, so neither of them
    // announces a pick.
    for (const char* close : { "_closeButton", "_backgroundButton" }) {
        OpenSelection("CB");
        world.TapAndWait(std::string("SelectPlayerPanel/") + close);
        EXPECT_TRUE(world.Panels().empty()) << close;
        EXPECT_EQ(picked.size(), 1u) << close;
    }
}

TEST_F(PickerScreensTest, ASecondSelectionCannotOpenOverAnOpenPanel)
{
    world.UI.ShowPanel(*world.UI.GetPanel<WarningPanel>(), std::string("Hello"));
    world.Wait(0.5);
    // The selection is refused while the warning is open: it is neither stacked on top nor shown
    // in its place.
    OpenSelection("ST");
    EXPECT_EQ(world.Panels(), Strings { "WarningPanel" });
}

TEST_F(PickerScreensTest, TheRatingRangeIsHeldWithinItsBoundsAsEachFieldIsLeft)
{
    auto& range = *world.UI.GetPanel<MinMaxPanel>();
    std::vector<std::pair<int, int>> confirmed;
    Subscription listening = range.RangeConfirmed.Subscribe([&](int min, int max) { confirmed.emplace_back(min, max); });
    world.UI.ShowPanel(range);
    world.Wait(0.5);
    EXPECT_EQ(world.TextAt("MinMaxPanel/_minInput"), "75");
    EXPECT_EQ(world.TextAt("MinMaxPanel/_maxInput"), "99");

    struct Case {
        const char* field;
        const char* typed;
        const char* min;
        const char* max;
    };
    // In turn: the maximum above 99, below 75 (taking the minimum down), a minimum above the
    // maximum, and text that is no number.
    for (const Case& c : { Case { "_maxInput", "120", "75", "99" }, Case { "_maxInput", "90", "75", "90" },
                           Case { "_minInput", "98", "90", "90" }, Case { "_maxInput", "60", "75", "75" },
                           Case { "_minInput", "abc", "75", "75" } }) {
        // The cases share one panel, so each starts from the values the last one left and their
        // order matters. With 75 to 90 set, a minimum of 98 is cut to 90; a maximum of 60 is then
        // raised to 75 and pulls the minimum down from 90 to 75.
        world.Type("MinMaxPanel/" + std::string(c.field), c.typed);
        EXPECT_EQ(world.TextAt("MinMaxPanel/_minInput"), c.min) << c.field << " " << c.typed;
        EXPECT_EQ(world.TextAt("MinMaxPanel/_maxInput"), c.max) << c.field << " " << c.typed;
    }

    world.Type("MinMaxPanel/_maxInput", "88");
    world.TapAndWait("MinMaxPanel/_confirmButton");
    EXPECT_TRUE(world.Panels().empty());
    // A single pair shows that the edits above announced nothing by themselves; the range is
    // passed on by the confirm button.
    EXPECT_EQ(confirmed, (std::vector<std::pair<int, int>> { { 75, 88 } }));

    // Kept for the next show; closing passes nothing on.
    world.UI.ShowPanel(range);
    world.Wait(0.5);
    EXPECT_EQ(world.TextAt("MinMaxPanel/_maxInput"), "88");
    world.TapAndWait("MinMaxPanel/_closeButton");
    EXPECT_EQ(confirmed.size(), 1u);
}

TEST_F(PickerScreensTest, AFieldLeftByATapOnConfirmCountsBeforeTheRangeIsPassedOn)
{
    auto& range = *world.UI.GetPanel<MinMaxPanel>();
    std::vector<std::pair<int, int>> confirmed;
    Subscription listening = range.RangeConfirmed.Subscribe([&](int min, int max) { confirmed.emplace_back(min, max); });
    world.UI.ShowPanel(range);
    world.Wait(0.5);
    auto& input = world.As<TextInput>("MinMaxPanel/_minInput");
    // Focuses and types step by step so that the field is still being edited when confirm is
    // tapped. The tap has to commit the 80 before the range is announced, or the event would carry
    // the old minimum of 75.
    world.Engine.GetInput().Focus(&input);
    // Empties the field so that the typed digits stand alone instead of joining the 75 already
    // there.
    input.SetValue("");
    world.Engine.GetInput().TypeText("80");
    world.TapAndWait("MinMaxPanel/_confirmButton");
    EXPECT_EQ(confirmed, (std::vector<std::pair<int, int>> { { 80, 99 } }));
}

TEST_F(PickerScreensTest, TheDropdownShowsTheGivenButtonsInItsOwnOrderAndUnfolds)
{
    auto& dropdown = *world.UI.GetPanel<DropdownPanel>();
    const auto& all = dropdown.AllButtons();
    // Fatal, because the indexes up to 4 used below would otherwise run past the end.
    ASSERT_GE(all.size(), 5u);
    // Passed as 4, 0, 2 on purpose: the position checks below expect 0, 2, 4, the dropdown's own
    // order.
    world.UI.ShowPanel(dropdown, std::vector<Button*> { all[4], all[0], all[2] });

    EXPECT_EQ(dropdown.Menu().Size(), Vec2(500.0f, 360.0f));
    // Read before any time passes, so the menu is still folded flat. It reaches full height after
    // UNFOLD_SECONDS.
    EXPECT_FLOAT_EQ(dropdown.Menu().Scale().Y, 0.0f);
    for (std::size_t i = 0; i < all.size(); ++i)
        EXPECT_EQ(all[i]->ActiveSelf(), i == 0 || i == 2 || i == 4) << all[i]->Name();
    EXPECT_LT(all[0]->Position().Y, all[2]->Position().Y);
    EXPECT_LT(all[2]->Position().Y, all[4]->Position().Y);
    world.Wait(DropdownPanel::UNFOLD_SECONDS);
    EXPECT_FLOAT_EQ(dropdown.Menu().Scale().Y, 1.0f);

    world.TapAndWait("DropdownPanel/_backgroundButton");
    EXPECT_TRUE(world.Panels().empty());
}

TEST_F(PickerScreensTest, ASavedSquadsEntryFillsItsGaugeToTheOverall)
{
    Squad squad;
    squad.Id = "7";
    squad.Name = "Main";
    squad.Identifier = "Squads";
    squad.Overall = 182;
    // The squad is saved before the panel is shown, as its entry is looked up right after.
    world.Data.Database->SavedSquads().push_back(squad);
    world.UI.ShowPanel(*world.UI.GetPanel<FilterPanel>(), std::string("Squads"));
    // Lays the tree out by hand instead of waiting, because waiting would also run the gauge that
    // the checks below must catch before it is full.
    world.Engine.Root().UpdateLayout();

    auto& entry = world.As<FilterController>("FilterPanel/_filterScroll/[0]");
    EXPECT_TRUE(entry.Gauge().ActiveSelf());
    EXPECT_FALSE(entry.Picture().ActiveSelf());
    EXPECT_EQ(world.TextAt("FilterPanel/_filterScroll/[0]/gauge/value"), "182");
    EXPECT_EQ(world.TextAt("FilterPanel/_filterScroll/[0]/name"), "Main");
    EXPECT_LT(entry.GaugeFill().FillAmount(), 0.91f);
    world.Wait(FilterController::GAUGE_SECONDS);
    // The gauge ends at a share of the overall: 182 / 200 = 0.91.
    EXPECT_FLOAT_EQ(entry.GaugeFill().FillAmount(), 0.91f);
}

}
}
