#pragma once
#include "data/Draft.h"
#include "matches/MatchFlow.h"
#include "ui/View.h"

#include <functional>
#include <optional>
#include <vector>

namespace korvel {

class AchievementsManager;
class Advertising;
class Box;
class Button;
class DatabaseManager;
class GameManager;
class MatchActionController;
class RichText;
class ScrollArea;
class SettingsStore;
struct PlayerControllerContext;

// The match screen, read like a broadcast: the score bar with both squads' names, the score
// and the clock; the feed of events, each line sliding in at the bottom; a banner and the
// continue button when play waits. The match itself is a MatchFlow; the chance panel plays
// its chances. At the end a daily match is recorded (a win with its reward) and the daily
// match list follows; a draft match hands its result to the draft.
class MatchView : public View, private MatchFlow::Screen {
public:
    static constexpr const char* NAME = "MatchView";
    static constexpr double LINE_SLIDE_SECONDS = 0.3;
    static constexpr double SCROLL_SECONDS = 0.3;

    // Stores a draft match's result (match number 1 to 4, opponent, both scores) and shows the
    // draft's matches; the history is already back at the main view.
    using DraftMatchEnd = std::function<void(int matchNumber, const std::string& opponent, int myScore, int opponentScore)>;

    struct Services {
        DatabaseManager& Database;
        GameManager& Game;
        AchievementsManager& Achievements;
        SettingsStore& Settings;
        Advertising& Ads;
        PlayerControllerContext& Cards;
        // Empty until the draft gives it: a draft match then ends in place.
        DraftMatchEnd DraftMatchDone;
    };

    MatchView(std::string name, UIManager& ui, Services services);
    ~MatchView() override;

    // A daily match against a prepared squad with one of the player's saved squads.
    void Show(const Squad& opponent, const Squad& mine);
    // A draft match: overtime and penalties when level.
    void Show(const Squad& opponent, const Draft& mine);
    using View::Show;

    // The continue button: ends the pause that waits, or the match.
    void ContinueButtonClick();

    const MatchFlow& Flow() const { return _flow; }
    std::size_t FeedLineCount() const { return _lines.size(); }

    void Update(double seconds) override;

protected:
    void WhenShown() override;
    void WhenHidden() override;

private:
    void ClearFeed() override;
    void ShowScores(int mine, int opponent) override;
    void ShowClock(const std::string& clock) override;
    void AddFeedLine(const MatchFeedLine& line) override;
    void ShowChancePanel(MatchAction& action) override;
    void ShowContinueButton(MatchFlow::Pause pause) override;
    void ShootoutStarted() override;
    void MatchDone() override;

    void ShowWaitingPause();
    void SetFeedVisible(bool visible);
    void ShowBanner(const std::string& title, const std::string& caption);
    void HideWaiting();
    void DailyMatchDone();
    void DraftMatchDone();

    Services _services;
    MatchFlow _flow;
    Squad _opponent;
    Squad _mine;
    std::optional<Draft> _draft;
    RichText& _myNameText;
    RichText& _opponentNameText;
    RichText& _myScoreText;
    RichText& _opponentScoreText;
    RichText& _timeText;
    ScrollArea& _feed;
    std::vector<MatchActionController*> _lines;
    Box& _shade;
    Box& _banner;
    RichText& _bannerText;
    RichText& _bannerCaption;
    Button& _continueButton;
    Node& _turf;
    std::optional<MatchFlow::Pause> _waitingPause;
    int _shownMyScore = 0;
    int _shownOpponentScore = 0;
};

}
