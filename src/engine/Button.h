#pragma once
#include "core/Event.h"
#include "engine/Node.h"

namespace korvel {

// A tappable area; its children are its look. While pressed its subtree is darkened, and a
// button that is not interactable is drawn dimmed and ignores taps (but still stops them).
class Button : public Node {
public:
    explicit Button(std::string name);
    const char* Kind() const override { return "Button"; }

    // Fired on a tap; then the canvas's ButtonClicked hook.
    GameEvent Clicked;

    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    bool Pressed() const { return _pressed; }
    // Clicks the button as a tap would (when interactable). A handler's AbandonedAction ends
    // the tap, not the game.
    void Click();

    bool IsTouchTarget() const override { return true; }
    bool AcceptsPress() const override { return true; }
    void OnPress(const PointerEvent& event) override;
    void OnRelease(const PointerEvent& event) override;
    void OnPressCancelled() override;
    void OnClick(const PointerEvent& event) override;
    Color ContentTint() const override;

private:
    bool _interactable = true;
    bool _pressed = false;
};

}
