/*
 * Hands the confirmed name to the squads screen: the pitch's controller saves the squad under it,
 * then the view's label shows it.
 */
#include "squads/SquadSavePanel.h"

#include "core/UpperCase.h"
#include "squads/SquadCreateController.h"
#include "squads/SquadsView.h"
#include "ui/UIManager.h"

namespace korvel {

SquadSavePanel::SquadSavePanel(std::string name, UIManager& ui)
    : NamePanel(std::move(name), ui,
                Texts { .Title = "SAVE SQUAD",
                        .Description = "Name your squad. Saving under a name you have used replaces that squad.",
                        .Placeholder = "SQUAD NAME",
                        .Confirm = "SAVE",
                        .MaxLength = MAX_NAME_LENGTH })
{
}

std::string SquadSavePanel::NameOf(const std::string& typed) const
{
    return ToUpperCase(typed);
}

void SquadSavePanel::ConfirmSquadSave()
{
    if (CurrentName().empty())
        return;
    // Over another kind of view nothing is saved, but the panel still closes.
    if (auto* squads = dynamic_cast<SquadsView*>(_ui.CurrentView())) {
        SquadCreateController& controller = squads->Controller();
        controller.InsertSquadToSave(CurrentName());
        controller.SetCurrentSquadName(CurrentName());
        // The label reads the controller's current name, so that name has to be set first.
        squads->SquadInsertedIntoSave();
    }
    _ui.HidePanel(*this);
}

}
