#pragma once
#include "app/GameWorld.h"
#include "config/BuildConfig.h"
#include "core/Log.h"
#include "data/SettingsKeys.h"
#include "engine/RichText.h"
#include "home/MainScreenSet.h"
#include "home/PreloadController.h"
#include "support/ContentServerProcess.h"
#include "support/TempFolder.h"
#include "ui/UIManager.h"
#include "ui/WarningPanel.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>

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

// One run of the game in this process, built as the game program builds it (GameWorld) on a
// player's persistent folder: loading screen, online stage (against a content server or none),
// database stage, then the main screens. Scripts drive it through the automation runner.
class HomeRun {
public:
    HomeRun(const std::filesystem::path& persistent, const std::filesystem::path& package, const std::string& server,
            HouseAdvertising::Options ads)
        : World(GameWorldOptions { .PersistentFolder = persistent,
                                   .PackageFolder = package,
                                   .ContentServer = server,
                                   .RandomSeed = 7,
                                   .Ads = ads,
                                   .GameServices = GameWorldOptions::GameServicesChoice::None }),
          Engine(World.Engine()),
          Settings(World.Settings()),
          Database(World.Database()),
          Game(World.Game()),
          Preload(*World.Preload())
    {
    }

    // Runs frames until `done` holds; false after `limit` seconds of the game's clock.
    bool RunUntil(const std::function<bool()>& done, double limit = 20.0) { return World.RunUntil(done, limit); }
    // Until the main menu is shown and its fade is over.
    bool RunToMainMenu() { return World.RunToMainMenu(); }
    // Runs script lines; returns what they printed (and the exit code in `code`).
    std::string Script(const std::string& lines, int* code = nullptr) { return World.Script(lines, code); }

    UIManager* UI() const { return World.UI(); }
    template <typename T = Node>
    T& Find(const std::string& path)
    {
        auto* node = dynamic_cast<T*>(World.Resolve(path));
        if (!node)
            throw std::runtime_error("nothing at " + path);
        return *node;
    }

    GameWorld World;
    App& Engine;
    SettingsStore& Settings;
    DatabaseManager& Database;
    GameManager& Game;
    PreloadController& Preload;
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
    // Ends the current run, as closing the game would, leaving its files.
    void End() { _run.reset(); }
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
