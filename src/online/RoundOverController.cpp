/*
 * Shows one finished round as two cards with a verdict between them. The constructor builds each
 * side twice in the same place, as a card and as an empty frame, and SetRound then picks one of
 * the two, works out the result and recolours the verdict. Nothing is built again for a new round.
 */
#include "online/RoundOverController.h"

#include "ui/PlayerController.h"
#include "ui/ScreenParts.h"
#include "ui/UIManager.h"
#include "ui/UiLook.h"

#include <cstring>

namespace korvel {

namespace {
constexpr Vec2 CARD { 170.0f, 238.0f };
// The cards span x 20 to 190 and 810 to 980 of the 1000 wide node, so this box, 250 to 750, leaves
// 60 on both sides.
constexpr Rect VERDICT { 250, 40, 500, 170 };

// Compares the characters through string_view, since == on two const char pointers would compare
// addresses. A text that is neither won nor lost, such as the tie, comes out orange.
Color ResultColour(const RoundResult& result)
{
    if (result.Text == std::string_view(RoundResult::WON))
        return UIManager::GreenColor;
    if (result.Text == std::string_view(RoundResult::LOST))
        return UIManager::RedColor;
    return UIManager::OrangeColor;
}

// Where a card should be and is not: a dashed-looking empty frame with a dash.
Box& AddMissing(Node& parent, const char* name, float x)
{
    auto& box = AddBox(parent, name, { x, 6, CARD.X, CARD.Y }, BoxLook { UiLook::BACKGROUND, UiLook::OUTLINE, 4.0f, 18.0f });
    AddHeading(box, "Text", "-", { 0, 0, CARD.X, CARD.Y }, 90.0f).SetTint(UiLook::TEXT_MUTED);
    box.SetActive(false);
    return box;
}
}

// _verdict must stay ahead of its three texts in the header, because members are built in
// declaration order and the texts are added into it.
RoundOverController::RoundOverController(std::string name, PlayerControllerContext& cards)
    : Node(std::move(name)),
      _myCard(Add<PlayerController>("myPlayer", cards, PlayerController::CardLayout::Full)),
      _theirCard(Add<PlayerController>("opponentPlayer", cards, PlayerController::CardLayout::Full)),
      _myMissing(AddMissing(*this, "myMissing", 20.0f)),
      _theirMissing(AddMissing(*this, "opponentMissing", SIZE.X - 20.0f - CARD.X)),
      _verdict(AddBox(*this, "verdict", VERDICT, UiLook::SURFACE_BOX)),
      _resultText(AddHeading(_verdict, "_resultText", "", { 110, 10, 280, 100 }, 96.0f)),
      _myPoints(AddHeading(_verdict, "_myPoints", "", { 10, 10, 100, 150 }, 110.0f)),
      _theirPoints(AddHeading(_verdict, "_theirPoints", "", { 390, 10, 100, 150 }, 110.0f))
{
    SetSize(SIZE);
    _myCard.SetRect({ 20.0f, 6.0f, CARD.X, CARD.Y });
    _theirCard.SetRect({ SIZE.X - 20.0f - CARD.X, 6.0f, CARD.X, CARD.Y });
    for (PlayerController* card : { &_myCard, &_theirCard })
        card->SetTakesTouches(false);
    AddText(_verdict, "points", "POINTS", { 110, 108, 280, 50 }, 34.0f, TextAlign::Centre).SetTint(UiLook::TEXT_MUTED);
}

// Either player may be null. With mine rated 88 and theirs null, 88 beats -1: a green "Won", a
// gold 1 for me, a muted 0 and the empty frame for them.
void RoundOverController::SetRound(Player* mine, Player* theirs)
{
    ShowCard(_myCard, _myMissing, mine);
    ShowCard(_theirCard, _theirMissing, theirs);
    _result = RoundResult::Of(mine, theirs);
    const Color colour = ResultColour(_result);
    _resultText.SetText(_result.Text);
    _resultText.SetTint(colour);
    _myPoints.SetText(std::to_string(_result.MyPoints));
    _theirPoints.SetText(std::to_string(_result.TheirPoints));
    _myPoints.SetTint(_result.MyPoints ? UiLook::GOLD : UiLook::TEXT_MUTED);
    _theirPoints.SetTint(_result.TheirPoints ? UiLook::GOLD : UiLook::TEXT_MUTED);
    _verdict.SetLook(BoxLook { UiLook::SURFACE, colour, 5.0f, UiLook::CORNER });
}

// Exactly one of card and frame is active afterwards. For a null player the card is only hidden
// and keeps what it showed before.
void RoundOverController::ShowCard(PlayerController& card, Box& missing, Player* player)
{
    card.SetActive(player != nullptr);
    missing.SetActive(player == nullptr);
    if (player)
        card.SetPlayer(*player, false);
}

}
