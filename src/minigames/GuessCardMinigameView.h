#pragma once
#include "minigames/GuessTheCardGame.h"
#include "minigames/MinigamePayout.h"
#include "minigames/MinigameQuestion.h"
#include "ui/View.h"

#include <array>
#include <memory>

namespace korvel {

class Advertising;
class Box;
class Button;
class DatabaseManager;
class FrostedCovers;
class MinigameTimerBar;
class PlayerController;
class RichText;
class SettingsStore;
struct PlayerControllerContext;

// The guess the card screen: one card, its hidden parts under frosted glass, the clock, the
// question and three names. Showing it starts a game, hiding it forfeits one.
class GuessCardMinigameView : public View, private GuessTheCardStage {
public:
    static constexpr const char* NAME = "GuessCardMinigameView";
    static constexpr Vec2 CARD_SIZE { 470.0f, 658.0f };
    // Away between rounds: transparent and a little smaller.
    static constexpr float AWAY_SCALE = 0.9f;

    GuessCardMinigameView(std::string name, UIManager& ui, DatabaseManager& database, SettingsStore& settings, Advertising& ads,
                          PlayerControllerContext& cards);
    ~GuessCardMinigameView() override;

    void Initialize() override;
    void Hide() override;
    void Update(double seconds) override;
    void Layout(const Rect& rect) override;

    GuessTheCardGame& Game() { return _game; }
    PlayerController& Card() { return _card; }
    const FrostedCovers& Covers() const { return *_covers; }

protected:
    void WhenShown() override;

private:
    // The game's screen.
    void ShowStreak(int streak, int prize) override;
    void ShowQuestion(const std::string& text) override;
    void ShowOutcome(Outcome outcome) override;
    void SetAnswersTappable(bool tappable) override;
    void ShowTimer(const std::string& label, float fill) override;
    void GameOver(const MinigameEnd& end) override;
    void ShowAnswers(const std::array<std::string, 3>& names) override;
    void ShowCard(Player& card, int streak, double seconds) override;
    void RevealCard() override;
    void MarkAnswers(int tapped, int right) override;
    void PutCardAway(double seconds) override;

    void ResetLooks();

    Advertising& _ads;
    MinigamePayout _payout;
    MinigameTimerBar& _timer;
    // What holds the card at its size, and the frame that lights up around it.
    Node& _stage;
    Box& _glow;
    PlayerController& _card;
    std::unique_ptr<FrostedCovers> _covers;
    MinigameQuestion _question;
    std::array<Button*, GuessTheCardDraw::CARDS> _answers {};
    GuessTheCardGame _game;
};

}
