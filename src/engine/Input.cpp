/*
 * Turns finger, wheel and key input into calls on the nodes of a canvas. A gesture runs from
 * PointerDown through PointerMove to PointerUp; the node hit, the pressed one and the drag's
 * receiver are kept between these calls as NodeRefs, which read empty once their node is freed.
 * The calls that deliver input open a DispatchScope, during which Node::Destroy puts off the
 * freeing. Text and editing keys skip hit testing and go to the focused TextInput.
 */
#include "engine/Input.h"

#include "engine/Canvas.h"
#include "engine/TextInput.h"

namespace korvel {

Input::Input(Canvas& canvas) : _canvas(canvas)
{
    _canvas.SetInput(this);
}

Input::~Input()
{
    if (_canvas.GetInput() == this)
        _canvas.SetInput(nullptr);
}

Node* Input::PressReceiver(Vec2 point) const
{
    Node* hit = _canvas.HitTest(point);
    for (Node* node = hit; node; node = node->Parent())
        if (node->AcceptsPress())
            return node;
    return hit;
}

void Input::PointerDown(Vec2 point)
{
    Canvas::DispatchScope scope(_canvas);
    Node* hit = _canvas.HitTest(point);
    if (TextInput* focused = _focus.Get(); focused && !(hit && focused->Contains(*hit)))
        Focus(nullptr);
    _pressing = true;
    _dragging = false;
    _hit = hit ? NodeRef<Node>(*hit) : NodeRef<Node>();
    _pressed.Reset();
    _dragReceiver.Reset();
    _pressPoint = _lastPoint = point;
    for (Node* node = hit; node; node = node->Parent())
        if (node->AcceptsPress()) {
            _pressed = *node;
            node->OnPress({ point, {}, 0.0f });
            break;
        }
}

void Input::PointerMove(Vec2 point)
{
    if (!_pressing)
        return;
    Canvas::DispatchScope scope(_canvas);
    const PointerEvent event { point, point - _lastPoint, 0.0f };
    _lastPoint = point;
    if (!_dragging && (point - _pressPoint).Length() > DRAG_THRESHOLD) {
        // The search starts at the hit node, not the pressed one, so a drag area around a button
        // can take the gesture from it. With no taker the press stays alive however far the finger
        // goes, and the search runs again on the next move.
        for (Node* node = _hit.Get(); node; node = node->Parent())
            if (node->AcceptsDrag()) {
                _dragging = true;
                _dragReceiver = *node;
                if (Node* pressed = _pressed.Get())
                    pressed->OnPressCancelled();
                _pressed.Reset();
                // The drag starts where the finger went down, so no movement is lost.
                node->OnDragBegin({ _pressPoint, {}, 0.0f });
                // From a press at y 100 to y 130 this first delta is 30; the return keeps the last
                // step from being sent again through `event`.
                node->OnDrag({ point, point - _pressPoint, 0.0f });
                return;
            }
    }
    if (Node* receiver = _dragReceiver.Get())
        receiver->OnDrag(event);
}

void Input::PointerUp(Vec2 point)
{
    if (!_pressing)
        return;
    Canvas::DispatchScope scope(_canvas);
    _pressing = false;
    const PointerEvent event { point, point - _lastPoint, 0.0f };
    if (_dragging) {
        if (Node* receiver = _dragReceiver.Get())
            receiver->OnDragEnd(event);
    } else if (Node* pressed = _pressed.Get()) {
        pressed->OnRelease(event);
        // Hit again after OnRelease, whose handler may have changed the tree. `_pressed` is asked
        // before `pressed` is touched, as the node may be gone by now.
        Node* hit = _canvas.HitTest(point);
        if (_pressed.Get() && hit && pressed->Contains(*hit) && !pressed->Destroyed())
            pressed->OnClick(event);
    }
    _dragging = false;
    _hit.Reset();
    _pressed.Reset();
    _dragReceiver.Reset();
}

void Input::Wheel(Vec2 point, float notches)
{
    Canvas::DispatchScope scope(_canvas);
    for (Node* node = _canvas.HitTest(point); node; node = node->Parent())
        if (node->OnWheel({ point, {}, notches }))
            return;
}

void Input::TypeText(std::string_view text)
{
    Canvas::DispatchScope scope(_canvas);
    if (TextInput* focused = _focus.Get())
        focused->InsertText(text);
}

void Input::PressKey(InputKey key)
{
    Canvas::DispatchScope scope(_canvas);
    if (key == InputKey::Back) {
        Focus(nullptr);
        BackPressed.Fire();
        return;
    }
    if (TextInput* focused = _focus.Get())
        focused->PressKey(key);
}

void Input::TapAt(Vec2 point)
{
    PointerDown(point);
    PointerUp(point);
}

bool Input::Tap(const Node& node)
{
    const auto point = TapPoint(node);
    if (point)
        TapAt(*point);
    return point.has_value();
}

std::optional<Vec2> Input::TapPoint(const Node& node) const
{
    if (!node.ActiveInHierarchy() || !node.VisibleInHierarchy())
        return std::nullopt;
    auto reaches = [&](Vec2 point) {
        const Node* hit = _canvas.HitTest(point);
        return hit && node.Contains(*hit);
    };
    const Rect rect = node.LayoutRect();
    const Transform toCanvas = node.WorldTransform();
    const Vec2 centre = toCanvas.Apply(rect.Centre());
    if (reaches(centre))
        return centre;
    for (int row = 0; row < 5; ++row)
        for (int column = 0; column < 5; ++column) {
            // Cell centres, so columns fall at 0.1, 0.3 and so on up to 0.9 of the width; mapping
            // through WorldTransform keeps them on a turned or scaled node.
            const Vec2 point = toCanvas.Apply(rect.At({ (column + 0.5f) / 5.0f, (row + 0.5f) / 5.0f }));
            if (reaches(point))
                return point;
        }
    return std::nullopt;
}

void Input::Focus(TextInput* input)
{
    TextInput* previous = _focus.Get();
    if (previous == input)
        return;
    // Switched before the two callbacks, so Focused() already gives the new input while they run.
    _focus = input ? NodeRef<TextInput>(*input) : NodeRef<TextInput>();
    if (previous)
        previous->SetFocused(false);
    if (input)
        input->SetFocused(true);
    // Fires when typing begins or ends, not when focus moves straight from one input to another.
    if (!previous || !input)
        TextEntryChanged.Fire(input != nullptr);
}

}
