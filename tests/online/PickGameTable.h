#pragma once
#include "OnlinePhone.h"

#include "core/Random.h"
#include "core/TaskScheduler.h"
#include "core/VirtualClock.h"
#include "data/Player.h"
#include "online/PlayerPickerGame.h"
#include "online/PlayerPickerStage.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace korvel {

// What the game asked of a phone's screen, kept for the test.
class RecordingPickStage final : public PlayerPickerStage {
public:
    bool BackTappable = false;
    bool BackHidden = false;
    std::string MyName;
    std::string TheirName;
    std::vector<std::string> Scores;
    std::vector<std::string> RoundTexts;
    RoundCards Cards {};
    bool PicksOpen = false;
    float TimerFill = -1.0f;
    std::vector<int> Picked;
    std::array<const Player*, PlayerPickerNetworking::ROUNDS> ResultMine {};
    std::array<const Player*, PlayerPickerNetworking::ROUNDS> ResultTheirs {};
    std::optional<End> Ended;
    int WentBack = 0;

    void ShowConnecting() override { }
    void SetBackTappable(bool tappable) override { BackTappable = tappable; }
    void HideBack() override { BackHidden = true; }
    void ShowPlayers(const std::string& mine, const std::string& theirs) override
    {
        MyName = mine;
        TheirName = theirs;
    }
    void ShowScore(const std::string& text) override { Scores.push_back(text); }
    void ShowRound(const std::string& text, const RoundCards* cards, double) override
    {
        RoundTexts.push_back(text);
        if (cards)
            Cards = *cards;
    }
    void OpenPicks() override { PicksOpen = true; }
    void ShowTimer(float fill) override { TimerFill = fill; }
    void ShowPick(int pack) override
    {
        PicksOpen = false;
        Picked.push_back(pack);
    }
    void TurnTimerIcon(double) override { }
    void PrepareRound() override { TimerFill = 0.0f; }
    void ShowGameOver() override { }
    void SetResult(int round, Player* mine, Player* theirs) override
    {
        ResultMine.at(static_cast<std::size_t>(round)) = mine;
        ResultTheirs.at(static_cast<std::size_t>(round)) = theirs;
    }
    void RevealResult(int, double, double) override { }
    void Finish(const End& end) override { Ended = end; }
    void GoBack() override { ++WentBack; }

    // The pack of this round holding the best or the worst card.
    int PackOf(bool best) const
    {
        int pack = 0;
        for (int i = 1; i < static_cast<int>(Cards.size()); ++i)
            if (best ? Cards[i]->Rating > Cards[pack]->Rating : Cards[i]->Rating < Cards[pack]->Rating)
                pack = i;
        return pack;
    }
};

// One phone of the pick game: its matchmaking, messages, game and recording screen.
struct PickPhone {
    PickPhone(RoomsHub& hub, std::string user, std::vector<Player>& catalogue, Random& unseeded, TaskScheduler* tasks = nullptr)
        : Online(hub, std::move(user)),
          Messages(Online.Rooms,
                   [&catalogue](const std::string& key) -> Player* {
                       for (Player& card : catalogue)
                           if (card.GetSaveId() == key)
                               return &card;
                       return nullptr;
                   }),
          Game(Stage, Online.Networking, Messages, catalogue, unseeded, tasks ? *tasks : OwnTasks)
    {
    }

    // A phone of its own runs on its own clock, as a phone does.
    VirtualClock Clock;
    TaskScheduler OwnTasks { Clock };
    OnlinePhone Online;
    PlayerPickerNetworking Messages;
    RecordingPickStage Stage;
    PlayerPickerGame Game;
};

// Two phones on one hub and one clock, stepped frame by frame as both frame loops would.
struct PickGameTable {
    static constexpr double FRAME = 1.0 / 60.0;

    Random Unseeded { 23 };
    RoomsHub Hub;
    std::vector<Player> Catalogue = Cards();
    std::vector<std::unique_ptr<PickPhone>> Phones;

    PickGameTable()
    {
        for (const char* user : { "ana", "ben" })
            Phones.push_back(std::make_unique<PickPhone>(Hub, user, Catalogue, Unseeded));
    }
    PickPhone& First() { return *Phones[0]; }
    PickPhone& Second() { return *Phones[1]; }

    // 25 cards of different ratings, goalkeepers among them.
    static std::vector<Player> Cards()
    {
        std::vector<Player> cards;
        for (int i = 0; i < 25; ++i) {
            Player card;
            card.Id = std::to_string(100 + i);
            card.ClassId = i % 2 ? "gold" : "silver";
            card.Name = "Player " + card.Id;
            card.Position = i % 5 == 0 ? "GK" : "ST";
            card.Rating = 60 + i;
            cards.push_back(card);
        }
        return cards;
    }

    // One frame of every phone but a stalled one.
    void Step(const PickPhone* stalled = nullptr)
    {
        for (auto& phone : Phones) {
            if (phone.get() == stalled)
                continue;
            phone->Clock.Advance(FRAME);
            phone->OwnTasks.Step();
            phone->Online.Rooms.Poll();
        }
    }
    // The phone's frames stop for a while (a busy phone), the others' go on.
    void Stall(const PickPhone& phone, double seconds)
    {
        for (auto frames = std::llround(seconds / FRAME); frames > 0; --frames)
            Step(&phone);
    }
    void Wait(double seconds)
    {
        for (auto frames = std::llround(seconds / FRAME); frames > 0; --frames)
            Step();
    }
    template <typename Done>
    bool RunUntil(Done done, double seconds = 60.0)
    {
        for (auto frames = std::llround(seconds / FRAME); frames > 0; --frames) {
            if (done())
                return true;
            Step();
        }
        return done();
    }

    // Both phones open the game from the menu; the first makes the room, the second joins it
    // once the room is there, and the game starts on both.
    void StartGame()
    {
        for (auto& phone : Phones) {
            phone->Online.IntoLobby();
            ASSERT_TRUE(phone->Online.Networking.InLobby());
        }
        First().Game.Start();
        ASSERT_TRUE(RunUntil([this] { return First().Online.Networking.CreatedRoom(); }));
        Second().Game.Start();
        ASSERT_TRUE(RunUntil([this] { return Started(First()) && Started(Second()); }));
    }
    static bool Started(const PickPhone& phone) { return phone.Stage.BackHidden; }

    // Each phone picks its pack of the round once the pick is open; a null choice never taps.
    using Choice = std::function<std::optional<int>(const PickPhone& phone, int round)>;
    void Play(const Choice& choice)
    {
        std::array<int, 2> pickedRound { 0, 0 };
        RunUntil([&] {
            for (std::size_t i = 0; i < Phones.size(); ++i) {
                PickPhone& phone = *Phones[i];
                const int round = phone.Game.Round();
                if (phone.Stage.PicksOpen && pickedRound[i] < round) {
                    pickedRound[i] = round;
                    if (const auto pack = choice(phone, round))
                        phone.Game.Pick(*pack);
                }
            }
            return First().Stage.Ended && Second().Stage.Ended;
        });
    }
};

}
