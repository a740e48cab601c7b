#pragma once
#include "core/Event.h"
#include "engine/InputKey.h"
#include "engine/NodeRef.h"
#include "engine/Vec2.h"

#include <optional>
#include <string_view>

namespace korvel {

class Canvas;
class Node;
class TextInput;

// Routes the finger, the wheel and the keyboard into the UI tree. Positions are design units
// of the canvas; everything goes through the canvas's hit testing, whether it comes from the
// window or is injected by a test or the automation script.
class Input {
public:
    // How far a finger moves before a press becomes a drag (design units).
    static constexpr float DRAG_THRESHOLD = 20.0f;

    explicit Input(Canvas& canvas);
    ~Input();
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;

    void PointerDown(Vec2 point);
    void PointerMove(Vec2 point);
    void PointerUp(Vec2 point);
    void Wheel(Vec2 point, float notches);
    // Typed characters go to the focused text input.
    void TypeText(std::string_view text);
    // Back is announced through BackPressed (and closes the keyboard); the others edit the
    // focused text input.
    void PressKey(InputKey key);

    // A finger down and up at a point.
    void TapAt(Vec2 point);
    // Where a finger would tap the node: its centre, or when something else covers the
    // centre, the first point of a 5 x 5 grid over the node where a touch reaches the node or
    // something inside it. Empty when no point does (or the node is not shown).
    std::optional<Vec2> TapPoint(const Node& node) const;
    // Taps the node where a finger would (TapPoint); false, tapping nothing, when it is
    // covered or not shown.
    bool Tap(const Node& node);
    // The node a press at this point would go to (the hit node or the first one above it
    // that accepts presses); the hit node itself when none accepts it.
    Node* PressReceiver(Vec2 point) const;

    void Focus(TextInput* input);
    TextInput* Focused() const { return _focus.Get(); }

    // The phone's back key.
    GameEvent BackPressed;
    // Whether a text input has the keyboard (the window back end starts SDL text input).
    Event<bool> TextEntryChanged;

private:
    Canvas& _canvas;
    bool _pressing = false;
    bool _dragging = false;
    NodeRef<Node> _hit;
    NodeRef<Node> _pressed;
    NodeRef<Node> _dragReceiver;
    Vec2 _pressPoint;
    Vec2 _lastPoint;
    NodeRef<TextInput> _focus;
};

}
