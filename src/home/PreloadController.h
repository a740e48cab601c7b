#pragma once
#include "engine/Node.h"
#include "core/Subscription.h"
#include "core/Task.h"
#include "core/TaskHandle.h"

#include <string>

namespace korvel {

class App;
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

    PreloadController(std::string name, App& app, DatabaseManager& database, ScreenSetLoad& mainScreens);

    // Logs "Game started...", starts the logo's tween and the main screens' load.
    void Start();
    // The databases are loaded: once the main screens have loaded as far as they go while
    // held back (and the logo has grown), lets them start and hides the loading screen.
    void CheckSceneSwich();

    void OnEnabled() override;
    void OnDisabled() override;
    void Update(double seconds) override;

private:
    Task SwitchWhenLoaded();
    Task WatchDatabaseStage();
    void ShowLoadError();

    App& _app;
    DatabaseManager& _database;
    ScreenSetLoad& _asyncOperation;
    Image& _logo;
    FillBar& _progressBar;
    RichText& _statusText;
    Node& _errorScreen;
    RichText& _errorDetail;
    Subscription _databaseLoadingDone;
    TaskHandle _databaseStage;
    TaskHandle _sceneSwitch;
};

}
