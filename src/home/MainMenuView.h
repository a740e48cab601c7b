#pragma once
#include "ui/View.h"

#include <functional>
#include <vector>

namespace korvel {

class AchievementsManager;
class Box;
class Button;
class DatabaseManager;
class FillBar;
class GameManager;
class PlayerController;
struct PlayerControllerContext;
class RichText;

// The hub of the game: the club's collection progress, two showcase cards (the best new
// cards) and one button per mode. The daily gift's and the achievements' buttons carry a dot
// ("dot") while something waits there to be collected.
class MainMenuView : public View {
public:
    static constexpr const char* NAME = "MainMenuView";
    static constexpr const char* NO_INTERNET = "No internet connection!";
    static constexpr const char* NO_DUPLICATES = "No duplicate players!";
    // A mode whose first screen is not registered yet is dimmed, tagged and says so on tap.
    static constexpr const char* COMING_SOON = "Coming soon!";
    static constexpr float COMING_SOON_OPACITY = 0.5f;

    // Without `achievements` the achievements button carries no dot.
    MainMenuView(std::string name, UIManager& ui, GameManager& game, DatabaseManager& database, PlayerControllerContext& cards,
                 AchievementsManager* achievements = nullptr);

    void Layout(const Rect& rect) override;

protected:
    void WhenShown() override;
    void WhenHidden() override;

private:
    void BindModeButtons();
    // Marks the modes whose first screen is not registered (the state goes when it is).
    void ShowComingSoonModes();
    // Runs `open` when the day's online values arrived, else warns.
    void BindOnlineMode(Button& button, std::function<void()> open);
    void Warn(const char* message);
    void UpdateCollectionProgress();
    // A dot on the daily gift while today's gift waits (and can be reached: online), and on the
    // achievements while one is reached and not collected.
    void ShowReadyDots();
    void FillShowcase();

    GameManager& _game;
    DatabaseManager& _database;
    PlayerControllerContext& _cards;
    AchievementsManager* _achievements;
    Button& _packStoreButton;
    Button& _collectionsCategoryButton;
    Button& _squadsButton;
    Button& _achievementsButton;
    Button& _newPlayersButton;
    Button& _dailyRewardsButton;
    Button& _draftOfflineButton;
    Button& _sbcButton;
    Button& _buyPlayersButton;
    Button& _sellPlayersButton;
    Button& _matchSelectionButton;
    Button& _minigamesButton;
    Button& _playerPickerButton;
    FillBar& _collectionsImage;
    RichText& _collectionsText;
    PlayerController& _bestPlayer;
    PlayerController& _bestPlayer2;
    Box& _showcase;
    // Each mode button and the name of the first screen it opens.
    struct Mode {
        Button* Tile;
        const char* FirstScreen;
    };
    std::vector<Mode> _modes;
};

}
