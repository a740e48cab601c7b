/*
 * Declares the pick game's screen as the stage that its own game object plays on. The view holds
 * the message link, the nodes it draws with and the game itself, and the game works the screen
 * through the PlayerPickerStage functions. Other code gets at the game through Game() and cannot
 * use the view as a stage, since that base is private.
 */
#pragma once
#include "online/PlayerPickerGame.h"
#include "online/PlayerPickerNetworking.h"
#include "online/PlayerPickerStage.h"
#include "ui/View.h"

#include <array>

namespace korvel {

class Box;
class Button;
class DatabaseManager;
class Image;
class NetworkingManager;
class PickTimerBar;
class PlayerController;
struct PlayerControllerContext;
class RichText;
class RoundOverController;

// The online pick game's screen: both names and the score across the top, the pick timer,
// five face-down packs with the round's cards under them, and the overlays of the wait for
// an opponent, of each round's introduction and of the results. Showing it starts the game.
class PlayerPickerOnlineView : public View, private PlayerPickerStage {
public:
    static constexpr const char* NAME = "PlayerPickerOnlineView";
    static constexpr const char* TITLE = "PLAYER PICKER";

    PlayerPickerOnlineView(std::string name, UIManager& ui, NetworkingManager& networking, DatabaseManager& database,
                           PlayerControllerContext& cards);
    ~PlayerPickerOnlineView() override;

    void Layout(const Rect& rect) override;

    PlayerPickerGame& Game() { return _game; }

protected:
    void WhenShown() override;
    void WhenHidden() override;

private:
    struct PackSlot {
        Button* Tile;
        Image* Pack;
        PlayerController* Card;
    };

    // Private here but public in PlayerPickerStage, so these overrides are called through a stage
    // reference, which only the view itself can hand out.
    void ShowConnecting() override;
    void SetBackTappable(bool tappable) override;
    void HideBack() override;
    void ShowPlayers(const std::string& mine, const std::string& theirs) override;
    void ShowScore(const std::string& text) override;
    void ShowRound(const std::string& text, const RoundCards* cards, double seconds) override;
    void OpenPicks() override;
    void ShowTimer(float fill) override;
    void ShowPick(int pack) override;
    void TurnTimerIcon(double seconds) override;
    void PrepareRound() override;
    void ShowGameOver() override;
    void SetResult(int round, Player* mine, Player* theirs) override;
    void RevealResult(int round, double delay, double seconds) override;
    void Finish(const End& end) override;
    void GoBack() override;

    PackSlot MakePack(int index, PlayerControllerContext& cards);
    void ClosePacks();
    void SetOverlay(Node& overlay, bool opaque, bool tappable = false);
    void RestoreBack();

    PlayerPickerNetworking _messages;
    Box& _scoreBar;
    RichText& _myNameText;
    RichText& _opponentNameText;
    RichText& _scoreText;
    PickTimerBar& _timer;
    Node& _gameplayOverlay;
    // Has no default, unlike _results, so the constructor must fill each slot before it is read.
    std::array<PackSlot, PlayerPickerGame::PACKS> _packs;
    Node& _gameOverOverlay;
    // The braces start the entries as null pointers, until a result node is stored in each.
    std::array<RoundOverController*, PlayerPickerGame::ROUNDS> _results {};
    Box& _roundOverlay;
    RichText& _roundText;
    Box& _connectingOverlay;
    Image& _connectingImage;
    RichText& _roomText;
    // Declared last, so it is built after the messages and the node references and destroyed
    // before them. Moved up, it could outlive members that it still reaches through the stage
    // functions.
    PlayerPickerGame _game;
};

}
