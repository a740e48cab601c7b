#pragma once
#include "minigames/HigherOrLowerGame.h"
#include "minigames/MinigamePayout.h"
#include "minigames/MinigameQuestion.h"
#include "ui/View.h"

#include <array>

namespace korvel {

class Advertising;
class Box;
class Button;
class DatabaseManager;
class MinigameTimerBar;
class PlayerController;
class RichText;
class SettingsStore;
struct PlayerControllerContext;

// The higher or lower screen: the current card at the centre, the next one face down beyond
// the right edge until a guess brings it in and uncovers it; the round's attribute large
// under each card, the clock, the question and the two answers. Showing it starts a game,
// hiding it forfeits one.
class HigherOrLowerMinigameView : public View, private HigherOrLowerStage {
public:
    static constexpr const char* NAME = "HigherOrLowerMinigameView";
    static constexpr Vec2 CARD_SIZE { 400.0f, 560.0f };
    // The play area, across the screen: the next card waits beyond its right edge.
    static constexpr float AREA_WIDTH = 1080.0f;

    HigherOrLowerMinigameView(std::string name, UIManager& ui, DatabaseManager& database, SettingsStore& settings,
                              Advertising& ads, PlayerControllerContext& cards);
    ~HigherOrLowerMinigameView() override;

    void Initialize() override;
    void Hide() override;
    void Layout(const Rect& rect) override;

    HigherOrLowerGame& Game() { return _game; }
    // The card widget of slot 0 (the current card) and slot 1 (the next one).
    PlayerController& Slot(int slot) const;

protected:
    void WhenShown() override;

private:
    // One card of the pair: it slides (its node) and shows its widget, its back while face
    // down, and the round's attribute.
    struct CardSlot {
        Node* Place;
        PlayerController* Card;
        Box* Back;
        Box* Stat;
        RichText* StatLabel;
        RichText* StatValue;
    };

    // The game's screen.
    void ShowStreak(int streak, int prize) override;
    void ShowQuestion(const std::string& text) override;
    void ShowOutcome(Outcome outcome) override;
    void SetAnswersTappable(bool tappable) override;
    void ShowTimer(const std::string& label, float fill) override;
    void GameOver(const MinigameEnd& end) override;
    void Deal(Player& current, Player& next, double seconds) override;
    void HighlightAttribute(int attribute) override;
    void RevealNext(double seconds) override;
    void MoveOn(double seconds) override;
    void PlaceNext(Player& next) override;

    CardSlot MakeSlot(const char* name, PlayerControllerContext& cards);
    void WaitOutside(CardSlot& slot);
    void ShowStat(CardSlot& slot, bool faceUp);
    void ResetLooks();

    Advertising& _ads;
    MinigamePayout _payout;
    // The play area, and the table in it that holds the cards at their size.
    Node& _area;
    Node& _table;
    std::array<CardSlot, 2> _slots;
    MinigameTimerBar& _timer;
    MinigameQuestion _question;
    Button& _higherButton;
    Button& _lowerButton;
    HigherOrLowerGame _game;
    int _prizeShown = 0;
};

}
