// Screen frame benchmark: the engine frame benchmark's figures on the game's own screens,
// offscreen at 540 x 960 over the game's package (build/package: the content and its art).
// (a) The main menu at rest after a real start-up without a content server, the club named
// on the first start's panel as a new player does. (b) A recycling grid of 60 small card
// widgets over cards of the content, scrolling without pause.
// Run by hand: build/bin/korvel_bench_screens_frame
#include "FrameBench.h"

#include "app/GameWorld.h"
#include "core/Log.h"
#include "engine/RecyclingGrid.h"
#include "engine/ScriptRunner.h"
#include "ui/PlayersGridAdapter.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

namespace {
using namespace korvel;

constexpr int CARD_COUNT = 60;
const std::filesystem::path PACKAGE = KORVEL_PACKAGE_DIR;

[[noreturn]] void Fail(const std::string& why)
{
    std::fprintf(stderr, "screens frame benchmark: %s\n", why.c_str());
    std::exit(1);
}

// A player's persistent folder for the runs, removed at the end.
class PlayerFolder {
public:
    PlayerFolder()
    {
        std::random_device device;
        _folder = std::filesystem::temp_directory_path() / ("korvel-screens-bench-" + std::to_string(device()));
        std::filesystem::create_directories(_folder);
    }
    ~PlayerFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(_folder, ignored);
    }
    const std::filesystem::path& Path() const { return _folder; }

private:
    std::filesystem::path _folder;
};

// One headless run of the game as the game program builds it, with no content, face or rooms
// server, on the package and a player's folder.
GameWorldOptions RunOn(const std::filesystem::path& persistent)
{
    return GameWorldOptions { .PersistentFolder = persistent, .PackageFolder = PACKAGE, .RandomSeed = 7 };
}

// Runs frames until the main menu is the view, then a second for its fade.
void RunToMainMenu(GameWorld& run)
{
    if (!run.RunToMainMenu())
        Fail("no main menu after " + std::to_string(GameWorld::RUN_LIMIT_SECONDS) + " s (" + run.Database().LoadError() + ")");
    run.Advance(1.0 - GameWorld::MAIN_MENU_FADE_SECONDS);
}

// Runs automation lines; a failed line ends the benchmark.
void Script(GameWorld& run, const std::string& lines)
{
    int code = 0;
    const std::string out = run.Script(lines, &code);
    if (code != ScriptRunner::COMPLETED)
        Fail("the script failed:\n" + out);
}

std::size_t CountPictures(const std::filesystem::path& folder)
{
    std::size_t count = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        count += entry.is_regular_file() && entry.path().extension() == ".png";
    return count;
}

std::size_t CountActiveNodes(const Node& node)
{
    if (!node.ActiveSelf())
        return 0;
    std::size_t count = 1;
    for (std::size_t i = 0; i < node.ChildCount(); ++i)
        count += CountActiveNodes(node.ChildAt(i));
    return count;
}

// Cards spread evenly over the catalogue, so the grid shows many qualities, nations and clubs.
std::vector<Player*> SpreadCards(std::vector<Player>& catalogue, int count)
{
    std::vector<Player*> cards;
    for (int i = 0; i < count; ++i)
        cards.push_back(&catalogue[catalogue.size() * static_cast<std::size_t>(i) / static_cast<std::size_t>(count)]);
    return cards;
}
}

int main()
{
    Log::SetQuiet(true);
    if (!std::filesystem::exists(PACKAGE / "players23.db"))
        Fail("no game package at " + PACKAGE.string() + ": build the targets korvel_package_content and korvel_package_art");
    PlayerFolder player;

    {
        // The first start: the club-name panel opens over the main menu; the player names the club.
        GameWorld run(RunOn(player.Path()));
        RunToMainMenu(run);
        Script(run,
               "waitfor ChangeClubNamePanel 5\n"
               "type ChangeClubNamePanel/_nameInput Bench United\n"
               "tap ChangeClubNamePanel/_confirmButton\n"
               "wait 2\n");
        if (!run.OpenPanelNames().empty() || run.CurrentViewName() != "MainMenuView")
            Fail("the main menu is not at rest after naming the club");

        DatabaseManager& content = run.Database();
        std::printf(
            "screens frame benchmark: offscreen %dx%d, %d frames a scene timed in %d rounds (medians), the game package %s\n",
            run.Engine().GetRenderer().Width(), run.Engine().GetRenderer().Height(), BENCH_FRAMES, BENCH_ROUNDS, PACKAGE.c_str());
        std::printf(
            "content: %zu cards in %zu qualities, %zu nations, %zu clubs; %zu card backgrounds; %zu pictures in images/\n",
            content.AllPlayers().size(), content.AllQualities().size(), content.Nations().size(), content.Clubs().size(),
            content.Cards().size(), CountPictures(PACKAGE / "images"));

        run.Engine().SetDrawEveryFrame(true);
        std::printf("main menu at rest: %zu nodes, %zu of them active\n", CountNodes(run.Engine().Root()),
                    CountActiveNodes(run.Engine().Root()));
        PrintFrameFigures("main menu at rest", MeasureFrames(run.Engine(), [](int) {}));
    }
    {
        // A second start on the same folder (no panel), then the grid alone on the screen.
        GameWorld run(RunOn(player.Path()));
        RunToMainMenu(run);
        Canvas& root = run.Engine().Root();
        for (std::size_t i = 0; i < root.ChildCount(); ++i)
            root.ChildAt(i).SetActive(false);
        auto& grid = AddGridView(root, "CardsGridView");
        PlayersGridAdapter adapter(grid, run.Cards());
        adapter.ShowCount = true;
        adapter.SetItems(SpreadCards(run.Database().AllPlayers(), CARD_COUNT));
        root.UpdateLayout();

        run.Engine().SetDrawEveryFrame(true);
        const FrameFigures figures = MeasureFrames(run.Engine(), ScrollBackAndForth(grid));
        std::printf("grid of %d small cards: %zu cells made for all the scrolling, %zu nodes in the grid's view\n", CARD_COUNT,
                    grid.CellCount(), CountNodes(*grid.Parent()));
        PrintFrameFigures("grid of 60 small cards scrolling", figures);
    }
    return 0;
}
