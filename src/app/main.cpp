// The composition root: builds the platform, the services and the managers in the order the
// start-up needs them, then runs the window or a script.
#include "app/CommandLine.h"
#include "club/TransferList.h"
#include "config/BuildConfig.h"
#include "data/DatabaseManager.h"
#include "economy/GameManager.h"
#include "economy/OnlineSync.h"
#include "engine/App.h"
#include "core/Log.h"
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
#include "ui/SoundManager.h"
#include "ui/UIManager.h"
#include "ui/UiLook.h"

#include <SDL.h>

#include <chrono>
#include <cmath>
#include <fstream>
#include <iostream>
#include <random>

namespace korvel {

namespace {
std::filesystem::path PackageBesideProgram()
{
    // The programs sit in bin/, the package folder beside it.
    char* base = SDL_GetBasePath();
    std::filesystem::path folder = base ? std::filesystem::path(base) : std::filesystem::current_path();
    SDL_free(base);
    return folder.parent_path().parent_path() / "package";
}

int Run(const CommandLine& options)
{
    std::filesystem::create_directories(options.DataDir);
    Log::Line("Persistent folder: " + options.DataDir.string() + ", package folder: " + options.PackageDir.string());

    AppOptions appOptions;
    appOptions.RunMode = options.Headless ? AppOptions::Mode::Headless : AppOptions::Mode::Window;
    appOptions.Width = options.Width;
    appOptions.Height = options.Height;
    appOptions.PackageFolder = options.PackageDir;
    appOptions.Background = UiLook::BACKGROUND;
    App app(appOptions);

    // The settings store first: the coin balance is read when GameManager is made.
    SettingsStore settings(options.DataDir, config::DATABASE_KEY);
    Random unseeded(options.RandomSeed ? *options.RandomSeed : std::random_device {}());

    HttpClient http;
    HouseAdvertising ads(app.Root(), app.Loop(), {});
    LocalGameServices gameServices(settings, options.DataDir);
    SystemBrowser browser(options.Headless ? SystemBrowser::Mode::LogOnly : SystemBrowser::Mode::Open);

    DatabaseManager database(settings, { FileStorage(options.PackageDir), FileStorage(options.DataDir) }, unseeded,
                             config::APP_VERSION, config::DATABASE_KEY,
                             { .TransferList = TransferList::Select,
                               .PromoPacks = PromoPacks::Select,
                               .DailyOpponents = DailyOpponents::Select,
                               .DailyRewards = DailyOpponents::SetChallengeSquadRewards,
                               .PackDraw = PackDraw::Create });
    OnlineSync sync(
        http, settings, options.ContentServer, config::APP_VERSION,
        [&database](const std::string& name, const std::vector<std::uint8_t>& bytes) { database.CopyDatabase(name, bytes); },
        [&database](const std::string& name, const std::vector<std::uint8_t>& bytes) { database.CopyCard(name, bytes); },
        [&database](const std::string& name) { return database.IsCardDownloaded(name); });
    GameManager game(settings, database);
    database.OnEnable(GameManager::OnlineDataDownloadDone);
    AchievementsManager achievements(settings, database, &gameServices);
    SoundManager sound(settings, app.Sound(), app.Root());
    PlayerControllerContext cards { database,
                                    settings,
                                    game,
                                    app.Images(),
                                    app.Loop().Tasks(),
                                    app.Tweens(),
                                    http,
                                    options.FaceServer,
                                    unseeded,
                                    [&sound] { sound.PlayCheerSound(); } };
    MainScreenSet screens({ app, settings, game, database, sound, ads, browser, cards, achievements });
    auto& preload = app.Root().Add<PreloadController>(PreloadController::NAME, app, database, screens.Load());

    const bool headless = options.Headless;
    Subscription polling = app.Loop().On(FramePhase::Services, [&http, headless](double seconds) {
        http.Poll();
        // Headless, the virtual clock would race through a network wait in a blink: while a
        // request is on its way, a frame lasts until the network stirs, at most its own length,
        // so a script's "30 seconds" is that long for a silent server too, and a loopback
        // server's reply is taken as soon as it comes.
        if (headless && http.InFlight() > 0)
            http.WaitForActivity(std::chrono::milliseconds(std::lround(seconds * 1000.0)));
    });

    game.Start(app.Loop().Tasks(), sync);
    preload.Start();

    int code = 0;
    if (options.Script) {
        if (*options.Script == "-") {
            code = app.RunScript(std::cin, screens, std::cout);
        } else {
            std::ifstream script(*options.Script);
            if (!script) {
                Log::Error("Cannot read the script " + *options.Script);
                return 2;
            }
            code = app.RunScript(script, screens, std::cout);
        }
    } else {
        code = app.RunWindow();
    }
    preload.Destroy();
    database.OnDisable();
    return code;
}
}

}

int main(int argc, char** argv)
{
    using namespace korvel;
    const CommandLine::Defaults defaults { CommandLine::DefaultDataDir(), PackageBesideProgram(), config::CONTENT_SERVER,
                                           config::FACE_SERVER, config::ROOMS_SERVER };
    std::string error;
    const auto options = CommandLine::Parse(std::vector<std::string>(argv + 1, argv + argc), defaults, error);
    if (!options) {
        std::cerr << "korvel23: " << error << "\n" << CommandLine::USAGE;
        return 2;
    }
    if (options->LogFile)
        Log::SetFile(*options->LogFile);
    try {
        return Run(*options);
    } catch (const std::exception& error) {
        Log::Error(std::string("korvel23 cannot run: ") + error.what());
        return 1;
    }
}
