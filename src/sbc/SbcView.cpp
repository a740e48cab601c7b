/*
 * Lays out the challenge screen and connects its pitch to the shared top menu. Show gives the
 * challenge to the SbcController and then sets the formation with its preset players. From there
 * the controller reports changes through SquadInfoUpdated, which SetChemistryAndRating turns into
 * the formation's name and the gauges. WhenShown makes these connections at each showing, and
 * WhenHidden stops the gauge animations.
 */
#include "sbc/SbcView.h"

#include "club/DropdownPanel.h"
#include "data/DatabaseManager.h"
#include "engine/Tweener.h"
#include "sbc/ObjectivesButton.h"
#include "sbc/SbcCatalogue.h"
#include "sbc/SbcController.h"
#include "ui/PlayerControllerContext.h"
#include "ui/ScreenParts.h"
#include "ui/TopMenuController.h"
#include "ui/TopMenuObjectLeft.h"
#include "ui/TopMenuObjectMiddle.h"
#include "ui/TopMenuObjectRight.h"
#include "ui/UIManager.h"
#include "ui/UiLook.h"

#include <cmath>

namespace korvel {

namespace {
// The strip under the pitch that holds the objectives button.
constexpr float BAR_HEIGHT = 200.0f;

// The bar hangs on the view's bottom edge. The button is a child of the view, not of the bar, and
// its centre lies 100 above that edge, the middle of the 200 high bar.
ObjectivesButton& AddObjectivesButton(Node& view)
{
    auto& bar = AddBox(view, "bar", {}, BoxLook { UiLook::BACKDROP });
    bar.SetAnchors({ 0.0f, 1.0f }, { 1.0f, 1.0f });
    bar.SetPivot({ 0.5f, 1.0f });
    bar.SetPosition({});
    bar.SetSize({ 0.0f, BAR_HEIGHT });
    auto& button = view.Add<ObjectivesButton>("_objectivesButton");
    button.SetAnchor({ 0.5f, 1.0f });
    button.SetPivot({ 0.5f, 0.5f });
    button.SetPosition({ 0.0f, -BAR_HEIGHT * 0.5f });
    return button;
}

// The challenge's name, on the grass beside the far end of the pitch.
Box& AddNameLabel(Node& view)
{
    // The label lies over the pitch, so it lets touches through to what is under it.
    auto& label = AddBox(view, "_sbcNameObj", { 20, TopMenuController::HEIGHT + 16.0f, 300, 70 },
                         BoxLook { UiLook::BACKGROUND.WithAlpha(0.8f), UiLook::GOLD, 3.0f, 20.0f });
    label.SetBlocksTouches(false);
    return label;
}

SbcController& AddPitch(Node& view, UIManager& ui, PlayerControllerContext& cards, SbcHandIn& handIn,
                        ObjectivesButton& objectivesButton)
{
    auto& pitch = view.Add<SbcController>("_sbcController", ui, cards, handIn, objectivesButton);
    pitch.SetAnchors({ 0.0f, 0.0f }, { 1.0f, 1.0f });
    pitch.SetPivot({ 0.0f, 0.0f });
    pitch.SetPosition({ 0.0f, TopMenuController::HEIGHT });
    // The height left for the pitch is the view's less the top menu and the bar, so a new
    // BAR_HEIGHT moves both the button and the pitch's lower edge.
    pitch.SetSize({ 0.0f, -TopMenuController::HEIGHT - BAR_HEIGHT });
    return pitch;
}
}

// The order of the members in the class matters: _handIn and _objectivesButton are built before
// _sbcController, which is given references to both.
SbcView::SbcView(std::string name, UIManager& ui, PlayerControllerContext& cards, GameManager& game,
                 const AchievementsManager& achievements)
    : View(std::move(name), ui, Setup { FadeInAnimation(), false }),
      _database(cards.Database),
      _handIn(cards.Database, game, achievements),
      _objectivesButton(AddObjectivesButton(*this)),
      _sbcController(AddPitch(*this, ui, cards, _handIn, _objectivesButton)),
      _sbcNameObj(AddNameLabel(*this)),
      _sbcNameText(AddHeading(_sbcNameObj, "_sbcNameText", "", { 14, 4, 272, 62 }, 52.0f))
{
    _sbcNameText.SetTint(UiLook::GOLD);
    _sbcNameText.SetShrinkToFit(true, 30.0f);
    AddPlainBackdrop(*this);
    TopMenuController& topMenu = ui.TopMenu();
    LeftButton = &topMenu.Left();
    MiddleButton = &topMenu.Middle();
    RightButton = &topMenu.Right();
}

SbcView::~SbcView() = default;

void SbcView::Initialize()
{
    View::Initialize();
    // The panel is used without a test for null, so DropdownPanel must be registered before this
    // runs. AddButton belongs here and not in WhenShown, which would add another button at each
    // visit.
    _dropdown = _ui.GetPanel<DropdownPanel>();
    // WhenShown binds the clear action to index 1, so the order of this list must not change
    // alone.
    _dropdownButtons = { &_dropdown->MainMenuButton(), &_dropdown->AddButton("_resetSbcButton", "CLEAR PITCH", "UI/refresh") };
}

void SbcView::Show(const SbcInfo& info)
{
    const Sbc* challenge = SbcCatalogue(_database).GetSbc(info.Id);
    _sbcNameText.SetText(challenge ? challenge->Name : std::string());
    _sbcController.SetSbcInfo(info);
    View::Show();
    // The reset comes before the lookup, so with an unknown formation the last challenge's squad
    // is not carried over.
    _sbcController.ResetFormation();
    if (const Formation* formation = _database.GetFormation(info.Formation))
        _sbcController.SetFormation(*formation, info.PresetPlayers);
}

void SbcView::WhenShown()
{
    BindTopMenu(LeftButton->GetButton(), [this] {
        // The selection is dropped before the screen changes or the dropdown opens, so no slot
        // stays selected behind them.
        _sbcController.RemoveSelection();
        _ui.ShowPreviousView();
    });
    RightButton->SetIcon("UI/menu");
    BindTopMenu(RightButton->GetButton(), [this] {
        _sbcController.RemoveSelection();
        _ui.ShowPanel(*_dropdown, _dropdownButtons);
    });
    BindTopMenu(*_dropdownButtons[1], [this] { ResetSbc(); });
    // Subscribed before ScreenShown, so an update raised from there on reaches the gauges.
    // Bindings holds the subscription, as it does those made by ScreenShown.
    Bindings() += _sbcController.SquadInfoUpdated.Subscribe([this](float chem, float rat) { SetChemistryAndRating(chem, rat); });
    _sbcController.ScreenShown(Bindings());
    // The escapes are the two UTF-8 bytes of a middle dot. The space after them is needed: a hex
    // escape runs on through hex digits, and the C of CHEM is one.
    MiddleButton->ShowTitle("", "RATING \xC2\xB7 CHEM");
}

void SbcView::WhenHidden()
{
    // The gauges belong to the shared top menu and outlive this visit, so a tween left running
    // would go on changing them under the next screen. The list's type is spelled out so that each
    // pointer converts to Node*.
    for (Node* gauge : std::initializer_list<Node*> { &MiddleButton->RatingValue(), &MiddleButton->RatingImage(),
                                                      &MiddleButton->ChemistryValue(), &MiddleButton->ChemistryImage() })
        _ui.Tweens().Kill(*gauge);
}

void SbcView::ResetSbc()
{
    _ui.HidePanel(*_dropdown);
    _sbcController.RemoveAllPlayers();
    // Comes after the removal, so that the rating and chemistry are worked out for the empty
    // pitch.
    _sbcController.UpdateSquadInfo();
}

// Chemistry comes first and rating second, the reverse of the title's order. Both are floats, so
// the compiler does not notice a swap.
void SbcView::SetChemistryAndRating(float chem, float rat)
{
    const Formation* formation = _sbcController.SelectedFormation();
    MiddleButton->Text().SetText(formation ? formation->Name : std::string());
    _gauges.Show(*MiddleButton, chem, rat);
}

}
