/*
 * Lays out the draft screen and links the pitch controller that runs the draft, the two foot
 * buttons and the top menu. The constructor makes the offers, the store and the buttons before the
 * pitch, which is handed references to them. Initialize has to run before the first showing,
 * because WhenShown uses the dropdown it fetches. A showing binds the buttons and events first and
 * starts a new draft last; chemistry and rating come back through SquadInfoUpdated to the top
 * menu's gauges.
 */
#include "draft/DraftView.h"

#include "club/DropdownPanel.h"
#include "data/DatabaseManager.h"
#include "draft/DraftOffers.h"
#include "draft/DraftSelectPanel.h"
#include "draft/DraftStore.h"
#include "draft/SquadDraftController.h"
#include "engine/Tweener.h"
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
constexpr float BUTTON_HEIGHT = 130.0f;

// A button along the foot of the view.
Button& AddFootButton(Node& view, std::string name, std::string label, float x, float width, const BoxLook& look,
                      const Color& labelColour)
{
    auto& button = AddLabelButton(view, std::move(name), std::move(label), { x, 0, width, BUTTON_HEIGHT }, look, labelColour);
    button.SetAnchor({ 0.0f, 1.0f });
    button.SetPivot({ 0.0f, 1.0f });
    // Half of what the strip has to spare: (170 - 130) * 0.5 = 20, so the button stands 20 above
    // the foot and 20 below the pitch.
    button.SetPosition({ x, -(DraftView::BUTTONS_HEIGHT - BUTTON_HEIGHT) * 0.5f });
    return button;
}
}

DraftView::DraftView(std::string name, UIManager& ui, PlayerControllerContext& cards)
    : View(std::move(name), ui, Setup { FadeInAnimation(), false }),
      _offers(std::make_unique<DraftOffers>(cards.Database.AllPlayers(), cards.Unseeded)),
      _store(std::make_unique<DraftStore>(cards.Database, cards.Unseeded)),
      _benchButton(AddFootButton(*this, "_benchButton", "SHOW BENCH", 30, 560, UiLook::RAISED_BOX, UiLook::TEXT)),
      _finishedButton(AddFootButton(*this, "_finishedButton", "FINISH", 610, 440, UiLook::GOLD_BOX, UiLook::SURFACE))
{
    AddPlainBackdrop(*this);
    auto& pitch = Add<SquadDraftController>("_squadDraftController", ui, cards, *_offers, *_store, _benchButton, _finishedButton);
    pitch.SetAnchors({ 0.0f, 0.0f }, { 1.0f, 1.0f });
    pitch.SetPivot({ 0.0f, 0.0f });
    pitch.SetPosition({ 0.0f, TopMenuController::HEIGHT });
    // With the anchors stretched over the view, the size is added to the view's own: full width,
    // and the height less the top menu and the button strip.
    pitch.SetSize({ 0.0f, -TopMenuController::HEIGHT - BUTTONS_HEIGHT });
    _squadDraftController = &pitch;
    TopMenuController& topMenu = ui.TopMenu();
    LeftButton = &topMenu.Left();
    MiddleButton = &topMenu.Middle();
    RightButton = &topMenu.Right();
}

DraftView::~DraftView() = default;

void DraftView::Initialize()
{
    View::Initialize();
    _dropdown = _ui.GetPanel<DropdownPanel>();
    // WhenShown binds the new draft button as entry 1, so the order matters.
    _dropdownButtons = { &_dropdown->MainMenuButton(), &_dropdown->AddButton("_newDraftButton", "NEW DRAFT", "UI/refresh") };
}

void DraftView::Hide()
{
    View::Hide();
    // A panel already on its way out is left alone, so its hiding is not started twice.
    if (auto* panel = _ui.GetPanel<DraftSelectPanel>(); panel && panel->ActiveSelf() && !panel->Hiding())
        _ui.HidePanel(*panel);
}

void DraftView::WhenShown()
{
    BindTopMenu(LeftButton->GetButton(), [this] { _ui.ShowPreviousView(); });
    RightButton->SetIcon("UI/menu");
    BindTopMenu(RightButton->GetButton(), [this] {
        _squadDraftController->RemoveSelection();
        _ui.ShowPanel(*_dropdown, _dropdownButtons);
    });
    BindTopMenu(*_dropdownButtons[1], [this] {
        _ui.HidePanel(*_dropdown);
        ResetDraft();
    });
    // Bound before ResetDraft below, so anything the new draft announces already reaches the
    // gauges.
    Bindings() += _squadDraftController->SquadInfoUpdated.Subscribe(
        [this](float chem, float rat) { SetChemistryAndRating(chem, rat); });
    _squadDraftController->ScreenShown(Bindings());
    MiddleButton->ShowTitle("", "RATING \xC2\xB7 CHEM");
    // A draft not finished is not kept: every visit starts a new one.
    ResetDraft();
}

void DraftView::WhenHidden()
{
    // These nodes belong to the top menu, not to this view, so tweens still running on them are
    // stopped by hand.
    for (Node* gauge : std::initializer_list<Node*> { &MiddleButton->RatingValue(), &MiddleButton->RatingImage(),
                                                      &MiddleButton->ChemistryValue(), &MiddleButton->ChemistryImage() })
        _ui.Tweens().Kill(*gauge);
}

void DraftView::ResetDraft()
{
    _squadDraftController->ResetDraft();
}

void DraftView::SetChemistryAndRating(float chem, float rat)
{
    const Formation* formation = _squadDraftController->SelectedFormation();
    MiddleButton->Text().SetText(formation ? formation->Name : std::string("DRAFT"));
    _gauges.Show(*MiddleButton, chem, rat);
}

}
