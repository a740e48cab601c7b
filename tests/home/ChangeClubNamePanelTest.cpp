#include "home/HomeWorld.h"

#include "engine/Button.h"
#include "engine/TextInput.h"
#include "home/ChangeClubNamePanel.h"

#include <gtest/gtest.h>

namespace korvel {
namespace {

struct Panel {
    explicit Panel(HomeRun& run)
        : Input(run.Find<TextInput>("ChangeClubNamePanel/_nameInput")),
          Confirm(run.Find<Button>("ChangeClubNamePanel/_confirmButton"))
    {
    }
    TextInput& Input;
    Button& Confirm;
};

TEST(ChangeClubNamePanelTest, ATypedNameIsStoredInCapitals)
{
    struct Case {
        const char* Typed;
        const char* Stored;
    };
    for (const Case& c : { Case { "korvel united", "KORVEL UNITED" }, Case { "Ørn fc 1923", "ØRN FC 1923" },
                           Case { "sporting ñandú", "SPORTING ÑANDÚ" } }) {
        SCOPED_TRACE(c.Typed);
        HomeWorld world;
        HomeRun& run = world.Run();
        ASSERT_TRUE(run.RunToMainMenu());
        EXPECT_EQ(run.UI()->OpenPanelNames(), std::vector<std::string> { "ChangeClubNamePanel" }) << "the first start asks";
        run.Script(std::string("type ChangeClubNamePanel/_nameInput ") + c.Typed + "\n");
        Panel panel(run);
        EXPECT_EQ(panel.Input.Value(), c.Typed) << "the input keeps what was typed";
        EXPECT_TRUE(panel.Confirm.Interactable());
        run.Script("tap ChangeClubNamePanel/_confirmButton\nwait 0.3\n");
        EXPECT_EQ(Get(run.Settings, SettingsKeys::CLUB_NAME), c.Stored);
        EXPECT_EQ(run.Find<RichText>("TopMenu/ClubName").Text(), c.Stored);
        EXPECT_TRUE(run.UI()->OpenPanelNames().empty());
    }
}

TEST(ChangeClubNamePanelTest, AnEmptyNameCannotBeConfirmedAndAnUnconfirmedOneComesBack)
{
    HomeWorld world;
    HomeRun& run = world.Run();
    ASSERT_TRUE(run.RunToMainMenu());
    Panel panel(run);
    EXPECT_EQ(panel.Input.Value(), "") << "a fresh game starts empty";
    EXPECT_FALSE(panel.Confirm.Interactable());

    run.Script("type ChangeClubNamePanel/_nameInput ab\n");
    EXPECT_TRUE(panel.Confirm.Interactable());
    run.Engine.GetInput().PressKey(InputKey::Backspace);
    run.Engine.GetInput().PressKey(InputKey::Backspace);
    EXPECT_FALSE(panel.Confirm.Interactable()) << "deleting all text disables confirming";
    run.Script("tap ChangeClubNamePanel/_confirmButton\ntap ChangeClubNamePanel/_closeButton\nwait 0.3\ntap "
               "TopMenu/MiddleButton\nwait 0.3\n");
    EXPECT_EQ(panel.Input.Value(), "");
    EXPECT_FALSE(panel.Confirm.Interactable());
    EXPECT_EQ(Get(run.Settings, SettingsKeys::CLUB_NAME), "korvel fc") << "nothing was stored";

    // Typed, not confirmed: offered again, in capitals, while the game runs.
    run.Script("type ChangeClubNamePanel/_nameInput rovers\ntap ChangeClubNamePanel/_backgroundButton\nwait 0.3\n");
    EXPECT_TRUE(run.UI()->OpenPanelNames().empty());
    EXPECT_EQ(Get(run.Settings, SettingsKeys::CLUB_NAME), "korvel fc");
    run.Script("tap TopMenu/MiddleButton\nwait 0.3\n");
    EXPECT_EQ(panel.Input.Value(), "ROVERS");
    EXPECT_TRUE(panel.Confirm.Interactable());

    // The panel opened with a name shows it.
    run.Script("key back\nwait 0.3\n");
    run.UI()->ShowPanel(*run.UI()->GetPanel<ChangeClubNamePanel>(), std::string("CITY"));
    EXPECT_EQ(panel.Input.Value(), "CITY");
    EXPECT_TRUE(panel.Confirm.Interactable());
}

TEST(ChangeClubNamePanelTest, TheFocusedEmptyFieldShowsItsPlaceholderAndTheCaretFollowsTheCentredText)
{
    HomeWorld world;
    HomeRun& run = world.Run();
    ASSERT_TRUE(run.RunToMainMenu());
    Panel panel(run);
    ASSERT_EQ(run.Engine.GetInput().Focused(), &panel.Input) << "the first start's panel has the keyboard";
    Node& caret = *panel.Input.FindChild("Caret");
    // Where the caret stands, with the blink in its visible half (an edit restarts it).
    auto caretX = [&] {
        run.Engine.Root().UpdateLayout();
        EXPECT_TRUE(caret.VisibleInHierarchy());
        return caret.WorldPoint({ 0.5f, 0.5f }).X;
    };

    run.Script("type ChangeClubNamePanel/_nameInput a\n");
    run.Engine.GetInput().PressKey(InputKey::Backspace);
    const float before = caretX();
    const RichText& hint = panel.Input.PlaceholderPart();
    EXPECT_TRUE(hint.VisibleInHierarchy()) << "empty, though focused";
    ASSERT_FALSE(hint.CurrentLayout().Runs().empty());
    EXPECT_NEAR(before, hint.WorldPoint({ 0.0f, 0.0f }).X + hint.CurrentLayout().Runs().front().Bounds.X, 8.0f)
        << "before the centred placeholder";
    EXPECT_GT(before, panel.Input.WorldPoint({ 0.25f, 0.5f }).X) << "not at the field's left edge";

    run.Script("type ChangeClubNamePanel/_nameInput abc\n");
    const float x = caretX();
    EXPECT_FALSE(panel.Input.PlaceholderPart().VisibleInHierarchy());
    const RichText& text = panel.Input.TextPart();
    ASSERT_FALSE(text.CurrentLayout().Runs().empty());
    const Rect typed = text.CurrentLayout().Runs().back().Bounds;
    EXPECT_NEAR(x, text.WorldPoint({ 0.0f, 0.0f }).X + typed.X + typed.Width, 4.0f) << "after the centred text";
}

TEST(ChangeClubNamePanelTest, TheFirstStartAsksOnceAndALaterStartShowsAnEmptyInput)
{
    HomeWorld world;
    HomeRun* run = &world.Run();
    ASSERT_TRUE(run->RunToMainMenu());
    EXPECT_TRUE(Get(run->Settings, SettingsKeys::FIRST_START_GAME));
    run->Script("type ChangeClubNamePanel/_nameInput Dynamo\ntap ChangeClubNamePanel/_confirmButton\nwait 0.3\n");

    run = &world.Start();
    ASSERT_TRUE(run->RunToMainMenu());
    EXPECT_TRUE(run->UI()->OpenPanelNames().empty()) << "a second start does not ask again";
    EXPECT_EQ(run->Find<RichText>("TopMenu/ClubName").Text(), "DYNAMO");
    run->Script("tap TopMenu/MiddleButton\nwait 0.3\n");
    EXPECT_EQ(Panel(*run).Input.Value(), "") << "not the stored name";
}

}
}
