/*
 * Offers two actions on one saved squad. Show keeps the squad and writes the question before the
 * panel appears; WhenShown binds the buttons, which hide the panel and then act on the squad kept.
 * SHOW hands it to the squads screen, DELETE to the store.
 */
#include "squads/ShowOrDeletePanel.h"

#include "squads/SavedSquadStore.h"
#include "squads/SquadsView.h"
#include "ui/ScreenParts.h"
#include "ui/UIManager.h"
#include "ui/UiLook.h"

namespace korvel {

namespace {
constexpr Vec2 SIZE { 920.0f, 700.0f };

// Runs from the constructor's initialiser list, before the two label buttons are added, because
// _descriptionText is declared ahead of them.
RichText& Build(Node& panel)
{
    MakePopUp(panel, SIZE);
    AddPanelTitle(panel, "SAVED SQUAD");
    AddCloseButton(panel);
    auto& text = AddText(panel, "_descriptionText", "", { 60, 170, SIZE.X - 120.0f, 250 }, 48.0f, TextAlign::Centre);
    // Markup must be on for the colour tag that Show puts round the squad's name.
    text.SetMarkup(true);
    return text;
}
}

ShowOrDeletePanel::ShowOrDeletePanel(std::string name, UIManager& ui, SavedSquadStore& store)
    : Panel(std::move(name), ui, Setup { PopUpAnimation() }),
      _store(store),
      _descriptionText(Build(*this)),
      _showButton(AddLabelButton(*this, "_showButton", "SHOW", { 60, 480, 380, 150 }, UiLook::GOLD_BOX, UiLook::SURFACE)),
      _deleteButton(AddLabelButton(*this, "_deleteButton", "DELETE", { 480, 480, 380, 150 },
                                   BoxLook { UIManager::RedColor, UIManager::RedColor, 0.0f, UiLook::CORNER }, UiLook::TEXT))
{
}

void ShowOrDeletePanel::Show(const Squad& squad)
{
    // A copy, so the buttons don't depend on the caller's squad staying alive.
    _squad = squad;
    _descriptionText.SetText("What would you like to do with: \n<color=yellow>" + squad.Name + "</color>?");
    Panel::Show();
}

void ShowOrDeletePanel::WhenShown()
{
    for (const char* name : { "_backgroundButton", "_closeButton" })
        Bindings() += FindAs<Button>(name)->Clicked.Subscribe([this] { _ui.HidePanel(*this); });
    Bindings() += _showButton.Clicked.Subscribe([this] { ShowSquad(); });
    Bindings() += _deleteButton.Clicked.Subscribe([this] { DeleteSquad(); });
}

void ShowOrDeletePanel::ShowSquad()
{
    _ui.HidePanel(*this);
    // If another kind of view is current, the cast gives null and nothing is loaded.
    if (auto* squads = dynamic_cast<SquadsView*>(_ui.CurrentView()); squads && _squad)
        squads->LoadSquad(*_squad);
}

void ShowOrDeletePanel::DeleteSquad()
{
    _ui.HidePanel(*this);
    if (_squad)
        _store.DeleteSavedSquad(*_squad);
}

}
