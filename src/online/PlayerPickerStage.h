#pragma once
#include "online/PlayerPickerNetworking.h"
#include "online/RoundResult.h"

#include <array>
#include <string>

namespace korvel {

struct Player;

// What the online pick game asks of its screen.
class PlayerPickerStage {
public:
    // How a game ends for this phone: a reward panel text, or a warning.
    struct End {
        enum class Kind { Reward, Warning };
        Kind What = Kind::Warning;
        std::string Text;
    };
    using RoundCards = std::array<Player*, PlayerPickerNetworking::ROUNDS>;

    virtual ~PlayerPickerStage() = default;

    // Waiting for an opponent: the connecting overlay over everything, the turning image,
    // names and score empty, the timer empty, packs closed and cards hidden, no results.
    virtual void ShowConnecting() = 0;
    // The back button: tappable or not; hidden once the game has started.
    virtual void SetBackTappable(bool tappable) = 0;
    virtual void HideBack() = 0;
    // The game has started: both names, the connecting overlay gone.
    virtual void ShowPlayers(const std::string& mine, const std::string& theirs) = 0;
    virtual void ShowScore(const std::string& text) = 0;
    // The round overlay with its text ("Round: 2", "Game over"), over `seconds`; the round's
    // cards under the packs (none for the end).
    virtual void ShowRound(const std::string& text, const RoundCards* cards, double seconds) = 0;
    // The packs can be tapped while the timer runs.
    virtual void OpenPicks() = 0;
    // The timer, 0 (empty) to 1 (full: time over).
    virtual void ShowTimer(float fill) = 0;
    // Pack `pack` opens on its card, the other packs open on theirs dimmed; no more taps.
    virtual void ShowPick(int pack) = 0;
    virtual void TurnTimerIcon(double seconds) = 0;
    // The next round: timer empty, packs closed, cards hidden, the gameplay overlay gone.
    virtual void PrepareRound() = 0;
    // After the last round: the game-over overlay with the five results, still hidden.
    virtual void ShowGameOver() = 0;
    virtual void SetResult(int round, Player* mine, Player* theirs) = 0;
    // Result `round` fades in over `seconds` after `delay`.
    virtual void RevealResult(int round, double delay, double seconds) = 0;
    // The game is over: the reward panel or the warning, and back to the previous screen.
    virtual void Finish(const End& end) = 0;
    // Back to the previous screen while waiting.
    virtual void GoBack() = 0;
};

}
