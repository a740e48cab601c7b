#pragma once
#include "club/ScreenShotShare.h"
#include "ui/Panel.h"

#include <string>
#include <vector>

namespace korvel {

class App;
class Box;
class Button;
class ShareSheet;

// The small menu a screen opens from its right top-menu button. It holds every button any
// screen offers in it (a screen adds its own once, when it is initialised) and shows exactly
// the ones it is given, unfolding from the top. What a button does is bound by the screen that
// offers it, which also closes the menu; a tap beside the menu closes it. The first button,
// back to the main menu, and the last one, sharing a picture of the screen, are the menu's
// own: every screen may offer them.
class DropdownPanel : public Panel {
public:
    static constexpr const char* NAME = "DropdownPanel";
    static constexpr double UNFOLD_SECONDS = 0.2;

    // Pictures of the screen go to `shareSheet`.
    DropdownPanel(std::string name, UIManager& ui, App& app, ShareSheet& shareSheet);

    // Closes the menu and goes back to the main menu (the bottom of the history).
    Button& MainMenuButton() { return _mainMenuButton; }
    // Closes the menu and shares a picture of the screen (ScreenShotShare).
    Button& ShareButton() { return _shareButton; }
    ScreenShotShare& Share() { return _share; }

    // A new button among the menu's buttons, before the share button: an icon and a label.
    Button& AddButton(std::string name, std::string label, std::string icon);
    // Shows these buttons (in the order they were added, whatever the order given), sizes the
    // menu to them and unfolds it.
    void Show(const std::vector<Button*>& buttons);

    const std::vector<Button*>& AllButtons() const { return _allButtons; }
    const std::vector<Button*>& ActiveButtons() const { return _activeButtons; }
    Box& Menu() { return _menu; }

protected:
    void WhenShown() override;

private:
    std::vector<Button*> _allButtons;
    std::vector<Button*> _activeButtons;
    Box& _menu;
    Button& _mainMenuButton;
    Button& _shareButton;
    ScreenShotShare _share;
};

}
