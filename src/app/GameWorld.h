#pragma once
#include "app/GameWorldOptions.h"
#include "core/Event.h"
#include "core/Random.h"
#include "core/Subscription.h"
#include "core/TaskHandle.h"
#include "data/DatabaseManager.h"
#include "data/SaveSnapshotCopy.h"
#include "economy/GameManager.h"
#include "economy/OnlineSync.h"
#include "engine/App.h"
#include "engine/AutomationHost.h"
#include "online/NetworkingManager.h"
#include "progress/AchievementsManager.h"
#include "services/FolderLock.h"
#include "services/HttpClient.h"
#include "services/LocalGameServices.h"
#include "services/LocalShareSheet.h"
#include "services/RoomsService.h"
#include "services/SettingsStore.h"
#include "ui/HouseAdvertising.h"
#include "ui/FaceLibrary.h"
#include "ui/PlayerControllerContext.h"
#include "ui/SoundManager.h"
#include "ui/SystemBrowser.h"

#include <chrono>
#include <functional>
#include <future>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace korvel {

class MainScreenSet;
class Node;
class PreloadController;
class UIManager;

// The game's one composition: the platform, the services and the managers, made in the
// order the start-up needs them and wired here only. The game program, the tests and the
// benchmarks all build one. It owns the frame polling of the services and, headless, the
// wait for the network, so that stepping its app is stepping the whole game.
//
// The managers keep their static events. Each world hands its managers its own view of the
// end of the online stage (OnlineStageDone), which passes the static event on only when this
// world's own stage has ended, and everything it subscribes dies with it: several worlds in
// one process, one after another or side by side, never start each other's stages.
class GameWorld final : public AutomationHost {
public:
    // How long RunUntil runs by default, in the app's seconds.
    static constexpr double RUN_LIMIT_SECONDS = 30.0;
    // The main menu's fade, let run by RunToMainMenu.
    static constexpr double MAIN_MENU_FADE_SECONDS = 0.5;

    explicit GameWorld(GameWorldOptions options);
    ~GameWorld() override;
    GameWorld(const GameWorld&) = delete;
    GameWorld& operator=(const GameWorld&) = delete;

    // One frame of the whole game (headless: on the virtual clock, waiting for the network
    // at most a frame's length while a request is out, and keeping to real time while the
    // rooms service has a connection).
    void StepFrame() { _app.StepFrame(); }
    void Advance(double seconds) { _app.Advance(seconds); }
    // Runs frames until `done` holds; false once `seconds` of the app's clock have passed.
    bool RunUntil(const std::function<bool()>& done, double seconds = RUN_LIMIT_SECONDS);
    // Runs frames until the database stage has ended; whether the databases loaded.
    bool RunUntilLoaded();
    // Runs frames until the interface shows a view, then lets its fade end.
    bool RunToMainMenu();

    // Runs a script against the screens (a window goes on after a whole one); its exit code.
    int RunScript(std::istream& script, std::ostream& out, ScriptReading reading = ScriptReading::Whole);
    // Runs the lines as a whole script; what they printed, and the exit code in `code`.
    std::string Script(const std::string& lines, int* code = nullptr);
    // The desktop window until it is closed.
    int RunWindow() { return _app.RunWindow(); }
    // The node at a script path, as a script's commands find it; empty when not there.
    Node* Resolve(std::string_view path);

    // The screens, for scripts: none before the interface exists.
    std::string CurrentViewName() const override;
    std::vector<std::string> OpenPanelNames() const override;
    Node* ResolveRoot(std::string_view name) const override;

    const GameWorldOptions& Options() const { return _options; }
    App& Engine() { return _app; }
    SettingsStore& Settings() { return _settings; }
    Random& Unseeded() { return _unseeded; }
    IHttpClient& Http() { return _http; }
    // The online rooms service of the options' address; one that never connects for "none".
    RoomsService& Rooms() { return *_rooms; }
    HouseAdvertising& Ads() { return _ads; }
    // Empty when the options chose none.
    GameServices* Services() { return _gameServices ? &*_gameServices : nullptr; }
    SystemBrowser& Links() { return _browser; }
    LocalShareSheet& Shares() { return _shareSheet; }
    DatabaseManager& Database() { return _database; }
    OnlineSync& Sync() { return _sync; }
    GameManager& Game() { return _game; }
    AchievementsManager& Achievements() { return _achievements; }
    NetworkingManager& Networking() { return _networking; }
    SoundManager& Sound() { return _sound; }
    PlayerControllerContext& Cards() { return _cards; }
    FaceLibrary& Faces() { return _faces; }
    // The interface: the main screen set's once it has been built, else the world's own.
    UIManager* UI() const;
    // The main screen set and the loading screen (Screens::Main only).
    MainScreenSet* Screens() const { return _screens.get(); }
    PreloadController* Preload() const { return _preload; }
    // GameManager::OnlineDataDownloadDone, fired only for this world's own online stage.
    GameEvent& OnlineStageDone() { return _onlineStageDone; }
    // The copy of the save and the settings store taken after the start (Screens::Main only).
    const SaveSnapshotCopy& Snapshot() const { return _snapshot; }

private:
    Task KeepSnapshot();
    // Headless, a frame while connecting, asking or in a lobby or a room lasts its real length,
    // so that two games playing each other share one pace however fast each could run alone.
    void KeepRoomsPace(double seconds);
    // The player's settings store's file, opened (or made) with its key from `keys`, and the
    // failed check that made the kept copy come back (empty when it did not).
    struct OpenedSettings {
        SqlDatabase File;
        std::string Restored;
    };
    static OpenedSettings OpenSettingsFile(const std::filesystem::path& folder, CipherKeys& keys);
    // Takes the opened settings store (or its failure); whether the start can go on.
    bool TakeSettings();
    Task StartWhenSettingsOpen();
    void StartStages();

    GameWorldOptions _options;
    // Held before anything in the folder is read, for the life of the world.
    FolderLock _folderLock;
    App _app;
    // Why the player's settings store cannot be used; the world then starts no stage.
    std::string _settingsError;
    // The failed check of the save or the settings store that made the kept copy come back.
    std::string _restoredSave;
    SettingsStore _settings;
    std::optional<Random> _ownUnseeded;
    Random& _unseeded;
    std::unique_ptr<HttpClient> _ownHttp;
    IHttpClient& _http;
    std::unique_ptr<RoomsService> _rooms;
    // Headless, while pacing: the real time the frame should end.
    std::optional<std::chrono::steady_clock::time_point> _roomsFrameEnd;
    HouseAdvertising _ads;
    std::optional<LocalGameServices> _gameServices;
    SystemBrowser _browser;
    LocalShareSheet _shareSheet;
    DatabaseManager _database;
    SaveSnapshotCopy _snapshot;
    OnlineSync _sync;
    GameManager _game;
    AchievementsManager _achievements;
    NetworkingManager _networking;
    SoundManager _sound;
    FaceLibrary _faces;
    PlayerControllerContext _cards;
    std::unique_ptr<MainScreenSet> _screens;
    PreloadController* _preload = nullptr;
    std::unique_ptr<UIManager> _ownUi;
    GameEvent _onlineStageDone;
    Subscription _onlineDataDownloadDone;
    Subscription _saveFailed;
    Subscription _polling;
    TaskHandle _snapshotCopy;
    // The settings store's file, opened off the frame loop; joined before the keys it uses go.
    std::future<OpenedSettings> _settingsOpening;
    TaskHandle _startUp;
};

}
