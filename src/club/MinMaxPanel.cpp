/*
 * Lets the player edit a rating range in two number fields and passes it on when confirmed. As an
 * edit ends, MinMaxRange reads and limits the text, and ShowRange writes the resulting range back
 * into the fields. Confirm sends the numbers held in _range, not the text in the fields. _range
 * lives as long as the panel, so WhenShown starts by displaying it again.
 */
#include "club/MinMaxPanel.h"

#include "engine/Canvas.h"
#include "engine/Input.h"
#include "engine/TextInput.h"
#include "ui/ScreenParts.h"
#include "ui/UIManager.h"
#include "ui/UiLook.h"

namespace korvel {

namespace {
constexpr Vec2 SIZE { 900.0f, 820.0f };

// The labels and the dash are placed to suit the fields' plates, which are 300 wide at x 90 and
// 510; the dash takes the 120 between 390 and 510.
Node& Build(Node& panel)
{
    MakePopUp(panel, SIZE);
    AddPanelTitle(panel, "RATING RANGE");
    AddCloseButton(panel);
    AddText(panel, "_descriptionText", "Only cards rated within the range are listed.", { 80, 160, 740, 90 }, 38.0f,
            TextAlign::Centre)
        .SetTint(UiLook::TEXT_MUTED);
    AddHeading(panel, "minLabel", "MIN", { 90, 280, 300, 70 }, 60.0f).SetTint(UiLook::TEXT_MUTED);
    AddHeading(panel, "maxLabel", "MAX", { 510, 280, 300, 70 }, 60.0f).SetTint(UiLook::TEXT_MUTED);
    AddHeading(panel, "dash", "-", { 390, 360, 120, 170 }, 110.0f).SetTint(UiLook::GOLD);
    return panel;
}

// A number field on a dark plate with a gold rim.
TextInput& AddNumberInput(Node& panel, const char* name, float x)
{
    AddBox(panel, std::string(name) + "Box", { x, 360, 300, 170 }, BoxLook { UiLook::BACKGROUND, UiLook::GOLD, 4.0f, 24.0f });
    auto& input = panel.Add<TextInput>(name);
    input.SetRect({ x + 10.0f, 365, 280, 160 });
    input.SetMaxLength(MinMaxPanel::MAX_DIGITS);
    for (RichText* part : { &input.TextPart(), &input.PlaceholderPart() }) {
        part->SetFontFamily(UiLook::HEADING_FONT);
        part->SetFontSize(130.0f);
        part->SetAlign(TextAlign::Centre);
    }
    input.TextPart().SetTint(UiLook::TEXT);
    input.PlaceholderPart().SetTint(UiLook::OUTLINE);
    return input;
}
}

// Build runs inside the first field's initialiser, so the pop-up exists before the fields are
// added. This relies on _minInput being declared ahead of _maxInput and _confirmButton.
MinMaxPanel::MinMaxPanel(std::string name, UIManager& ui)
    : Panel(std::move(name), ui, Setup { PopUpAnimation() }),
      _minInput(AddNumberInput(Build(*this), "_minInput", 90.0f)),
      _maxInput(AddNumberInput(*this, "_maxInput", 510.0f)),
      _confirmButton(
          AddLabelButton(*this, "_confirmButton", "CONFIRM", { 200, 610, 500, 150 }, UiLook::GOLD_BOX, UiLook::SURFACE))
{
    ShowRange();
}

void MinMaxPanel::WhenShown()
{
    ShowRange();
    for (const char* name : { "_backgroundButton", "_closeButton" })
        Bindings() += FindAs<Button>(name)->Clicked.Subscribe([this] { _ui.HidePanel(*this); });
    Bindings() += _confirmButton.Clicked.Subscribe([this] { Confirm(); });
    // Text that is no whole number changes nothing; the fields then show the range again.
    Bindings() += _maxInput.EditEnded.Subscribe([this](const std::string& text) {
        _range.MaxEditEnded(text);
        // Both fields are rewritten, since a new maximum can lower the minimum: with 90 to 99,
        // entering 80 as the maximum leaves 80 and 80.
        ShowRange();
    });
    Bindings() += _minInput.EditEnded.Subscribe([this](const std::string& text) {
        _range.MinEditEnded(text);
        ShowRange();
    });
}

void MinMaxPanel::WhenHidden()
{
    // Focus is taken away only from this panel's own two fields; a focus elsewhere stays.
    if (Input* input = _ui.GetCanvas().GetInput(); input && (input->Focused() == &_minInput || input->Focused() == &_maxInput))
        input->Focus(nullptr);
}

void MinMaxPanel::ShowRange()
{
    _minInput.SetValue(_range.MinText());
    _maxInput.SetValue(_range.MaxText());
}

void MinMaxPanel::Confirm()
{
    _ui.HidePanel(*this);
    RangeConfirmed.Fire(_range.MinRating(), _range.MaxRating());
}

}
