#pragma once
#include "core/Event.h"
#include "engine/InputKey.h"
#include "engine/Box.h"
#include "engine/Node.h"
#include "engine/RichText.h"

#include <string>

namespace korvel {

// A one-line text field: a tap focuses it (the keyboard comes up), typed text is inserted at
// the caret, which blinks while focused. Shows a placeholder while empty, focused or not. The value is shown
// literally: tags typed by the player are not read. Its parts are children ("Text",
// "Placeholder", "Caret"); a background added to it belongs at sibling index 0.
class TextInput : public Node {
public:
    explicit TextInput(std::string name);
    const char* Kind() const override { return "TextInput"; }

    const std::string& Value() const { return _value; }
    // Sets the value without a change event; the caret goes to the end.
    void SetValue(std::string value);
    std::optional<std::string> RawText() const override { return _value; }
    // At most this many characters as a reader counts them, a letter with its accents or an
    // emoji with its joiners being one (0: no limit); longer input is cut between characters.
    void SetMaxLength(int length) { _maxLength = length; }
    void SetPlaceholder(std::string text) { _placeholder.SetText(std::move(text)); }
    // Aligns the value and the placeholder. The caret of an empty field stands before the
    // placeholder, or where typing starts when there is none.
    void SetAlign(TextAlign align);
    // The value's text and the placeholder's, for styling.
    RichText& TextPart() { return _text; }
    RichText& PlaceholderPart() { return _placeholder; }
    bool Focused() const { return _focused; }
    // Caret position in characters from the start.
    int Caret() const { return _caret; }

    // After every edit, with the new value.
    Event<const std::string&> Changed;
    // When Enter is pressed, with the value.
    Event<const std::string&> Submitted;
    // When the field loses the keyboard (Enter, a tap elsewhere, another field), with the value.
    Event<const std::string&> EditEnded;

    // Editing, as the Input routes it.
    void InsertText(std::string_view text);
    void PressKey(InputKey key);
    void SetFocused(bool focused);

    bool IsTouchTarget() const override { return true; }
    bool AcceptsPress() const override { return true; }
    void OnClick(const PointerEvent& event) override;
    void Layout(const Rect& rect) override;

private:
    void Edited();

    std::string _value;
    int _maxLength = 0;
    int _caret = 0;
    TextAlign _align = TextAlign::Left;
    bool _focused = false;
    double _lastEdit = 0.0;
    RichText& _text;
    RichText& _placeholder;
    Box& _caretMark;
};

}
