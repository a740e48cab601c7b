#pragma once
#include "engine/Node.h"
#include "core/Subscription.h"
#include "core/Task.h"
#include "core/TaskHandle.h"

#include <string>

namespace korvel {

class App;
class Button;
class DatabaseManager;
class FillBar;
class Image;
class RichText;
class ScreenSetLoad;

// The loading screen: the logo grows while the main screens load in the background and the
// online and database stages run; when the databases are loaded it lets the main screens
// start and goes away. If the databases cannot be read it says so instead of waiting for ever.
class PreloadController : public Node {
public:
    static constexpr const char* NAME = "PreloadController";
    static constexpr float LOGO_SCALE = 2.5f;
    static constexpr double LOGO_SECONDS = 1.5;
    // What the error screen tells the player to do, by what cannot be read.
    enum class Damaged {
        // The save or the settings store: the player's own files, which nothing else restores.
        ClubData,
        // The packaged content, which reinstalling the game restores.
        GameData,
    };
    static constexpr const char* CLUB_DATA_ADVICE = "A file of your club could not be read, so the game cannot go on. It "
                                                    "has been left as it was, with nothing deleted; the line below names it.";
    static constexpr const char* RESTORED_TITLE = "YOUR CLUB WAS RESTORED";
    static constexpr const char* RESTORED_ADVICE = "A file of your club was damaged, so the game has put back the copy it "
                                                   "kept after its last start. Anything won since then is lost; the "
                                                   "damaged files are kept beside the save.";
    static constexpr const char* GAME_DATA_ADVICE = "The game's own data could not be read, so the game cannot go on. "
                                                    "Reinstalling the game restores it; your club is kept.";

    PreloadController(std::string name, App& app, DatabaseManager& database, ScreenSetLoad& mainScreens);

    // Logs "Game started..." and starts the logo's tween: on the first frame, before any file
    // is read.
    void ShowLogo();
    // Starts the main screens' load, once the settings store they read is open.
    void Start();
    // The databases are loaded: once the main screens have loaded as far as they go while
    // held back (and the logo has grown), lets them start and hides the loading screen.
    void CheckSceneSwich();
    // Shows the error screen in place of the progress: the advice for `damaged`, and `detail`
    // (the failure, naming the file) below it.
    void ShowStartError(Damaged damaged, const std::string& detail);
    // Says that the kept copy of the club took the place of a damaged file (`detail`, the failed
    // check, below the advice); the main screens wait until the player has read it and tapped on.
    void ShowRestored(const std::string& detail);

    void OnEnabled() override;
    void OnDisabled() override;
    void Update(double seconds) override;

private:
    Task SwitchWhenLoaded();
    Task WatchDatabaseStage();

    App& _app;
    DatabaseManager& _database;
    ScreenSetLoad& _asyncOperation;
    Image& _logo;
    FillBar& _progressBar;
    RichText& _statusText;
    Node& _errorScreen;
    RichText& _errorAdvice;
    RichText& _errorDetail;
    Node& _restoredScreen;
    Button& _restoredConfirm;
    Subscription _databaseLoadingDone;
    Subscription _restoredRead;
    TaskHandle _databaseStage;
    TaskHandle _sceneSwitch;
};

}
