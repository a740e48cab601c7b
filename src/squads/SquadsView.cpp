/*
 * Runs the squads screen: it owns the saved-squad store and drives the pitch's controller from the
 * top menu, the dropdown and the filter panel. Initialize looks up the shared panels and adds the
 * dropdown's entries; WhenShown binds the handlers and then clears the pitch. Picks come back
 * through SetFilter, which applies a formation at once but passes a saved squad to the
 * show-or-delete panel. Changes to the pitch are followed by UpdateSquadInfo, and SquadInfoUpdated
 * carries chemistry and rating to the gauges.
 */
#include "squads/SquadsView.h"

#include "club/DropdownPanel.h"
#include "club/FilterPanel.h"
#include "data/DatabaseManager.h"
#include "engine/Tweener.h"
#include "squads/SavedSquadStore.h"
#include "squads/ShowOrDeletePanel.h"
#include "squads/SquadCreateController.h"
#include "squads/SquadSavePanel.h"
#include "ui/PlayerControllerContext.h"
#include "ui/ScreenParts.h"
#include "ui/TopMenuController.h"
#include "ui/TopMenuObjectLeft.h"
#include "ui/TopMenuObjectMiddle.h"
#include "ui/TopMenuObjectRight.h"
#include "ui/UIManager.h"
#include "ui/UiLook.h"
#include "ui/WarningPanel.h"

#include <algorithm>
#include <cmath>

namespace korvel {

namespace {

SquadCreateController& AddPitch(Node& view, UIManager& ui, PlayerControllerContext& cards, SavedSquadStore& store)
{
    auto& pitch = view.Add<SquadCreateController>("_squadCreateController", ui, cards, store);
    // Stretched over the view: the size is a difference from the view's own, so taking off the
    // menu's height makes up for starting that far down.
    pitch.SetAnchors({ 0.0f, 0.0f }, { 1.0f, 1.0f });
    pitch.SetPivot({ 0.0f, 0.0f });
    pitch.SetPosition({ 0.0f, TopMenuController::HEIGHT });
    pitch.SetSize({ 0.0f, -TopMenuController::HEIGHT });
    return pitch;
}

// The name of the squad being edited, on the grass beside the far end of the pitch.
Box& AddNameLabel(Node& view)
{
    // The constructor insets the text by 14 and 4 units, which must match this box: 14 + 222 + 14
    // = 250 and 4 + 62 + 4 = 70.
    auto& label = AddBox(view, "_currentSquadObj", { 20, TopMenuController::HEIGHT + 16.0f, 250, 70 },
                         BoxLook { UiLook::BACKGROUND.WithAlpha(0.8f), UiLook::GOLD, 3.0f, 20.0f });
    label.SetBlocksTouches(false);
    label.SetActive(false);
    return label;
}
}

// The store has to exist before the pitch, which takes a reference to it; the header's member
// order sees to that.
SquadsView::SquadsView(std::string name, UIManager& ui, PlayerControllerContext& cards, AchievementsManager& achievements)
    : View(std::move(name), ui, Setup { FadeInAnimation(), false }),
      _database(cards.Database),
      _store(std::make_unique<SavedSquadStore>(cards.Database, achievements)),
      _squadCreateController(AddPitch(*this, ui, cards, *_store)),
      _currentSquadObj(AddNameLabel(*this)),
      _currentSquadText(AddHeading(_currentSquadObj, "_currentSquadText", "", { 14, 4, 222, 62 }, 52.0f))
{
    _currentSquadText.SetTint(UiLook::GOLD);
    AddPlainBackdrop(*this);
    TopMenuController& topMenu = ui.TopMenu();
    LeftButton = &topMenu.Left();
    MiddleButton = &topMenu.Middle();
    RightButton = &topMenu.Right();
}

// Defined here because the header only declares SavedSquadStore, and the unique_ptr needs the
// whole type to delete it.
SquadsView::~SquadsView() = default;

void SquadsView::Initialize()
{
    View::Initialize();
    _filterPanel = _ui.GetPanel<FilterPanel>();
    _dropdown = _ui.GetPanel<DropdownPanel>();
    // WhenShown binds entries 1 to 4 by their index, so moving or inserting one here means
    // renumbering there. The first and last belong to the dropdown itself and get no handler from
    // this view.
    _dropdownButtons = { &_dropdown->MainMenuButton(),
                         &_dropdown->AddButton("_resetSquadButton", "NEW SQUAD", "UI/refresh"),
                         &_dropdown->AddButton("_formationsButton", "FORMATION", "UI/pitch"),
                         &_dropdown->AddButton("_loadSquadButton", "LOAD SQUAD", "UI/squad"),
                         &_dropdown->AddButton("_saveSquadButton", "SAVE SQUAD", "UI/check"),
                         &_dropdown->ShareButton() };
}

void SquadsView::WhenShown()
{
    BindTopMenu(LeftButton->GetButton(), [this] {
        _squadCreateController.RemoveSelection();
        _ui.ShowPreviousView();
    });
    RightButton->SetIcon("UI/menu");
    BindTopMenu(RightButton->GetButton(), [this] {
        _squadCreateController.RemoveSelection();
        _ui.ShowPanel(*_dropdown, _dropdownButtons);
    });
    // ResetSquad closes the dropdown itself, unlike the actions behind the next three buttons.
    BindTopMenu(*_dropdownButtons[1], [this] { ResetSquad(); });
    BindTopMenu(*_dropdownButtons[2], [this] {
        _ui.HidePanel(*_dropdown);
        _ui.ShowPanel(*_filterPanel, std::string("Formations"));
    });
    BindTopMenu(*_dropdownButtons[3], [this] {
        _ui.HidePanel(*_dropdown);
        if (_database.SavedSquads().empty())
            Warn(NO_SAVED_SQUADS);
        else
            _ui.ShowPanel(*_filterPanel, std::string("Squads"));
    });
    BindTopMenu(*_dropdownButtons[4], [this] {
        _ui.HidePanel(*_dropdown);
        // A full pitch is asked for before the name panel opens, so the player never names a squad
        // that cannot be saved.
        if (_squadCreateController.Pitch().FilledPitchSlots() < SquadPitch::PITCH_SLOTS)
            Warn(SQUAD_NOT_FULLY_SET);
        else if (SquadSavePanel* save = _ui.GetPanel<SquadSavePanel>())
            _ui.ShowPanel(*save, _squadCreateController.CurrentSquadName());
    });
    Bindings() += _filterPanel->SelectionPicked.Subscribe([this](const BaseClass& record) { SetFilter(record); });
    // Subscribed before the reset below, so that its UpdateSquadInfo already reaches the gauges.
    Bindings() += _squadCreateController.SquadInfoUpdated.Subscribe(
        [this](float chem, float rat) { SetChemistryAndRating(chem, rat); });
    _squadCreateController.ScreenShown(Bindings());

    // Every visit starts afresh.
    MiddleButton->ShowTitle("", "RATING \xC2\xB7 CHEM");
    _squadCreateController.RemoveAllPlayers();
    _squadCreateController.ResetFormation();
    if (!_database.SquadFormations().empty())
        _squadCreateController.SetFormation(_database.SquadFormations().front());
    // Has to follow the choice of formation: the handler also writes the selected formation's name
    // into the top menu, and leaves it blank when there is none.
    _squadCreateController.UpdateSquadInfo();
    _squadCreateController.SetCurrentSquadName({});
    _currentSquadText.SetText({});
    _currentSquadObj.SetActive(false);
}

// The gauges belong to the top menu, which other screens share, so tweens still running on them
// would carry on after this screen has gone.
void SquadsView::WhenHidden()
{
    for (Node* gauge : std::initializer_list<Node*> { &MiddleButton->RatingValue(), &MiddleButton->RatingImage(),
                                                      &MiddleButton->ChemistryValue(), &MiddleButton->ChemistryImage() })
        _ui.Tweens().Kill(*gauge);
}

void SquadsView::LoadSquad(const Squad& squadToShow)
{
    _squadCreateController.RemoveAllPlayers();
    _squadCreateController.ResetFormation();
    // With an unknown formation the one left by ResetFormation stays.
    if (const Formation* formation = _database.GetFormation(squadToShow.Formation))
        _squadCreateController.SetFormation(*formation);
    // The cards go in after the formation, which sets up the slots they are placed in.
    _squadCreateController.SetAllPlayers(squadToShow.Players);
    _squadCreateController.SetCurrentSquadName(squadToShow.Name);
    // Reads the name set just above, so the two calls cannot change places.
    SquadInsertedIntoSave();
    _squadCreateController.UpdateSquadInfo();
}

void SquadsView::SquadInsertedIntoSave()
{
    _currentSquadText.SetText(_squadCreateController.CurrentSquadName());
    _currentSquadObj.SetActive(true);
}

void SquadsView::ResetSquad()
{
    _ui.HidePanel(*_dropdown);
    _squadCreateController.SetCurrentSquadName({});
    // The old text may stay in the hidden label, since SquadInsertedIntoSave rewrites it before
    // showing it again.
    _currentSquadObj.SetActive(false);
    _squadCreateController.RemoveAllPlayers();
    _squadCreateController.UpdateSquadInfo();
}

void SquadsView::SetFilter(const BaseClass& baseClass)
{
    // The identifier decides which list the id is looked up in, so a formation and a squad with
    // equal ids are not confused.
    if (baseClass.Identifier == "Formations") {
        const auto& formations = _database.SquadFormations();
        const auto found = std::find_if(formations.begin(), formations.end(),
                                        [&](const Formation& f) { return f.Id == baseClass.Id; });
        if (found != formations.end()) {
            _squadCreateController.SetFormation(*found);
            _squadCreateController.UpdateSquadInfo();
        }
        return;
    }
    if (baseClass.Identifier == SavedSquadStore::IDENTIFIER) {
        const auto& squads = _database.SavedSquads();
        const auto found = std::find_if(squads.begin(), squads.end(), [&](const Squad& s) { return s.Id == baseClass.Id; });
        // The panel gets its own copy, because the squad it shows can be deleted from this list
        // while it is open.
        if (found != squads.end())
            if (ShowOrDeletePanel* panel = _ui.GetPanel<ShowOrDeletePanel>())
                _ui.ShowPanel(*panel, Squad(*found));
    }
}

void SquadsView::SetChemistryAndRating(float chem, float rat)
{
    const Formation* formation = _squadCreateController.SelectedFormation();
    MiddleButton->Text().SetText(formation ? formation->Name : std::string());
    _gauges.Show(*MiddleButton, chem, rat);
}

// Without a warning panel the message is dropped.
void SquadsView::Warn(const char* message)
{
    if (WarningPanel* warning = _ui.GetPanel<WarningPanel>())
        _ui.ShowPanel(*warning, std::string(message));
}

}
