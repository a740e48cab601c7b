/*
 * Lays out and fills one line of the match feed. The constructor builds every part once, and
 * SetAction can then be called again with another line, so it sets anew whatever differs between
 * the layouts. There are three of these: the player's side from the left, the opponent's mirrored
 * from the right, and a centred caption for events of neither side. A goal keeps its side's layout
 * but swaps the colours and enlarges the text.
 */
#include "matches/MatchActionController.h"

#include "data/Player.h"
#include "engine/Box.h"
#include "engine/RichText.h"
#include "matches/MatchAction.h"
#include "matches/MatchFeedLine.h"
#include "ui/PlayerController.h"
#include "ui/ScreenParts.h"
#include "ui/UIManager.h"
#include "ui/UiLook.h"

namespace korvel {

namespace {
constexpr float GAP = 8.0f;
constexpr Vec2 CARD_SIZE { 112.0f, 157.0f };

// Places a part from the top corner of the line's side: the left for the player's lines, the
// right for the opponent's.
void PlaceFromSide(Node& part, bool right, const Rect& fromSide)
{
    part.SetAnchor({ right ? 1.0f : 0.0f, 0.0f });
    part.SetPivot({ right ? 1.0f : 0.0f, 0.0f });
    // An X of 26 means 26 in from the chosen edge, so it turns into -26 on the right, where the
    // pivot is the part's own right edge.
    part.SetPosition({ right ? -fromSide.X : fromSide.X, fromSide.Y });
    part.SetSize({ fromSide.Width, fromSide.Height });
}

// Takes what follows the last space: a name of three words keeps only the third, and a name
// without spaces is used whole.
std::string Surname(const Player& card)
{
    const auto space = card.Name.rfind(' ');
    return space == std::string::npos ? card.Name : card.Name.substr(space + 1);
}
}

MatchActionController::MatchActionController(std::string name, PlayerControllerContext& cards)
    : Node(std::move(name)),
      _background(Add<Box>("background")),
      _stripe(Add<Box>("stripe")),
      _card(Add<PlayerController>("card", cards, PlayerController::CardLayout::Small)),
      _time(AddHeading(*this, "time", "", {}, 64.0f)),
      _description(AddHeading(*this, "description", "", {}, 70.0f)),
      _playerName(AddText(*this, "name", "", {}, 36.0f)),
      _leftRule(Add<Box>("leftRule", BoxLook { UiLook::GOLD.WithAlpha(0.5f) })),
      _rightRule(Add<Box>("rightRule", BoxLook { UiLook::GOLD.WithAlpha(0.5f) }))
{
    // Anchored across the parent's full width, so the width of 0 below adds nothing and only the
    // height is fixed.
    SetAnchors({ 0.0f, 0.0f }, { 1.0f, 0.0f });
    SetPivot({ 0.0f, 0.0f });
    SetSize({ 0.0f, HEIGHT });
    SetTakesTouches(false);
    // The whole line less a gap below it.
    _background.SetAnchors({ 0.0f, 0.0f }, { 1.0f, 1.0f });
    _background.SetPivot({ 0.0f, 0.0f });
    _background.SetSize({ 0.0f, -GAP });
    _background.SetBlocksTouches(false);
    _stripe.SetBlocksTouches(false);
    _card.SetSize(CARD_SIZE);
    _playerName.SetWrap(false);
    _playerName.SetShrinkToFit(true, 24.0f);
    _playerName.SetTint(UiLook::TEXT_MUTED);
    for (Box* rule : { &_leftRule, &_rightRule }) {
        rule->SetAnchor({ rule == &_leftRule ? 0.0f : 1.0f, 0.5f });
        rule->SetPivot({ rule == &_leftRule ? 0.0f : 1.0f, 0.5f });
        // The background ends GAP above the line's bottom, so its middle lies half of that, 4,
        // above the line's own middle. The rules move up by as much to stay centred on it.
        rule->SetPosition({ rule == &_leftRule ? 40.0f : -40.0f, -GAP * 0.5f });
        rule->SetSize({ 250.0f, 4.0f });
        rule->SetBlocksTouches(false);
    }
}

void MatchActionController::SetAction(const MatchFeedLine& line)
{
    // Any team value other than the two sides counts as neutral, not just NEUTRAL.
    const bool neutral = line.Team != MatchAction::MY_TEAM && line.Team != MatchAction::OPPONENT_TEAM;
    const bool right = line.Team == MatchAction::OPPONENT_TEAM;
    _description.SetText(line.Text);
    _leftRule.SetActive(neutral);
    _rightRule.SetActive(neutral);
    _stripe.SetActive(!neutral);
    // A side's line may come without a card; the card and the name are then hidden and their old
    // content stays unused.
    _card.SetActive(!neutral && line.Card);
    _time.SetActive(!neutral);
    _playerName.SetActive(!neutral && line.Card);
    if (neutral) {
        // A match event: a caption across the middle between two rules.
        _background.SetLook(BoxLook { Color::Clear() });
        _description.SetAnchor({ 0.5f, 0.0f });
        _description.SetPivot({ 0.5f, 0.0f });
        _description.SetPosition({ 0.0f, 30.0f });
        _description.SetSize({ 420.0f, 100.0f });
        _description.SetAlign(TextAlign::Centre);
        _description.SetFontSize(64.0f);
        _description.SetTint(UiLook::GOLD);
        // The stripe, card, time and name are hidden by now, so their old values don't matter. The
        // description is shared with the other layouts, which is why the code below sets its
        // place, size, alignment and colour again.
        return;
    }

    _background.SetLook(line.IsGoal ? UiLook::GOLD_BOX : UiLook::SURFACE_BOX);
    _stripe.SetLook(BoxLook { right ? UIManager::RedColor : UIManager::BlueColor, Color::Clear(), 0.0f, 6.0f });
    // Starting at 14 and 28 shorter than the background, the stripe leaves 14 free above and
    // below.
    PlaceFromSide(_stripe, right, { 0, 14, 12, HEIGHT - GAP - 28 });
    // Centred in the height of the background, not of the whole line. The card ends at 26 + 112 =
    // 138 from the side, 12 before the time at 150.
    PlaceFromSide(_card, right, { 26, (HEIGHT - GAP - CARD_SIZE.Y) * 0.5f, CARD_SIZE.X, CARD_SIZE.Y });
    if (line.Card)
        _card.SetPlayer(*line.Card, false);
    PlaceFromSide(_time, right, { 150, 20, 110, 80 });
    _time.SetText(std::to_string(line.Minute) + "'");
    _time.SetAlign(right ? TextAlign::Right : TextAlign::Left);
    // A goal's background is gold, so the time, gold on other lines, changes to the surface colour
    // to stay readable. The description and the name change for the same reason.
    _time.SetTint(line.IsGoal ? UiLook::SURFACE : UiLook::GOLD);
    const TextAlign align = right ? TextAlign::Right : TextAlign::Left;
    PlaceFromSide(_description, right, { 270, line.IsGoal ? 6.0f : 16.0f, 560, line.IsGoal ? 110.0f : 90.0f });
    _description.SetAlign(align);
    // The larger goal text also gets a taller box that starts higher, 6 instead of 16 from the
    // top.
    _description.SetFontSize(line.IsGoal ? 104.0f : 70.0f);
    _description.SetTint(line.IsGoal ? UiLook::SURFACE : UiLook::TEXT);
    PlaceFromSide(_playerName, right, { 272, 108, 560, 46 });
    _playerName.SetAlign(align);
    _playerName.SetTint(line.IsGoal ? UiLook::SURFACE : UiLook::TEXT_MUTED);
    if (line.Card)
        _playerName.SetText(Surname(*line.Card));
}

}
