/*
 * Scrolls a clipped column or row of children by keeping one offset that ChildOffset turns into a
 * shift of the content. Layout measures the content, which sets the range Move clamps to. Drags,
 * the wheel and direct calls all change the offset through Move. Drag events also build up a speed
 * that Update spends as a glide once the finger lifts.
 */
#include "engine/ScrollArea.h"

#include "engine/Canvas.h"
#include "core/Clock.h"

#include <algorithm>
#include <cmath>

namespace korvel {

namespace {
// Below this speed (design units a second) a glide stops.
constexpr float STOP_SPEED = 10.0f;
// A finger that rested this long before lifting throws nothing.
constexpr double REST_SECONDS = 0.1;
}

ScrollArea::ScrollArea(std::string name, Axis axis) : Node(std::move(name)), _axis(axis)
{
    SetClipsChildren(true);
}

float ScrollArea::ViewLength() const
{
    return Along(LayoutRect().Size());
}

float ScrollArea::MaxOffset() const
{
    return std::max(0.0f, _contentLength - ViewLength());
}

// Fires Scrolled only on a real change, after the offset is stored. It leaves the speed alone, so
// drags and glides come here and not through SetOffset, which would stop them.
void ScrollArea::Move(float offset)
{
    offset = std::clamp(offset, 0.0f, MaxOffset());
    if (offset == _offset)
        return;
    _offset = offset;
    Scrolled.Fire(_offset);
}

void ScrollArea::SetOffset(float offset)
{
    _velocity = 0.0f;
    Move(offset);
}

void ScrollArea::ScrollSpanIntoView(float start, float length)
{
    // With a view of 400 at offset 100, a span from 450 to 550 ends past 500, so the offset
    // becomes 150; a span already in view moves nothing.
    const float view = ViewLength();
    if (start < _offset)
        SetOffset(start);
    else if (start + length > _offset + view)
        SetOffset(start + length - view);
}

Node* ScrollArea::ItemAt(int index)
{
    int seen = 0;
    const Rect rect = LayoutRect();
    for (std::size_t i = 0; i < ChildCount(); ++i) {
        Node& child = ChildAt(i);
        if (!child.ActiveSelf() || child.Destroyed())
            continue;
        // Inactive and destroyed children take no index. A negative or too large index returns
        // null without scrolling.
        if (seen++ == index) {
            const Rect childRect = child.RectIn(rect);
            ScrollSpanIntoView(Along(childRect.Min() - rect.Min()), Along(childRect.Size()));
            return &child;
        }
    }
    return nullptr;
}

Vec2 ScrollArea::ChildOffset() const
{
    return _axis == Axis::Vertical ? Vec2(0.0f, -_offset) : Vec2(-_offset, 0.0f);
}

double ScrollArea::Now() const
{
    const Canvas* canvas = GetCanvas();
    return canvas && canvas->GetClock() ? canvas->GetClock()->Now() : 0.0;
}

void ScrollArea::OnPress(const PointerEvent&)
{
    // A finger on a gliding list stops it.
    _velocity = 0.0f;
}

void ScrollArea::OnDragBegin(const PointerEvent&)
{
    _dragging = true;
    _velocity = 0.0f;
    _lastDragTime = Now();
}

void ScrollArea::OnDrag(const PointerEvent& event)
{
    // The content follows the finger: a move of -20 along the axis adds 20 to the offset.
    const float moved = -Along(event.Delta);
    Move(_offset + moved);
    const double now = Now();
    const double elapsed = now - _lastDragTime;
    // Events at the same clock time still move the content but give no speed, which avoids a
    // division by zero.
    if (elapsed > 0.0) {
        const float speed = static_cast<float>(moved / elapsed);
        // The first sample counts whole, later ones are averaged in: 600 followed by 1000 gives
        // 800.
        _velocity = _velocity == 0.0f ? speed : 0.5f * (_velocity + speed);
        _lastDragTime = now;
    }
}

void ScrollArea::OnDragEnd(const PointerEvent& event)
{
    // A zero move must not reach OnDrag: it would halve the speed and renew the drag time, hiding
    // a rest from the test below.
    if (Along(event.Delta) != 0.0f)
        OnDrag(event);
    _dragging = false;
    if (Now() - _lastDragTime > REST_SECONDS)
        _velocity = 0.0f;
}

bool ScrollArea::OnWheel(const PointerEvent& event)
{
    // Content that fits leaves the wheel unhandled; longer content takes it even when already at
    // an end.
    if (MaxOffset() <= 0.0f)
        return false;
    SetOffset(_offset + event.Wheel * WHEEL_STEP);
    return true;
}

void ScrollArea::Update(double seconds)
{
    if (_dragging || _velocity == 0.0f)
        return;
    const float before = _offset;
    Move(_offset + _velocity * static_cast<float>(seconds));
    // The power makes the slowdown independent of the frame rate: 1000 falls to 135 after one
    // second, however many updates that took.
    _velocity *= static_cast<float>(std::pow(DECELERATION, seconds));
    if (std::abs(_velocity) < STOP_SPEED || _offset == before)
        _velocity = 0.0f;
}

void ScrollArea::Layout(const Rect& rect)
{
    _contentLength = MeasureContent(rect);
    // Content that shrank may leave the offset past its new end.
    if (_offset > MaxOffset())
        Move(MaxOffset());
}

float ScrollArea::MeasureContent(const Rect& rect) const
{
    float reach = 0.0f;
    for (std::size_t i = 0; i < ChildCount(); ++i) {
        const Node& child = ChildAt(i);
        if (child.ActiveSelf() && !child.Destroyed())
            reach = std::max(reach, Along(child.RectIn(rect).Max() - rect.Min()));
    }
    return reach;
}

}
