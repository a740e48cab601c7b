/*
 * Builds a text input and a clear button over one rounded box, and merges typing and clearing into
 * a single event. The input's own change event and a tap on the clear button both end in Edited,
 * which sets the button's visibility and then fires Changed. Clear, called from code, skips Edited
 * and so has to hide the button itself.
 */
#include "club/NameSearchField.h"

#include "club/NameSearch.h"
#include "engine/Canvas.h"
#include "engine/Input.h"
#include "engine/TextInput.h"
#include "ui/ScreenParts.h"
#include "ui/UiLook.h"

namespace korvel {

namespace {
constexpr float H = NameSearchField::HEIGHT;
constexpr float TEXT_LEFT = 110.0f;
constexpr float CLEAR_SIZE = 80.0f;

// A magnifier drawn from boxes: a ring and its handle.
void AddMagnifier(Node& field)
{
    auto& lens = AddBox(field, "lens", { 30, 24, 48, 48 }, BoxLook { Color::Clear(), UiLook::GOLD, 7.0f, 24.0f });
    lens.SetBlocksTouches(false);
    auto& handle = AddBox(field, "handle", { 70, 70, 26, 9 }, BoxLook { UiLook::GOLD, Color::Clear(), 0.0f, 4.5f });
    // The pivot sits at the middle of the left end, so the handle turns about the end that meets
    // the ring. The ring's centre is at 54 and its radius is 24, so its rim at 45 degrees is near
    // 54 + 17 = 71 on both axes.
    handle.SetPivot({ 0.0f, 0.5f });
    handle.SetRotation(45.0f);
    handle.SetBlocksTouches(false);
}

TextInput& AddInput(Node& field)
{
    auto& input = field.Add<TextInput>("input");
    input.SetMaxLength(NameSearch::MAX_LENGTH);
    input.SetPlaceholder(NameSearchField::PLACEHOLDER);
    for (RichText* part : { &input.TextPart(), &input.PlaceholderPart() }) {
        part->SetFontFamily(UiLook::TEXT_FONT);
        part->SetFontSize(46.0f);
    }
    input.TextPart().SetTint(UiLook::TEXT);
    input.PlaceholderPart().SetTint(UiLook::TEXT_MUTED);
    return input;
}
}

NameSearchField::NameSearchField(std::string name)
    : Node(std::move(name)),
      _input(AddInput(*this)),
      _clearButton(AddRoundIconButton(*this, "clear", "UI/close", { 0, 0, CLEAR_SIZE, CLEAR_SIZE }, UiLook::TEXT))
{
    auto& box = AddBox(*this, "box", {}, BoxLook { UiLook::BACKGROUND, UiLook::OUTLINE, 3.0f, H * 0.5f });
    box.Stretch();
    // The input and the clear button were added in the initializer list, so the box must move to
    // the front of the child order to lie behind them.
    box.SetSiblingIndex(0);
    box.SetBlocksTouches(false);
    AddMagnifier(*this);
    // The text takes the width between the magnifier and the clear button.
    _input.SetAnchors({ 0.0f, 0.0f }, { 1.0f, 1.0f });
    _input.SetPivot({ 0.0f, 0.0f });
    _input.SetPosition({ TEXT_LEFT, 0.0f });
    // The anchors span the whole field, so this size is an amount taken off its width: 110 + 80 +
    // 30 = 220. A field 980 wide leaves 760 for text, ending at 870, and the clear button begins
    // at 885.
    _input.SetSize({ -TEXT_LEFT - CLEAR_SIZE - 30.0f, 0.0f });
    _clearButton.SetAnchor({ 1.0f, 0.5f });
    _clearButton.SetPivot({ 1.0f, 0.5f });
    _clearButton.SetPosition({ -15.0f, 0.0f });
    _clearButton.SetSize({ CLEAR_SIZE, CLEAR_SIZE });
    _clearButton.SetActive(false);
    _parts += _input.Changed.Subscribe([this](const std::string& text) { Edited(text); });
    _parts += _clearButton.Clicked.Subscribe([this] {
        _input.SetValue({});
        Edited({});
    });
}

const std::string& NameSearchField::Value() const
{
    return _input.Value();
}

void NameSearchField::Clear()
{
    _input.SetValue({});
    _clearButton.SetActive(false);
}

void NameSearchField::OnDisabled()
{
    Canvas* canvas = GetCanvas();
    // The type needs its namespace because the member function Input() hides the name here. Focus
    // is dropped only if this field's input holds it, so another field keeps the keyboard.
    if (korvel::Input* input = canvas ? canvas->GetInput() : nullptr; input && input->Focused() == &_input)
        input->Focus(nullptr);
}

void NameSearchField::Edited(const std::string& text)
{
    _clearButton.SetActive(!text.empty());
    Changed.Fire(text);
}

}
