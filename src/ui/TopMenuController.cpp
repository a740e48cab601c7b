/*
 * Builds the top bar and passes texts and touch state on to its parts. The constructor creates the
 * parts as children while it initialises the members, then anchors the bar and slides the
 * background beneath them. Setters write straight to the text nodes and keep no copy of the
 * values.
 */
#include "ui/TopMenuController.h"

#include "ui/ScreenParts.h"
#include "ui/TopMenuObjectLeft.h"
#include "ui/TopMenuObjectMiddle.h"
#include "ui/TopMenuObjectRight.h"
#include "ui/UiLook.h"

namespace korvel {

namespace {
// The bar's background, under everything else of the bar.
void AddBackground(Node& bar)
{
    auto& background = bar.Add<Box>("background", BoxLook { UiLook::BACKDROP });
    background.Stretch();
    auto& line = background.Add<Box>("line", BoxLook { UiLook::GOLD });
    // Anchored along the bottom edge with its pivot at its own bottom, so its 5 units lie inside
    // the bar at any width.
    line.SetAnchors({ 0.0f, 1.0f }, { 1.0f, 1.0f });
    line.SetPivot({ 0.5f, 1.0f });
    line.SetSize({ 0.0f, 5.0f });
    // Reaches from 660 to 1050, 20 beyond the coin text on either side; the radius of 44 is half
    // its height, which rounds the ends fully.
    AddBox(background, "coinsPill", { 660, 22, 390, 88 }, BoxLook { UiLook::SURFACE_RAISED, UiLook::OUTLINE, 3.0f, 44.0f });
    // The texts and menu objects exist already when this runs, so the background has to be moved
    // behind them.
    background.SetSiblingIndex(0);
}

template <typename T>
T& Place(T& node, const Rect& rect)
{
    node.SetRect(rect);
    return node;
}
}

TopMenuController::TopMenuController(std::string name)
    : Node(std::move(name)),
      _clubName(AddHeading(*this, "ClubName", "", { 40, 22, 600, 88 }, 76.0f, TextAlign::Left)),
      _coinsText(AddText(*this, "CoinsText", "", { 680, 22, 350, 88 }, 50.0f, TextAlign::Right)),
      _left(Place(Add<TopMenuObjectLeft>("LeftButton"), { 30, 136, 130, 130 })),
      _middle(Place(Add<TopMenuObjectMiddle>("MiddleButton"), { 240, 136, 600, 130 })),
      _right(Place(Add<TopMenuObjectRight>("RightButton"), { 920, 136, 130, 130 })),
      _menuObjects { &_left, &_middle, &_right }
{
    // Spans the parent's width and hangs from its top edge, with a fixed height.
    SetAnchors({ 0.0f, 0.0f }, { 1.0f, 0.0f });
    SetPivot({ 0.5f, 0.0f });
    SetSize({ 0.0f, HEIGHT });
    AddBackground(*this);
    _clubName.SetTint(UiLook::GOLD);
    _coinsText.SetBold(true);
}

void TopMenuController::SetInteractibility(bool isInteractable)
{
    SetTakesTouches(isInteractable);
}

void TopMenuController::SetCoinsText(const std::string& text)
{
    _coinsText.SetText(text);
}

void TopMenuController::SetClubNameText(const std::string& text)
{
    _clubName.SetText(text);
}

}
