#include "app/GameWorld.h"

#include "club/TransferList.h"
#include "core/Log.h"
#include "data/StartupSaveCheck.h"
#include "services/NoRoomsService.h"
#include "services/RoomsClient.h"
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
      // Opened beside the databases' keys once everything is made (TakeSettings).
      _settings(SettingsStore::Unopened()),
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
      _snapshot(SaveSnapshot(_options.PersistentFolder, config::DATABASE_KEY)),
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
        // So does a frame while the start-up's files are opened and read on their threads.
        if (headless) {
            const std::chrono::milliseconds frame(std::lround(seconds * 1000.0));
            _http.WaitForActivity(frame);
            if (_settingsOpening.valid())
                _settingsOpening.wait_for(frame);
            _database.WaitForStage(frame);
            // A game connecting, asking, or waiting for or playing with another phone keeps
            // its pace; connected and idle (the menu), a script runs on the virtual clock.
            if (!_rooms->IsConnected() || _rooms->AwaitingAnswer() || _rooms->InLobby() || _rooms->InRoom())
                KeepRoomsPace(seconds);
            else
                _roomsFrameEnd.reset();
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
    _database.OnEnable(_onlineStageDone, _app.Loop().Tasks());
    _networking.OnEnable(_onlineStageDone);
    // A save the disk refused is told on whatever screen is up; the game goes on as stored.
    _saveFailed = _database.SaveFailed.Subscribe([this](const std::string& message) {
        if (WarningPanel* warning = UI() ? UI()->GetPanel<WarningPanel>() : nullptr)
            UI()->ShowPanel(*warning, message);
    });

    // The four keys are derived side by side from here on, the settings store's on the thread
    // that opens it; the loading screen's frames go on meanwhile.
    _database.PrepareKeys();
    _settingsOpening = std::async(std::launch::async, [folder = _options.PersistentFolder, &keys = _database.Keys()] {
        return OpenSettingsFile(folder, keys);
    });
    if (_preload) {
        _preload->ShowLogo();
        _startUp = _app.Loop().Tasks().Start(StartWhenSettingsOpen());
    } else if (TakeSettings()) {
        // Without the loading screen no frame waits for the store.
        StartStages();
    }
}

// The start's check of the pair comes first: when the save or the store is damaged and a whole
// copy is kept, the copy comes back before either is read.
GameWorld::OpenedSettings GameWorld::OpenSettingsFile(const std::filesystem::path& folder, CipherKeys& keys)
{
    StartupSaveCheck check(folder, config::DATABASE_KEY, keys);
    SqlDatabase file = check.OpenSettingsFile();
    return { std::move(file), check.Restored() };
}

Task GameWorld::StartWhenSettingsOpen()
{
    co_await Until([this] { return _settingsOpening.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
    if (TakeSettings())
        StartStages();
}

bool GameWorld::TakeSettings()
{
    try {
        OpenedSettings opened = _settingsOpening.get();
        _settings.Open(std::move(opened.File));
        _restoredSave = std::move(opened.Restored);
    } catch (const std::exception& failure) {
        // One that cannot be used must not end the process before a screen exists: the loading
        // screen says why instead, over a store in memory that keeps nothing.
        if (!_preload)
            throw;
        _settingsError = failure.what();
        Log::Error("GameWorld: cannot open the settings store: " + _settingsError);
        _settings = SettingsStore::InMemory(config::DATABASE_KEY);
        _preload->ShowStartError(PreloadController::Damaged::ClubData, _settingsError);
        return false;
    }
    _game.ReadBalance();
    if (_preload && !_restoredSave.empty())
        _preload->ShowRestored(_restoredSave);
    return true;
}

void GameWorld::StartStages()
{
    if (_options.Start == GameWorldOptions::StartUp::Hold)
        return;
    _game.Start(_app.Loop().Tasks(), _sync);
    if (_preload) {
        _preload->Start();
        _snapshotCopy = _app.Loop().Tasks().Start(KeepSnapshot());
    }
}

Task GameWorld::KeepSnapshot()
{
    // After the start: the copy's work stays out of the way of the loading and the menu's
    // first frames.
    auto started = Until([this] { return _database.Loaded() && UI() && UI()->CurrentView(); });
    co_await started;
    co_await _snapshot.Take();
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
