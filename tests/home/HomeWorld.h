#pragma once
#include "club/TransferList.h"
#include "config/BuildConfig.h"
#include "data/DatabaseManager.h"
#include "data/SettingsKeys.h"
#include "economy/GameManager.h"
#include "economy/OnlineSync.h"
#include "engine/App.h"
#include "core/Log.h"
#include "engine/RichText.h"
#include "engine/ScriptRunner.h"
#include "home/MainScreenSet.h"
#include "home/PreloadController.h"
#include "matches/DailyOpponents.h"
#include "packs/PackDraw.h"
#include "packs/PromoPacks.h"
#include "progress/AchievementsManager.h"
#include "ui/HouseAdvertising.h"
#include "services/HttpClient.h"
#include "ui/SystemBrowser.h"
#include "support/ContentServerProcess.h"
#include "support/TempFolder.h"
#include "ui/PlayerControllerContext.h"
#include "ui/SoundManager.h"
#include "ui/UIManager.h"
#include "ui/WarningPanel.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace korvel {

// A package folder as the game ships it, for the basic fixture: its databases and Cards/ from
// the content builder, the art the asset generator draws for its sources, the sounds and the
// game's fonts. Made once per test program.
inline const std::filesystem::path& HomePackage()
{
    static const TempFolder folder;
    static const bool made = [] {
        const auto generator = std::filesystem::path(KORVEL_BIN_DIR) / "korvel23-asset-generator";
        const std::string command = generator.string() + " --sources " + KORVEL_SOURCE_DIR + "/tests/fixtures/basic --out "
            + folder.Path().string() + " > /dev/null";
        if (std::system(command.c_str()) != 0)
            throw std::runtime_error("the asset generator failed: " + command);
        const std::filesystem::path fixture = std::filesystem::path(KORVEL_FIXTURES_DIR) / "basic";
        std::filesystem::copy(fixture, folder.Path(),
                              std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
        std::filesystem::copy(std::filesystem::path(KORVEL_PACKAGE_DIR) / "fonts", folder.Path() / "fonts",
                              std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
        return true;
    }();
    (void)made;
    return folder.Path();
}

// One run of the game in this process, wired as the game program wires it, on a player's
// persistent folder: loading screen, online stage (against a content server or none), database
// stage, then the main screens. Scripts drive it through the automation runner.
class HomeRun {
public:
    HomeRun(const std::filesystem::path& persistent, const std::filesystem::path& package, const std::string& server,
            HouseAdvertising::Options ads)
        : Engine(AppOptions { .RunMode = AppOptions::Mode::Headless, .PackageFolder = package }),
          Settings(persistent, config::DATABASE_KEY),
          Ads(Engine.Root(), Engine.Loop(), ads),
          Links(SystemBrowser::Mode::LogOnly),
          Database(Settings, { FileStorage(package), FileStorage(persistent) }, Unseeded, config::APP_VERSION,
                   config::DATABASE_KEY,
                   { .TransferList = TransferList::Select,
                     .PromoPacks = PromoPacks::Select,
                     .DailyOpponents = DailyOpponents::Select,
                     .DailyRewards = DailyOpponents::SetChallengeSquadRewards,
                     .PackDraw = PackDraw::Create }),
          Sync(
              Http, Settings, server, config::APP_VERSION,
              [this](const std::string& name, const std::vector<std::uint8_t>& bytes) { Database.CopyDatabase(name, bytes); },
              [this](const std::string& name, const std::vector<std::uint8_t>& bytes) { Database.CopyCard(name, bytes); },
              [this](const std::string& name) { return Database.IsCardDownloaded(name); }),
          Game(Settings, Database),
          Achievements(Settings, Database, nullptr),
          Sound(Settings, Engine.Sound(), Engine.Root()),
          Cards { Database,        Settings, Game,   Engine.Images(), Engine.Loop().Tasks(),
                  Engine.Tweens(), Http,     "none", Unseeded,        [this] { Sound.PlayCheerSound(); } },
          Screens({ Engine, Settings, Game, Database, Sound, Ads, Links, Cards, Achievements }),
          Preload(Engine.Root().Add<PreloadController>(PreloadController::NAME, Engine, Database, Screens.Load()))
    {
        _polling = Engine.Loop().On(FramePhase::Services, [this](double) { Http.Poll(); });
        Database.OnEnable(GameManager::OnlineDataDownloadDone);
        Game.Start(Engine.Loop().Tasks(), Sync);
        Preload.Start();
    }
    ~HomeRun()
    {
        Preload.Destroy();
        Database.OnDisable();
    }

    // Runs frames until `done` holds, leaving local servers a moment to answer; false after
    // `limit` seconds of real time.
    bool RunUntil(const std::function<bool()>& done, double limit = 20.0)
    {
        const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(limit);
        while (!done()) {
            if (std::chrono::steady_clock::now() > until)
                return false;
            Engine.StepFrame();
            if (Http.InFlight() > 0)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    // Until the main menu is shown and its fade is over.
    bool RunToMainMenu()
    {
        if (!RunUntil([this] { return UI() && UI()->CurrentView(); }))
            return false;
        Engine.Advance(0.5);
        return true;
    }

    // Runs script lines; returns what they printed (and the exit code in `code`).
    std::string Script(const std::string& lines, int* code = nullptr)
    {
        std::istringstream script(lines);
        std::ostringstream out;
        ScriptRunner runner(Engine, Screens, out);
        const int result = runner.Run(script);
        if (code)
            *code = result;
        return out.str();
    }

    UIManager* UI() const { return Screens.UI(); }
    template <typename T = Node>
    T& Find(const std::string& path)
    {
        std::ostringstream ignored;
        ScriptRunner runner(Engine, Screens, ignored);
        auto* node = dynamic_cast<T*>(runner.Resolve(path));
        if (!node)
            throw std::runtime_error("nothing at " + path);
        return *node;
    }

    App Engine;
    SettingsStore Settings;
    Random Unseeded { 7 };
    HttpClient Http;
    HouseAdvertising Ads;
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

// A player's folder and the runs of the game on it.
class HomeWorld {
public:
    explicit HomeWorld(std::string server = OnlineSync::NO_SERVER, HouseAdvertising::Options ads = {})
        : _server(std::move(server)), _ads(ads)
    {
        Start();
    }

    // Ends the current run (if any) and starts the next on the same folder.
    HomeRun& Start()
    {
        _run.reset();
        _run.emplace(_folder.Path(), HomePackage(), _server, _ads);
        return *_run;
    }
    HomeRun& Run() { return *_run; }
    const std::filesystem::path& Folder() const { return _folder.Path(); }

private:
    TempFolder _folder;
    std::string _server;
    HouseAdvertising::Options _ads;
    std::optional<HomeRun> _run;
};

// The content server over the basic fixture, for the online runs of a test program.
inline ContentServerProcess& HomeContentServer()
{
    static ContentServerProcess server(
        { "--root", HomePackage().string(), "--day-of-year", "100", "--day-stamp", "7", "--hour", "12" });
    return server;
}

}
