#pragma once
#include "ui/View.h"

#include <functional>

namespace korvel {

class Box;
class Button;
class DatabaseManager;
class FillBar;
class GameManager;
class PlayerController;
struct PlayerControllerContext;
class RichText;

// The hub of the game: the club's collection progress, two showcase cards (the best new
// cards) and one button per mode.
class MainMenuView : public View {
public:
    static constexpr const char* NAME = "MainMenuView";
    static constexpr const char* NO_INTERNET = "No internet connection!";
    static constexpr const char* NO_DUPLICATES = "No duplicate players!";

    MainMenuView(std::string name, UIManager& ui, GameManager& game, DatabaseManager& database, PlayerControllerContext& cards);

    void Layout(const Rect& rect) override;

protected:
    void WhenShown() override;
    void WhenHidden() override;

private:
    void BindModeButtons();
    // Runs `open` when the day's online values arrived, else warns.
    void BindOnlineMode(Button& button, std::function<void()> open);
    void Warn(const char* message);
    void UpdateCollectionProgress();
    void FillShowcase();

    GameManager& _game;
    DatabaseManager& _database;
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
};

}
