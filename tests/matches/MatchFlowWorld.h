#pragma once
#include "config/BuildConfig.h"
#include "core/Random.h"
#include "core/TaskScheduler.h"
#include "core/VirtualClock.h"
#include "data/SettingsKeys.h"
#include "matches/MatchFlow.h"
#include "services/Advertising.h"
#include "services/SettingsStore.h"
#include "support/TempFolder.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace korvel {

// Interstitials that are ready or not, counted when shown.
class CountingAds final : public Advertising {
public:
    bool InterstitialReady = true;
    int InterstitialsShown = 0;

    void ShowBanner() override { }
    void HideBanner() override { }
    bool IsInterstitialReady() const override { return InterstitialReady; }
    void ShowInterstitial() override { ++InterstitialsShown; }
    void LoadRewarded() override { }
    bool IsRewardedReady() const override { return false; }
    void ShowRewarded() override { }
};

// Eleven cards in the test 4-4-2 (ST ST LM CM CM RM LB CB CB RB GK), rated from `rating` up
// by slot, so a card tells its slot; the squad's Overall as given.
class MatchSide {
public:
    static constexpr std::array<const char*, 11> POSITIONS { "ST", "ST", "LM", "CM", "CM", "RM", "LB", "CB", "CB", "RB", "GK" };

    MatchSide(std::string name, int overall, int rating = 70, const char* keeperPosition = "GK")
    {
        for (std::size_t slot = 0; slot < Cards.size(); ++slot) {
            Cards[slot].Id = name + std::to_string(slot);
            Cards[slot].ClassId = "gold";
            Cards[slot].Rating = rating + static_cast<int>(slot);
            Cards[slot].Position = POSITIONS[slot];
            Team.Player[slot] = Cards[slot].GetSaveId();
            Team.Players.push_back(&Cards[slot]);
        }
        Cards[10].Position = keeperPosition;
        Team.Id = Team.Name = std::move(name);
        Team.Formation = "4-4-2";
        Team.Overall = overall;
    }
    MatchSide(const MatchSide&) = delete;
    MatchSide& operator=(const MatchSide&) = delete;

    // The slot of a card of this side, or -1.
    int SlotOf(const Player* card) const
    {
        for (std::size_t slot = 0; slot < Cards.size(); ++slot)
            if (&Cards[slot] == card)
                return static_cast<int>(slot);
        return -1;
    }

    std::array<Player, 11> Cards;
    Squad Team;
};

// A match flow on a virtual clock with its own scheduler, settings store and advertising,
// whose screen records what it is shown. Chances are answered one frame after they open by
// Answer (scored or not); nothing presses continue but the test.
class MatchFlowWorld : public MatchFlow::Screen {
public:
    static constexpr double FRAME_SECONDS = 1.0 / 60.0;

    struct Clock {
        std::string Text;
        double At;
    };

    explicit MatchFlowWorld(std::uint64_t seed = 7) : Unseeded(seed) { }

    void Frame()
    {
        _clock.Advance(FRAME_SECONDS);
        _tasks.Step();
        if (MatchAction* chance = std::exchange(Pending, nullptr)) {
            Offered.push_back(*chance);
            Flow.ChanceDone(*chance, Answer(*chance));
        }
        Flow.Frame();
    }
    // Runs frames until `done` holds; false after `seconds`.
    bool RunUntil(const std::function<bool()>& done, double seconds = 400.0)
    {
        for (double run = 0.0; run < seconds; run += FRAME_SECONDS) {
            if (done())
                return true;
            Frame();
        }
        return done();
    }
    void Run(double seconds)
    {
        for (double run = 0.0; run < seconds; run += FRAME_SECONDS)
            Frame();
    }
    bool RunToPause(MatchFlow::Pause pause)
    {
        return RunUntil([&] { return Paused == pause; });
    }
    void Continue()
    {
        Paused.reset();
        Flow.ContinueButtonClick();
    }
    double Now() const { return _clock.Now(); }
    std::vector<std::string> Texts() const
    {
        std::vector<std::string> texts;
        for (const auto& line : Lines)
            texts.push_back(line.Text);
        return texts;
    }

    void ClearFeed() override { Lines.clear(); }
    void ShowScores(int mine, int opponent) override { Scores = std::to_string(mine) + "-" + std::to_string(opponent); }
    void ShowClock(const std::string& clock) override { Clocks.push_back({ clock, _clock.Now() }); }
    void AddFeedLine(const MatchFeedLine& line) override { Lines.push_back(line); }
    void ShowChancePanel(MatchAction& action) override { Pending = &action; }
    void ShowContinueButton(MatchFlow::Pause pause) override { Paused = pause; }
    void ShootoutStarted() override { ++Shootouts; }
    void MatchDone() override { ++Done; }

private:
    TempFolder _folder;
    VirtualClock _clock;
    TaskScheduler _tasks { _clock };

public:
    Random Unseeded;
    SettingsStore Settings { _folder.Path(), config::DATABASE_KEY };
    CountingAds Ads;
    MatchFlow Flow { _tasks, Unseeded, Settings, Ads, *this };

    std::function<bool(const MatchAction&)> Answer = [](const MatchAction&) { return false; };
    std::vector<MatchFeedLine> Lines;
    std::vector<Clock> Clocks;
    std::vector<MatchAction> Offered;
    std::string Scores;
    MatchAction* Pending = nullptr;
    std::optional<MatchFlow::Pause> Paused;
    int Shootouts = 0;
    int Done = 0;
};

}
