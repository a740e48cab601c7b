/*
 * Drives a text field as a player would: taps, keys and typed text go through Input, which passes
 * them to the focused field, and the tests read back its value, its caret and the events raised.
 * Length and caret count characters as a reader sees them, not bytes or code points. Typed text
 * goes nowhere until a field has the focus, which comes from a tap on it or from Focus.
 */
#include "engine/Canvas.h"
#include "engine/Input.h"
#include "engine/TextInput.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace korvel {
namespace {

TEST(TextInput, EditsAtTheCaretWithinTheMaximumLength)
{
    Canvas canvas;
    Input input(canvas);
    auto& field = canvas.Add<TextInput>("_nameInput");
    field.SetSize({ 600, 120 });
    field.SetMaxLength(10);
    std::vector<std::string> changes;
    auto watching = field.Changed.Subscribe([&](const std::string& value) { changes.push_back(value); });
    std::vector<bool> keyboard;
    auto keyboardWatch = input.TextEntryChanged.Subscribe([&](bool up) { keyboard.push_back(up); });

    input.TapAt({ 540, 960 });
    EXPECT_EQ(input.Focused(), &field);
    input.TypeText("Müller");
    input.PressKey(InputKey::Home);
    // Müller holds six of the ten places and Home has put the caret at 0. The tab is dropped, so
    // this adds three characters; one place is left, and the next text gets only its first letter
    // in.
    input.TypeText("\tFC ");
    input.TypeText("and more");
    EXPECT_EQ(field.Value(), "FC aMüller") << "control characters and what does not fit are dropped";
    EXPECT_EQ(field.Caret(), 4);
    input.PressKey(InputKey::End);
    input.PressKey(InputKey::Backspace);
    input.PressKey(InputKey::Backspace);
    input.PressKey(InputKey::Left);
    // Two steps left from the end of "FC aMüll" put the caret just after the ü, so the next
    // Backspace must remove both of its bytes.
    input.PressKey(InputKey::Left);
    input.PressKey(InputKey::Backspace);
    EXPECT_EQ(field.Value(), "FC aMll") << "a two-byte letter goes whole";
    // One entry for each edit that altered the text; moving the caret adds none.
    EXPECT_EQ(changes, (std::vector<std::string> { "Müller", "FC Müller", "FC aMüller", "FC aMülle", "FC aMüll", "FC aMll" }));

    std::string submitted;
    auto submitting = field.Submitted.Subscribe([&](const std::string& value) { submitted = value; });
    input.PressKey(InputKey::Enter);
    EXPECT_EQ(submitted, "FC aMll");
    EXPECT_EQ(input.Focused(), nullptr);
    input.TypeText("x");
    EXPECT_EQ(field.Value(), "FC aMll") << "no field has the keyboard";
    EXPECT_EQ(keyboard, (std::vector<bool> { true, false }));
}

TEST(TextInput, TheLengthCountsCharactersAsReadersDoAndNeverSplitsOne)
{
    const std::string family[] = { "\xF0\x9F\x91\xA8", "\xE2\x80\x8D", "\xF0\x9F\x91\xA9", "\xE2\x80\x8D", "\xF0\x9F\x91\xA7" };
    Canvas canvas;
    Input input(canvas);
    auto& field = canvas.Add<TextInput>("_nameInput");
    field.SetMaxLength(3);
    input.Focus(&field);

    // An emoji typed code point by code point is one character however long it grows.
    input.TypeText("ab");
    // The first part takes the third and last place. The other four must still be let in, as they
    // join that character, while the "c" after them starts a new one and is refused.
    for (const std::string& part : family)
        input.TypeText(part);
    input.TypeText("c");
    const std::string whole = "ab" + family[0] + family[1] + family[2] + family[3] + family[4];
    EXPECT_EQ(field.Value(), whole);
    EXPECT_EQ(field.Caret(), 3);
    input.PressKey(InputKey::Backspace);
    EXPECT_EQ(field.Value(), "ab") << "it goes whole too";

    // A paste that does not fit is cut between characters: the accents stay on their letter.
    input.TypeText("e\xCC\x82\xCC\x83xyz");
    EXPECT_EQ(field.Value(), "abe\xCC\x82\xCC\x83");
    input.PressKey(InputKey::Left);
    // The field is full and the caret stands between b and e, so the mark joins the b and the
    // count stays at three.
    input.TypeText("\xCC\x81");
    EXPECT_EQ(field.Value(),
              "ab\xCC\x81"
              "e\xCC\x82\xCC\x83")
        << "a mark joining the letter before it takes no room";

    // However many marks one character carries, the field stays small.
    field.SetValue("");
    input.TypeText("a");
    for (int i = 0; i < 1000; ++i)
        input.TypeText("\xCC\x81");
    // Without a bound on bytes the letter and its marks would come to 2001; the field may hold 64
    // for each of its three characters, 192 in all.
    EXPECT_LE(field.Value().size(), 3u * 64u);
}

TEST(TextInput, ATapElsewhereOrTheBackKeyTakesTheKeyboardAway)
{
    Canvas canvas;
    Input input(canvas);
    auto& field = canvas.Add<TextInput>("_nameInput");
    field.SetSize({ 600, 120 });
    int backs = 0;
    auto back = input.BackPressed.Subscribe([&] { ++backs; });
    input.Focus(&field);
    input.TapAt({ 10, 10 });
    EXPECT_FALSE(field.Focused());
    input.Focus(&field);
    input.PressKey(InputKey::Back);
    EXPECT_FALSE(field.Focused());
    // The Back key both takes the focus away and is reported; the tap elsewhere is not reported as
    // Back.
    EXPECT_EQ(backs, 1);
}

}
}
