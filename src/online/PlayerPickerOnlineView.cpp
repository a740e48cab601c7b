/*
 * Draws the pick game and feeds it input: the view is the stage that PlayerPickerGame calls,
 * passes it the taps on packs and back button, and starts and stops it as the screen is shown and
 * hidden. The connecting layer, the round text, the packs and the result rows take turns on the
 * screen, switched by SetOverlay. Movement runs on the UI's tweens, so code that resets an
 * animated node kills its tweens first, or they would write over the new values.
 */
#include "online/PlayerPickerOnlineView.h"

#include "data/DatabaseManager.h"
#include "engine/Tweener.h"
#include "online/NetworkingManager.h"
#include "online/PickTimerBar.h"
#include "online/RoundOverController.h"
#include "progress/RewardPanel.h"
#include "ui/PlayerController.h"
#include "ui/PlayerControllerContext.h"
#include "ui/ScreenParts.h"
#include "ui/TopMenuController.h"
#include "ui/TopMenuObjectLeft.h"
#include "ui/TopMenuObjectMiddle.h"
#include "ui/UIManager.h"
#include "ui/UiLook.h"
#include "ui/WarningPanel.h"

#include <algorithm>

namespace korvel {

namespace {
constexpr float MARGIN = 30.0f;
constexpr float WIDTH = 1080.0f;
constexpr Rect SCORE_BAR { MARGIN, 300, WIDTH - 2 * MARGIN, 130 };
constexpr Rect TIMER { 60, 450, WIDTH - 120, 110 };
constexpr float PLAY_TOP = 580.0f;
constexpr float RESULTS_TOP = 450.0f;
// At this view height Layout leaves the packs at their listed places; on taller ones it spreads
// them.
const float SHORT_HEIGHT = ShortViewHeight(false);
// The room the results need, at their full size.
constexpr float RESULTS_HEIGHT = 5 * RoundOverController::SIZE.Y + 4 * 20.0f;
// RESULTS_HEIGHT counts the same 20 as four gaps between five rows, so the two numbers must change
// together.
constexpr float RESULT_GAP = 20.0f;

// A pack and a card are drawn at these sizes and scaled, as they open.
constexpr Vec2 PACK_SIZE { 540.0f, 756.0f };
constexpr Vec2 CARD_SIZE { 480.0f, 672.0f };
constexpr Vec2 TILE_SIZE { 330.0f, 460.0f };
// A closed pack is 540 * 0.45 = 243 wide and about 340 high, inside the 330 by 460 tile that takes
// its tap.
constexpr float PACK_CLOSED = 0.45f;
constexpr float PACK_PICKED = 0.65f;
constexpr float PACK_OTHER = 0.55f;
constexpr float CARD_CLOSED = 0.6f;
constexpr float CARD_PICKED = 0.75f;
constexpr float CARD_OTHER_OPACITY = 0.5f;
constexpr double OPEN_SECONDS = 0.5;
// The card starts to show halfway through the pack's fade: the pack is gone at 0.5 seconds and the
// card is full at 0.75.
constexpr double CARD_DELAY_SECONDS = 0.25;
// Three packs above, two below, about the middle of the play area.
constexpr std::array<Vec2, PlayerPickerGame::PACKS> PACK_PLACES { Vec2 { -350.0f, -280.0f }, Vec2 { 0.0f, -280.0f },
                                                                  Vec2 { 350.0f, -280.0f }, Vec2 { -175.0f, 280.0f },
                                                                  Vec2 { 175.0f, 280.0f } };
constexpr float MAX_PLAY_SCALE = 1.3f;
// As wide as the screen, less its margins.
constexpr float MAX_RESULT_SCALE = (WIDTH - 2 * MARGIN) / RoundOverController::SIZE.X;
constexpr double TURN_DELAY_SECONDS = 0.5;
constexpr double TURN_SECONDS = 1.0;
constexpr float ROUND_TEXT_GROWN = 1.5f;

// Anchor and pivot are both the middle, so `at` is an offset from the parent's centre and a scaled
// node stays in place.
Node& Centred(Node& node, Vec2 size, Vec2 at)
{
    node.SetAnchor({ 0.5f, 0.5f });
    node.SetPivot({ 0.5f, 0.5f });
    node.SetSize(size);
    node.SetPosition(at);
    return node;
}

Box& AddOverlay(Node& view, const char* name, const Color& fill, float top)
{
    auto& overlay = view.Add<Box>(name, BoxLook { fill });
    StretchDown(overlay, 0.0f, top, WIDTH, 0.0f);
    return overlay;
}
}

// The card lookup holds the database by reference and the game keeps a reference to its catalogue,
// so the database must outlive the view. The game gets this view as its stage while the view is
// still being built, which works because its constructor only stores the reference and calls
// nothing on it.
PlayerPickerOnlineView::PlayerPickerOnlineView(std::string name, UIManager& ui, NetworkingManager& networking,
                                               DatabaseManager& database, PlayerControllerContext& cards)
    : View(std::move(name), ui, Setup { FadeInAnimation(), false }),
      _messages(networking.Rooms(), [&database](const std::string& key) { return database.SelectSinglePlayer(key); }),
      _scoreBar(AddBox(*this, "scoreBar", SCORE_BAR, UiLook::SURFACE_BOX)),
      _myNameText(AddHeading(_scoreBar, "_myNameText", "", { 30, 20, 400, 90 }, 64.0f, TextAlign::Left)),
      _opponentNameText(
          AddHeading(_scoreBar, "_opponentNameText", "", { SCORE_BAR.Width - 430, 20, 400, 90 }, 64.0f, TextAlign::Right)),
      _scoreText(AddHeading(_scoreBar, "_scoreText", "", { 400, 6, SCORE_BAR.Width - 800, 118 }, 110.0f)),
      _timer(Add<PickTimerBar>("_timer")),
      _gameplayOverlay(Add("_gameplayOverlay")),
      _packs { MakePack(0, cards), MakePack(1, cards), MakePack(2, cards), MakePack(3, cards), MakePack(4, cards) },
      _gameOverOverlay(Add("_gameOverOverlay")),
      _roundOverlay(AddOverlay(*this, "_roundOverlay", UiLook::SHADE, PLAY_TOP)),
      _roundText(AddHeading(_roundOverlay, "_roundText", "", {}, 190.0f)),
      _connectingOverlay(AddOverlay(*this, "_connectingOverlay", UiLook::BACKGROUND, SCORE_BAR.Y)),
      _connectingImage(AddPicture(_connectingOverlay, "_connectingImage", "UI/ball", {})),
      _roomText(AddHeading(_connectingOverlay, "_roomText", "YOUR ROOM IS OPEN", {}, 60.0f)),
      _game(*this, networking, _messages, database.AllPlayers(), cards.Unseeded, cards.Tasks)
{
    _scoreText.SetTint(UiLook::GOLD);
    _opponentNameText.SetTint(UiLook::TEXT);
    _timer.SetRect(TIMER);
    StretchDown(_gameplayOverlay, 0.0f, PLAY_TOP, WIDTH, 0.0f);
    StretchDown(_gameOverOverlay, 0.0f, RESULTS_TOP, WIDTH, 0.0f);
    for (std::size_t i = 0; i < _results.size(); ++i) {
        auto& result = _gameOverOverlay.Add<RoundOverController>("result" + std::to_string(i), cards);
        // A first place at full size; Layout sets the place again, together with the scale.
        result.SetPosition(
            { (WIDTH - RoundOverController::SIZE.X) * 0.5f, static_cast<float>(i) * (RoundOverController::SIZE.Y + RESULT_GAP) });
        _results[i] = &result;
    }
    Centred(_roundText, { WIDTH, 260.0f }, { 0.0f, 0.0f });
    Centred(_connectingImage, { 240.0f, 240.0f }, { 0.0f, -160.0f });
    _connectingImage.SetTint(UiLook::GOLD);
    auto& looking = AddHeading(_connectingOverlay, "_connectingText", "LOOKING FOR AN OPPONENT", {}, 90.0f);
    Centred(looking, { WIDTH, 110.0f }, { 0.0f, 60.0f });
    auto& hint = AddText(_connectingOverlay, "_connectingHint", "Five rounds, five packs each: the better card wins the round",
                         {}, 44.0f, TextAlign::Centre);
    Centred(hint, { WIDTH - 160.0f, 120.0f }, { 0.0f, 170.0f });
    hint.SetWrap(true);
    hint.SetTint(UiLook::TEXT_MUTED);
    Centred(_roomText, { WIDTH - 160.0f, 80.0f }, { 0.0f, 290.0f });
    _roomText.SetTint(UiLook::GOLD);
    _roomText.SetActive(false);
    for (Box* overlay : { &_roundOverlay, &_connectingOverlay })
        overlay->SetBlocksTouches(false);
    TopMenuController& topMenu = ui.TopMenu();
    LeftButton = &topMenu.Left();
    MiddleButton = &topMenu.Middle();
}

PlayerPickerOnlineView::~PlayerPickerOnlineView() = default;

PlayerPickerOnlineView::PackSlot PlayerPickerOnlineView::MakePack(int index, PlayerControllerContext& cards)
{
    // The tile is a clear button that takes the tap for the two pictures in it, which is why the
    // card and the pack take no touches themselves.
    auto& tile = AddBoxButton(_gameplayOverlay, "option" + std::to_string(index), {}, BoxLook { Color::Clear() });
    Centred(tile, TILE_SIZE, PACK_PLACES[static_cast<std::size_t>(index)]);
    auto& card = tile.Add<PlayerController>("player", cards, PlayerController::CardLayout::Full);
    Centred(card, CARD_SIZE, {});
    card.SetTakesTouches(false);
    auto& pack = AddPicture(tile, "pack", "Packs/pack2", {});
    Centred(pack, PACK_SIZE, {});
    pack.SetTakesTouches(false);
    return { &tile, &pack, &card };
}

void PlayerPickerOnlineView::Layout(const Rect& rect)
{
    View::Layout(rect);
    // The packs and the results grow with the room a taller screen gives them.
    const float play = rect.Height - PLAY_TOP;
    // Only the tiles' places are scaled, not their size: with a play area 1.2 times that of the
    // short view, a pack at y -280 stands at -336. A lower view keeps the listed places, and
    // beyond 1.3 the spread stops.
    const float playScale = std::clamp(play / (SHORT_HEIGHT - PLAY_TOP), 1.0f, MAX_PLAY_SCALE);
    // A slot's distance from the start of the array is its index, and that picks its place.
    for (const PackSlot& slot : _packs)
        slot.Tile->SetPosition(PACK_PLACES[static_cast<std::size_t>(&slot - _packs.data())] * playScale);
    // The results fill the room under the score, in the middle of it.
    const float results = rect.Height - RESULTS_TOP - MARGIN;
    const float resultScale = std::clamp(results / RESULTS_HEIGHT, 0.6f, MAX_RESULT_SCALE);
    const float step = (RoundOverController::SIZE.Y + RESULT_GAP) * resultScale;
    // The height the scaled rows leave over is split evenly above and below them.
    const float top = (results - RESULTS_HEIGHT * resultScale) * 0.5f;
    for (std::size_t i = 0; i < _results.size(); ++i) {
        RoundOverController& result = *_results[i];
        // The place is worked out from the scaled size, but the rect keeps the full size because
        // SetScale is applied to the row on top of it.
        result.SetRect({ (WIDTH - RoundOverController::SIZE.X * resultScale) * 0.5f, top + static_cast<float>(i) * step,
                         RoundOverController::SIZE.X, RoundOverController::SIZE.Y });
        result.SetScale(resultScale);
    }
}

void PlayerPickerOnlineView::WhenShown()
{
    MiddleButton->ShowTitle(TITLE, "Online");
    BindTopMenu(LeftButton->GetButton(), [this] { _game.Back(); });
    // The number is copied into each handler, so a tile reports its own pack, 0 to 4.
    for (int i = 0; i < PlayerPickerGame::PACKS; ++i)
        Bindings() += _packs[static_cast<std::size_t>(i)].Tile->Clicked.Subscribe([this, i] { _game.Pick(i); });
    // Started last, since it calls straight back into this view: ShowConnecting resets the layers
    // and SetBackTappable shuts the back button, which must hold after the button is bound.
    _game.Start();
}

void PlayerPickerOnlineView::WhenHidden()
{
    _game.Stop();
    _ui.Tweens().Kill(_connectingImage);
    RestoreBack();
}

// The left button belongs to the top menu and is used by other views too, so whatever the game hid
// or disabled is put back when this view goes.
void PlayerPickerOnlineView::RestoreBack()
{
    LeftButton->SetVisible(true);
    LeftButton->GetButton().SetInteractable(true);
}

void PlayerPickerOnlineView::SetOverlay(Node& overlay, bool opaque, bool tappable)
{
    // ShowRound's fade may still be running; left alive, it would pull the opacity down again and
    // hide the layer when it completes.
    _ui.Tweens().Kill(overlay);
    overlay.SetOpacity(opaque ? 1.0f : 0.0f);
    // A transparent overlay is not drawn at all, and not found by a script's wait.
    overlay.SetVisible(opaque);
    overlay.SetTakesTouches(tappable);
}

void PlayerPickerOnlineView::ShowConnecting()
{
    SetOverlay(_connectingOverlay, true);
    SetOverlay(_roundOverlay, false);
    SetOverlay(_gameplayOverlay, false);
    SetOverlay(_gameOverOverlay, false);
    _myNameText.SetText("");
    _opponentNameText.SetText("");
    _scoreText.SetText("");
    _ui.Tweens().Kill(_connectingImage);
    _connectingImage.SetRotation(0.0f);
    // The turn loops without end, so it has to be killed: by ShowPlayers once an opponent is
    // there, or by WhenHidden if the player goes first.
    _ui.Tweens().Rotation(_connectingImage, -180.0f, TURN_SECONDS).Delay(TURN_DELAY_SECONDS).SetEase(Ease::Linear).SetLoops(-1);
    _timer.Show(0.0f);
    // ShowGameOver hides the timer, so a second game on the same view has to bring it back.
    _timer.SetVisible(true);
    for (RoundOverController* result : _results) {
        _ui.Tweens().Kill(*result);
        result->SetOpacity(0.0f);
    }
    ClosePacks();
}

void PlayerPickerOnlineView::ClosePacks()
{
    for (const PackSlot& slot : _packs) {
        // A tween of the last pick that is still waiting out its delay would otherwise open the
        // pack again after this reset.
        for (Node* part : std::initializer_list<Node*> { slot.Pack, slot.Card })
            _ui.Tweens().Kill(*part);
        slot.Pack->SetScale(PACK_CLOSED);
        slot.Pack->SetOpacity(1.0f);
        slot.Card->SetScale(CARD_CLOSED);
        slot.Card->SetOpacity(0.0f);
    }
}

void PlayerPickerOnlineView::SetBackTappable(bool tappable)
{
    // The back button opens once this phone waits in a room of its own.
    _roomText.SetActive(tappable);
    // Visible in both cases: before the phone has a room of its own the button is seen but cannot
    // be pressed.
    LeftButton->SetVisible(true);
    LeftButton->GetButton().SetInteractable(tappable);
}

void PlayerPickerOnlineView::HideBack()
{
    LeftButton->SetVisible(false);
    LeftButton->GetButton().SetInteractable(false);
}

void PlayerPickerOnlineView::ShowPlayers(const std::string& mine, const std::string& theirs)
{
    _myNameText.SetText(mine);
    _opponentNameText.SetText(theirs);
    SetOverlay(_connectingOverlay, false);
    _ui.Tweens().Kill(_connectingImage);
}

void PlayerPickerOnlineView::ShowScore(const std::string& text)
{
    _scoreText.SetText(text);
}

void PlayerPickerOnlineView::ShowRound(const std::string& text, const RoundCards* cards, double seconds)
{
    _roundText.SetText(text);
    // The game over text comes with no cards and leaves the packs as they are. For a round,
    // ShowConnecting or PrepareRound has closed the packs before this, so the cards are not seen
    // changing.
    if (cards)
        for (std::size_t i = 0; i < _packs.size(); ++i)
            if (Player* card = (*cards)[i])
                _packs[i].Card->SetPlayer(*card, false);
    SetOverlay(_gameplayOverlay, false);
    SetOverlay(_roundOverlay, true);
    // The text swells for the second half, the overlay fades out over its last moments.
    _ui.Tweens().Kill(_roundText);
    _roundText.SetScale(1.0f);
    // For an introduction of 2 seconds the text grows from 1.0 to 2.0 seconds and the overlay
    // fades from 1.7 to 2.0, ending together with the delay in RoundIntro.
    _ui.Tweens().Scale(_roundText, ROUND_TEXT_GROWN, seconds * 0.5).Delay(seconds * 0.5);
    _ui.Tweens().Opacity(_roundOverlay, 0.0f, seconds * 0.15).Delay(seconds * 0.85).OnComplete([this] {
        _roundText.SetScale(1.0f);
        _roundOverlay.SetVisible(false);
    });
}

void PlayerPickerOnlineView::OpenPicks()
{
    SetOverlay(_gameplayOverlay, true, true);
}

void PlayerPickerOnlineView::ShowTimer(float fill)
{
    _timer.Show(fill);
}

void PlayerPickerOnlineView::ShowPick(int pack)
{
    // The whole layer is shut to taps until OpenPicks opens it for the next round.
    _gameplayOverlay.SetTakesTouches(false);
    const PackSlot& picked = _packs[static_cast<std::size_t>(pack)];
    // The picked card grows to 480 * 0.75 = 360 wide, more than the 350 between neighbours at the
    // listed places, so its tile has to lie on top. The order in _packs does not change, and the
    // indices stay valid.
    picked.Tile->BringToFront();
    _ui.Tweens().Scale(*picked.Pack, PACK_PICKED, OPEN_SECONDS);
    _ui.Tweens().Opacity(*picked.Pack, 0.0f, OPEN_SECONDS);
    _ui.Tweens().Scale(*picked.Card, CARD_PICKED, OPEN_SECONDS).Delay(CARD_DELAY_SECONDS);
    // The other packs start once the picked card is full, at 0.75 seconds, and are done at 1.5. So
    // even a pack opened as the time runs out has finished within the 2 second pause, before
    // PrepareRound closes them all.
    _ui.Tweens().Opacity(*picked.Card, 1.0f, OPEN_SECONDS).Delay(CARD_DELAY_SECONDS).OnComplete([this, pack] {
        // Then what the other packs held, dimmed.
        for (std::size_t i = 0; i < _packs.size(); ++i) {
            if (static_cast<int>(i) == pack)
                continue;
            _ui.Tweens().Scale(*_packs[i].Pack, PACK_OTHER, OPEN_SECONDS);
            _ui.Tweens().Opacity(*_packs[i].Pack, 0.0f, OPEN_SECONDS);
            _ui.Tweens().Opacity(*_packs[i].Card, CARD_OTHER_OPACITY, OPEN_SECONDS).Delay(CARD_DELAY_SECONDS);
        }
    });
}

void PlayerPickerOnlineView::TurnTimerIcon(double seconds)
{
    Image& icon = _timer.Icon();
    _ui.Tweens().Kill(icon);
    // Each turn starts from 0, whatever angle the round before left the ball at.
    icon.SetRotation(0.0f);
    _ui.Tweens().Rotation(icon, -360.0f, seconds).SetEase(Ease::Linear);
}

void PlayerPickerOnlineView::PrepareRound()
{
    _timer.Show(0.0f);
    SetOverlay(_gameplayOverlay, false);
    // The layer comes up still holding the old text; the game's SetRound follows at once with
    // ShowRound, which sets the new text and starts the fade.
    SetOverlay(_roundOverlay, true);
    ClosePacks();
}

void PlayerPickerOnlineView::ShowGameOver()
{
    SetOverlay(_gameplayOverlay, false);
    SetOverlay(_gameOverOverlay, true);
    // The results begin at 450, the same height as the timer, so the two cannot be shown together.
    _timer.SetVisible(false);
}

void PlayerPickerOnlineView::SetResult(int round, Player* mine, Player* theirs)
{
    RoundOverController& result = *_results.at(static_cast<std::size_t>(round));
    result.SetRound(mine, theirs);
    _ui.Tweens().Kill(result);
    // The game fills the rows while the game over text is still up; they stay clear until
    // RevealResult fades them in one after another.
    result.SetOpacity(0.0f);
}

void PlayerPickerOnlineView::RevealResult(int round, double delay, double seconds)
{
    _ui.Tweens().Opacity(*_results.at(static_cast<std::size_t>(round)), 1.0f, seconds).Delay(delay);
}

void PlayerPickerOnlineView::Finish(const End& end)
{
    if (end.What == End::Kind::Reward) {
        if (RewardPanel* panel = _ui.GetPanel<RewardPanel>())
            _ui.ShowPanel(*panel, end.Text);
    } else if (WarningPanel* warning = _ui.GetPanel<WarningPanel>()) {
        _ui.ShowPanel(*warning, end.Text);
    }
    // Reached whether or not the panel was found, so the end of a game takes the player off this
    // screen in either case.
    _ui.ShowPreviousView();
}

void PlayerPickerOnlineView::GoBack()
{
    _ui.ShowPreviousView();
}

}
