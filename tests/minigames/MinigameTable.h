#pragma once
#include "core/Random.h"
#include "core/TaskScheduler.h"
#include "core/VirtualClock.h"
#include "data/Player.h"
#include "minigames/MinigameStage.h"

#include <cmath>
#include <string>
#include <vector>

namespace korvel {

// Where a minigame's logic is played in a test: the virtual clock and the tasks on it,
// stepped frame by frame as the game's frame loop does, and the unseeded generator.
struct MinigameTable {
    static constexpr double FRAME = 1.0 / 60.0;

    VirtualClock Clock;
    TaskScheduler Tasks { Clock };
    Random Unseeded { 23 };

    void Wait(double seconds)
    {
        const auto frames = static_cast<long long>(std::llround(seconds / FRAME));
        for (long long i = 0; i < frames; ++i) {
            Clock.Advance(FRAME);
            Tasks.Step();
        }
    }
};

// A card of a catalogue made in the test: its six attributes all `attributes` unless given.
inline Player Card(const std::string& id, const std::string& position, int attributes = 70, int rating = 85,
                   const std::string& league = "13")
{
    Player card;
    card.Id = id;
    card.ClassId = "gold";
    card.Name = "Player " + id;
    card.Position = position;
    card.Rating = rating;
    card.League = league;
    const std::string value = std::to_string(attributes);
    card.Pace = card.Shoot = card.Passing = card.Dribbling = card.Defending = card.Physical = value;
    return card;
}

// What every minigame screen is asked, kept for the test to read.
struct StageRecord {
    int Streak = -1;
    int Prize = -1;
    std::vector<std::string> Questions;
    std::vector<MinigameStage::Outcome> Outcomes;
    bool Tappable = false;
    std::string TimerLabel;
    float TimerFill = -1.0f;
    std::vector<MinigameEnd> Ends;

    const std::string& Question() const
    {
        static const std::string none;
        return Questions.empty() ? none : Questions.back();
    }
};

// The part of a recording screen that both games share.
template <typename Stage>
class RecordingStage : public Stage {
public:
    StageRecord Record;

    void ShowStreak(int streak, int prize) override
    {
        Record.Streak = streak;
        Record.Prize = prize;
    }
    void ShowQuestion(const std::string& text) override { Record.Questions.push_back(text); }
    void ShowOutcome(MinigameStage::Outcome outcome) override { Record.Outcomes.push_back(outcome); }
    void SetAnswersTappable(bool tappable) override { Record.Tappable = tappable; }
    void ShowTimer(const std::string& label, float fill) override
    {
        Record.TimerLabel = label;
        Record.TimerFill = fill;
    }
    void GameOver(const MinigameEnd& end) override { Record.Ends.push_back(end); }
};

}
