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
    input.TypeText("\tFC ");
    input.TypeText("and more");
    EXPECT_EQ(field.Value(), "FC aMüller") << "control characters and what does not fit are dropped";
    EXPECT_EQ(field.Caret(), 4);
    input.PressKey(InputKey::End);
    input.PressKey(InputKey::Backspace);
    input.PressKey(InputKey::Backspace);
    input.PressKey(InputKey::Left);
    input.PressKey(InputKey::Left);
    input.PressKey(InputKey::Backspace);
    EXPECT_EQ(field.Value(), "FC aMll") << "a two-byte letter goes whole";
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
    EXPECT_EQ(backs, 1);
}

}
}
