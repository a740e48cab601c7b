/*
 * Builds the minigames' menu from two tiles of the same layout and opens a game's view when its
 * tile is tapped. AddTile makes the frame, the texts and an empty stage, which one of the two
 * drawing functions then fills with a small picture of the game. The constructor does all the
 * building and picks the top menu's buttons; WhenShown sets the title and binds the taps.
 */
#include "minigames/MinigamesView.h"

#include "minigames/CardBack.h"
#include "minigames/GuessCardMinigameView.h"
#include "minigames/HigherOrLowerMinigameView.h"
#include "minigames/Minigame.h"
#include "ui/ScreenParts.h"
#include "ui/TopMenuController.h"
#include "ui/TopMenuObjectLeft.h"
#include "ui/TopMenuObjectMiddle.h"
#include "ui/UIManager.h"
#include "ui/UiLook.h"

namespace korvel {

namespace {
constexpr float MARGIN = 30.0f;
constexpr float TILES_TOP = 420.0f;
constexpr float TILE_HEIGHT = 560.0f;
constexpr float TILE_GAP = 40.0f;
constexpr Vec2 BACK { 180.0f, 252.0f };

// A game's tile: its cards on a dark stage on the left, its name, what it asks and the
// prize on the right.
Button& AddTile(Node& view, const char* name, const char* title, const char* hint, int row)
{
    // Row 0 starts at 420 and row 1 at 420 + 560 + 40 = 1020; both are 1080 - 60 = 1020 wide.
    const Rect rect { MARGIN, TILES_TOP + row * (TILE_HEIGHT + TILE_GAP), 1080.0f - 2 * MARGIN, TILE_HEIGHT };
    auto& tile = AddBoxButton(view, name, rect, UiLook::RAISED_BOX);
    // On a taller screen the tiles keep to the middle of the room under the top menu.
    PinToMiddle(tile, rect, ShortViewHeight(true));
    auto& stage = AddBox(tile, "stage", { 24, 24, 420, TILE_HEIGHT - 48.0f },
                         BoxLook { UiLook::BACKGROUND, UiLook::OUTLINE, 3.0f, 22.0f });
    // The stage is only a picture on the tile, so it lets touches through to the button under it.
    stage.SetBlocksTouches(false);
    stage.SetClipsChildren(true);
    AddHeading(tile, "Text", title, { 480, 60, 520, 150 }, 110.0f, TextAlign::Left).SetTint(UiLook::GOLD);
    auto& text = AddText(tile, "Text2", hint, { 484, 210, 500, 150 }, 40.0f);
    text.SetTint(UiLook::TEXT_MUTED);
    text.SetWrap(true);
    auto& prize = AddBox(tile, "prize", { 484, 390, 330, 90 }, BoxLook { UiLook::BACKGROUND, UiLook::GOLD_DARK, 3.0f, 45.0f });
    prize.SetBlocksTouches(false);
    // The amount comes from the constant the game pays by, so the tile reads "+500" and follows if
    // that changes.
    auto& prizeText = AddText(prize, "Text", "+" + std::to_string(Minigame::PRIZE_PER_STREAK) + " <sprite=0> a streak", {}, 40.0f,
                              TextAlign::Centre);
    prizeText.Stretch(6.0f);
    prizeText.SetTint(UiLook::GOLD);
    AddPicture(tile, "arrow", "UI/arrow", { 900, 400, 70, 70 }).SetTint(UiLook::TEXT_MUTED);
    return tile;
}

// The result is dereferenced unchecked, so the tile must come from AddTile, which names this child
// "stage"; renaming it there means renaming it here.
Node& Stage(Button& tile)
{
    return *tile.FindChild("stage");
}

// Two cards face down, one above the other's shoulder, with the arrows of the guess.
void DrawHigherOrLowerStage(Button& tile)
{
    Node& stage = Stage(tile);
    for (int i = 0; i < 2; ++i) {
        auto& back = AddCardBack(stage, "card" + std::to_string(i), { 0, 0, BACK.X, BACK.Y });
        back.SetAnchor({ 0.5f, 0.5f });
        back.SetPivot({ 0.5f, 0.5f });
        // The offsets are from the stage's centre. Before rotation the first card spans -175 to 5
        // across and the second -5 to 175, so they overlap by 10 in the middle.
        back.SetPosition({ i == 0 ? -85.0f : 85.0f, i == 0 ? 20.0f : -20.0f });
        back.SetRotation(i == 0 ? -8.0f : 8.0f);
    }
    for (int i = 0; i < 2; ++i) {
        auto& arrow = AddPicture(stage, i == 0 ? "higher" : "lower", "UI/arrow", {});
        arrow.SetAnchor({ 0.5f, 0.5f });
        arrow.SetPivot({ 0.5f, 0.5f });
        arrow.SetSize({ 90.0f, 90.0f });
        // Both arrows share one column at 160; the offsets of -150 and 150 and the opposite
        // quarter turns make them a mirrored pair, green for higher and red for lower.
        arrow.SetPosition({ 160.0f, i == 0 ? -150.0f : 150.0f });
        arrow.SetRotation(i == 0 ? -90.0f : 90.0f);
        arrow.SetTint(i == 0 ? UIManager::GreenColor : UIManager::RedColor);
    }
}

// One card face down under frosted glass, and three names to pick from.
void DrawGuessCardStage(Button& tile)
{
    Node& stage = Stage(tile);
    auto& back = AddCardBack(stage, "card", { 0, 0, BACK.X, BACK.Y });
    back.SetAnchor({ 0.5f, 0.5f });
    back.SetPivot({ 0.5f, 0.5f });
    // Moved left of the centre to make room for the names: the card ends at -70 + 90 = 20 and the
    // names begin at 125 - 65 = 60.
    back.SetPosition({ -70.0f, 0.0f });
    for (int i = 0; i < 3; ++i) {
        auto& name = AddBox(stage, "name" + std::to_string(i), {},
                            BoxLook { UiLook::SURFACE_RAISED, UiLook::OUTLINE, 3.0f, 18.0f });
        name.SetAnchor({ 0.5f, 0.5f });
        name.SetPivot({ 0.5f, 0.5f });
        name.SetSize({ 130.0f, 50.0f });
        // The centres fall at -80, 0 and 80, which leaves 30 between boxes 50 high.
        name.SetPosition({ 125.0f, -80.0f + 80.0f * static_cast<float>(i) });
        name.SetBlocksTouches(false);
        // The middle name is filled green, as if it were the one picked.
        name.SetFill(i == 1 ? UIManager::GreenColor.WithAlpha(0.85f) : UiLook::SURFACE_RAISED);
    }
}
}

MinigamesView::MinigamesView(std::string name, UIManager& ui)
    : View(std::move(name), ui, Setup { FadeInAnimation(), true }),
      _higherOrLowerButton(AddTile(*this, "_higherOrLowerButton", "HIGHER OR LOWER",
                                   "Will the next card's stat be higher or lower? 15 seconds a guess.", 0)),
      _guessCardButton(AddTile(*this, "_guessCardButton", "GUESS THE CARD",
                               "Name the player behind the hidden card. More hides as you go.", 1))
{
    // The tiles are created in the initialiser list, so their stages exist by now.
    DrawHigherOrLowerStage(_higherOrLowerButton);
    DrawGuessCardStage(_guessCardButton);
    TopMenuController& topMenu = ui.TopMenu();
    LeftButton = &topMenu.Left();
    MiddleButton = &topMenu.Middle();
}

void MinigamesView::WhenShown()
{
    // Relies on the middle and left buttons the constructor took from the top menu.
    MiddleButton->ShowTitle(TITLE, "Play for coins");
    BindTopMenu(LeftButton->GetButton(), [this] { _ui.ShowPreviousView(); });
    Bindings() += _higherOrLowerButton.Clicked.Subscribe([this] { _ui.ShowView<HigherOrLowerMinigameView>(true); });
    Bindings() += _guessCardButton.Clicked.Subscribe([this] { _ui.ShowView<GuessCardMinigameView>(true); });
}

}
