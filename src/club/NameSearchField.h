#pragma once
#include "core/Event.h"
#include "core/Subscription.h"
#include "engine/Node.h"

#include <string>

namespace korvel {

class Button;
class TextInput;

// The search field over a card list: a magnifier, the text typed ("input", at most
// NameSearch::MAX_LENGTH characters) and a clear button ("clear") while anything is typed.
// Every edit is announced, so the list narrows as the player types.
class NameSearchField : public Node {
public:
    static constexpr float HEIGHT = 110.0f;
    static constexpr const char* PLACEHOLDER = "Search by name";

    explicit NameSearchField(std::string name);

    // After every edit and after the clear button, with the text now in the field.
    Event<const std::string&> Changed;

    const std::string& Value() const;
    // Empties the field without an event (the screen resets its list itself).
    void Clear();
    TextInput& Input() { return _input; }
    Button& ClearButton() { return _clearButton; }

    // A field that leaves the screen gives up the keyboard.
    void OnDisabled() override;

private:
    void Edited(const std::string& text);

    TextInput& _input;
    Button& _clearButton;
    // Its own parts' events: they die with it.
    SubscriptionSet _parts;
};

}
