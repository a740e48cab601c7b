#include "squads/SquadSavePanel.h"

#include "core/UpperCase.h"
#include "engine/Canvas.h"
#include "engine/Input.h"
#include "engine/TextInput.h"
#include "squads/SquadCreateController.h"
#include "squads/SquadsView.h"
#include "ui/ScreenParts.h"
#include "ui/UIManager.h"
#include "ui/UiLook.h"

namespace korvel {

namespace {
constexpr Vec2 SIZE { 920.0f, 760.0f };

Node& BuildBox(Node& panel)
{
    MakePopUp(panel, SIZE);
    AddPanelTitle(panel, "SAVE SQUAD");
    AddCloseButton(panel);
    AddText(panel, "_descriptionText", "Name your squad. Saving under a name you have used replaces that squad.",
            { 80, 160, 760, 120 }, 40.0f, TextAlign::Centre)
        .SetTint(UiLook::TEXT_MUTED);
    AddBox(panel, "inputBox", { 80, 310, 760, 140 }, BoxLook { UiLook::BACKGROUND, UiLook::GOLD, 4.0f, 24.0f });
    return panel;
}

TextInput& AddNameInput(Node& panel)
{
    auto& input = panel.Add<TextInput>("_nameInput");
    input.SetRect({ 100, 315, 720, 130 });
    input.SetMaxLength(SquadSavePanel::MAX_NAME_LENGTH);
    input.SetPlaceholder("SQUAD NAME");
    for (RichText* part : { &input.TextPart(), &input.PlaceholderPart() }) {
        part->SetFontFamily(UiLook::HEADING_FONT);
        part->SetFontSize(84.0f);
        part->SetAlign(TextAlign::Centre);
    }
    input.TextPart().SetTint(UiLook::TEXT);
    input.PlaceholderPart().SetTint(UiLook::OUTLINE);
    return input;
}
}

SquadSavePanel::SquadSavePanel(std::string name, UIManager& ui)
    : Panel(std::move(name), ui, Setup { PopUpAnimation() }),
      _nameInput(AddNameInput(BuildBox(*this))),
      _confirmButton(AddLabelButton(*this, "_confirmButton", "SAVE", { 230, 520, 460, 150 }, UiLook::GOLD_BOX, UiLook::SURFACE))
{
    ShowCurrentName();
}

void SquadSavePanel::Show(const std::string& param)
{
    _currentName = param;
    ShowCurrentName();
    Panel::Show();
}

void SquadSavePanel::WhenShown()
{
    for (const char* name : { "_backgroundButton", "_closeButton" })
        Bindings() += FindAs<Button>(name)->Clicked.Subscribe([this] { _ui.HidePanel(*this); });
    Bindings() += _confirmButton.Clicked.Subscribe([this] { ConfirmSquadSave(); });
    Bindings() += _nameInput.Changed.Subscribe([this](const std::string& text) { CheckNameInput(text); });
    Bindings() += _nameInput.Submitted.Subscribe([this](const std::string&) {
        if (_confirmButton.Interactable())
            _confirmButton.Click();
    });
    if (Input* input = _ui.GetCanvas().GetInput())
        input->Focus(&_nameInput);
}

void SquadSavePanel::WhenHidden()
{
    if (Input* input = _ui.GetCanvas().GetInput(); input && input->Focused() == &_nameInput)
        input->Focus(nullptr);
    ShowCurrentName();
}

void SquadSavePanel::CheckNameInput(const std::string& myInput)
{
    _currentName = myInput.empty() ? std::string() : ToUpperCase(myInput);
    _confirmButton.SetInteractable(!_currentName.empty());
}

void SquadSavePanel::ConfirmSquadSave()
{
    if (_currentName.empty())
        return;
    if (auto* squads = dynamic_cast<SquadsView*>(_ui.CurrentView())) {
        SquadCreateController& controller = squads->Controller();
        controller.InsertSquadToSave(_currentName);
        controller.SetCurrentSquadName(_currentName);
        squads->SquadInsertedIntoSave();
    }
    _ui.HidePanel(*this);
}

void SquadSavePanel::ShowCurrentName()
{
    _confirmButton.SetInteractable(!_currentName.empty());
    _nameInput.SetValue(_currentName);
}

}
