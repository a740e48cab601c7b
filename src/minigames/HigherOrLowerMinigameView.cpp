/*
 * Draws the game of higher or lower and passes the player's taps to it. Showing the view starts
 * _game, which calls back through the stage methods to deal, highlight, reveal and move on. Slot 0
 * is the current card and slot 1 the next one; MoveOn swaps them, so that the card that left is
 * used again. A won round goes HighlightAttribute, RevealNext, MoveOn, PlaceNext, and the
 * movements rely on that order. Hiding the view resets the game and the looks.
 */
#include "minigames/HigherOrLowerMinigameView.h"

#include "data/DatabaseManager.h"
#include "engine/Tweener.h"
#include "minigames/CardBack.h"
#include "minigames/HigherOrLowerCards.h"
#include "minigames/MinigameExit.h"
#include "minigames/MinigameTimerBar.h"
#include "ui/PlayerController.h"
#include "ui/PlayerControllerContext.h"
#include "ui/ScreenParts.h"
#include "ui/TopMenuController.h"
#include "ui/TopMenuObjectLeft.h"
#include "ui/TopMenuObjectMiddle.h"
#include "ui/UIManager.h"
#include "ui/UiLook.h"

#include <algorithm>
#include <cctype>

namespace korvel {

namespace {
constexpr float MARGIN = 60.0f;
constexpr Rect TIMER { MARGIN, 300, 1080 - 2 * MARGIN, 110 };
// Laid out for the shortest screen; on a taller one the play area grows and the cards with it.
const float SHORT_HEIGHT = ShortViewHeight(false);
constexpr float AREA_TOP = 440.0f;
constexpr float AREA_HEIGHT = 800.0f;
// Two cards of 400 at this scale take 1000 of the 1080 units across.
constexpr float MAX_CARD_SCALE = 1.25f;
constexpr Rect QUESTION { MARGIN, 1270, 1080 - 2 * MARGIN, 180 };
// The buttons are 465 wide: one runs from 60 to 525, the other from 555 to 1020, 30 apart.
constexpr float BUTTONS_TOP = 1490.0f;
constexpr float BUTTON_HEIGHT = 200.0f;
constexpr float DEALT_SCALE = 0.8f;
constexpr BoxLook STAT_LOOK { UiLook::SURFACE, UiLook::GOLD_DARK, 4.0f, 24.0f };

std::string Upper(std::string text)
{
    // toupper is undefined for most negative values, so each char goes through unsigned char
    // first.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

// An answer: a big label under an arrow pointing its way.
Button& AddAnswer(Node& view, const char* name, const char* label, float x, bool up)
{
    const Color colour = up ? UIManager::GreenColor : UIManager::RedColor;
    auto& button = AddBoxButton(view, name, { x, BUTTONS_TOP, 465, BUTTON_HEIGHT },
                                BoxLook { UiLook::SURFACE_RAISED, colour, 6.0f, UiLook::CORNER });
    PinToBottom(button, { x, BUTTONS_TOP, 465, BUTTON_HEIGHT }, SHORT_HEIGHT);
    auto& arrow = AddPicture(button, "icon", "UI/arrow", { 40, 50, 100, 100 });
    // The pivot goes to the centre of the picture's rectangle, 40 + 50 and 50 + 50, so the arrow
    // turns in place.
    arrow.SetPivot({ 0.5f, 0.5f });
    arrow.SetPosition({ 90.0f, 100.0f });
    arrow.SetRotation(up ? -90.0f : 90.0f);
    arrow.SetTint(colour);
    AddHeading(button, "Text", label, { 150, 30, 290, 140 }, 110.0f);
    return button;
}
}

// Members are built in the order the class declares them: MakeSlot adds to _table, so _table has
// to stay declared ahead of _slots, and _area ahead of _table.
HigherOrLowerMinigameView::HigherOrLowerMinigameView(std::string name, UIManager& ui, DatabaseManager& database,
                                                     SettingsStore& settings, Advertising& ads, PlayerControllerContext& cards)
    : View(std::move(name), ui, Setup { FadeInAnimation(), false }),
      _ads(ads),
      _payout(database, settings),
      _area(Add("area")),
      _table(_area.Add("table")),
      _slots { MakeSlot("card0", cards), MakeSlot("card1", cards) },
      _timer(Add<MinigameTimerBar>("_timer")),
      _question(*this, QUESTION, SHORT_HEIGHT, 56.0f, 24.0f),
      _higherButton(AddAnswer(*this, "option0", "HIGHER", MARGIN, true)),
      _lowerButton(AddAnswer(*this, "option1", "LOWER", 1080 - MARGIN - 465, false)),
      _game(*this, database.AllPlayers(), cards.Unseeded, cards.Tasks)
{
    StretchDown(_area, 0.0f, AREA_TOP, AREA_WIDTH, SHORT_HEIGHT - AREA_TOP - AREA_HEIGHT);
    // Cuts off a card that waits past the right edge or leaves on the left.
    _area.SetClipsChildren(true);
    _area.SetSiblingIndex(0);
    _table.SetSize({ AREA_WIDTH, AREA_HEIGHT });
    _timer.SetRect(TIMER);
    _question.Text().SetWrap(true);
    TopMenuController& topMenu = ui.TopMenu();
    LeftButton = &topMenu.Left();
    MiddleButton = &topMenu.Middle();
}

HigherOrLowerMinigameView::~HigherOrLowerMinigameView() = default;

HigherOrLowerMinigameView::CardSlot HigherOrLowerMinigameView::MakeSlot(const char* name, PlayerControllerContext& cards)
{
    auto& place = _table.Add(name);
    // The 160 under the card hold the attribute box, which starts 28 below the card and is 130
    // high: 588 to 718 of 720.
    place.SetSize({ CARD_SIZE.X, CARD_SIZE.Y + 160.0f });
    auto& card = place.Add<PlayerController>("player", cards, PlayerController::CardLayout::Full);
    card.SetRect({ 0, 0, CARD_SIZE.X, CARD_SIZE.Y });
    card.SetTakesTouches(false);
    Box& back = AddCardBack(place, "back", { 0, 0, CARD_SIZE.X, CARD_SIZE.Y });
    // Placed by its centre, so that it lifts off the card in place.
    back.SetPivot({ 0.5f, 0.5f });
    back.SetPosition(CARD_SIZE * 0.5f);
    const Rect statRect { 50, CARD_SIZE.Y + 28.0f, CARD_SIZE.X - 100.0f, 130 };
    Box& stat = AddBox(place, "stat", statRect, STAT_LOOK);
    stat.SetBlocksTouches(false);
    // Placed by its centre, so that a verdict's punch swells it in place.
    stat.SetPivot({ 0.5f, 0.5f });
    stat.SetPosition(statRect.Min() + statRect.Size() * 0.5f);
    auto& label = AddHeading(stat, "label", "", { 0, 6, CARD_SIZE.X - 100.0f, 44 }, 44.0f);
    label.SetTint(UiLook::TEXT_MUTED);
    auto& value = AddHeading(stat, "value", "", { 0, 44, CARD_SIZE.X - 100.0f, 82 }, 82.0f);
    value.SetTint(UiLook::GOLD);
    // Plain pointers to nodes added under _table, so MoveOn can swap two slots without moving a
    // node.
    return { &place, &card, &back, &stat, &label, &value };
}

PlayerController& HigherOrLowerMinigameView::Slot(int slot) const
{
    // Goes by role, not by node name: after an odd number of MoveOn calls slot 0 holds the node
    // named "card1". An index other than 0 or 1 throws.
    return *_slots.at(static_cast<std::size_t>(slot)).Card;
}

void HigherOrLowerMinigameView::Layout(const Rect& rect)
{
    View::Layout(rect);
    // The cards grow with the play area, as far as two of them fit side by side.
    const float room = rect.Height - SHORT_HEIGHT + AREA_HEIGHT;
    // A view 100 units taller than the shortest gives 900 / 800 = 1.125; from 200 on the cap of
    // 1.25 holds.
    _table.SetScale(std::clamp(room / AREA_HEIGHT, 1.0f, MAX_CARD_SCALE));
}

void HigherOrLowerMinigameView::Initialize()
{
    View::Initialize();
    ResetLooks();
    _game.Reset();
}

void HigherOrLowerMinigameView::WhenShown()
{
    BindTopMenu(LeftButton->GetButton(), [this] { _ui.ShowPreviousView(); });
    Bindings() += _higherButton.Clicked.Subscribe([this] { _game.Answer(HigherOrLowerGame::Guess::Higher); });
    Bindings() += _lowerButton.Clicked.Subscribe([this] { _game.Answer(HigherOrLowerGame::Guess::Lower); });
    _payout.CountStart();
    _game.Start();
}

void HigherOrLowerMinigameView::Hide()
{
    // Leaving forfeits the game: nothing of it is paid or kept.
    _game.Reset();
    ResetLooks();
    View::Hide();
}

void HigherOrLowerMinigameView::ResetLooks()
{
    for (CardSlot& slot : _slots) {
        // A slide or fade still running would overwrite the positions and opacities that
        // WaitOutside sets below.
        _ui.Tweens().Kill(*slot.Place);
        _ui.Tweens().Kill(*slot.Back);
        slot.Card->RemoveHighlightAttribute();
        slot.Stat->SetLook(STAT_LOOK);
        slot.Stat->SetVisible(false);
    }
    WaitOutside(_slots[0]);
    WaitOutside(_slots[1]);
    _question.ResetLook();
}

void HigherOrLowerMinigameView::WaitOutside(CardSlot& slot)
{
    // Positions count from the middle of the area: 540 + 200 = 740 puts the card's left edge on
    // the area's right edge.
    slot.Place->SetPosition({ AREA_WIDTH * 0.5f + CARD_SIZE.X * 0.5f, 0.0f });
    slot.Place->SetScale(1.0f);
    slot.Place->SetOpacity(1.0f);
    slot.Back->SetScale(1.0f);
    slot.Back->SetOpacity(1.0f);
    ShowStat(slot, false);
}

void HigherOrLowerMinigameView::ShowStat(CardSlot& slot, bool faceUp)
{
    const int attribute = _game.Attribute();
    slot.StatLabel->SetText(Upper(HigherOrLowerCards::LABELS.at(static_cast<std::size_t>(attribute))));
    const Player* card = slot.Card->CurrentPlayer();
    slot.StatValue->SetText(faceUp && card ? std::to_string(HigherOrLowerCards::Value(*card, attribute)) : "?");
}

void HigherOrLowerMinigameView::ShowStreak(int streak, int prize)
{
    MiddleButton->ShowTitle(Minigame::RewardText(prize), Minigame::StreakText(streak));
}

void HigherOrLowerMinigameView::ShowQuestion(const std::string& text)
{
    _question.Show(text);
}

void HigherOrLowerMinigameView::ShowOutcome(Outcome outcome)
{
    _question.ShowOutcome(outcome);
    const Color colour = OutcomeColour(outcome);
    // The next card's value says how the guess went.
    BoxLook stat = STAT_LOOK;
    stat.Outline = colour;
    stat.OutlineWidth = 8.0f;
    // Slot 1 still holds the guessed card here, as MoveOn swaps the slots later.
    _slots[1].Stat->SetLook(stat);
    // Ends an earlier punch, so that two tweens do not pull at one scale. The box then jumps to
    // 1.15 and springs back, dipping a little under 1 before it settles.
    _ui.Tweens().Kill(*_slots[1].Stat);
    _slots[1].Stat->SetScale(1.15f);
    _ui.Tweens().Scale(*_slots[1].Stat, 1.0f, 0.3).SetEase(Ease::OutBack);
}

void HigherOrLowerMinigameView::SetAnswersTappable(bool tappable)
{
    // A button that cannot act is drawn half transparent.
    for (Button* button : { &_higherButton, &_lowerButton })
        button->SetInteractable(tappable);
}

void HigherOrLowerMinigameView::ShowTimer(const std::string& label, float fill)
{
    _timer.Show(label, fill);
}

void HigherOrLowerMinigameView::GameOver(const MinigameEnd& end)
{
    PayOutAndLeave(_ui, _payout, _ads, end);
}

void HigherOrLowerMinigameView::Deal(Player& current, Player& next, double seconds)
{
    CardSlot& first = _slots[0];
    first.Card->SetPlayer(current, false);
    first.Back->SetOpacity(0.0f);
    first.Place->SetPosition({ 0.0f, 0.0f });
    first.Place->SetScale(DEALT_SCALE);
    first.Place->SetOpacity(0.0f);
    _ui.Tweens().Scale(*first.Place, 1.0f, seconds).SetEase(Ease::OutQuad);
    _ui.Tweens().Opacity(*first.Place, 1.0f, seconds);
    PlaceNext(next);
}

void HigherOrLowerMinigameView::HighlightAttribute(int attribute)
{
    for (CardSlot& slot : _slots) {
        slot.Card->HighlightAttribute(attribute);
        slot.Stat->SetVisible(true);
    }
    ShowStat(_slots[0], true);
    // The next card gets its box while still outside, with a question mark in it, so that both
    // slide in together.
    ShowStat(_slots[1], false);
}

void HigherOrLowerMinigameView::RevealNext(double seconds)
{
    CardSlot& next = _slots[1];
    // The pair ends at -200 and 200, so two cards of 400 meet in the middle: the current one comes
    // from 0, the next one from 740.
    _ui.Tweens().PositionX(*_slots[0].Place, -CARD_SIZE.X * 0.5f, seconds).SetEase(Ease::OutQuad);
    _ui.Tweens().PositionX(*next.Place, CARD_SIZE.X * 0.5f, seconds).SetEase(Ease::OutQuad);
    // Face down on the way in; halfway its back lifts off and fades, and the value shows.
    const double half = seconds * 0.5;
    // With 0.3 seconds the back waits for 0.15, then swells and fades for 0.15.
    _ui.Tweens().Scale(*next.Back, 1.12f, half).Delay(half);
    // The slot is looked up when the fade ends, so that has to happen before MoveOn swaps the
    // slots; afterwards _slots[1] is the card that leaves.
    _ui.Tweens().Opacity(*next.Back, 0.0f, half).Delay(half).OnComplete([this] { ShowStat(_slots[1], true); });
}

void HigherOrLowerMinigameView::MoveOn(double seconds)
{
    // From here the revealed card is slot 0 and the old one slot 1, though no node has moved yet.
    std::swap(_slots[0], _slots[1]);
    for (CardSlot& slot : _slots) {
        slot.Card->RemoveHighlightAttribute();
        slot.Stat->SetLook(STAT_LOOK);
    }
    _slots[1].Stat->SetVisible(false);
    _ui.Tweens().PositionX(*_slots[0].Place, 0.0f, seconds).SetEase(Ease::OutQuad);
    // Goes from -200 to -740, where the card's right edge meets the area's left edge; InQuad
    // starts slowly and speeds up.
    _ui.Tweens().PositionX(*_slots[1].Place, -(AREA_WIDTH * 0.5f + CARD_SIZE.X * 0.5f), seconds).SetEase(Ease::InQuad);
}

void HigherOrLowerMinigameView::PlaceNext(Player& next)
{
    CardSlot& slot = _slots[1];
    // After MoveOn this slot is the one that slid out on the left. It is used again on the right,
    // and a tween left on it would drag the new card along.
    _ui.Tweens().Kill(*slot.Place);
    _ui.Tweens().Kill(*slot.Back);
    slot.Card->SetPlayer(next, false);
    // Also makes the back opaque again after RevealNext faded it, so the new card starts face
    // down.
    WaitOutside(slot);
}

}
