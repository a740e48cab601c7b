#pragma once
#include "ui/Panel.h"

#include <string>

namespace korvel {

class Button;
class GameManager;
class SettingsStore;
class TextInput;

// Where the player names the club. The name is kept in capitals; one typed but not confirmed
// is offered again the next time the panel opens, for as long as the game runs.
class ChangeClubNamePanel : public Panel {
public:
    static constexpr const char* NAME = "ChangeClubNamePanel";
    // What fits the top menu's club name.
    static constexpr int MAX_NAME_LENGTH = 20;

    ChangeClubNamePanel(std::string name, UIManager& ui, SettingsStore& settings, GameManager& game);

    // Opens with this name in the input (the confirm button enabled when it is not empty).
    void Show(const std::string& name);

    // The name as it would be confirmed now: cut and trimmed.
    const std::string& CurrentName() const { return currentName; }

protected:
    void WhenShown() override;
    void WhenHidden() override;

private:
    void NameCheck(const std::string& text);
    void Confirm();
    void ShowCurrentName();

    SettingsStore& _settings;
    GameManager& _game;
    std::string currentName;
    TextInput& _nameInput;
    Button& _confirmButton;
};

}
