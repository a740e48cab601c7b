#include "engine/Button.h"

#include "core/AbandonedAction.h"
#include "engine/Canvas.h"

#include <optional>

namespace korvel {

namespace {
constexpr Color PRESSED_TINT { 0.78f, 0.78f, 0.78f, 1.0f };
constexpr Color DISABLED_TINT { 0.78f, 0.78f, 0.78f, 0.5f };
}

Button::Button(std::string name) : Node(std::move(name)) { }

void Button::Click()
{
    if (!_interactable)
        return;
    Canvas* canvas = GetCanvas();
    // A handler may destroy this button; the scope keeps it alive until the hook has run.
    std::optional<Canvas::DispatchScope> scope;
    if (canvas)
        scope.emplace(*canvas);
    try {
        Clicked.Fire();
    } catch (const AbandonedAction&) {
        // The player was told; the tap ends and the game goes on.
    }
    if (canvas)
        canvas->ButtonClicked.Fire(*this);
}

void Button::OnPress(const PointerEvent&)
{
    _pressed = true;
}
void Button::OnRelease(const PointerEvent&)
{
    _pressed = false;
}
void Button::OnPressCancelled()
{
    _pressed = false;
}
void Button::OnClick(const PointerEvent&)
{
    Click();
}

Color Button::ContentTint() const
{
    if (!_interactable)
        return DISABLED_TINT;
    return _pressed ? PRESSED_TINT : Color::White();
}

}
