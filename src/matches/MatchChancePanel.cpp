/*
 * Plays one chance on screen, from the fade-in to the announced result. Show stores the action;
 * WhenShown draws the zones through MatchChance, fills in the texts and starts the timed ring and
 * goal; GoalButtonClicked takes one tap and starts Reveal, which marks the zones, hides the panel
 * and fires MatchChancePanelDone. _goalTappable guards the tap, and WhenHidden restores the
 * resting state from which the next showing starts. The action is held by pointer, so it has to
 * outlive the showing.
 */
#include "matches/MatchChancePanel.h"

#include "core/TaskScheduler.h"
#include "engine/Tweener.h"
#include "matches/MatchAction.h"
#include "ui/PlayerController.h"
#include "ui/ScreenParts.h"
#include "ui/TopMenuObjectMiddle.h"
#include "ui/UIManager.h"
#include "ui/UiLook.h"

namespace korvel {

namespace {
constexpr Vec2 SIZE { 1000.0f, 1600.0f };
// The cards leave 50 at either edge of the 1000 wide panel, and the ring's centre, 390 + 110 =
// 500, is the middle between them.
constexpr Rect MY_CARD { 50, 170, 300, 420 };
constexpr Rect OPPONENT_CARD { 650, 170, 300, 420 };
constexpr Rect RING { 390, 250, 220, 220 };
// The goal: posts and crossbar around a net of two rows of five zones.
constexpr Rect GOAL { 70, 820, 860, 600 };
constexpr float POST = 26.0f;
constexpr int ZONE_COLUMNS = 5;
constexpr float ZONE_GAP = 12.0f;

// A fade without the pop-up's growth: two full cards drawn at a new size every frame of it
// would cost the software renderer more than a frame's time.
UIAnimator::Setup FadeAnimation()
{
    using A = UIAnimator::Animation;
    UIAnimator::Setup setup;
    setup.AnimationIn = { A { AnimationVersions::Fade, 1.0f, 0.15f } };
    setup.AnimationOut = { A { AnimationVersions::Fade, 0.0f, 0.12f } };
    setup.InitalAlpha = 0.0f;
    return setup;
}

// Runs as the initialiser of _titleText, ahead of the other node members, so the pop-up is made
// before the cards, ring and goal are added to it.
RichText& Build(Node& panel)
{
    MakePopUp(panel, SIZE);
    return AddPanelTitle(panel, "");
}

Node& AddGoal(Node& panel)
{
    auto& goal = panel.Add("goal");
    goal.SetRect(GOAL);
    goal.SetTakesTouches(false);
    goal.SetOpacity(MatchChancePanel::RESTING_OPACITY);
    AddBox(goal, "net", { POST, POST, GOAL.Width - 2 * POST, GOAL.Height - POST },
           BoxLook { UiLook::BACKGROUND, UiLook::TEXT.WithAlpha(0.25f), 3.0f, 0.0f });
    // The mesh of the net, faint behind the zones.
    for (int i = 1; i < 12; ++i)
        AddBox(goal, "mesh" + std::to_string(i),
               { POST + static_cast<float>(i) * (GOAL.Width - 2 * POST) / 12.0f, POST, 2, GOAL.Height - POST },
               BoxLook { UiLook::TEXT.WithAlpha(0.12f) });
    // Five lines make six rows, as the eleven above make twelve columns; starting at 1 keeps them
    // off the frame of the net.
    for (int i = 1; i < 6; ++i)
        AddBox(goal, "meshRow" + std::to_string(i),
               { POST, POST + static_cast<float>(i) * (GOAL.Height - POST) / 6.0f, GOAL.Width - 2 * POST, 2 },
               BoxLook { UiLook::TEXT.WithAlpha(0.12f) });
    const BoxLook post { UiLook::TEXT, Color::Clear(), 0.0f, 6.0f };
    AddBox(goal, "crossbar", { 0, 0, GOAL.Width, POST }, post);
    AddBox(goal, "leftPost", { 0, 0, POST, GOAL.Height }, post);
    AddBox(goal, "rightPost", { GOAL.Width - POST, 0, POST, GOAL.Height }, post);
    AddBox(goal, "line", { -40, GOAL.Height - 6, GOAL.Width + 80, 12 }, BoxLook { UiLook::TEXT.WithAlpha(0.6f) });
    return goal;
}

// Gives the rect in the panel's coordinates, because the zones are children of the panel and not
// of the goal. Five columns share 860 - 52 - 72 = 736, so 147.2 each; two rows share 600 - 26 - 36
// - 6 = 532, so 266 each. Zone 7 is column 2 of row 1, at x 108 + 2 * 159.2 = 426.4 and y 858 +
// 278 = 1136.
Rect ZoneRect(int zone)
{
    const float left = GOAL.X + POST + ZONE_GAP;
    const float top = GOAL.Y + POST + ZONE_GAP;
    const float width = (GOAL.Width - 2 * POST - ZONE_GAP * (ZONE_COLUMNS + 1)) / ZONE_COLUMNS;
    // The 6 is the half of the goal line that reaches up into the goal, so the lower row keeps its
    // gap to the line.
    const float height = (GOAL.Height - POST - ZONE_GAP * 3 - 6) / 2;
    const int column = zone % ZONE_COLUMNS;
    const int row = zone / ZONE_COLUMNS;
    return { left + static_cast<float>(column) * (width + ZONE_GAP), top + static_cast<float>(row) * (height + ZONE_GAP), width,
             height };
}

Image& AddRing(Node& panel)
{
    auto& circle = AddPicture(panel, "_circle", TopMenuObjectMiddle::GAUGE_RING, RING);
    circle.SetFillMethod(Image::Fill::Radial);
    circle.SetFillAmount(0.0f);
    circle.SetTint(UiLook::GOLD);
    auto& track = AddPicture(circle, "track", TopMenuObjectMiddle::GAUGE_TRACK, {});
    track.Stretch();
    track.SetTint(UiLook::OUTLINE);
    return circle;
}

PlayerController& AddCard(Node& panel, const char* name, PlayerControllerContext& cards, const Rect& rect)
{
    auto& card = panel.Add<PlayerController>(name, cards, PlayerController::CardLayout::Full);
    card.SetRect(rect);
    card.SetTakesTouches(false);
    return card;
}

RichText& AddLabel(Node& panel, const char* name, const Rect& rect)
{
    auto& label = AddHeading(panel, name, "", rect, 48.0f);
    label.SetTint(UiLook::TEXT_MUTED);
    return label;
}
}

MatchChancePanel::MatchChancePanel(std::string name, UIManager& ui, PlayerControllerContext& cards, TaskScheduler& tasks,
                                   Random& unseeded)
    : Panel(std::move(name), ui, Setup { FadeAnimation() }),
      _tasks(tasks),
      _unseeded(unseeded),
      _titleText(Build(*this)),
      _myCard(AddCard(*this, "_myCard", cards, MY_CARD)),
      _opponentCard(AddCard(*this, "_opponentCard", cards, OPPONENT_CARD)),
      _myLabel(AddLabel(*this, "_myLabel", { MY_CARD.X - 20, MY_CARD.Y + MY_CARD.Height + 6, MY_CARD.Width + 40, 60 })),
      _opponentLabel(
          AddLabel(*this, "_opponentLabel",
                   { OPPONENT_CARD.X - 20, OPPONENT_CARD.Y + OPPONENT_CARD.Height + 6, OPPONENT_CARD.Width + 40, 60 })),
      _circle(AddRing(*this)),
      _percentText(AddHeading(*this, "_percentText", "", { RING.X + 30, RING.Y + 55, RING.Width - 60, 110 }, 84.0f)),
      _resultText(AddHeading(*this, "_resultText", "", { 100, 660, SIZE.X - 200, 150 }, 150.0f)),
      _hintText(AddText(*this, "_hintText", "", { 60, GOAL.Y + GOAL.Height + 20, SIZE.X - 120, 70 }, 40.0f, TextAlign::Centre)),
      _goal(AddGoal(*this))
{
    AddHeading(*this, "vs", "VS", { RING.X, RING.Y + RING.Height + 20, RING.Width, 90 }, 80.0f).SetTint(UiLook::GOLD);
    _hintText.SetTint(UiLook::TEXT_MUTED);
    for (int i = 0; i < MatchChance::ZONE_COUNT; ++i) {
        auto& target = Add<Button>("zone" + std::to_string(i));
        target.SetRect(ZoneRect(i));
        // A frame, and inside it the part that turns green or red.
        auto& image = AddBox(target, "image", {}, BoxLook { Color::Clear(), Color::White(), 5.0f, 14.0f });
        image.Stretch();
        // Both boxes lie over the button and let touches through, so that a tap on the zone
        // reaches the button.
        image.SetBlocksTouches(false);
        auto& inner = AddBox(image, "inner", {}, BoxLook { Color::White().WithAlpha(0.55f), Color::Clear(), 0.0f, 10.0f });
        inner.Stretch(10.0f);
        inner.SetBlocksTouches(false);
        inner.SetTint(UiLook::TEXT);
        auto& mark = AddPicture(image, "mark", "", {});
        mark.SetAnchor({ 0.5f, 0.5f });
        mark.SetPivot({ 0.5f, 0.5f });
        mark.SetSize({ 80.0f, 80.0f });
        _zones[static_cast<std::size_t>(i)] = { &target, &image, &inner, &mark };
    }
    // Needs all of _zones filled in, as it follows their pointers; it gives a new panel the same
    // resting state as a closed one.
    WhenHidden();
}

MatchChancePanel::~MatchChancePanel() = default;

void MatchChancePanel::Show(MatchAction& action)
{
    // Stored before Panel::Show, as WhenShown reads it and returns early when it is null.
    _action = &action;
    Panel::Show();
}

void MatchChancePanel::WhenShown()
{
    if (!_action)
        return;
    _chance.Set(*_action, _unseeded);
    const bool myShot = _chance.MyShot();
    _titleText.SetText(_chance.Title());
    for (auto [card, player] :
         { std::pair { &_myCard, _action->MyPlayer }, std::pair { &_opponentCard, _action->OpponentPlayer } }) {
        // A side without a card hides its slot, so no card of an earlier chance is left there.
        card->SetActive(player != nullptr);
        if (player)
            card->SetPlayer(*player, false);
    }
    _myLabel.SetText(myShot ? "YOUR SHOT" : "YOUR KEEPER");
    _opponentLabel.SetText(myShot ? "THEIR KEEPER" : "THEIR SHOT");
    _hintText.SetText(myShot ? "Pick a spot and shoot" : "Pick a spot and dive");

    Tweener& tweens = _ui.Tweens();
    const int percent = _chance.Percent();
    // The ring fills from 0.5 to 1.0 seconds, to 0.64 for 64 percent, and the number appears once
    // it is full.
    tweens.Fill(_circle, static_cast<float>(percent) / 100.0f, RING_SECONDS)
        .Delay(RING_DELAY_SECONDS)
        .OnComplete([this, percent] { _percentText.SetText(std::to_string(percent) + "%"); });
    // The goal and its zones fade in together; then they take taps.
    tweens.Opacity(_goal, 1.0f, GOAL_SECONDS).Delay(GOAL_DELAY_SECONDS).OnComplete([this] { SetGoalTappable(true); });
    // The zones are not children of the goal node, so each gets the same fade of its own, from 1.0
    // to 1.5 seconds.
    for (std::size_t i = 0; i < _zones.size(); ++i) {
        const int zone = static_cast<int>(i);
        tweens.Opacity(*_zones[i].Target, 1.0f, GOAL_SECONDS).Delay(GOAL_DELAY_SECONDS);
        Bindings() += _zones[i].Target->Clicked.Subscribe([this, zone] { GoalButtonClicked(zone); });
    }
}

void MatchChancePanel::GoalButtonClicked(int zone)
{
    // The method is public, so it checks the state and the index itself and does not rest on the
    // buttons' touch setting alone.
    if (!_goalTappable || !_action || zone < 0 || zone >= MatchChance::ZONE_COUNT)
        return;
    // Closed before anything else, so a second tap cannot start another Reveal or change the
    // result.
    SetGoalTappable(false);
    const MatchChance::Outcome outcome = _chance.Tap(zone);
    Tweener& tweens = _ui.Tweens();
    const Zone& tapped = _zones[static_cast<std::size_t>(zone)];
    tweens.Tint(*tapped.Inner, outcome.Successful ? ZONE_GREEN : ZONE_RED, ZONE_SECONDS);
    _resultText.SetTint(outcome.Successful ? UIManager::GreenColor : UIManager::RedColor);
    _resultText.SetText(outcome.Text);
    tweens.Opacity(*tapped.Frame, 1.0f, ZONE_SECONDS);
    tweens.Scale(*tapped.Frame, 1.0f, ZONE_SECONDS);
    // The frame grows from 0.9 to 1.0 in the first 0.2 seconds and shrinks back in the next 0.2,
    // done as Reveal begins to mark the zones at 0.4.
    tweens.Scale(*tapped.Frame, RESTING_ZONE_SCALE, ZONE_SECONDS).Delay(ZONE_SECONDS);
    _reveal = _tasks.Start(Reveal(outcome.Scored));
}

Task MatchChancePanel::Reveal(bool scored)
{
    co_await Delay(REVEAL_AFTER_SECONDS);
    for (std::size_t i = 0; i < _zones.size(); ++i) {
        const bool successful = _chance.IsSuccessful(static_cast<int>(i));
        _ui.Tweens().Tint(*_zones[i].Inner, successful ? ZONE_GREEN : ZONE_RED, ZONE_SECONDS);
        _zones[i].Mark->SetKey(successful ? "UI/check" : "UI/close");
        _zones[i].Mark->SetActive(true);
    }
    // Waits the other 0.6 seconds, so the panel closes 1.0 seconds after the tap.
    co_await Delay(DONE_AFTER_SECONDS - REVEAL_AFTER_SECONDS);
    // Taken before the panel is hidden, because WhenHidden sets _action to null and the event
    // still needs it.
    MatchAction& action = *_action;
    _ui.HidePanel(*this);
    MatchChancePanelDone.Fire(action, scored);
}

void MatchChancePanel::SetGoalTappable(bool tappable)
{
    _goalTappable = tappable;
    for (const Zone& zone : _zones)
        zone.Target->SetTakesTouches(tappable);
}

void MatchChancePanel::WhenHidden()
{
    // The waiting Reveal and the tweens are stopped before the values are reset, or they could go
    // on to change a panel already at rest.
    _reveal.Cancel();
    Tweener& tweens = _ui.Tweens();
    tweens.Kill(_circle);
    tweens.Kill(_goal);
    _circle.SetFillAmount(0.0f);
    _percentText.SetText("");
    _resultText.SetText("");
    _goal.SetOpacity(RESTING_OPACITY);
    SetGoalTappable(false);
    for (const Zone& zone : _zones) {
        for (Node* part : { static_cast<Node*>(zone.Target), static_cast<Node*>(zone.Frame), static_cast<Node*>(zone.Inner) })
            tweens.Kill(*part);
        zone.Target->SetOpacity(RESTING_OPACITY);
        zone.Frame->SetOpacity(RESTING_OPACITY);
        zone.Frame->SetScale(RESTING_ZONE_SCALE);
        zone.Inner->SetTint(UiLook::TEXT);
        zone.Mark->SetActive(false);
    }
    _action = nullptr;
}

}
