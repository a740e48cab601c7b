/*
 * Draws a football match and passes control between the player and _flow, which decides what
 * happens. Both Show overloads store the squads first; WhenShown then reads them, connects the
 * continue button and the chance panel, and starts the flow. The flow answers through the
 * MatchFlow::Screen overrides with feed lines, scores, chances and pauses, while Update drives it
 * frame by frame. _waitingPause holds a pause back until the chance panel has gone, and _draft
 * decides at the end whether the result goes to the daily records or to the draft.
 */
#include "matches/MatchView.h"

#include "core/AbandonedAction.h"
#include "core/Log.h"
#include "engine/Box.h"
#include "engine/Canvas.h"
#include "engine/ScrollArea.h"
#include "engine/Tweener.h"
#include "matches/DailyMatchResult.h"
#include "matches/MatchActionController.h"
#include "matches/MatchChancePanel.h"
#include "matches/MatchSelectionView.h"
#include "progress/RewardPanel.h"
#include "ui/PlayerControllerContext.h"
#include "ui/ScreenParts.h"
#include "ui/TopMenuController.h"
#include "ui/TopMenuObjectMiddle.h"
#include "ui/UIManager.h"
#include "ui/UiLook.h"

namespace korvel {

namespace {
constexpr float MARGIN = 30.0f;
constexpr float BAR_TOP = TopMenuController::HEIGHT + 16.0f;
constexpr float BAR_HEIGHT = 170.0f;
constexpr float SCORE_WIDTH = 240.0f;
constexpr float CLOCK_WIDTH = 170.0f;
constexpr float CLOCK_HEIGHT = 74.0f;
constexpr float FEED_TOP = BAR_TOP + BAR_HEIGHT + CLOCK_HEIGHT + 20.0f;
// The button's room at the bottom, kept free by the feed.
constexpr float BUTTON_HEIGHT = 160.0f;
constexpr float BUTTON_ROOM = BUTTON_HEIGHT + 70.0f;
constexpr double SCORE_PULSE_SECONDS = 0.15;
constexpr double BANNER_SECONDS = 0.25;
constexpr double SHOOTOUT_BANNER_SECONDS = 2.0;

View::Setup MatchSetup()
{
    return View::Setup { View::FadeInAnimation(), false };
}

Node& AddBackdrop(Node& view)
{
    auto& backdrop = AddPlainBackdrop(view);
    // Floodlit turf under the feed, mown in stripes.
    auto& turf = backdrop.Add<Node>("turf");
    turf.SetAnchors({ 0.0f, 0.0f }, { 1.0f, 1.0f });
    turf.SetPivot({ 0.0f, 0.0f });
    turf.SetPosition({ 0.0f, FEED_TOP - 20.0f });
    turf.SetSize({ 0.0f, -(FEED_TOP - 20.0f) });
    constexpr int STRIPES = 12;
    for (int i = 0; i < STRIPES; ++i) {
        auto& stripe = turf.Add<Box>(
            "stripe" + std::to_string(i),
            BoxLook { (i % 2 ? Color::FromBytes(0x12, 0x2B, 0x22) : Color::FromBytes(0x0F, 0x24, 0x1D)) });
        // The anchors divide the turf's height, whatever the screen: stripe 3 of 12 runs from a
        // quarter to a third of it. Without the casts, integer division would put every start at
        // 0.
        stripe.SetAnchors({ 0.0f, static_cast<float>(i) / STRIPES }, { 1.0f, static_cast<float>(i + 1) / STRIPES });
        stripe.SetSize({ 0.0f, 0.0f });
    }
    return turf;
}

// A squad's name on its side of the score bar, over a stripe of its colour.
RichText& AddTeamName(Node& bar, const char* name, bool right)
{
    const float width = (Canvas::DESIGN_WIDTH - 2 * MARGIN - SCORE_WIDTH) * 0.5f;
    auto& stripe = AddBox(bar, std::string(name) + "Stripe",
                          { right ? width + SCORE_WIDTH + width - 14.0f : 0.0f, 0, 14, BAR_HEIGHT },
                          BoxLook { right ? UIManager::RedColor : UIManager::BlueColor, Color::Clear(), 0.0f, 6.0f });
    stripe.SetBlocksTouches(false);
    auto& text = AddHeading(bar, name, "", { right ? width + SCORE_WIDTH + 16.0f : 30.0f, 20, width - 46.0f, BAR_HEIGHT - 40 },
                            76.0f, right ? TextAlign::Left : TextAlign::Right);
    return text;
}

RichText& AddScore(Node& bar, const char* name, float x)
{
    auto& text = AddHeading(bar, name, "0", { x, 8, SCORE_WIDTH * 0.5f - 20.0f, BAR_HEIGHT - 16 }, 140.0f);
    text.SetTint(UiLook::SURFACE);
    text.SetAnchor({ 0.0f, 0.0f });
    // ShowScores scales the number, so it is pivoted at its centre and the position has to name
    // that centre: x = 10 gives 60 and x = 130 gives 180, the quarter points of the 240 wide box.
    text.SetPivot({ 0.5f, 0.5f });
    text.SetPosition({ x + (SCORE_WIDTH * 0.5f - 20.0f) * 0.5f, BAR_HEIGHT * 0.5f });
    return text;
}

// Returns only the bar. The constructor looks up the rest as "scoreBar/score" and "clock", so
// renaming a node here breaks those lookups; the clock is a child of the view, not of the bar.
Box& AddScoreBar(Node& view)
{
    auto& bar = AddBox(view, "scoreBar", { MARGIN, BAR_TOP, Canvas::DESIGN_WIDTH - 2 * MARGIN, BAR_HEIGHT },
                       BoxLook { UiLook::SURFACE_RAISED, UiLook::OUTLINE, 3.0f, 18.0f });
    const float scoreLeft = (Canvas::DESIGN_WIDTH - 2 * MARGIN - SCORE_WIDTH) * 0.5f;
    auto& score = AddBox(bar, "score", { scoreLeft, 0, SCORE_WIDTH, BAR_HEIGHT },
                         BoxLook { UiLook::GOLD, UiLook::GOLD_DARK, 4.0f, 0.0f });
    score.SetBlocksTouches(false);
    AddHeading(score, "dash", "-", { SCORE_WIDTH * 0.5f - 20, 20, 40, BAR_HEIGHT - 40 }, 100.0f).SetTint(UiLook::SURFACE);
    auto& clock = AddBox(view, "clock",
                         { (Canvas::DESIGN_WIDTH - CLOCK_WIDTH) * 0.5f, BAR_TOP + BAR_HEIGHT, CLOCK_WIDTH, CLOCK_HEIGHT },
                         BoxLook { UiLook::BACKGROUND, UiLook::GOLD_DARK, 3.0f, 14.0f });
    clock.SetBlocksTouches(false);
    return bar;
}

ScrollArea& AddFeed(Node& view)
{
    auto& feed = view.Add<ScrollArea>("feed");
    feed.SetAnchors({ 0.0f, 0.0f }, { 1.0f, 1.0f });
    feed.SetPivot({ 0.0f, 0.0f });
    feed.SetPosition({ MARGIN, FEED_TOP });
    feed.SetSize({ -2 * MARGIN, -(FEED_TOP + BUTTON_ROOM) });
    feed.SetClipsChildren(true);
    return feed;
}

Box& AddShade(Node& view)
{
    auto& shade = view.Add<Box>("shade", BoxLook { UiLook::SHADE });
    shade.Stretch();
    shade.SetActive(false);
    return shade;
}

Box& AddBanner(Node& view)
{
    auto& banner = view.Add<Box>("_banner", BoxLook { UiLook::SURFACE_RAISED, UiLook::GOLD, 4.0f, 24.0f });
    banner.SetAnchor({ 0.5f, 0.0f });
    // Pivoted at its middle, so that ShowBanner's growth from zero height opens the banner upwards
    // and downwards alike.
    banner.SetPivot({ 0.5f, 0.5f });
    banner.SetPosition({ 0.0f, FEED_TOP + 200.0f });
    banner.SetSize({ 860.0f, 260.0f });
    banner.SetBlocksTouches(false);
    banner.SetActive(false);
    return banner;
}

Button& AddContinueButton(Node& view)
{
    auto& button = AddLabelButton(view, "_continueButton", "CONTINUE", { 0, 0, 720, BUTTON_HEIGHT }, UiLook::GOLD_BOX,
                                  UiLook::SURFACE);
    button.SetAnchor({ 0.5f, 1.0f });
    button.SetPivot({ 0.5f, 1.0f });
    button.SetPosition({ 0.0f, -40.0f });
    button.SetActive(false);
    return button;
}

const char* BannerTitle(MatchFlow::Pause pause)
{
    switch (pause) {
    case MatchFlow::Pause::HalfTime:
        return "HALF-TIME";
    case MatchFlow::Pause::FullTime:
        return "FULL-TIME";
    case MatchFlow::Pause::OvertimeFinished:
        return "END OF EXTRA TIME";
    case MatchFlow::Pause::GameOver:
        return "SHOOT-OUT OVER";
    }
    return "";
}
}

// Members are initialised in the order the class declares them, and this list depends on it:
// _services before _flow, which is built from it, the score bar before the lookups inside it, and
// _banner before its two texts. _flow receives *this while the text references are still unbound,
// so it must not call the screen before Start.
MatchView::MatchView(std::string name, UIManager& ui, Services services)
    : View(std::move(name), ui, MatchSetup()),
      _services(std::move(services)),
      _flow(_services.Cards.Tasks, _services.Cards.Unseeded, _services.Settings, _services.Ads, *this),
      _myNameText(AddTeamName(AddScoreBar(*this), "_myNameText", false)),
      _opponentNameText(AddTeamName(*FindAs<Box>("scoreBar"), "_opponentNameText", true)),
      _myScoreText(AddScore(*Find("scoreBar/score"), "_myScoreText", 10.0f)),
      _opponentScoreText(AddScore(*Find("scoreBar/score"), "_opponentScoreText", SCORE_WIDTH * 0.5f + 10.0f)),
      _timeText(AddHeading(*Find("clock"), "_timeText", "0'", { 10, 4, CLOCK_WIDTH - 20, CLOCK_HEIGHT - 8 }, 64.0f)),
      _feed(AddFeed(*this)),
      _shade(AddShade(*this)),
      _banner(AddBanner(*this)),
      _bannerText(AddHeading(_banner, "_bannerText", "", { 30, 24, 800, 130 }, 130.0f)),
      _bannerCaption(AddHeading(_banner, "_bannerCaption", "", { 30, 160, 800, 76 }, 64.0f)),
      _continueButton(AddContinueButton(*this)),
      _turf(AddBackdrop(*this))
{
    _timeText.SetTint(UiLook::GOLD);
    _bannerText.SetTint(UiLook::GOLD);
    MiddleButton = &ui.TopMenu().Middle();
}

MatchView::~MatchView() = default;

// Clears a draft left from an earlier match, or MatchDone would hand this daily result to the
// draft. The fields are set before View::Show because WhenShown reads them.
void MatchView::Show(const Squad& opponent, const Squad& mine)
{
    _opponent = opponent;
    _mine = mine;
    _draft.reset();
    View::Show();
}

void MatchView::Show(const Squad& opponent, const Draft& mine)
{
    _opponent = opponent;
    _mine = mine;
    _draft = mine;
    View::Show();
}

void MatchView::WhenShown()
{
    MiddleButton->ShowTitle("MATCH DAY", _draft ? "Draft match" : "Daily match");
    _myNameText.SetText(_mine.Name);
    _opponentNameText.SetText(_opponent.Name);
    HideWaiting();
    _continueButton.SetActive(false);
    Bindings() += _continueButton.Clicked.Subscribe([this] { ContinueButtonClick(); });
    if (auto* panel = _ui.GetPanel<MatchChancePanel>())
        Bindings() += panel->MatchChancePanelDone.Subscribe(
            [this](MatchAction& action, bool scored) { _flow.ChanceDone(action, scored); });
    // Comes last: the flow may call the screen back at once, and by then the names, the bindings
    // and a cleared banner have to be in place.
    _flow.Start(_opponent, _mine, _draft.has_value());
}

void MatchView::WhenHidden()
{
    _flow.Stop();
    // Leaving during a chance would otherwise keep the feed and turf hidden, as Update returns
    // early while the view is hiding.
    SetFeedVisible(true);
}

void MatchView::Update(double seconds)
{
    View::Update(seconds);
    if (Hiding() || _ui.CurrentView() != this)
        return;
    // The feed comes back once the chance panel has faded out, not under it.
    const auto* panel = _ui.GetPanel<MatchChancePanel>();
    if (!_feed.VisibleSelf() && !(panel && panel->ActiveSelf()))
        SetFeedVisible(true);
    ShowWaitingPause();
    _flow.Frame();
}

void MatchView::ContinueButtonClick()
{
    // Banner and button go before the flow is told: it may raise the next pause within this call,
    // and hiding them afterwards would wipe that pause out.
    HideWaiting();
    _continueButton.SetActive(false);
    try {
        _flow.ContinueButtonClick();
    } catch (const AbandonedAction&) {
        // The result could not be stored and the player was told: continue tries again.
        _continueButton.SetActive(true);
        throw;
    }
}

// _lines holds plain pointers to nodes in the feed, so both are emptied together. AddFeedLine
// counts _lines for names and positions, so the next line starts again as line0 at the top.
void MatchView::ClearFeed()
{
    for (MatchActionController* line : _lines)
        line->Destroy();
    _lines.clear();
    _feed.ScrollToTop();
}

// Only a rise over the score last shown pulses: 1 to 2 does, while a new match going from 3 back
// to 0 just changes the text.
void MatchView::ShowScores(int mine, int opponent)
{
    Tweener& tweens = _ui.Tweens();
    for (auto [text, shown, score] : { std::tuple { &_myScoreText, &_shownMyScore, mine },
                                       std::tuple { &_opponentScoreText, &_shownOpponentScore, opponent } }) {
        text->SetText(std::to_string(score));
        // A goal makes its number jump out of the bar for a moment.
        if (score > *shown) {
            // A second goal during a pulse would otherwise start from a half-grown number and come
            // to rest too large. The two yoyo loops go to 1.35 and back in 0.3 seconds.
            tweens.Kill(*text);
            text->SetScale(1.0f);
            tweens.Scale(*text, 1.35f, SCORE_PULSE_SECONDS).SetLoops(2, Tween::LoopType::Yoyo);
        }
        *shown = score;
    }
}

void MatchView::ShowClock(const std::string& clock)
{
    _timeText.SetText(clock);
}

void MatchView::AddFeedLine(const MatchFeedLine& line)
{
    const float top = static_cast<float>(_lines.size()) * MatchActionController::HEIGHT;
    auto& added = _feed.Add<MatchActionController>("line" + std::to_string(_lines.size()), _services.Cards);
    added.SetAction(line);
    _lines.push_back(&added);
    Tweener& tweens = _ui.Tweens();
    // Slides in from below the last line.
    added.SetPosition({ 0.0f, top + MatchActionController::HEIGHT * 0.5f });
    added.SetOpacity(0.0f);
    tweens.PositionY(added, top, LINE_SLIDE_SECONDS);
    tweens.Opacity(added, 1.0f, LINE_SLIDE_SECONDS);
    // The feed follows its newest line.
    const float viewLength = _feed.LayoutRect().Height;
    // The offset that brings the new line's lower edge to the feed's: with room for five lines,
    // the sixth has its top at 5 heights and gives a target of one height. While the lines still
    // fit, it is 0.
    const float target = std::max(0.0f, top + MatchActionController::HEIGHT - viewLength);
    if (target > _feed.Offset()) {
        // The counter below is registered under _feed so that this call finds it; two running at
        // once would pull the offset to different places.
        tweens.Kill(_feed);
        tweens.Counter(
            static_cast<int>(_feed.Offset()), static_cast<int>(target), SCROLL_SECONDS,
            [this](int offset) { _feed.SetOffset(static_cast<float>(offset)); }, &_feed);
    }
}

void MatchView::ShowChancePanel(MatchAction& action)
{
    if (auto* panel = _ui.GetPanel<MatchChancePanel>()) {
        // The panel covers the feed: drawing it beneath the shade every frame would cost the
        // software renderer more than the panel itself.
        SetFeedVisible(false);
        _ui.ShowPanel(*panel, action);
    }
}

// Update looks at the feed alone to decide whether to bring both back, so feed and turf have to be
// switched together.
void MatchView::SetFeedVisible(bool visible)
{
    _feed.SetVisible(visible);
    _turf.SetVisible(visible);
}

void MatchView::ShowContinueButton(MatchFlow::Pause pause)
{
    // A chance panel still fading out would keep the button from taking taps: it comes once the
    // panel has gone.
    _waitingPause = pause;
    ShowWaitingPause();
}

void MatchView::ShowWaitingPause()
{
    const auto* panel = _ui.GetPanel<MatchChancePanel>();
    // A pause that cannot be shown yet stays stored, and Update asks again next frame.
    if (!_waitingPause || (panel && panel->ActiveSelf()))
        return;
    ShowBanner(BannerTitle(*_waitingPause),
               _mine.Name + "  " + std::to_string(_flow.MyScore()) + " - " + std::to_string(_flow.OpponentScore()) + "  "
                   + _opponent.Name);
    _continueButton.SetActive(true);
    _continueButton.BringToFront();
    // Cleared so that Update does not reopen the banner, and restart its animation, on the
    // following frames.
    _waitingPause.reset();
}

void MatchView::ShootoutStarted()
{
    ShowBanner("PENALTIES", "Five kicks each, then sudden death");
    // Play goes on during this banner, so the shade that ShowBanner switched on is taken off
    // again.
    _shade.SetActive(false);
    // Has to follow ShowBanner, which kills the banner's tweens and would take this fade with
    // them. The banner is gone after 2.25 seconds: 2.0 of delay and 0.25 of fading.
    _ui.Tweens().Opacity(_banner, 0.0f, BANNER_SECONDS).Delay(SHOOTOUT_BANNER_SECONDS).OnComplete([this] {
        _banner.SetActive(false);
    });
}

void MatchView::ShowBanner(const std::string& title, const std::string& caption)
{
    // While play waits, everything but the banner and the button sinks into the shade.
    _shade.SetActive(true);
    _shade.BringToFront();
    _bannerText.SetText(title);
    _bannerCaption.SetText(caption);
    _banner.SetActive(true);
    _banner.BringToFront();
    Tweener& tweens = _ui.Tweens();
    // A shoot-out banner may still be waiting to fade; its tween has to go before the opacity is
    // set, or it would fade this banner away.
    tweens.Kill(_banner);
    _banner.SetOpacity(1.0f);
    _banner.SetScale(Vec2 { 1.0f, 0.0f });
    tweens.Scale(_banner, 1.0f, BANNER_SECONDS);
}

void MatchView::HideWaiting()
{
    _waitingPause.reset();
    _ui.Tweens().Kill(_banner);
    _banner.SetActive(false);
    _shade.SetActive(false);
}

void MatchView::MatchDone()
{
    if (_draft)
        DraftMatchDone();
    else
        DailyMatchDone();
}

void MatchView::DailyMatchDone()
{
    DailyMatchResult result(_services.Database, _services.Game, _services.Achievements);
    const DailyMatchResult::Outcome outcome = result.Record(_opponent.Name, _flow.MyScore(), _flow.OpponentScore());
    if (!outcome.Index) {
        Log::Error("ERROR: " + _opponent.Name + " is none of today's opponents");
        return;
    }
    // With the history cut back first, going back from the match list leads to the main view and
    // not into the finished match.
    _ui.ResetHistoryToMainView();
    _ui.ShowView<MatchSelectionView>(false);
    // Record has already given the reward, so the panel is told AlreadyGranted and has only to
    // announce it.
    if (outcome.Granted)
        if (auto* panel = _ui.GetPanel<RewardPanel>())
            _ui.ShowPanel(*panel, DailyMatchResult::RewardPanelText(_opponent.Name, *outcome.Index),
                          RewardPanel::Grant::AlreadyGranted);
}

// Finds the match by its opponent's name and passes on its place counted from 1: an opponent at
// index 2 is match 3. With two of the same name, the first one counts.
void MatchView::DraftMatchDone()
{
    for (std::size_t i = 0; i < _draft->Match.size(); ++i)
        if (_draft->Match[i] == _opponent.Name) {
            if (!_services.DraftMatchDone)
                break;
            _ui.ResetHistoryToMainView();
            _services.DraftMatchDone(static_cast<int>(i) + 1, _opponent.Name, _flow.MyScore(), _flow.OpponentScore());
            return;
        }
    Log::Error("ERROR: " + _opponent.Name + " is none of the draft's opponents");
}

}
