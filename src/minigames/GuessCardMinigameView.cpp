/*
 * Shows a guessing game in which a partly hidden card has to be matched to one of three names. The
 * rules live in _game, which is given this view and works it through the Show, Mark and Reveal
 * methods; taps travel the other way, into _game.Answer. Card and glow share one stage, so they
 * scale together, and _covers follows the card's opacities. A finished game goes through GameOver
 * to the payout, while Hide resets the game first and pays nothing.
 */
#include "minigames/GuessCardMinigameView.h"

#include "data/DatabaseManager.h"
#include "engine/Tweener.h"
#include "minigames/FrostedCovers.h"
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

namespace korvel {

namespace {
constexpr float MARGIN = 60.0f;
constexpr Rect TIMER { MARGIN, 300, 1080 - 2 * MARGIN, 110 };
// Laid out for the shortest screen; on a taller one the card's stage grows and the card with it.
const float SHORT_HEIGHT = ShortViewHeight(false);
constexpr float STAGE_TOP = 412.0f;
constexpr float FRAME = 24.0f;
constexpr float STAGE_HEIGHT = GuessCardMinigameView::CARD_SIZE.Y + 2 * FRAME;
constexpr float MAX_CARD_SCALE = 1.3f;
constexpr Rect QUESTION { MARGIN, 1170, 1080 - 2 * MARGIN, 130 };
constexpr float ANSWERS_TOP = 1330.0f;
constexpr float ANSWER_HEIGHT = 150.0f;
constexpr float ANSWER_GAP = 25.0f;
constexpr double FLASH_SECONDS = 0.6;
constexpr BoxLook ANSWER_LOOK { UiLook::SURFACE_RAISED, UiLook::OUTLINE, 4.0f, UiLook::CORNER };

// Placed by its centre, so that it grows and shrinks in place.
void PlaceByCentre(Node& node, const Rect& rect)
{
    node.SetRect(rect);
    node.SetPivot({ 0.5f, 0.5f });
    // With the pivot in the middle, the position means the centre: a rectangle at x = 100 and 200
    // wide is placed at 200. Leaving out this step would shift the node by half its size.
    node.SetPosition(rect.Min() + rect.Size() * 0.5f);
}

// The card's stage, in the middle of the room between the clock and the question.
Node& AddStage(Node& view)
{
    auto& area = view.Add("area");
    StretchDown(area, 0.0f, STAGE_TOP, 1080.0f, SHORT_HEIGHT - STAGE_TOP - STAGE_HEIGHT);
    auto& stage = area.Add("stage");
    stage.SetSize({ 1080.0f, STAGE_HEIGHT });
    return stage;
}

PlayerController& AddCard(Node& stage, PlayerControllerContext& cards)
{
    auto& card = stage.Add<PlayerController>("_playerController", cards, PlayerController::CardLayout::Full);
    const Vec2 size = GuessCardMinigameView::CARD_SIZE;
    PlaceByCentre(card, { (1080.0f - size.X) * 0.5f, FRAME, size.X, size.Y });
    card.SetTakesTouches(false);
    return card;
}

Box& AddGlow(Node& stage)
{
    const Vec2 size = GuessCardMinigameView::CARD_SIZE;
    // Reaches FRAME beyond the card on all four sides, so the outline shows around it. The
    // constructor adds the glow before the card, which is placed on the same stage.
    auto& glow = AddBox(stage, "glow", { (1080.0f - size.X) * 0.5f - FRAME, 0.0f, size.X + 2 * FRAME, STAGE_HEIGHT },
                        BoxLook { Color::Clear(), UIManager::GreenColor, 12.0f, 56.0f });
    glow.SetBlocksTouches(false);
    glow.SetOpacity(0.0f);
    return glow;
}
}

GuessCardMinigameView::GuessCardMinigameView(std::string name, UIManager& ui, DatabaseManager& database, SettingsStore& settings,
                                             Advertising& ads, PlayerControllerContext& cards)
    : View(std::move(name), ui, Setup { FadeInAnimation(), false }),
      _ads(ads),
      _payout(database, settings),
      _timer(Add<MinigameTimerBar>("_timer")),
      _stage(AddStage(*this)),
      _glow(AddGlow(_stage)),
      _card(AddCard(_stage, cards)),
      _covers(std::make_unique<FrostedCovers>(_card)),
      _question(*this, QUESTION, SHORT_HEIGHT, 60.0f, 16.0f),
      _game(*this, database.AllPlayers(), cards.Unseeded, cards.Tasks)
{
    _timer.SetRect(TIMER);
    for (std::size_t i = 0; i < _answers.size(); ++i) {
        const float top = ANSWERS_TOP + static_cast<float>(i) * (ANSWER_HEIGHT + ANSWER_GAP);
        const Rect rect { MARGIN, top, 1080 - 2 * MARGIN, ANSWER_HEIGHT };
        Button& answer = AddLabelButton(*this, "option" + std::to_string(i), "", rect, ANSWER_LOOK, UiLook::TEXT);
        PinToBottom(answer, rect, SHORT_HEIGHT);
        // Names are written as they are, in the text font.
        auto& label = *answer.FindAs<RichText>("Text");
        label.SetFontFamily(UiLook::TEXT_FONT);
        label.SetFontSize(58.0f);
        label.SetBold(true);
        _answers[i] = &answer;
    }
    TopMenuController& topMenu = ui.TopMenu();
    LeftButton = &topMenu.Left();
    MiddleButton = &topMenu.Middle();
}

GuessCardMinigameView::~GuessCardMinigameView() = default;

void GuessCardMinigameView::Layout(const Rect& rect)
{
    View::Layout(rect);
    // Height beyond the shortest screen goes to the stage. If the stage were 700 high, a screen 70
    // taller would give 770 / 700, a scale of 1.1; from 210 extra on it stays at 1.3, and a
    // shorter screen never shrinks it below 1.
    const float room = rect.Height - SHORT_HEIGHT + STAGE_HEIGHT;
    _stage.SetScale(std::clamp(room / STAGE_HEIGHT, 1.0f, MAX_CARD_SCALE));
}

void GuessCardMinigameView::Initialize()
{
    View::Initialize();
    ResetLooks();
    _game.Reset();
}

void GuessCardMinigameView::WhenShown()
{
    BindTopMenu(LeftButton->GetButton(), [this] { _ui.ShowPreviousView(); });
    for (std::size_t i = 0; i < _answers.size(); ++i)
        Bindings() += _answers[i]->Clicked.Subscribe([this, i] { _game.Answer(static_cast<int>(i)); });
    // The start is counted before the game runs, so a game that is left early has been counted
    // too.
    _payout.CountStart();
    _game.Start();
}

void GuessCardMinigameView::Hide()
{
    // Leaving forfeits the game: nothing of it is paid or kept.
    _game.Reset();
    ResetLooks();
    View::Hide();
}

void GuessCardMinigameView::Update(double seconds)
{
    View::Update(seconds);
    // Runs after the base update, so that changes made there to the card reach the covers in the
    // same frame.
    _covers->Update();
}

void GuessCardMinigameView::ResetLooks()
{
    // Running tweens are stopped first, or they would go on writing over the values set below.
    _ui.Tweens().Kill(_card);
    _ui.Tweens().Kill(_glow);
    _card.SetOpacity(0.0f);
    _card.SetScale(AWAY_SCALE);
    _glow.SetOpacity(0.0f);
    _question.ResetLook();
    for (Button* answer : _answers)
        answer->FindAs<Box>("box")->SetLook(ANSWER_LOOK);
}

void GuessCardMinigameView::ShowStreak(int streak, int prize)
{
    MiddleButton->ShowTitle(Minigame::RewardText(prize), Minigame::StreakText(streak));
}

void GuessCardMinigameView::ShowQuestion(const std::string& text)
{
    _question.Show(text);
}

void GuessCardMinigameView::ShowOutcome(Outcome outcome)
{
    _question.ShowOutcome(outcome);
    const Color colour = OutcomeColour(outcome);
    // The card's frame flashes the verdict's colour and stays lit.
    BoxLook glow = _glow.Look();
    glow.Outline = colour;
    _glow.SetLook(glow);
    _ui.Tweens().Kill(_glow);
    _glow.SetOpacity(1.0f);
    // The first loop dims the glow to 0.35 and the second brings it back to full, 1.2 seconds in
    // all.
    _ui.Tweens().Opacity(_glow, 0.35f, FLASH_SECONDS).SetLoops(2, Tween::LoopType::Yoyo);
}

void GuessCardMinigameView::SetAnswersTappable(bool tappable)
{
    // A button that cannot act is drawn half transparent.
    for (Button* answer : _answers) {
        // MarkAnswers turns touches off on the answers it marks, so they are restored here for the
        // next question.
        answer->SetTakesTouches(true);
        answer->SetInteractable(tappable);
    }
}

void GuessCardMinigameView::ShowTimer(const std::string& label, float fill)
{
    _timer.Show(label, fill);
}

void GuessCardMinigameView::GameOver(const MinigameEnd& end)
{
    PayOutAndLeave(_ui, _payout, _ads, end);
}

void GuessCardMinigameView::ShowAnswers(const std::array<std::string, 3>& names)
{
    for (std::size_t i = 0; i < _answers.size(); ++i) {
        _answers[i]->FindAs<RichText>("Text")->SetText(names[i]);
        // Removes the green and red that MarkAnswers left on the previous question's buttons.
        _answers[i]->FindAs<Box>("box")->SetLook(ANSWER_LOOK);
    }
}

void GuessCardMinigameView::ShowCard(Player& card, int streak, double seconds)
{
    _ui.Tweens().Kill(_card);
    _ui.Tweens().Kill(_glow);
    _glow.SetOpacity(0.0f);
    // The new player is set and the stats hidden while the card is still to fade in from opacity
    // 0, so the answer does not flash up.
    _card.SetPlayer(card, false);
    _card.HidePlayerStats(streak);
    _card.SetOpacity(0.0f);
    _card.SetScale(AWAY_SCALE);
    _ui.Tweens().Opacity(_card, 1.0f, seconds);
    _ui.Tweens().Scale(_card, 1.0f, seconds);
    // Brings the covers in line with the new card at once rather than at the next Update, which
    // could leave them a frame behind.
    _covers->Update();
}

void GuessCardMinigameView::RevealCard()
{
    _card.ShowPlayerStats();
}

void GuessCardMinigameView::MarkAnswers(int tapped, int right)
{
    for (int i = 0; i < static_cast<int>(_answers.size()); ++i) {
        // More than one answer can count as right, so the game is asked about each besides the
        // given index. With 0 tapped and 2 right, 0 turns red, 2 green, and 1 keeps its look
        // unless the game accepts it too. A tapped value outside the range marks only the right
        // ones.
        const bool isRight = i == right || _game.IsRight(i);
        if (!isRight && i != tapped)
            continue;
        const Color colour = isRight ? UIManager::GreenColor : UIManager::RedColor;
        Button& answer = *_answers[static_cast<std::size_t>(i)];
        answer.FindAs<Box>("box")->SetLook(BoxLook { colour.WithAlpha(0.35f), colour, 8.0f, UiLook::CORNER });
        // The verdict in full colour, though nothing answers a tap on it any more.
        answer.SetTakesTouches(false);
        answer.SetInteractable(true);
    }
}

void GuessCardMinigameView::PutCardAway(double seconds)
{
    // Ends in the pose from which ShowCard starts, opacity 0 at AWAY_SCALE, so the next card can
    // come in without a jump.
    _ui.Tweens().Opacity(_card, 0.0f, seconds);
    _ui.Tweens().Scale(_card, AWAY_SCALE, seconds);
}

}
