/*
 * Tests the script language that drives the app, from parsing lines to running them against a
 * small screen. The parser tests feed single lines through a stream and look at the resulting
 * command or error. The runner tests share a fixture that builds a menu, a list and a warning
 * panel and is itself the host that the runner asks for roots and open panels. Scripts run on a
 * headless app with a virtual clock, and the tests check the exit code, the printed answers and
 * the state of the nodes. Run takes a whole script, while RunLines answers each line before it
 * reads the next.
 */
#include "EnginePackage.h"

#include "engine/App.h"
#include "engine/AutomationHost.h"
#include "engine/Box.h"
#include "engine/Button.h"
#include "engine/CellAdapter.h"
#include "engine/RecyclingGrid.h"
#include "engine/RichText.h"
#include "engine/ScriptParser.h"
#include "engine/ScriptRunner.h"
#include "engine/TextInput.h"
#include "core/TaskHandle.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace korvel {
namespace {

TEST(ScriptParser, LinesAndTheirArguments)
{
    using Kind = ScriptCommand::Kind;
    struct Case {
        const char* line;
        Kind kind;
        const char* path;
        const char* argument;
        double seconds;
    };
    // Spaces around a line are trimmed, but those inside an argument stay, as in the file name
    // "out/main menu.png". The # in <color=#FF0000> belongs to the text, while the one after a
    // space starts a comment. A waitfor without a time gets 30 seconds, and an expect without a
    // text is valid and has an empty argument.
    const Case cases[] = {
        { "tap MainMenuView/_packStoreButton", Kind::Tap, "MainMenuView/_packStoreButton", "", 0 },
        { "  tap PackStoreView/_myPacksScroll/[0]  ", Kind::Tap, "PackStoreView/_myPacksScroll/[0]", "", 0 },
        { "type ChangeClubNamePanel/_nameInput  Real Korvel FC ", Kind::Type, "ChangeClubNamePanel/_nameInput", "Real Korvel FC",
          0 },
        { "key back", Kind::KeyBack, "", "", 0 },
        { "wait 0.5", Kind::Wait, "", "", 0.5 },
        { "waitfor MainMenuView", Kind::WaitFor, "MainMenuView", "", 30 },
        { "waitfor MainMenuView/_title 2.5", Kind::WaitFor, "MainMenuView/_title", "", 2.5 },
        { "text TopMenu/CoinsText", Kind::Text, "TopMenu/CoinsText", "", 0 },
        { "expect TopMenu/CoinsText 50,000 <sprite=0>", Kind::Expect, "TopMenu/CoinsText", "50,000 <sprite=0>", 0 },
        { "expect A <color=#FF0000>red</color> # a comment", Kind::Expect, "A", "<color=#FF0000>red</color>", 0 },
        { "expect WarningPanel/_messageText", Kind::Expect, "WarningPanel/_messageText", "", 0 },
        { "view", Kind::View, "", "", 0 },
        { "tree", Kind::Tree, "", "", 0 },
        { "tree MainMenuView", Kind::Tree, "MainMenuView", "", 0 },
        { "shot out/main menu.png", Kind::Shot, "", "out/main menu.png", 0 },
        { "quit", Kind::Quit, "", "", 0 },
    };
    for (const Case& c : cases) {
        std::istringstream script(std::string("# header\n\n") + c.line + "\n");
        const auto parsed = ScriptParser::Parse(script);
        ASSERT_FALSE(parsed.Error) << c.line << ": " << *parsed.Error;
        ASSERT_EQ(parsed.Commands.size(), 1u) << c.line;
        const ScriptCommand& command = parsed.Commands[0];
        EXPECT_EQ(command.What, c.kind) << c.line;
        EXPECT_EQ(command.Path, c.path) << c.line;
        EXPECT_EQ(command.Argument, c.argument) << c.line;
        EXPECT_DOUBLE_EQ(command.Seconds, c.seconds) << c.line;
        EXPECT_EQ(command.Line, 3) << c.line;
    }
}

TEST(ScriptParser, MalformedLinesAreNamed)
{
    // Besides missing arguments, these cover extra ones ("view now", "quit 0"), a negative wait,
    // an empty path step ("A//B") and list indexes that are not numbers.
    const char* lines[] = { "tap",    "type A",       "wait",     "wait soon", "wait -1",  "key home",     "view now",
                            "quit 0", "shot out.txt", "tap A//B", "tap A/[x]", "tap A/[]", "frobnicate A", "waitfor" };
    for (const char* line : lines) {
        std::istringstream script(std::string("view\n") + line + "\nquit\n");
        const auto parsed = ScriptParser::Parse(script);
        ASSERT_TRUE(parsed.Error) << line;
        EXPECT_EQ(parsed.Error->rfind("line 2: ", 0), 0u) << *parsed.Error;
        EXPECT_TRUE(parsed.Commands.empty());
    }
}

// A list of 20 buttons that records which index was tapped. Cells are reused for other items, so
// the click subscription is kept per cell: binding replaces it and recycling removes it, and a tap
// is then recorded under the index the cell shows now.
class PackAdapter : public CellAdapter {
public:
    std::vector<int> tapped;
    std::map<const Node*, Subscription> clicks;

    int ItemCount() const override { return 20; }
    Node& CreateCell(Node& parent) override
    {
        auto& cell = parent.Add<Button>("cell");
        cell.Add<RichText>("Text").Stretch();
        return cell;
    }
    void BindCell(Node& cell, int index) override
    {
        cell.FindAs<RichText>("Text")->SetText("Pack " + std::to_string(index));
        // The cast relies on CreateCell making every cell a Button, just as the line above relies
        // on its "Text" child.
        clicks[&cell] = static_cast<Button&>(cell).Clicked.Subscribe([this, index] { tapped.push_back(index); });
    }
    void RecycleCell(Node& cell) override { clicks.erase(&cell); }
};

// A main menu and a warning panel, with the host the game's screen manager would be.
class Screens : public AutomationHost, public testing::Test {
protected:
    // The order of the members matters. The app needs the package's path, and each node is added
    // to one declared above it. Since bindings comes after app and edits, the subscriptions are
    // dropped before the signals and the list that their callbacks use.
    EnginePackage package;
    App app { AppOptions { .RunMode = AppOptions::Mode::Headless, .PackageFolder = package.Path() } };
    Node& view = app.Root().Add("MainMenuView");
    Button& play = view.Add<Button>("_playButton");
    TextInput& name = view.Add<TextInput>("_nameInput");
    RecyclingGrid& packs = view.Add<RecyclingGrid>("_myPacksScroll");
    Node& late = view.Add("_late");
    Node& panel = app.Root().Add("WarningPanel");
    Button& background = panel.Add<Button>("_backgroundButton");
    Box& box = panel.Add<Box>("box");
    RichText& message = panel.Add<RichText>("_messageText");
    PackAdapter adapter;
    std::vector<std::string> edits;
    SubscriptionSet bindings;
    std::ostringstream out;

    Screens()
    {
        view.Stretch();
        play.SetSize({ 500, 160 });
        play.SetPosition({ 0, -400 });
        play.Add<RichText>("Text", "Play").Stretch();
        name.SetSize({ 700, 120 });
        name.SetPosition({ 0, -150 });
        packs.SetSize({ 1000, 500 });
        packs.SetPosition({ 0, 400 });
        packs.SetCrossCount(4);
        // Four cells of 240 fill a row, so 20 items need five rows, 1200 high in a window of 500.
        // Later items can be reached only by scrolling.
        packs.SetCellSize({ 240, 240 });
        packs.SetAdapter(&adapter);
        late.SetActive(false);
        panel.Stretch();
        panel.SetActive(false);
        background.Stretch();
        box.SetSize({ 800, 600 });
        message.SetSize({ 760, 300 });
        bindings += play.Clicked.Subscribe([this] { ShowWarning("No internet connection!"); });
        bindings += background.Clicked.Subscribe([this] { panel.SetActive(false); });
        bindings += app.GetInput().BackPressed.Subscribe([this] { panel.SetActive(false); });
        bindings += name.Changed.Subscribe([this](const std::string& value) { edits.push_back(value); });
    }

    void ShowWarning(const std::string& text)
    {
        message.SetText(text);
        panel.SetActive(true);
    }

    std::string CurrentViewName() const override { return "MainMenuView"; }
    std::vector<std::string> OpenPanelNames() const override
    {
        return panel.ActiveSelf() ? std::vector<std::string> { "WarningPanel" } : std::vector<std::string> {};
    }
    // Gives null for an unknown name. The method can be const and still hand out a changeable
    // node, because view and panel are references.
    Node* ResolveRoot(std::string_view rootName) const override
    {
        if (rootName == "MainMenuView")
            return &view;
        if (rootName == "WarningPanel")
            return &panel;
        return nullptr;
    }

    // Each call makes a new runner, but the app, its clock and out carry on, so the output of
    // several runs in one test adds up.
    int Run(const std::string& script)
    {
        std::istringstream in(script);
        return ScriptRunner(app, *this, out).Run(in);
    }
};

TEST_F(Screens, TapsGoThroughHitTestingAndAPanelBlocksTheView)
{
    const int code = Run("# the warning opens over the menu\n"
                         "tap MainMenuView/_playButton\n"
                         "view\n"
                         "expect WarningPanel/_messageText No internet connection!\n"
                         "tap MainMenuView/_playButton\n"
                         "tap WarningPanel/_backgroundButton\n"
                         "view\n");
    EXPECT_EQ(code, ScriptRunner::COMPLETED);
    // A blocked tap is reported and the script goes on, still ending as completed. An expect that
    // holds prints nothing, so there is no line for it here.
    EXPECT_EQ(out.str(),
              "tap MainMenuView/_playButton -> MainMenuView/_playButton\n"
              "view MainMenuView\n"
              "panel WarningPanel\n"
              "tap MainMenuView/_playButton -> blocked\n"
              "tap WarningPanel/_backgroundButton -> WarningPanel/_backgroundButton\n"
              "view MainMenuView\n");
}

TEST_F(Screens, AFailedExpectationStopsTheScript)
{
    const int code = Run("tap MainMenuView/_playButton\n"
                         "expect WarningPanel/_messageText Something else\n"
                         "key back\n");
    EXPECT_EQ(code, ScriptRunner::FAILED);
    EXPECT_NE(
        out.str().find("failed line 2: expect WarningPanel/_messageText: \"No internet connection!\" is not \"Something else\""),
        std::string::npos)
        << out.str();
    EXPECT_TRUE(panel.ActiveSelf()) << "the line after the failure did not run";
    EXPECT_EQ(Run("text MainMenuView/_missing\n"), ScriptRunner::FAILED);
    // The node exists but is a button, and typing needs a text input.
    EXPECT_EQ(Run("type MainMenuView/_playButton x\n"), ScriptRunner::FAILED);
}

TEST_F(Screens, AMalformedScriptRunsNothing)
{
    EXPECT_EQ(Run("tap MainMenuView/_playButton\nwait\n"), ScriptRunner::MALFORMED);
    EXPECT_FALSE(panel.ActiveSelf());
    EXPECT_NE(out.str().find("line 2"), std::string::npos);
}

TEST_F(Screens, WaitAdvancesTheVirtualClockInFrames)
{
    const auto frames = app.Loop().FrameCount();
    EXPECT_EQ(Run("wait 3\n"), ScriptRunner::COMPLETED);
    // Three seconds make 180 frames, so each frame moves the clock by 1/60 of a second.
    EXPECT_EQ(app.Loop().FrameCount() - frames, 180u);
    EXPECT_NEAR(app.GetClock().Now(), 3.0, 1e-9);
}

// The coroutine keeps only a reference, so the node has to outlive the delay.
Task ShowLater(Node& node)
{
    co_await Delay(1.0);
    node.SetActive(true);
}

TEST_F(Screens, WaitForStepsUntilShownOrFails)
{
    const TaskHandle showing = app.Loop().Tasks().Start(ShowLater(late));
    EXPECT_EQ(Run("waitfor MainMenuView/_late 5\n"), ScriptRunner::COMPLETED);
    EXPECT_NEAR(app.GetClock().Now(), 1.0, 0.05);

    const double before = app.GetClock().Now();
    // The message itself was never switched off, only the panel around it. The wait still times
    // out, so a node counts as shown only when its parents are active too. The tolerance of 0.02
    // is a little more than one frame.
    EXPECT_EQ(Run("waitfor WarningPanel/_messageText 0.5\n"), ScriptRunner::FAILED);
    EXPECT_NEAR(app.GetClock().Now() - before, 0.5, 0.02);
}

TEST_F(Screens, TypingFiresAChangePerCharacterAndBackClosesThePanel)
{
    EXPECT_EQ(Run("type MainMenuView/_nameInput Bob FC\n"
                  "text MainMenuView/_nameInput\n"
                  "tap MainMenuView/_playButton\n"
                  "key back\n"
                  "view\n"),
              ScriptRunner::COMPLETED);
    EXPECT_EQ(edits, (std::vector<std::string> { "B", "Bo", "Bob", "Bob ", "Bob F", "Bob FC" }));
    EXPECT_EQ(out.str(),
              "MainMenuView/_nameInput = \"Bob FC\"\n"
              "tap MainMenuView/_playButton -> MainMenuView/_playButton\n"
              "view MainMenuView\n");
}

TEST_F(Screens, ListItemsAreScrolledIntoViewAndTapped)
{
    // Item 13 sits in the fourth row, from 720 to 960, below the window of 500, so the tap has to
    // scroll first. Indexes run from 0 to 19, which makes [20] the line that fails. Only the first
    // line of output is compared, because the failure message follows it.
    EXPECT_EQ(Run("tap MainMenuView/_myPacksScroll/[13]\n"
                  "expect MainMenuView/_myPacksScroll/[13]/Text Pack 13\n"
                  "tap MainMenuView/_myPacksScroll/[20]\n"),
              ScriptRunner::FAILED);
    EXPECT_EQ(adapter.tapped, std::vector<int> { 13 });
    EXPECT_EQ(out.str().substr(0, out.str().find('\n')),
              "tap MainMenuView/_myPacksScroll/[13] -> MainMenuView/_myPacksScroll/[13]");
    EXPECT_GT(packs.Offset(), 0.0f);
}

// Lines handed over one at a time, as a pipe does: `asked` is called each time the reader wants
// more, before it gets the next line (or the end).
class LineFeed : public std::streambuf {
public:
    LineFeed(std::vector<std::string> lines, std::function<void()> asked) : _lines(std::move(lines)), _asked(std::move(asked)) { }

protected:
    // The stream calls this when its buffer is used up. setg points into _current, so the line has
    // to stay there until the next call, and each line must hold at least one character for
    // front(). _asked runs before the check for the end, so reaching the end is recorded as well.
    int_type underflow() override
    {
        _asked();
        if (_next == _lines.size())
            return traits_type::eof();
        _current = _lines[_next++];
        setg(_current.data(), _current.data(), _current.data() + _current.size());
        return traits_type::to_int_type(_current.front());
    }

private:
    std::vector<std::string> _lines;
    std::function<void()> _asked;
    std::size_t _next = 0;
    std::string _current;
};

TEST_F(Screens, LinesSentOneAtATimeAreAnsweredBeforeTheNextIsRead)
{
    // What had been printed each time the runner read on.
    std::vector<std::string> printed;
    LineFeed feed({ "view\n", "# a comment\n", "tap MainMenuView/_playButton\n", "text WarningPanel/_messageText\n" },
                  [&] { printed.push_back(out.str()); });
    std::istream lines(&feed);
    EXPECT_EQ(ScriptRunner(app, *this, out).RunLines(lines), ScriptRunner::COMPLETED);
    const std::string view = "view MainMenuView\n";
    const std::string tap = "tap MainMenuView/_playButton -> MainMenuView/_playButton\n";
    const std::string text = "WarningPanel/_messageText = \"No internet connection!\"\n";
    // Four lines and the end make five entries. The first is empty because nothing has run yet,
    // and "view" appears twice because the comment line prints nothing.
    EXPECT_EQ(printed, (std::vector<std::string> { "", view, view, view + tap, view + tap + text }));
    EXPECT_TRUE(app.QuitRequested()) << "the end of the input is quit";
}

TEST_F(Screens, LinesSentOneAtATimeStopAtAFailureOrAMalformedLine)
{
    struct Case {
        const char* Lines;
        int Code;
        const char* Answer;
    };
    const Case cases[] = {
        { "tap MainMenuView/_playButton\nexpect WarningPanel/_messageText Else\nkey back\n", ScriptRunner::FAILED,
          "failed line 2: expect WarningPanel/_messageText: \"No internet connection!\" is not \"Else\"\n" },
        { "tap MainMenuView/_playButton\nwait\nkey back\n", ScriptRunner::MALFORMED,
          "malformed script: line 2: wait needs seconds\n" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Lines);
        // The rows share one fixture. The panel left open by the row before would block the tap,
        // and its old output would spoil the comparison.
        panel.SetActive(false);
        out.str("");
        std::istringstream lines(c.Lines);
        EXPECT_EQ(ScriptRunner(app, *this, out).RunLines(lines), c.Code);
        EXPECT_EQ(out.str(), std::string("tap MainMenuView/_playButton -> MainMenuView/_playButton\n") + c.Answer);
        EXPECT_TRUE(panel.ActiveSelf()) << "the line before ran, the line after did not";
        EXPECT_FALSE(app.QuitRequested());
    }
}

TEST_F(Screens, TreeShotAndQuit)
{
    const auto shot = package.Path() / "menu.png";
    EXPECT_EQ(Run("tree MainMenuView/_playButton\n"
                  "shot "
                  + shot.string()
                  + "\n"
                    "quit\n"
                    "tap MainMenuView/_playButton\n"),
              ScriptRunner::COMPLETED);
    // Each tree line gives the node's name, its type, its state and its text if it has one, with
    // children indented by two spaces. The tap after quit prints nothing and leaves the panel
    // closed, so quit ends the script early yet counts as completed.
    EXPECT_EQ(out.str(),
              "_playButton Button visible touches\n"
              "  Text Text visible touches \"Play\"\n");
    EXPECT_TRUE(std::filesystem::exists(shot));
    EXPECT_FALSE(panel.ActiveSelf());
}

}
}
