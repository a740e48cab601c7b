/*
 * Plays the club name panel through whole runs of the home screen, with scripted taps and typing,
 * and checks the input, the stored setting and the name in the top menu. A typed name stays as it
 * is in the input; confirming trims it, puts it in capitals, stores it and closes the panel. Tests
 * must reach the main menu first, where a first start opens the panel by itself; later the top
 * menu's middle button opens it. A second start in the same world sees what the first one stored.
 */
#include "home/HomeWorld.h"

#include "core/UnicodeText.h"
#include "engine/Button.h"
#include "engine/TextInput.h"
#include "home/ChangeClubNamePanel.h"

#include <gtest/gtest.h>

namespace korvel {
namespace {

// Looks up the panel's two controls once and keeps references, so it belongs to one run and must
// not outlive it. The tests go on using it after the panel was closed and opened again.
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
        // A new world for each name, so that every case is a first start, with the panel already
        // open.
        HomeWorld world;
        HomeRun& run = world.Run();
        ASSERT_TRUE(run.RunToMainMenu());
        EXPECT_EQ(run.UI()->OpenPanelNames(), std::vector<std::string> { "ChangeClubNamePanel" }) << "the first start asks";
        // The name runs to the end of the script line, spaces included, so the line break has to
        // follow it.
        run.Script(std::string("type ChangeClubNamePanel/_nameInput ") + c.Typed + "\n");
        Panel panel(run);
        EXPECT_EQ(panel.Input.Value(), c.Typed) << "the input keeps what was typed";
        EXPECT_TRUE(panel.Confirm.Interactable());
        run.Script("tap ChangeClubNamePanel/_confirmButton\nwait 0.3\n");
        // Capitals appear only here and in the menu: they are made on confirming, not while
        // typing.
        EXPECT_EQ(Get(run.Settings, SettingsKeys::CLUB_NAME), c.Stored);
        EXPECT_EQ(run.Find<RichText>("TopMenu/ClubName").Text(), c.Stored);
        EXPECT_TRUE(run.UI()->OpenPanelNames().empty());
    }
}

TEST(ChangeClubNamePanelTest, NamesInAnyScriptAreCutBetweenCharactersAndTrimmed)
{
    const std::string family = "\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7";
    struct Case {
        std::string typed;
        std::string stored;
    };
    // The first name is cut after "The extraordinarily ", which is 20 characters, and trimming
    // leaves 19. "Korvel United FC 23" is 19 characters long, so the emoji or accented letter
    // after it takes the last place and the x is dropped.
    const Case cases[] = {
        // Twenty characters end in a space, which goes.
        { "The extraordinarily long name", "THE EXTRAORDINARILY" },
        { "  Rovers\xC2\xA0 ", "ROVERS" },
        // The twentieth character is an emoji of five code points, or a letter with two
        // accents: it stays whole.
        { "Korvel United FC 23" + family + "x", "KORVEL UNITED FC 23" + family },
        { "Korvel United FC 23" + std::string("e\xCC\x82\xCC\x83") + "x", "KORVEL UNITED FC 23E\xCC\x82\xCC\x83" },
        { "ολυμπιακός", "ΟΛΥΜΠΙΑΚΌΣ" },
        { "nguye\xCC\x82\xCC\x83n", "NGUYE\xCC\x82\xCC\x83N" },
        // Scripts without capitals are kept as typed.
        { "الأهلي 1907", "الأهلي 1907" },
        { "מכבי חיפה", "מכבי חיפה" },
        { "北京国安", "北京国安" },
        { "東京ヴェルディ", "東京ヴェルディ" },
        { "전북 현대", "전북 현대" },
        { "fc " + family, "FC " + family },
    };
    HomeWorld world;
    HomeRun& run = world.Run();
    ASSERT_TRUE(run.RunToMainMenu());
    Panel panel(run);
    // As a keyboard sends it: one code point at a time.
    auto type = [&](const std::string& text) {
        // Typed text goes to the focused field and is inserted into what it holds, so the field is
        // focused and emptied first.
        run.Engine.GetInput().Focus(&panel.Input);
        panel.Input.SetValue("");
        for (std::size_t i = 0, length = 0; i < text.size(); i += length) {
            // Called only for the length it reports, which cuts out one code point and moves the
            // loop on. The family emoji thus arrives in five pieces, and the field must accept the
            // later ones even at its limit.
            UnicodeText::Decode(text, i, length);
            run.Engine.GetInput().TypeText(text.substr(i, length));
        }
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        type(c.typed);
        // A prefix rather than an equal text, since names over the limit lose their end.
        EXPECT_TRUE(std::string_view(c.typed).starts_with(panel.Input.Value())) << "the input keeps what was typed";
        EXPECT_LE(UnicodeText::CountCharacters(panel.Input.Value()), ChangeClubNamePanel::MAX_NAME_LENGTH);
        run.Script("tap ChangeClubNamePanel/_confirmButton\nwait 0.3\n");
        EXPECT_EQ(Get(run.Settings, SettingsKeys::CLUB_NAME), c.stored);
        EXPECT_EQ(run.Find<RichText>("TopMenu/ClubName").Text(), c.stored);
        // Confirming has closed the panel, so it is opened again for the next name.
        run.Script("tap TopMenu/MiddleButton\nwait 0.3\n");
    }

    // Spaces of any kind are no name.
    type(" \xC2\xA0\xE3\x80\x80\xE2\x80\x8B ");
    // A plain, a no-break, an ideographic and a zero-width space all count as blank. The input
    // does hold them, so the button must go by the trimmed name and not by whether the input is
    // empty.
    EXPECT_FALSE(panel.Confirm.Interactable());
    EXPECT_EQ(run.UI()->GetPanel<ChangeClubNamePanel>()->CurrentName(), "");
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
    // The tap on the disabled button must have no effect; the panel is then closed and opened
    // again to see that no name was kept.
    run.Script("tap ChangeClubNamePanel/_confirmButton\ntap ChangeClubNamePanel/_closeButton\nwait 0.3\ntap "
               "TopMenu/MiddleButton\nwait 0.3\n");
    EXPECT_EQ(panel.Input.Value(), "");
    EXPECT_FALSE(panel.Confirm.Interactable());
    // The value the setting has before any name is confirmed; the empty input does not show it.
    EXPECT_EQ(Get(run.Settings, SettingsKeys::CLUB_NAME), "korvel fc") << "nothing was stored";

    // Typed, not confirmed: offered again, in capitals, while the game runs.
    run.Script("type ChangeClubNamePanel/_nameInput rovers\ntap ChangeClubNamePanel/_backgroundButton\nwait 0.3\n");
    EXPECT_TRUE(run.UI()->OpenPanelNames().empty());
    EXPECT_EQ(Get(run.Settings, SettingsKeys::CLUB_NAME), "korvel fc");
    run.Script("tap TopMenu/MiddleButton\nwait 0.3\n");
    // Closing without confirming keeps the name for this run only in the panel: the setting above
    // is unchanged, yet the input offers the name again.
    EXPECT_EQ(panel.Input.Value(), "ROVERS");
    EXPECT_TRUE(panel.Confirm.Interactable());

    // The panel opened with a name shows it.
    run.Script("key back\nwait 0.3\n");
    // The text given on opening takes the place of the remembered ROVERS.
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
        // Typing changes the text but positions come from the layout, so it is brought up to date
        // before the caret is measured.
        run.Engine.Root().UpdateLayout();
        EXPECT_TRUE(caret.VisibleInHierarchy());
        return caret.WorldPoint({ 0.5f, 0.5f }).X;
    };

    run.Script("type ChangeClubNamePanel/_nameInput a\n");
    // Typing a letter and deleting it leaves the field empty but counts as an edit, which puts the
    // blink in its visible half for the check in caretX.
    run.Engine.GetInput().PressKey(InputKey::Backspace);
    const float before = caretX();
    const RichText& hint = panel.Input.PlaceholderPart();
    EXPECT_TRUE(hint.VisibleInHierarchy()) << "empty, though focused";
    ASSERT_FALSE(hint.CurrentLayout().Runs().empty());
    // The left edge of the hint's box plus the offset of its first run gives where the centred
    // letters begin, which is not where the box begins.
    EXPECT_NEAR(before, hint.WorldPoint({ 0.0f, 0.0f }).X + hint.CurrentLayout().Runs().front().Bounds.X, 8.0f)
        << "before the centred placeholder";
    // A caret placed at the left edge, as for text that isn't centred, would fall short of a
    // quarter of the field's width.
    EXPECT_GT(before, panel.Input.WorldPoint({ 0.25f, 0.5f }).X) << "not at the field's left edge";

    run.Script("type ChangeClubNamePanel/_nameInput abc\n");
    const float x = caretX();
    EXPECT_FALSE(panel.Input.PlaceholderPart().VisibleInHierarchy());
    const RichText& text = panel.Input.TextPart();
    ASSERT_FALSE(text.CurrentLayout().Runs().empty());
    const Rect typed = text.CurrentLayout().Runs().back().Bounds;
    // The right edge of the last run is its offset plus its width; the caret may stand up to 4
    // units from it.
    EXPECT_NEAR(x, text.WorldPoint({ 0.0f, 0.0f }).X + typed.X + typed.Width, 4.0f) << "after the centred text";
}

TEST(ChangeClubNamePanelTest, TheFirstStartAsksOnceAndALaterStartShowsAnEmptyInput)
{
    HomeWorld world;
    // A pointer, because it is set to the second run further down.
    HomeRun* run = &world.Run();
    ASSERT_TRUE(run->RunToMainMenu());
    EXPECT_TRUE(Get(run->Settings, SettingsKeys::FIRST_START_GAME));
    run->Script("type ChangeClubNamePanel/_nameInput Dynamo\ntap ChangeClubNamePanel/_confirmButton\nwait 0.3\n");

    // Starts the game again in the same world, so the name confirmed above is read back from the
    // stored settings.
    run = &world.Start();
    ASSERT_TRUE(run->RunToMainMenu());
    EXPECT_TRUE(run->UI()->OpenPanelNames().empty()) << "a second start does not ask again";
    EXPECT_EQ(run->Find<RichText>("TopMenu/ClubName").Text(), "DYNAMO");
    run->Script("tap TopMenu/MiddleButton\nwait 0.3\n");
    // The controls are looked up anew in the second run. The menu shows DYNAMO, but the input
    // offers only a name left unconfirmed in the same run.
    EXPECT_EQ(Panel(*run).Input.Value(), "") << "not the stored name";
}

}
}
