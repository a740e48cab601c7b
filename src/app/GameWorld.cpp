#include "app/GameWorld.h"

#include "club/TransferList.h"
#include "core/Log.h"
#include "services/NoRoomsService.h"
#include "services/RoomsClient.h"
#include "services/SqlError.h"
#include "engine/ScriptRunner.h"
#include "home/MainScreenSet.h"
#include "home/PreloadController.h"
#include "matches/DailyOpponents.h"
#include "packs/PackDraw.h"
#include "packs/PromoPacks.h"
#include "ui/TopMenuController.h"
#include "ui/UIManager.h"
#include "ui/UiLook.h"
#include "ui/WarningPanel.h"

#include <chrono>
#include <cmath>
#include <filesystem>
#include <random>
#include <sstream>

namespace korvel {

namespace {
// The options with the player's folder made, as the settings store needs it first of all.
GameWorldOptions WithFolders(GameWorldOptions options)
{
    std::filesystem::create_directories(options.PersistentFolder);
    return options;
}

// The player's settings store. One that cannot be used must not end the process before a
// screen exists: the loading screen says why instead, over a store in memory that keeps
// nothing (only the loading screen can show it). An empty file beside a saved club is a
// damaged store, not a new player: read as one, it would start a new club over the save.
SettingsStore OpenSettings(const GameWorldOptions& options, std::string& error)
{
    try {
        std::error_code unknown;
        if (std::filesystem::file_size(options.PersistentFolder / SettingsStore::FILE_NAME, unknown) == 0 && !unknown
            && std::filesystem::exists(options.PersistentFolder / DatabaseManager::SAVED_DB))
            throw SqlError(std::string(SettingsStore::FILE_NAME) + ": the file is empty while a club is saved beside it");
        return SettingsStore(options.PersistentFolder, config::DATABASE_KEY);
    } catch (const std::exception& failure) {
        if (options.ScreenSet != GameWorldOptions::Screens::Main)
            throw;
        error = failure.what();
        Log::Error("GameWorld: cannot open the settings store: " + error);
        return SettingsStore::InMemory(config::DATABASE_KEY);
    }
}

// The app's options, taken once the folder is this process's: a temporary file left in it
// was cut short by a crash, not written by another game.
AppOptions AppFor(const GameWorldOptions& options)
{
    FileStorage(options.PersistentFolder).PrepareOwnFolder();
    Log::Line("Persistent folder: " + options.PersistentFolder.string() + ", package folder: " + options.PackageFolder.string());
    return AppOptions { .RunMode = options.RunMode,
                        .Width = options.Width,
                        .Height = options.Height,
                        .PackageFolder = options.PackageFolder,
                        .Background = UiLook::BACKGROUND };
}

std::unique_ptr<RoomsService> RoomsFor(const GameWorldOptions& options)
{
    if (options.RoomsServer == "none")
        return std::make_unique<NoRoomsService>();
    return std::make_unique<RoomsClient>(RoomsClient::Options { .Address = options.RoomsServer });
}

std::optional<Random> OwnUnseeded(const GameWorldOptions& options)
{
    if (options.Unseeded)
        return std::nullopt;
    return Random(options.RandomSeed ? *options.RandomSeed : std::random_device {}());
}
}

GameWorld::GameWorld(GameWorldOptions options)
    : _options(WithFolders(std::move(options))),
      _folderLock(_options.PersistentFolder),
      _app(AppFor(_options)),
      // The settings store first: the coin balance is read when GameManager is made.
      _settings(OpenSettings(_options, _settingsError)),
      _ownUnseeded(OwnUnseeded(_options)),
      _unseeded(_options.Unseeded ? *_options.Unseeded : *_ownUnseeded),
      _ownHttp(_options.Http ? nullptr : std::make_unique<HttpClient>()),
      _http(_options.Http ? *_options.Http : *_ownHttp),
      _rooms(RoomsFor(_options)),
      _ads(_app.Root(), _app.Loop(), _options.Ads),
      _gameServices(_options.GameServices == GameWorldOptions::GameServicesChoice::Local
                        ? std::optional<LocalGameServices>(std::in_place, _settings, _options.PersistentFolder)
                        : std::nullopt),
      _browser(_app.Headless() ? SystemBrowser::Mode::LogOnly : SystemBrowser::Mode::Open),
      _shareSheet(_options.PersistentFolder),
      _database(_settings, { FileStorage(_options.PackageFolder), FileStorage(_options.PersistentFolder) }, _unseeded,
                _options.AppVersion, config::DATABASE_KEY,
                CatalogueRules { .TransferList = TransferList::Select,
                                 .PromoPacks = PromoPacks::Select,
                                 .DailyOpponents = DailyOpponents::Select,
                                 .DailyRewards = DailyOpponents::SetChallengeSquadRewards,
                                 .PackDraw = PackDraw::Create }),
      _sync(
          _http, _settings, _options.ContentServer, _options.AppVersion,
          [this](const OnlineSync::Bytes& players, const OnlineSync::Bytes& info) {
              return _database.InstallContentPair(players, info);
          },
          [this](const std::string& name, const OnlineSync::Bytes& bytes) { _database.CopyCard(name, bytes); },
          [this](const std::string& name) { return _database.HasCardImage(name); }),
      _game(_settings, _database),
      _achievements(_settings, _database, Services()),
      _networking({ .Rooms = *_rooms,
                    .Settings = _settings,
                    .Services = Services(),
                    .AppVersion = _options.AppVersion,
                    .InternetUpdateDone = [this] { return _game.InternetUpdateDone(); },
                    .Warn =
                        [this](const std::string& message) {
                            if (WarningPanel* warning = UI() ? UI()->GetPanel<WarningPanel>() : nullptr)
                                UI()->ShowPanel(*warning, message);
                        } }),
      _sound(_settings, _app.Sound(), _app.Root()),
      _faces(_app.Images(), _database, _http, _options.FaceServer),
      _cards { .Database = _database,
               .Settings = _settings,
               .Game = _game,
               .Images = _app.Images(),
               .Tasks = _app.Loop().Tasks(),
               .Tweens = _app.Tweens(),
               .Faces = _faces,
               .Unseeded = _unseeded,
               .PlayCheerSound = [this] { _sound.PlayCheerSound(); } }
{
    switch (_options.ScreenSet) {
    case GameWorldOptions::Screens::Main:
        _screens = std::make_unique<MainScreenSet>(MainScreenServices { _app, _settings, _game, _database, _sound, _ads, _browser,
                                                                        _cards, _achievements, _shareSheet, &_networking });
        _preload = &_app.Root().Add<PreloadController>(PreloadController::NAME, _app, _database, _screens->Load());
        break;
    case GameWorldOptions::Screens::Own:
        _ownUi = std::make_unique<UIManager>(_app, _settings, _sound, _ads);
        _game.SetTopMenu(&_ownUi->TopMenu());
        break;
    case GameWorldOptions::Screens::None:
        break;
    }

    const bool headless = _app.Headless();
    _polling = _app.Loop().On(FramePhase::Services, [this, headless](double seconds) {
        _http.Poll();
        // Headless, the virtual clock would race through a network wait in a blink: while a
        // request is on its way, a frame lasts until the network stirs, at most its own length,
        // so a script's "30 seconds" is that long for a silent server too, and a loopback
        // server's reply is taken as soon as it comes.
        if (headless) {
            _http.WaitForActivity(std::chrono::milliseconds(std::lround(seconds * 1000.0)));
            KeepRoomsPace(seconds);
        }
        _rooms->Poll();
    });
    // The static event is every world's; this world's managers hear only the end of its own
    // stage, which comes once a run.
    _onlineDataDownloadDone = GameManager::OnlineDataDownloadDone.Subscribe([this] {
        if (!_sync.Ended())
            return;
        _onlineDataDownloadDone.Reset();
        _onlineStageDone.Fire();
    });
    _database.OnEnable(_onlineStageDone);
    _networking.OnEnable(_onlineStageDone);
    // A save the disk refused is told on whatever screen is up; the game goes on as stored.
    _saveFailed = _database.SaveFailed.Subscribe([this](const std::string& message) {
        if (WarningPanel* warning = UI() ? UI()->GetPanel<WarningPanel>() : nullptr)
            UI()->ShowPanel(*warning, message);
    });

    if (!_settingsError.empty()) {
        _preload->ShowStartError(PreloadController::Damaged::ClubData, _settingsError);
        return;
    }
    if (_options.Start == GameWorldOptions::StartUp::Hold)
        return;
    _game.Start(_app.Loop().Tasks(), _sync);
    if (_preload)
        _preload->Start();
}

GameWorld::~GameWorld()
{
    _networking.OnDisable();
    _database.OnDisable();
    if (_ownUi)
        _game.SetTopMenu(nullptr);
    if (_preload)
        _preload->Destroy();
}

void GameWorld::KeepRoomsPace(double seconds)
{
    using std::chrono::steady_clock;
    const auto frame = std::chrono::duration_cast<steady_clock::duration>(std::chrono::duration<double>(seconds));
    auto now = steady_clock::now();
    // A frame that ran long (a load, a slow save) is not made up for by a burst of short ones.
    if (!_roomsFrameEnd || *_roomsFrameEnd < now - frame)
        _roomsFrameEnd = now;
    *_roomsFrameEnd += frame;
    while (now < *_roomsFrameEnd) {
        if (!_rooms->WaitForActivity(std::chrono::ceil<std::chrono::milliseconds>(*_roomsFrameEnd - now))) {
            _roomsFrameEnd.reset();
            return;
        }
        now = steady_clock::now();
    }
}

bool GameWorld::RunUntil(const std::function<bool()>& done, double seconds)
{
    const double until = _app.GetClock().Now() + seconds;
    while (!done()) {
        if (_app.GetClock().Now() >= until)
            return false;
        _app.StepFrame();
    }
    return true;
}

bool GameWorld::RunUntilLoaded()
{
    RunUntil([this] { return _database.Loaded() || !_database.LoadError().empty(); });
    return _database.Loaded();
}

bool GameWorld::RunToMainMenu()
{
    if (!RunUntil([this] { return UI() && UI()->CurrentView(); }))
        return false;
    _app.Advance(MAIN_MENU_FADE_SECONDS);
    return true;
}

int GameWorld::RunScript(std::istream& script, std::ostream& out, ScriptReading reading)
{
    return _app.RunScript(script, *this, out, reading);
}

std::string GameWorld::Script(const std::string& lines, int* code)
{
    std::istringstream script(lines);
    std::ostringstream out;
    const int result = ScriptRunner(_app, *this, out).Run(script);
    if (code)
        *code = result;
    return out.str();
}

Node* GameWorld::Resolve(std::string_view path)
{
    std::ostringstream ignored;
    return ScriptRunner(_app, *this, ignored).Resolve(path);
}

UIManager* GameWorld::UI() const
{
    return _screens ? _screens->UI() : _ownUi.get();
}

std::string GameWorld::CurrentViewName() const
{
    return UI() ? UI()->CurrentViewName() : "none";
}

std::vector<std::string> GameWorld::OpenPanelNames() const
{
    return UI() ? UI()->OpenPanelNames() : std::vector<std::string> {};
}

Node* GameWorld::ResolveRoot(std::string_view name) const
{
    return UI() ? UI()->ResolveRoot(name) : nullptr;
}

}
