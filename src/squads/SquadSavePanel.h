#pragma once
#include "ui/NamePanel.h"

namespace korvel {

// Where the player names the squad on the pitch to save it. The name is kept in capitals (the
// field keeps what was typed); saving under a name already saved replaces that squad.
class SquadSavePanel : public NamePanel {
public:
    static constexpr const char* NAME = "SquadSavePanel";
    // What the name label and the saved-squads list show whole.
    static constexpr int MAX_NAME_LENGTH = 16;

    SquadSavePanel(std::string name, UIManager& ui);

    // Every change of the field: the name is its upper case; an empty one cannot be confirmed.
    void CheckNameInput(const std::string& myInput) { NameTyped(myInput); }
    // The squads screen saves its squad under the name and shows it; the panel closes.
    void ConfirmSquadSave();

protected:
    std::string NameOf(const std::string& typed) const override;
    void Confirm(const std::string&) override { ConfirmSquadSave(); }
};

}
