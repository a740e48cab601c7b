/*
 * Builds the pop-up's parts and keeps the confirm button and the input in step with _currentName,
 * the name that would be confirmed. Typing passes through NameTyped, where the derived class's
 * NameOf turns the text into that name; the button, or submitting the input, hands it to Confirm.
 * Showing and hiding the panel both write _currentName back into the input.
 */
#include "ui/NamePanel.h"

#include "engine/Canvas.h"
#include "engine/Input.h"
#include "engine/TextInput.h"
#include "ui/ScreenParts.h"
#include "ui/UIManager.h"
#include "ui/UiLook.h"

namespace korvel {

namespace {
constexpr Vec2 SIZE { 920.0f, 760.0f };

TextInput& BuildBox(Node& panel, const NamePanel::Texts& texts)
{
    MakePopUp(panel, SIZE);
    AddPanelTitle(panel, texts.Title);
    AddCloseButton(panel);
    AddText(panel, "_descriptionText", texts.Description, { 80, 160, 760, 120 }, 40.0f, TextAlign::Centre)
        .SetTint(UiLook::TEXT_MUTED);
    AddBox(panel, "inputBox", { 80, 310, 760, 140 }, BoxLook { UiLook::BACKGROUND, UiLook::GOLD, 4.0f, 24.0f });

    auto& input = panel.Add<TextInput>("_nameInput");
    input.SetRect({ 100, 315, 720, 130 });
    input.SetMaxLength(texts.MaxLength);
    input.SetPlaceholder(texts.Placeholder);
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

NamePanel::NamePanel(std::string name, UIManager& ui, const Texts& texts)
    : Panel(std::move(name), ui, Setup { PopUpAnimation() }),
      _nameInput(BuildBox(*this, texts)),
      _confirmButton(
          AddLabelButton(*this, "_confirmButton", texts.Confirm, { 230, 520, 460, 150 }, UiLook::GOLD_BOX, UiLook::SURFACE))
{
    // Writes the empty name without asking NameOf, which is pure virtual and cannot be called
    // while this base is being constructed.
    ShowCurrentName();
}

void NamePanel::Show(const std::string& name)
{
    _currentName = name;
    ShowCurrentName();
    Panel::Show();
}

void NamePanel::NameTyped(const std::string& typed)
{
    // Keeps the name, not the raw text: with a NameOf that trims, " Rovers " is kept as "Rovers",
    // and spaces alone disable the button.
    _currentName = NameOf(typed);
    _confirmButton.SetInteractable(!_currentName.empty());
}

void NamePanel::WhenShown()
{
    for (const char* name : { "_backgroundButton", "_closeButton" })
        Bindings() += FindAs<Button>(name)->Clicked.Subscribe([this] { _ui.HidePanel(*this); });
    Bindings() += _confirmButton.Clicked.Subscribe([this] {
        if (!_currentName.empty())
            Confirm(_currentName);
    });
    Bindings() += _nameInput.Changed.Subscribe([this](const std::string& text) { NameTyped(text); });
    Bindings() += _nameInput.Submitted.Subscribe([this](const std::string&) {
        // Goes through the button, so submitting takes the same path as a tap and does nothing
        // while there is no name.
        if (_confirmButton.Interactable())
            _confirmButton.Click();
    });
    ShowCurrentName();
    // The keyboard comes up with the panel: typing the name is all it is for.
    if (Input* input = _ui.GetCanvas().GetInput())
        input->Focus(&_nameInput);
}

void NamePanel::WhenHidden()
{
    // Gives up the focus only when this input has it, so a field that has taken it since keeps it.
    if (Input* input = _ui.GetCanvas().GetInput(); input && input->Focused() == &_nameInput)
        input->Focus(nullptr);
    ShowCurrentName();
}

void NamePanel::ShowCurrentName()
{
    _confirmButton.SetInteractable(!_currentName.empty());
    _nameInput.SetValue(_currentName);
}

}
