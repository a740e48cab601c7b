// Screen frame benchmark: the engine frame benchmark's figures on the game's own screens,
// offscreen at 540 x 960 over the game's package (build/package: the content and its art).
// (a) The main menu at rest after a real start-up without a content server, the club named
// on the first start's panel as a new player does. (b) A recycling grid of 60 small card
// widgets over cards of the content, scrolling without pause.
// Run by hand: build/bin/korvel_bench_screens_frame
#include "FrameBench.h"

#include "club/TransferList.h"
#include "config/BuildConfig.h"
#include "data/DatabaseManager.h"
#include "economy/GameManager.h"
#include "economy/OnlineSync.h"
#include "engine/App.h"
#include "core/Log.h"
#include "engine/RecyclingGrid.h"
#include "engine/ScriptRunner.h"
#include "home/MainScreenSet.h"
#include "home/PreloadController.h"
#include "matches/DailyOpponents.h"
#include "packs/PackDraw.h"
#include "packs/PromoPacks.h"
#include "progress/AchievementsManager.h"
#include "ui/HouseAdvertising.h"
#include "services/HttpClient.h"
#include "services/LocalGameServices.h"
#include "services/SettingsStore.h"
#include "ui/SystemBrowser.h"
#include "ui/PlayerControllerContext.h"
#include "ui/PlayersGridAdapter.h"
#include "ui/SoundManager.h"
#include "ui/UIManager.h"
#include "ui/UiLook.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {
using namespace korvel;

constexpr int CARD_COUNT = 60;
constexpr double START_UP_LIMIT_SECONDS = 30.0;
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

// One headless run of the game, wired as the game program wires it (app/main.cpp) with no
// content, face or rooms server, on the package and a player's folder.
class GameRun {
public:
    explicit GameRun(const std::filesystem::path& persistent)
        : Engine(AppOptions { .RunMode = AppOptions::Mode::Headless,
                              .Width = 540,
                              .Height = 960,
                              .PackageFolder = PACKAGE,
                              .Background = UiLook::BACKGROUND }),
          Settings(persistent, config::DATABASE_KEY),
          Ads(Engine.Root(), Engine.Loop(), {}),
          GameServices(Settings, persistent),
          Links(SystemBrowser::Mode::LogOnly),
          Database(Settings, { FileStorage(PACKAGE), FileStorage(persistent) }, Unseeded, config::APP_VERSION,
                   config::DATABASE_KEY,
                   { .TransferList = TransferList::Select,
                     .PromoPacks = PromoPacks::Select,
                     .DailyOpponents = DailyOpponents::Select,
                     .DailyRewards = DailyOpponents::SetChallengeSquadRewards,
                     .PackDraw = PackDraw::Create }),
          Sync(
              Http, Settings, OnlineSync::NO_SERVER, config::APP_VERSION,
              [this](const std::string& name, const std::vector<std::uint8_t>& bytes) { Database.CopyDatabase(name, bytes); },
              [this](const std::string& name, const std::vector<std::uint8_t>& bytes) { Database.CopyCard(name, bytes); },
              [this](const std::string& name) { return Database.IsCardDownloaded(name); }),
          Game(Settings, Database),
          Achievements(Settings, Database, &GameServices),
          Sound(Settings, Engine.Sound(), Engine.Root()),
          Cards { Database,        Settings, Game,   Engine.Images(), Engine.Loop().Tasks(),
                  Engine.Tweens(), Http,     "none", Unseeded,        [this] { Sound.PlayCheerSound(); } },
          Screens({ Engine, Settings, Game, Database, Sound, Ads, Links, Cards, Achievements }),
          Preload(Engine.Root().Add<PreloadController>(PreloadController::NAME, Engine, Database, Screens.Load()))
    {
        Database.OnEnable(GameManager::OnlineDataDownloadDone);
        _polling = Engine.Loop().On(FramePhase::Services, [this](double) { Http.Poll(); });
        Game.Start(Engine.Loop().Tasks(), Sync);
        Preload.Start();
    }
    ~GameRun()
    {
        Preload.Destroy();
        Database.OnDisable();
    }

    // Runs frames until the main menu is the view, then a second for its fade.
    void RunToMainMenu()
    {
        const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(START_UP_LIMIT_SECONDS);
        while (!Screens.UI() || Screens.CurrentViewName() != "MainMenuView") {
            if (std::chrono::steady_clock::now() > until)
                Fail("no main menu after " + std::to_string(START_UP_LIMIT_SECONDS) + " s (" + Database.LoadError() + ")");
            Engine.StepFrame();
        }
        Engine.Advance(1.0);
    }
    // Runs automation lines; a failed line ends the benchmark.
    void Script(const std::string& lines)
    {
        std::istringstream script(lines);
        std::ostringstream out;
        if (ScriptRunner(Engine, Screens, out).Run(script) != ScriptRunner::COMPLETED)
            Fail("the script failed:\n" + out.str());
    }

    App Engine;
    SettingsStore Settings;
    Random Unseeded { 7 };
    HttpClient Http;
    HouseAdvertising Ads;
    LocalGameServices GameServices;
    SystemBrowser Links;
    DatabaseManager Database;
    OnlineSync Sync;
    GameManager Game;
    AchievementsManager Achievements;
    SoundManager Sound;
    PlayerControllerContext Cards;
    MainScreenSet Screens;
    PreloadController& Preload;

private:
    Subscription _polling;
};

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
        GameRun run(player.Path());
        run.RunToMainMenu();
        run.Script("waitfor ChangeClubNamePanel 5\n"
                   "type ChangeClubNamePanel/_nameInput Bench United\n"
                   "tap ChangeClubNamePanel/_confirmButton\n"
                   "wait 2\n");
        if (!run.Screens.OpenPanelNames().empty() || run.Screens.CurrentViewName() != "MainMenuView")
            Fail("the main menu is not at rest after naming the club");

        DatabaseManager& content = run.Database;
        std::printf(
            "screens frame benchmark: offscreen %dx%d, %d frames a scene timed in %d rounds (medians), the game package %s\n",
            run.Engine.GetRenderer().Width(), run.Engine.GetRenderer().Height(), BENCH_FRAMES, BENCH_ROUNDS, PACKAGE.c_str());
        std::printf(
            "content: %zu cards in %zu qualities, %zu nations, %zu clubs; %zu card backgrounds; %zu pictures in images/\n",
            content.AllPlayers().size(), content.AllQualities().size(), content.Nations().size(), content.Clubs().size(),
            content.Cards().size(), CountPictures(PACKAGE / "images"));

        run.Engine.SetDrawEveryFrame(true);
        std::printf("main menu at rest: %zu nodes, %zu of them active\n", CountNodes(run.Engine.Root()),
                    CountActiveNodes(run.Engine.Root()));
        PrintFrameFigures("main menu at rest", MeasureFrames(run.Engine, [](int) {}));
    }
    {
        // A second start on the same folder (no panel), then the grid alone on the screen.
        GameRun run(player.Path());
        run.RunToMainMenu();
        Canvas& root = run.Engine.Root();
        for (std::size_t i = 0; i < root.ChildCount(); ++i)
            root.ChildAt(i).SetActive(false);
        auto& grid = AddGridView(root, "CardsGridView");
        PlayersGridAdapter adapter(grid, run.Cards);
        adapter.ShowCount = true;
        adapter.SetItems(SpreadCards(run.Database.AllPlayers(), CARD_COUNT));
        root.UpdateLayout();

        run.Engine.SetDrawEveryFrame(true);
        const FrameFigures figures = MeasureFrames(run.Engine, ScrollBackAndForth(grid));
        std::printf("grid of %d small cards: %zu cells made for all the scrolling, %zu nodes in the grid's view\n", CARD_COUNT,
                    grid.CellCount(), CountNodes(*grid.Parent()));
        PrintFrameFigures("grid of 60 small cards scrolling", figures);
    }
    return 0;
}
