/*
 * Runs one dropdown menu that several views share. Views add their buttons once through AddButton,
 * which keeps them hidden and records their order in _allButtons, and then pass the buttons they
 * want at each opening. Show stores that choice before the base class shows the panel, because
 * WhenShown reads it to place the buttons and size the menu. The panel handles taps on the
 * background, main menu and share; the other buttons are bound by the views that added them.
 */
#include "club/DropdownPanel.h"

#include "club/DropdownMenu.h"
#include "engine/Tweener.h"
#include "ui/ScreenParts.h"
#include "ui/TopMenuController.h"
#include "ui/UIManager.h"
#include "ui/UiLook.h"

namespace korvel {

namespace {
constexpr float MARGIN = 30.0f;

Box& Build(Node& panel)
{
    auto& background = panel.Add<Button>("_backgroundButton");
    background.Stretch();
    background.Add<Box>("shade", BoxLook { Color { 0.0f, 0.0f, 0.0f, 0.35f } }).Stretch();
    // Below the right top-menu button, unfolding downwards from its top edge.
    auto& menu = panel.Add<Box>("menu", BoxLook { UiLook::SURFACE_RAISED, UiLook::GOLD, 4.0f, 24.0f });
    menu.SetAnchor({ 1.0f, 0.0f });
    menu.SetPivot({ 1.0f, 0.0f });
    menu.SetPosition({ -MARGIN, TopMenuController::HEIGHT - 10.0f });
    // No button is shown yet, so the height is zero; WhenShown sets the real size at each opening.
    menu.SetSize(DropdownMenu::Size(0));
    menu.SetClipsChildren(true);
    return menu;
}
}

// AddButton needs both _menu and _allButtons, so the class must declare them before the two button
// members: members are initialised in order of declaration, not in the order of this list.
DropdownPanel::DropdownPanel(std::string name, UIManager& ui, App& app, ShareSheet& shareSheet)
    : Panel(std::move(name), ui, Setup {}),
      _menu(Build(*this)),
      _mainMenuButton(AddButton("_mainMenuButton", "MAIN MENU", "UI/home")),
      _shareButton(AddButton("_shareButton", "SHARE", "UI/share")),
      _share(ui, *this, app, shareSheet)
{
}

Button& DropdownPanel::AddButton(std::string name, std::string label, std::string icon)
{
    auto& button = AddBoxButton(_menu, std::move(name), { 0, 0, DropdownMenu::WIDTH, DropdownMenu::BUTTON_HEIGHT },
                                BoxLook { Color::Clear() });
    AddPicture(button, "icon", std::move(icon), { 36, 28, 64, 64 }).SetTint(UiLook::GOLD);
    AddHeading(button, "Text", std::move(label), { 130, 14, 340, 92 }, 60.0f, TextAlign::Left);
    auto& line = AddBox(button, "line", { 24, DropdownMenu::BUTTON_HEIGHT - 3.0f, DropdownMenu::WIDTH - 48.0f, 3.0f },
                        BoxLook { UiLook::OUTLINE });
    line.SetBlocksTouches(false);
    button.SetActive(false);
    // The menu's own two come first; every later button goes before the share button, so that
    // it stays the last.
    const bool ownButtonsMade = _allButtons.size() >= 2;
    // Main menu and share are followed by, say, ALL CARDS, which gives main menu, ALL CARDS,
    // share; the next button goes between ALL CARDS and share.
    _allButtons.insert(ownButtonsMade ? _allButtons.end() - 1 : _allButtons.end(), &button);
    return button;
}

void DropdownPanel::Show(const std::vector<Button*>& buttons)
{
    _activeButtons = buttons;
    Panel::Show();
}

void DropdownPanel::WhenShown()
{
    // The flags run parallel to _allButtons, so a listed button that was never added through
    // AddButton is simply not shown.
    const std::vector<bool> shown = DropdownMenu::Shown(_allButtons, _activeButtons);
    std::size_t count = 0;
    for (std::size_t i = 0; i < _allButtons.size(); ++i) {
        Button& button = *_allButtons[i];
        button.SetActive(shown[i]);
        if (!shown[i])
            continue;
        // count advances only for shown buttons, so hidden ones leave no gap: three shown buttons
        // sit at 0, 120 and 240 in a menu 360 high.
        button.SetPosition({ 0.0f, DropdownMenu::BUTTON_HEIGHT * static_cast<float>(count) });
        // The last shown button needs no line under it.
        button.FindChild("line")->SetVisible(true);
        ++count;
    }
    // Searches from the end, as the last shown button differs between openings; that is also why
    // the loop above turns every shown line back on. The index is tested before it is lowered, so
    // it cannot wrap below zero.
    for (std::size_t i = _allButtons.size(); i-- > 0;)
        if (shown[i]) {
            _allButtons[i]->FindChild("line")->SetVisible(false);
            break;
        }
    _menu.SetSize(DropdownMenu::Size(count));
    // Folded flat about its top edge, it opens like a blind.
    _ui.Tweens().Kill(_menu);
    // The kill has to come first, or a tween left from an earlier opening could go on changing the
    // scale set here.
    _menu.SetScale({ 1.0f, 0.0f });
    _ui.Tweens().Scale(_menu, Vec2 { 1.0f, 1.0f }, UNFOLD_SECONDS);
    Bindings() += FindAs<Button>("_backgroundButton")->Clicked.Subscribe([this] { _ui.HidePanel(*this); });
    // The history is reset before ShowPreviousView is called, so that the step back starts from
    // the reset history and not from the screens visited so far.
    Bindings() += _mainMenuButton.Clicked.Subscribe([this] {
        _ui.HidePanel(*this);
        _ui.ResetHistoryToMainView();
        _ui.ShowPreviousView();
    });
    // Unlike the main menu button, this handler does not hide the panel; _share was given the
    // panel at construction.
    Bindings() += _shareButton.Clicked.Subscribe([this] { _share.DropdownOneStepSharing(); });
}

}
