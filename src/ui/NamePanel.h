#pragma once
#include "ui/Panel.h"

#include <string>

namespace korvel {

class Button;
class TextInput;

// A pop-up where the player types a name and confirms it: a title, a line saying what the name
// is for, one text input and a confirm button that is enabled only while there is a name. The
// input keeps what was typed; a name typed but not confirmed is offered again the next time.
class NamePanel : public Panel {
public:
    struct Texts {
        const char* Title;
        const char* Description;
        const char* Placeholder;
        const char* Confirm;
        int MaxLength;
    };

    NamePanel(std::string name, UIManager& ui, const Texts& texts);

    // Opens with this name in the input.
    void Show(const std::string& name);

    // The name as it would be confirmed now.
    const std::string& CurrentName() const { return _currentName; }

protected:
    // The name a typed text gives; empty when it gives none.
    virtual std::string NameOf(const std::string& typed) const = 0;
    // The confirm button was pressed with a name; the panel stays open unless this closes it.
    virtual void Confirm(const std::string& name) = 0;

    // Every change of the input.
    void NameTyped(const std::string& typed);
    void WhenShown() override;
    void WhenHidden() override;

private:
    void ShowCurrentName();

    std::string _currentName;
    TextInput& _nameInput;
    Button& _confirmButton;
};

}
