#include "home/ChangeClubNamePanel.h"

#include "core/UnicodeText.h"
#include "core/UpperCase.h"
#include "data/SettingsKeys.h"
#include "economy/GameManager.h"
#include "engine/Canvas.h"
#include "engine/Input.h"
#include "engine/TextInput.h"
#include "ui/ScreenParts.h"
#include "ui/UIManager.h"
#include "ui/UiLook.h"

namespace korvel {

namespace {
constexpr Vec2 SIZE { 920.0f, 760.0f };

Node& BuildBox(Node& panel)
{
    MakePopUp(panel, SIZE);
    AddPanelTitle(panel, "YOUR CLUB");
    AddCloseButton(panel);
    AddText(panel, "_descriptionText", "Give your club a name. It is shown at the top of every screen.", { 80, 160, 760, 120 },
            40.0f, TextAlign::Centre)
        .SetTint(UiLook::TEXT_MUTED);
    AddBox(panel, "inputBox", { 80, 310, 760, 140 }, BoxLook { UiLook::BACKGROUND, UiLook::GOLD, 4.0f, 24.0f });
    return panel;
}

TextInput& AddNameInput(Node& panel)
{
    auto& input = panel.Add<TextInput>("_nameInput");
    input.SetRect({ 100, 315, 720, 130 });
    input.SetMaxLength(ChangeClubNamePanel::MAX_NAME_LENGTH);
    input.SetPlaceholder("CLUB NAME");
    input.SetAlign(TextAlign::Centre);
    for (RichText* part : { &input.TextPart(), &input.PlaceholderPart() }) {
        part->SetFontFamily(UiLook::HEADING_FONT);
        part->SetFontSize(84.0f);
    }
    input.TextPart().SetTint(UiLook::TEXT);
    input.PlaceholderPart().SetTint(UiLook::OUTLINE);
    return input;
}
}

ChangeClubNamePanel::ChangeClubNamePanel(std::string name, UIManager& ui, SettingsStore& settings, GameManager& game)
    : Panel(std::move(name), ui, Setup { PopUpAnimation() }),
      _settings(settings),
      _game(game),
      _nameInput(AddNameInput(BuildBox(*this))),
      _confirmButton(
          AddLabelButton(*this, "_confirmButton", "CONFIRM", { 230, 520, 460, 150 }, UiLook::GOLD_BOX, UiLook::SURFACE))
{
    ShowCurrentName();
}

void ChangeClubNamePanel::Show(const std::string& name)
{
    currentName = name;
    ShowCurrentName();
    Panel::Show();
}

void ChangeClubNamePanel::WhenShown()
{
    for (const char* name : { "_backgroundButton", "_closeButton" })
        Bindings() += FindAs<Button>(name)->Clicked.Subscribe([this] { _ui.HidePanel(*this); });
    Bindings() += _confirmButton.Clicked.Subscribe([this] { Confirm(); });
    Bindings() += _nameInput.Changed.Subscribe([this](const std::string& text) { NameCheck(text); });
    Bindings() += _nameInput.Submitted.Subscribe([this](const std::string&) {
        if (_confirmButton.Interactable())
            _confirmButton.Click();
    });
    ShowCurrentName();
    // The keyboard comes up with the panel: naming the club is all it is for.
    if (Input* input = _ui.GetCanvas().GetInput())
        input->Focus(&_nameInput);
}

void ChangeClubNamePanel::WhenHidden()
{
    if (Input* input = _ui.GetCanvas().GetInput(); input && input->Focused() == &_nameInput)
        input->Focus(nullptr);
    ShowCurrentName();
}

void ChangeClubNamePanel::ShowCurrentName()
{
    _confirmButton.SetInteractable(!currentName.empty());
    _nameInput.SetValue(currentName);
}

void ChangeClubNamePanel::NameCheck(const std::string& text)
{
    // The input keeps what the player typed; the name is its upper case, without the spaces
    // around it (a name of spaces only is no name).
    currentName = ToUpperCase(std::string(UnicodeText::TrimSpaces(text)));
    _confirmButton.SetInteractable(!currentName.empty());
}

void ChangeClubNamePanel::Confirm()
{
    Set(_settings, SettingsKeys::CLUB_NAME, currentName);
    _game.UpdateClubName();
    _ui.HidePanel(*this);
}

}
