/*
 * Edits one line of text held as UTF-8 bytes, with the caret counted in characters. InsertText and
 * PressKey change the value and the caret, then call Edited, which restarts the blink and fires
 * Changed. Layout copies the value into the text child, shows the placeholder when it is empty,
 * and places the caret mark by measuring the text. Focus comes through the canvas's input, which
 * OnClick asks for it.
 */
#include "engine/TextInput.h"

#include "engine/Canvas.h"
#include "core/Clock.h"
#include "core/UnicodeText.h"
#include "engine/FontLibrary.h"
#include "engine/Input.h"

#include <algorithm>
#include <cmath>

namespace korvel {

namespace {
constexpr double CARET_BLINK_SECONDS = 0.5;
constexpr float CARET_WIDTH = 4.0f;

// A character made of many marks still takes room: at most this many bytes a character.
constexpr std::size_t MAX_CHARACTER_BYTES = 64;

int CountCharacters(std::string_view text)
{
    return UnicodeText::CountCharacters(text);
}

// Byte offset of the character at `index`.
std::size_t ByteOffset(const std::string& text, int index)
{
    const auto bounds = UnicodeText::CharacterBounds(text);
    // The clamp lets an index outside the text land on the first or last bound.
    return bounds[static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(bounds.size()) - 1))];
}

RichText& AddPart(Node& input, const char* name)
{
    auto& part = input.Add<RichText>(name);
    part.Stretch(12.0f);
    // Typed markup must show as plain characters, and the text has to stay on one line.
    part.SetMarkup(false);
    part.SetWrap(false);
    part.SetVerticalAlign(TextVerticalAlign::Middle);
    return part;
}
}

TextInput::TextInput(std::string name)
    : Node(std::move(name)),
      _text(AddPart(*this, "Text")),
      _placeholder(AddPart(*this, "Placeholder")),
      _caretMark(Add<Box>("Caret"))
{
    _placeholder.SetTint({ 0.5f, 0.5f, 0.5f, 1.0f });
    // A tap that lands on the caret should still reach the input.
    _caretMark.SetBlocksTouches(false);
    _caretMark.SetVisible(false);
}

// Takes the text as given: the filter and length limit of InsertText are not applied, and Changed
// does not fire.
void TextInput::SetValue(std::string value)
{
    _value = std::move(value);
    _caret = CountCharacters(_value);
}

void TextInput::SetAlign(TextAlign align)
{
    _align = align;
    _text.SetAlign(align);
    _placeholder.SetAlign(align);
}

void TextInput::InsertText(std::string_view text)
{
    std::string accepted;
    for (std::size_t i = 0, length = 0; i < text.size(); i += length) {
        const char32_t code = UnicodeText::Decode(text, i, length);
        // Control characters are dropped, so pasting two lines joins them into one.
        if (code >= 0x20 && code != 0x7F)
            accepted.append(text.substr(i, length));
    }
    if (accepted.empty())
        return;
    const std::size_t at = ByteOffset(_value, _caret);
    const std::string before = _value.substr(0, at), after = _value.substr(at);
    std::string joined = before + accepted;
    if (_maxLength > 0) {
        // Keep as much of the insertion as fits, cut between characters: an accent or a joiner
        // that lengthens the last character fits as long as the character does.
        const auto bounds = UnicodeText::CharacterBounds(joined);
        // The byte limit stops one character from growing endlessly by marks: a maximum of 10
        // characters allows 640 bytes.
        const std::size_t limit = static_cast<std::size_t>(_maxLength) * MAX_CHARACTER_BYTES;
        std::size_t cut = before.size();
        // Tries the longest insertion first. With a maximum of 5, "abc" and the caret after "a",
        // inserting "xyz" would make 6 characters, so it is cut to "xy" and gives "axybc". The
        // text after the caret is counted each time and is not cut.
        for (auto bound = bounds.rbegin(); bound != bounds.rend() && *bound > before.size(); ++bound) {
            const std::string candidate = joined.substr(0, *bound) + after;
            if (CountCharacters(candidate) <= _maxLength && candidate.size() <= limit) {
                cut = *bound;
                break;
            }
        }
        joined.resize(cut);
    }
    // Nothing fitted, so value and caret stay and Changed does not fire.
    if (joined.size() == before.size())
        return;
    _value = joined + after;
    // Recounted, not advanced by the inserted length, because an accent can merge with the
    // character before the caret and add none.
    _caret = CountCharacters(joined);
    Edited();
}

void TextInput::PressKey(InputKey key)
{
    const int length = CountCharacters(_value);
    switch (key) {
    case InputKey::Backspace:
        if (_caret > 0) {
            const std::size_t from = ByteOffset(_value, _caret - 1);
            // Removes all bytes of the character, which may be several. The caret steps back
            // before Edited so that Changed handlers see it in place.
            _value.erase(from, ByteOffset(_value, _caret) - from);
            --_caret;
            Edited();
        }
        break;
    case InputKey::Delete:
        if (_caret < length) {
            const std::size_t from = ByteOffset(_value, _caret);
            _value.erase(from, ByteOffset(_value, _caret + 1) - from);
            Edited();
        }
        break;
    case InputKey::Left:
        _caret = std::max(0, _caret - 1);
        break;
    case InputKey::Right:
        _caret = std::min(length, _caret + 1);
        break;
    case InputKey::Home:
        _caret = 0;
        break;
    case InputKey::End:
        _caret = length;
        break;
    case InputKey::Enter:
        // Focus is dropped before Submitted fires, so a handler that focuses another node is not
        // undone.
        if (Canvas* canvas = GetCanvas(); canvas && canvas->GetInput())
            canvas->GetInput()->Focus(nullptr);
        Submitted.Fire(_value);
        break;
    case InputKey::Back:
        break;
    }
}

void TextInput::Edited()
{
    // Layout counts the blink from this time, so the caret shows right after an edit.
    if (Canvas* canvas = GetCanvas(); canvas && canvas->GetClock())
        _lastEdit = canvas->GetClock()->Now();
    Changed.Fire(_value);
}

void TextInput::SetFocused(bool focused)
{
    // EditEnded fires only on the step from focused to not focused; clearing the focus twice fires
    // it once.
    const bool ended = _focused && !focused;
    _focused = focused;
    if (focused)
        _caret = CountCharacters(_value);
    if (Canvas* canvas = GetCanvas(); canvas && canvas->GetClock())
        _lastEdit = canvas->GetClock()->Now();
    if (ended)
        EditEnded.Fire(_value);
}

void TextInput::OnClick(const PointerEvent&)
{
    if (Canvas* canvas = GetCanvas(); canvas && canvas->GetInput())
        canvas->GetInput()->Focus(this);
}

void TextInput::Layout(const Rect& rect)
{
    _text.SetText(_value);
    _placeholder.SetVisible(_value.empty());
    const Canvas* canvas = GetCanvas();
    const double now = canvas && canvas->GetClock() ? canvas->GetClock()->Now() : 0.0;
    // Even half seconds since the last edit show the caret: 0.3 s gives 0, on; 0.7 s gives 1, off;
    // 1.2 s gives 2, on.
    const bool blinkOn = static_cast<long long>(std::floor((now - _lastEdit) / CARET_BLINK_SECONDS)) % 2 == 0;
    _caretMark.SetVisible(_focused && blinkOn);
    // The measuring below is needed only for a visible caret, and requires the canvas's fonts.
    if (!_caretMark.VisibleSelf() || !canvas || !canvas->Fonts())
        return;
    // The caret sits after the characters before it: lay the text out now to measure them.
    const Rect textRect = _text.RectIn(rect);
    _text.Layout(textRect);
    const TextLayout& layout = _text.CurrentLayout();
    // The caret mark is placed relative to this input, so the text's inset is the starting point.
    float x = textRect.X - rect.X;
    if (layout.Runs().empty()) {
        // Nothing typed yet: the caret stands before the placeholder, or where the first letter
        // will go.
        _placeholder.Layout(textRect);
        const auto& hint = _placeholder.CurrentLayout().Runs();
        if (!hint.empty())
            x += hint.front().Bounds.X - 2.0f * CARET_WIDTH;
        else
            x += _align == TextAlign::Centre ? textRect.Width * 0.5f : _align == TextAlign::Right ? textRect.Width : 0.0f;
    } else {
        // The layout works in bytes, so the caret's character index is converted first.
        x += layout.CaretX(*canvas->Fonts(), ByteOffset(_value, _caret));
    }
    const float height = std::max(layout.LineHeight(), _text.FontSize());
    _caretMark.SetFill(_text.Tint());
    // Centres the caret in the text's height: 40 tall in 60, it starts 10 below the text's top.
    _caretMark.SetRect({ x, textRect.Y - rect.Y + (textRect.Height - height) * 0.5f, CARET_WIDTH, height });
}

}
