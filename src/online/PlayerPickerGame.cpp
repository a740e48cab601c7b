/*
 * Runs the pick game as a state machine: calls from the room and this phone's own timed tasks move
 * _phase on, and the stage is told what to draw. SetUp gets a room, the shared cards start round
 * one, and a round then goes through RoundIntro, StartPicks and PickTime to PrepareNextRound.
 * After the last round the game over call leads through SetRound and RoundIntro once more, this
 * time into Results. Calls may come early or late by this phone's clock, so their handlers look at
 * the phase before acting.
 */
#include "online/PlayerPickerGame.h"

#include "core/Log.h"
#include "core/Random.h"
#include "core/TaskScheduler.h"
#include "data/Player.h"
#include "online/NetworkingManager.h"
#include "online/PlayerChooserPlayers.h"

#include <algorithm>

namespace korvel {

PlayerPickerGame::PlayerPickerGame(PlayerPickerStage& stage, NetworkingManager& networking, PlayerPickerNetworking& messages,
                                   const std::vector<Player>& catalogue, Random& unseeded, TaskScheduler& tasks)
    : _stage(stage), _networking(networking), _messages(messages), _catalogue(catalogue), _unseeded(unseeded), _tasks(tasks)
{
    _myPicks.fill(PlayerPickerNetworking::NOT_PICKED);
}

PlayerPickerGame::~PlayerPickerGame()
{
    _messages.Unbind();
}

void PlayerPickerGame::Start()
{
    Stop();
    _phase = Phase::Connecting;
    _round = 1;
    _picksMade = 0;
    _gameOver = false;
    _gameOverReceived = false;
    _awaitingRoundStart = false;
    _earlyRoundStart = false;
    _awaitingGameOver = false;
    _timerFill = 0.0f;
    _cards.clear();
    _myPicks.fill(PlayerPickerNetworking::NOT_PICKED);
    _myCards.fill(nullptr);
    _myTotal = 0;
    _theirTotal = 0;
    _scoreText.clear();
    _backTappable = false;
    _stage.ShowConnecting();
    _stage.SetBackTappable(false);
    _messages.Bind(*this);
    _bothConnected = _networking.BothPlayersConnected.Subscribe([this] { OpponentArrived(); });
    _setUp = _tasks.Start(SetUp());
}

void PlayerPickerGame::Stop()
{
    // Tasks and subscriptions go before the room is left, so that leaving it cannot call back into
    // this game.
    _setUp.Cancel();
    _sequence.Cancel();
    _timer.Cancel();
    _bothConnected.Reset();
    _messages.Unbind();
    // Hidden another way than by the game's own end or the back button: the opponent must not
    // wait for a player who has gone.
    if (_phase != Phase::Idle && _phase != Phase::Over)
        LeaveRoomAndLobby();
    _phase = Phase::Idle;
}

void PlayerPickerGame::Pick(int pack)
{
    // While a round's pick is open _picksMade is _round - 1, and OpenPack raises it to _round, so
    // a second tap in the same round is dropped.
    if (_phase != Phase::Picking || _picksMade >= _round || pack < 0 || pack >= PACKS)
        return;
    OpenPack(pack);
}

void PlayerPickerGame::Back()
{
    if (_phase != Phase::Connecting || !_backTappable || !_networking.InLobby())
        return;
    LeaveRoomAndLobby();
    // Set before GoBack: when hiding the view calls Stop, the phase Over keeps it from leaving the
    // room a second time.
    _phase = Phase::Over;
    _stage.GoBack();
}

Task PlayerPickerGame::SetUp()
{
    co_await Until([this] { return _networking.InLobby(); });
    _networking.JoinRandomRoom();
    // A phone that joined someone else's room waits for the game with no way back.
    co_await Until([this] { return _networking.CreatedRoom(); });
    _backTappable = true;
    _stage.SetBackTappable(true);
}

void PlayerPickerGame::OpponentArrived()
{
    if (_phase != Phase::Connecting)
        return;
    // The call goes to both phones, so this one too starts its game in AllPlayersConnected, with
    // the same cards in the same order.
    _messages.SendAllPlayersConnected(GetPlayerChooserMultiplayerPlayers(_catalogue, _unseeded));
}

void PlayerPickerGame::AllPlayersConnected(const std::vector<Player*>& cards)
{
    if (_phase != Phase::Connecting) {
        Log::Error("PlayerPickerGame: the game has already started");
        return;
    }
    // On a phone that joined another's room SetUp is still waiting; left running, it could open
    // the back button during the game.
    _setUp.Cancel();
    _backTappable = false;
    const auto opponent = _messages.Opponent();
    _stage.HideBack();
    _stage.ShowPlayers(_networking.GetNickname(), opponent ? opponent->Nickname : std::string());
    _stage.ShowScore(VS);
    _cards = cards;
    SetRound();
}

void PlayerPickerGame::SetRound()
{
    if (_gameOver) {
        _phase = Phase::Ending;
        _stage.ShowRound(GAME_OVER_TEXT, nullptr, ROUND_INTRO_SECONDS);
    } else {
        _phase = Phase::Intro;
        PlayerPickerStage::RoundCards cards {};
        // Each round owns five cards in a row: round 3 shows indices 10 to 14, and round 5 ends at
        // 24, the last of the 25 that SharedCards insists on.
        for (int i = 0; i < PACKS; ++i)
            cards[static_cast<std::size_t>(i)] = _cards[static_cast<std::size_t>(PACKS * (_round - 1) + i)];
        _stage.ShowRound(ROUND_TEXT + std::to_string(_round), &cards, ROUND_INTRO_SECONDS);
    }
    _sequence = _tasks.Start(RoundIntro());
}

Task PlayerPickerGame::RoundIntro()
{
    co_await Delay(ROUND_INTRO_SECONDS);
    if (_phase == Phase::Ending) {
        // GameOver has already read the opponent's picks, so the count no longer needs the room.
        LeaveRoomAndLobby();
        _stage.ShowGameOver();
        co_await Results();
        co_return;
    }
    // An early start may already have opened the pick.
    if (_phase != Phase::Intro)
        co_return;
    // Raised before the send: should the call come back at once, StartPicks clears the flag, and
    // raising it afterwards would leave it standing.
    _awaitingRoundStart = true;
    Log::Line(std::string("PlayerPickerGame: round ") + std::to_string(_round) + " introduced"
              + (_messages.IsMaster() ? ", starting it" : ""));
    if (_messages.IsMaster())
        _messages.SendNextRoundStarted();
}

// The two phones' clocks drift apart. A start during the introduction cuts it short, one during
// the pause is kept for PrepareNextRound, and one in another phase, or in the pause after the last
// round, is logged and dropped.
void PlayerPickerGame::NextRoundStarted()
{
    if (_phase == Phase::Intro)
        StartPicks();
    else if (_phase == Phase::Pause && _round < ROUNDS)
        _earlyRoundStart = true;
    else
        Log::Error("PlayerPickerGame: a round start out of turn");
}

void PlayerPickerGame::StartPicks()
{
    Log::Line("PlayerPickerGame: round " + std::to_string(_round) + " picks open");
    _phase = Phase::Picking;
    _awaitingRoundStart = false;
    _stage.OpenPicks();
    _timer = _tasks.Start(PickTime());
}

Task PlayerPickerGame::PickTime()
{
    const double start = _tasks.GetClock().Now();
    const float from = _timerFill;
    for (;;) {
        // The fill follows the clock, not the number of frames: 1.5 seconds in, part is 0.25, and
        // so is the fill of a bar that began empty. The cap at 1 makes the last step show a full
        // bar.
        const double part = std::min(1.0, (_tasks.GetClock().Now() - start) / PICK_SECONDS);
        _timerFill = from + (1.0f - from) * static_cast<float>(part);
        _stage.ShowTimer(_timerFill);
        if (part >= 1.0)
            break;
        co_await NextFrame();
    }
    // A pick does not cut the time short; a round without one gets a random pack here, so each
    // finished round has a card.
    if (_picksMade < _round)
        OpenPack(_unseeded.Range(0, PACKS - 1));
    _phase = Phase::Pause;
    _stage.TurnTimerIcon(ROUND_PAUSE_SECONDS);
    co_await Delay(ROUND_PAUSE_SECONDS);
    if (_round < ROUNDS) {
        // With an early start held, this call already puts the next round's PickTime into _timer,
        // this task's own handle, so the task ends right after it.
        PrepareNextRound();
        co_return;
    }
    _gameOver = true;
    // MasterChanged reads this flag: if the master leaves before sending the end, the phone that
    // takes over sends it.
    _awaitingGameOver = true;
    Log::Line(std::string("PlayerPickerGame: the last round is over") + (_messages.IsMaster() ? ", ending the game" : ""));
    if (_messages.IsMaster())
        _messages.SendGameOver();
}

void PlayerPickerGame::OpenPack(int pack)
{
    const auto round = static_cast<std::size_t>(_round - 1);
    Player* card = _cards[static_cast<std::size_t>(PACKS * (_round - 1) + pack)];
    _myPicks[round] = card->GetSaveId();
    _myCards[round] = card;
    // The whole array goes out each time: after round 2 it holds two keys and three "x".
    _messages.PublishPicks(_myPicks);
    ++_picksMade;
    _stage.ShowPick(pack);
}

void PlayerPickerGame::PrepareNextRound()
{
    ++_round;
    _timerFill = 0.0f;
    _stage.PrepareRound();
    SetRound();
    // SetRound has to come first, for it sets the phase to Intro and would undo the Picking of
    // StartPicks. The exchange clears the flag, so a held start opens one round only.
    if (std::exchange(_earlyRoundStart, false))
        StartPicks();
}

void PlayerPickerGame::GameOver()
{
    if (_phase == Phase::Idle || _phase == Phase::Connecting || _phase == Phase::Over || _gameOverReceived) {
        Log::Error("PlayerPickerGame: a game over out of turn");
        return;
    }
    _gameOverReceived = true;
    _awaitingGameOver = false;
    // The end can come while this phone is still picking or pausing; its tasks must not run on
    // beside the closing sequence that SetRound starts.
    _timer.Cancel();
    _sequence.Cancel();
    _gameOver = true;
    if (_messages.PlayersInRoom() < 2) {
        LeaveRoomAndLobby();
        _phase = Phase::Over;
        _stage.Finish({ PlayerPickerStage::End::Kind::Reward, DISCONNECT_TEXT });
        return;
    }
    // A pick of the opponent's that has not arrived counts as no card, which any card beats.
    const auto theirs = _messages.OpponentPicks();
    SetRound();
    for (std::size_t i = 0; i < PlayerPickerNetworking::ROUNDS; ++i) {
        _results[i] = RoundResult::Of(_myCards[i], theirs[i]);
        _stage.SetResult(static_cast<int>(i), _myCards[i], theirs[i]);
    }
}

void PlayerPickerGame::MasterChanged()
{
    // The master left before moving both phones on: this phone, master now, does it.
    if (!_messages.IsMaster())
        return;
    // Only a step this phone has itself reached is sent. If it is still behind, its own task finds
    // it is master later on and sends the call then.
    if (_awaitingRoundStart && _phase == Phase::Intro)
        _messages.SendNextRoundStarted();
    else if (_awaitingGameOver && !_gameOverReceived)
        _messages.SendGameOver();
}

void PlayerPickerGame::ConnectionLost()
{
    // No call can reach this phone any more: rather than wait for one with no way back, the
    // player is taken back. The results, once they are counting, need nothing from the room.
    if (_phase == Phase::Idle || _phase == Phase::Over || _phase == Phase::Ending)
        return;
    Log::Error("PlayerPickerGame: the connection is lost, the game cannot go on");
    _phase = Phase::Over;
    _stage.GoBack();
}

Task PlayerPickerGame::Results()
{
    for (int i = 0; i < ROUNDS; ++i)
        _stage.RevealResult(i, i * RESULT_STEP_SECONDS, RESULT_FADE_SECONDS);
    for (int i = 0; i < ROUNDS; ++i) {
        // The first wait is the fade and the others the step, so each score changes as its row is
        // fully shown: at 0.2, 0.6, 1.0, 1.4 and 1.8 seconds.
        co_await Delay(i == 0 ? RESULT_FADE_SECONDS : RESULT_STEP_SECONDS);
        _myTotal += _results[static_cast<std::size_t>(i)].MyPoints;
        _theirTotal += _results[static_cast<std::size_t>(i)].TheirPoints;
        _scoreText = std::to_string(_myTotal) + ":" + std::to_string(_theirTotal);
        _stage.ShowScore(_scoreText);
    }
    co_await Delay(RESULTS_HOLD_SECONDS);
    _phase = Phase::Over;
    _stage.Finish(Ending());
}

PlayerPickerStage::End PlayerPickerGame::Ending() const
{
    using Kind = PlayerPickerStage::End::Kind;
    // Totals of 3 and 2 give the text "playerPicker:3:2"; a tie is no win and ends in the warning
    // panel.
    if (_myTotal > _theirTotal)
        return { Kind::Reward, REWARD_TEXT + _scoreText };
    if (_myTotal < _theirTotal)
        return { Kind::Warning, LOST_TEXT + _scoreText + BETTER_LUCK };
    return { Kind::Warning, TIED_TEXT + _scoreText + BETTER_LUCK };
}

void PlayerPickerGame::LeaveRoomAndLobby()
{
    _networking.LeaveCurrentRoom();
    if (_networking.InLobby())
        _networking.LeaveCurrentLobby();
}

}
