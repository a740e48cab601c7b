#pragma once
#include "core/Subscription.h"
#include "core/Task.h"
#include "core/TaskHandle.h"
#include "online/PlayerPickerNetworking.h"
#include "online/PlayerPickerStage.h"

#include <array>
#include <string>
#include <vector>

namespace korvel {

class NetworkingManager;
struct Player;
class Random;
class TaskScheduler;

// The online pick game on one phone: waiting for an opponent in a room, then five rounds
// of five face-down packs, one opened per round within the pick time (a random one when the
// player does not choose), and the comparison of both players' picks round by round. The
// room's creator draws the shared cards, the room's master moves both phones into each
// round's pick and to the end; everything else runs on this phone's own clock, as tasks on
// the frame loop's scheduler.
class PlayerPickerGame : private PlayerPickerNetworking::Receiver {
public:
    static constexpr int ROUNDS = static_cast<int>(PlayerPickerNetworking::ROUNDS);
    static constexpr int PACKS = 5;
    static constexpr double ROUND_INTRO_SECONDS = 2.0;
    static constexpr double PICK_SECONDS = 6.0;
    static constexpr double ROUND_PAUSE_SECONDS = 2.0;
    static constexpr double RESULT_STEP_SECONDS = 0.4;
    static constexpr double RESULT_FADE_SECONDS = 0.2;
    static constexpr double RESULTS_HOLD_SECONDS = 2.0;
    static constexpr const char* VS = "vs";
    static constexpr const char* ROUND_TEXT = "Round: ";
    static constexpr const char* GAME_OVER_TEXT = "Game over";
    static constexpr const char* REWARD_TEXT = "playerPicker:";
    static constexpr const char* DISCONNECT_TEXT = "playerPicker:disconnect";
    static constexpr const char* LOST_TEXT = "You lost with score: ";
    static constexpr const char* TIED_TEXT = "Game tied with score: ";
    static constexpr const char* BETTER_LUCK = "\nBetter luck next time!";

    enum class Phase {
        // Not on screen.
        Idle,
        // Waiting for the lobby, a room and an opponent.
        Connecting,
        // A round's introduction, then waiting for the master to start its pick.
        Intro,
        Picking,
        // The pause after a round's pick time.
        Pause,
        // "Game over" shown, then the results counted up.
        Ending,
        Over,
    };

    PlayerPickerGame(PlayerPickerStage& stage, NetworkingManager& networking, PlayerPickerNetworking& messages,
                     const std::vector<Player>& catalogue, Random& unseeded, TaskScheduler& tasks);
    ~PlayerPickerGame() override;
    PlayerPickerGame(const PlayerPickerGame&) = delete;
    PlayerPickerGame& operator=(const PlayerPickerGame&) = delete;

    // The screen is shown: the set-up, then the wait for an opponent.
    void Start();
    // The screen is hidden: everything stops; a room still held is left.
    void Stop();
    // Pack `pack` (0 to 4) tapped: taken once per round while the pick is open.
    void Pick(int pack);
    // The back button: leaves the room and the lobby while this phone waits in its own room.
    void Back();

    Phase CurrentPhase() const { return _phase; }
    int Round() const { return _round; }
    int PicksMade() const { return _picksMade; }
    const PlayerPickerNetworking::Picks& MyPicks() const { return _myPicks; }
    const std::string& ScoreText() const { return _scoreText; }
    bool BackTappable() const { return _backTappable; }

private:
    void AllPlayersConnected(const std::vector<Player*>& cards) override;
    void NextRoundStarted() override;
    void GameOver() override;
    void MasterChanged() override;
    void ConnectionLost() override;

    void OpponentArrived();
    void SetRound();
    void StartPicks();
    void OpenPack(int pack);
    void PrepareNextRound();
    void LeaveRoomAndLobby();
    PlayerPickerStage::End Ending() const;
    Task SetUp();
    Task RoundIntro();
    Task PickTime();
    Task Results();

    PlayerPickerStage& _stage;
    NetworkingManager& _networking;
    PlayerPickerNetworking& _messages;
    const std::vector<Player>& _catalogue;
    Random& _unseeded;
    TaskScheduler& _tasks;

    Phase _phase = Phase::Idle;
    int _round = 1;
    int _picksMade = 0;
    bool _gameOver = false;
    bool _gameOverReceived = false;
    bool _backTappable = false;
    // This phone's introduction is over and the master's start has not come.
    bool _awaitingRoundStart = false;
    // The master's start came while this phone was still pausing after the last round.
    bool _earlyRoundStart = false;
    // This phone's last round is over and the master's end has not come.
    bool _awaitingGameOver = false;
    float _timerFill = 0.0f;
    std::vector<Player*> _cards;
    PlayerPickerNetworking::Picks _myPicks;
    std::array<Player*, PlayerPickerNetworking::ROUNDS> _myCards {};
    std::array<RoundResult, PlayerPickerNetworking::ROUNDS> _results {};
    int _myTotal = 0;
    int _theirTotal = 0;
    std::string _scoreText;
    Subscription _bothConnected;
    TaskHandle _setUp;
    TaskHandle _sequence;
    TaskHandle _timer;
};

}
