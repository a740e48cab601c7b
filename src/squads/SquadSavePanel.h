#pragma once
#include "ui/Panel.h"

#include <string>

namespace korvel {

class Button;
class TextInput;

// Where the player names the squad on the pitch to save it. The name is kept in capitals (the
// field keeps what was typed); saving under a name already saved replaces that squad.
class SquadSavePanel : public Panel {
public:
    static constexpr const char* NAME = "SquadSavePanel";
    // What the name label and the saved-squads list show whole.
    static constexpr int MAX_NAME_LENGTH = 16;

    SquadSavePanel(std::string name, UIManager& ui);

    // Opens with the current squad's name (confirm enabled when it is not empty).
    void Show(const std::string& param);
    // Every change of the field: the name is its upper case; an empty one cannot be confirmed.
    void CheckNameInput(const std::string& myInput);
    // The squads screen saves its squad under the name and shows it; the panel closes.
    void ConfirmSquadSave();

    const std::string& CurrentName() const { return _currentName; }

protected:
    void WhenShown() override;
    void WhenHidden() override;

private:
    void ShowCurrentName();

    std::string _currentName;
    TextInput& _nameInput;
    Button& _confirmButton;
};

}
