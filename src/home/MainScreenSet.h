#pragma once
#include "engine/AutomationHost.h"
#include "ui/ScreenSetLoad.h"

#include <memory>

namespace korvel {

class AchievementsManager;
class Advertising;
class App;
class Browser;
class DatabaseManager;
class GameManager;
class NetworkingManager;
struct PlayerControllerContext;
class SettingsStore;
class ShareSheet;
class SoundManager;
class UIManager;

// What the main screens are built with.
struct MainScreenServices {
    App& Platform;
    SettingsStore& Settings;
    GameManager& Game;
    DatabaseManager& Database;
    SoundManager& Sound;
    Advertising& Ads;
    Browser& Links;
    PlayerControllerContext& Cards;
    AchievementsManager& Achievements;
    ShareSheet& Share;
    // The online game's matchmaking; without it the online game has no screen.
    NetworkingManager* Networking = nullptr;
};

// The main screen set: UIManager with every view and panel, built in the background while the
// loading screen shows (Load), started when the loading screen lets it. The automation script
// sees the screens through it, before they exist too.
class MainScreenSet : public AutomationHost {
public:
    explicit MainScreenSet(MainScreenServices services);
    ~MainScreenSet() override;
    MainScreenSet(const MainScreenSet&) = delete;
    MainScreenSet& operator=(const MainScreenSet&) = delete;

    ScreenSetLoad& Load() { return _load; }
    // Empty until the load has built it.
    UIManager* UI() const { return _ui.get(); }

    std::string CurrentViewName() const override;
    std::vector<std::string> OpenPanelNames() const override;
    Node* ResolveRoot(std::string_view name) const override;

private:
    std::vector<ScreenSetLoad::Step> Steps();

    MainScreenServices _services;
    std::unique_ptr<UIManager> _ui;
    ScreenSetLoad _load;
};

}
