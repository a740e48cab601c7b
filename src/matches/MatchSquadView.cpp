/*
 * Holds the screen common to viewing the opponent and choosing a squad. Show stores both sides and
 * then shows the view; WhenShown binds the buttons and the pitch's rating signal, and LayOut puts
 * the subclass's ShownSquad on the pitch, whose update drives the gauges. The gauges belong to the
 * shared top menu, so WhenHidden stops their tweens.
 */
#include "matches/MatchSquadView.h"

#include "data/DatabaseManager.h"
#include "engine/Box.h"
#include "engine/Image.h"
#include "engine/RichText.h"
#include "engine/Tweener.h"
#include "matches/MatchSquadController.h"
#include "ui/PlayerControllerContext.h"
#include "ui/ScreenParts.h"
#include "ui/TopMenuController.h"
#include "ui/TopMenuObjectLeft.h"
#include "ui/TopMenuObjectMiddle.h"
#include "ui/UIManager.h"
#include "ui/UiLook.h"

#include <cmath>

namespace korvel {

namespace {
// The buttons' strip under the pitch.
constexpr float BUTTONS_ROOM = 220.0f;
constexpr float BUTTON_HEIGHT = 150.0f;

MatchSquadController& AddPitch(Node& view, UIManager& ui, PlayerControllerContext& cards)
{
    auto& pitch = view.Add<MatchSquadController>("_matchSquadController", ui, cards);
    pitch.SetAnchors({ 0.0f, 0.0f }, { 1.0f, 1.0f });
    pitch.SetPivot({ 0.0f, 0.0f });
    pitch.SetPosition({ 0.0f, TopMenuController::HEIGHT });
    // With the anchors stretched, the size is relative to the view: full width, and its height
    // less the top menu and the buttons' strip.
    pitch.SetSize({ 0.0f, -(TopMenuController::HEIGHT + BUTTONS_ROOM) });
    return pitch;
}

Box& AddNameLabel(Node& view)
{
    auto& label = AddBox(view, "_nameObj", { 20, TopMenuController::HEIGHT + 16.0f, 420, 70 },
                         BoxLook { UiLook::BACKGROUND.WithAlpha(0.8f), UiLook::GOLD, 3.0f, 20.0f });
    // The label lies over the pitch's top left, so touches must pass through to the cards.
    label.SetBlocksTouches(false);
    return label;
}

Button& AddNextButton(Node& view, std::string label)
{
    auto& button = AddLabelButton(view, "_nextButton", std::move(label), { 0, 0, 620, BUTTON_HEIGHT }, UiLook::GOLD_BOX,
                                  UiLook::SURFACE);
    button.SetAnchor({ 1.0f, 1.0f });
    button.SetPivot({ 1.0f, 1.0f });
    // The strip leaves 220 - 150 = 70, so the button sits 35 above the bottom edge, centred in the
    // strip.
    button.SetPosition({ -30.0f, -(BUTTONS_ROOM - BUTTON_HEIGHT) * 0.5f });
    return button;
}
}

MatchSquadView::MatchSquadView(std::string name, UIManager& ui, PlayerControllerContext& cards, std::string nextLabel)
    : View(std::move(name), ui, Setup { FadeInAnimation(), false }),
      _database(cards.Database),
      _nextButton(AddNextButton(*this, std::move(nextLabel))),
      _matchSquadController(AddPitch(*this, ui, cards)),
      _nameObj(AddNameLabel(*this)),
      _nameText(AddHeading(_nameObj, "_nameText", "", { 14, 4, 392, 62 }, 52.0f))
{
    _nameText.SetTint(UiLook::GOLD);
    AddPlainBackdrop(*this);
    TopMenuController& topMenu = ui.TopMenu();
    LeftButton = &topMenu.Left();
    MiddleButton = &topMenu.Middle();
}

void MatchSquadView::Show(const Squad& opponent, const Squad& mine)
{
    _opponent = opponent;
    _mine = mine;
    // The view can be shown again, and a draft left from an earlier showing would make IsDraft
    // true and be sent on.
    _draft.reset();
    View::Show();
}

void MatchSquadView::Show(const Squad& opponent, const Draft& mine)
{
    _opponent = opponent;
    // _mine takes the draft as a plain squad, while _draft keeps it whole for the next view.
    _mine = mine;
    _draft = mine;
    View::Show();
}

void MatchSquadView::WhenShown()
{
    BindTopMenu(LeftButton->GetButton(), [this] { _ui.ShowPreviousView(); });
    Bindings() += _nextButton.Clicked.Subscribe([this] { Next(); });
    // Subscribed before LayOut, because ShowSquad ends by updating the squad info and the gauges
    // need that first update.
    Bindings() += _matchSquadController.SquadInfoUpdated.Subscribe(
        [this](float chem, float rat) { SetChemistryAndRating(chem, rat); });
    MiddleButton->ShowTitle("", "RATING \xC2\xB7 CHEM");
    LayOut();
}

void MatchSquadView::WhenHidden()
{
    for (Node* gauge : std::initializer_list<Node*> { &MiddleButton->RatingValue(), &MiddleButton->RatingImage(),
                                                      &MiddleButton->ChemistryValue(), &MiddleButton->ChemistryImage() })
        _ui.Tweens().Kill(*gauge);
}

void MatchSquadView::LayOut()
{
    const Squad& squad = ShownSquad();
    _matchSquadController.ShowSquad(squad);
    _nameText.SetText(squad.Name);
}

void MatchSquadView::SetChemistryAndRating(float chem, float rat)
{
    // Without a selected formation the title is cleared rather than left at the former name.
    const Formation* formation = _matchSquadController.SelectedFormation();
    MiddleButton->Text().SetText(formation ? formation->Name : std::string());
    _gauges.Show(*MiddleButton, chem, rat);
}

}
