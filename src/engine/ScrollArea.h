#pragma once
#include "core/Event.h"
#include "engine/Node.h"

namespace korvel {

// A clipped view over content longer than itself, along one axis: the finger drags it (and it
// keeps going when let go, slowing down), the wheel turns it. Its children are the content,
// laid out in its rectangle and moved by the scroll offset; the content's length is how far
// the children reach.
class ScrollArea : public Node {
public:
    enum class Axis { Vertical, Horizontal };
    // Design units per wheel notch.
    static constexpr float WHEEL_STEP = 160.0f;
    // Share of the speed kept after one second of gliding.
    static constexpr float DECELERATION = 0.135f;

    explicit ScrollArea(std::string name, Axis axis = Axis::Vertical);
    const char* Kind() const override { return "ScrollArea"; }

    Axis ScrollAxis() const { return _axis; }
    // How far the content is scrolled from its start (design units).
    float Offset() const { return _offset; }
    // Scrolls to an offset (kept within the content) and stops any glide.
    void SetOffset(float offset);
    float MaxOffset() const;
    float ContentLength() const { return _contentLength; }
    float Velocity() const { return _velocity; }
    void ScrollToTop() { SetOffset(0.0f); }
    void ScrollToBottom() { SetOffset(MaxOffset()); }
    // Scrolls as little as needed to show the span [start, start + length] of the content.
    void ScrollSpanIntoView(float start, float length);

    // After every change of the offset, with the new one.
    Event<float> Scrolled;

    // The child at this index among the active ones, scrolled into view.
    Node* ItemAt(int index) override;

    Vec2 ChildOffset() const override;
    bool IsTouchTarget() const override { return true; }
    bool AcceptsPress() const override { return true; }
    bool AcceptsDrag() const override { return true; }
    void OnPress(const PointerEvent& event) override;
    void OnDragBegin(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnDragEnd(const PointerEvent& event) override;
    bool OnWheel(const PointerEvent& event) override;
    void Update(double seconds) override;
    void Layout(const Rect& rect) override;

protected:
    // The content's length for the area's rectangle; by default how far the children reach.
    virtual float MeasureContent(const Rect& rect) const;
    float Along(Vec2 v) const { return _axis == Axis::Vertical ? v.Y : v.X; }
    float ViewLength() const;

private:
    void Move(float offset);
    double Now() const;

    Axis _axis;
    float _offset = 0.0f;
    float _contentLength = 0.0f;
    float _velocity = 0.0f;
    bool _dragging = false;
    double _lastDragTime = 0.0;
};

}
