/*
 * Fits the design space into the output and runs the update, layout, draw and hit-test walks over
 * the node tree. Layout and drawing go from parent to child, each rectangle following from the
 * parent's, and drawing also passes down the transform, opacity and tint. Hit testing carries the
 * point into each node's space the same way, but tries children last to first. Updates, layout and
 * drawing hold a dispatch scope; nodes handed to DeferDestroy wait in a queue that is emptied when
 * the outermost scope ends.
 */
#include "engine/Canvas.h"

#include "engine/Painter.h"

#include <algorithm>
#include <cmath>

namespace korvel {

namespace {
// Nothing is drawn below this opacity; fully faded groups cost nothing.
constexpr float INVISIBLE_OPACITY = 0.002f;

bool Skipped(const Node& node)
{
    return !node.ActiveSelf() || node.Destroyed();
}

void UpdateNode(Node& node, double seconds)
{
    node.Update(seconds);
    // The child count is read again at each step, so the loop stays in range if an update adds
    // children.
    for (std::size_t i = 0; i < node.ChildCount(); ++i) {
        Node& child = node.ChildAt(i);
        if (!Skipped(child))
            UpdateNode(child, seconds);
    }
}

void LayoutNode(Node& node, const Rect& rect)
{
    node.Layout(rect);
    for (std::size_t i = 0; i < node.ChildCount(); ++i) {
        Node& child = node.ChildAt(i);
        if (!Skipped(child))
            LayoutNode(child, child.RectIn(rect));
    }
}

void DrawNode(Painter& painter, const Node& node, const Rect& parentRect, const Transform& parentToPixels, float opacity,
              const Color& tint)
{
    if (Skipped(node) || !node.VisibleSelf())
        return;
    opacity *= node.Opacity();
    // Opacities multiply down the tree: 0.04 inside 0.04 gives 0.0016, under the limit, so the
    // whole subtree is skipped.
    if (opacity < INVISIBLE_OPACITY)
        return;
    const Rect rect = node.RectIn(parentRect);
    const Transform toPixels = parentToPixels * node.LocalTransform(rect);
    const DrawState state { rect, toPixels, opacity, tint * node.ContentTint() };
    node.Draw(painter, state);
    if (node.ChildCount() == 0)
        return;
    // The clip uses the node's own transform, before the child offset, so it stays put while the
    // children shift.
    const bool clips = node.ClipsChildren();
    if (clips)
        painter.PushClip(toPixels.Bounds(rect));
    const Transform childrenToPixels = toPixels * Transform::Translate(node.ChildOffset());
    for (std::size_t i = 0; i < node.ChildCount(); ++i)
        DrawNode(painter, node.ChildAt(i), rect, childrenToPixels, opacity, state.Tint);
    if (clips)
        painter.PopClip();
}

Node* HitNode(const Node& node, Vec2 point, const Rect& parentRect)
{
    if (Skipped(node) || !node.VisibleSelf() || !node.TakesTouchesSelf())
        return nullptr;
    const Rect rect = node.RectIn(parentRect);
    const bool plain = node.Scale() == Vec2(1.0f, 1.0f) && node.Rotation() == 0.0f;
    const Vec2 local = plain ? point : node.LocalTransform(rect).Inverse().Apply(point);
    const bool inside = rect.Contains(local);
    if (node.ClipsChildren() && !inside)
        return nullptr;
    // Drawing adds the child offset, so the point loses it here: with an offset of -100, a touch
    // at 50 meets the children at 150.
    const Vec2 childPoint = local - node.ChildOffset();
    for (std::size_t i = node.ChildCount(); i-- > 0;)
        if (Node* hit = HitNode(node.ChildAt(i), childPoint, rect))
            return hit;
    return node.IsTouchTarget() && inside ? const_cast<Node*>(&node) : nullptr;
}
}

Canvas::Canvas() : Node("Canvas")
{
    Stretch();
    SetOutputSize(static_cast<int>(DESIGN_WIDTH), static_cast<int>(MIN_DESIGN_HEIGHT));
}

void Canvas::SetOutputSize(int width, int height)
{
    _outputWidth = std::max(1, width);
    _outputHeight = std::max(1, height);
    // The width decides the scale unless the output is wider than 9:16; the height then
    // takes what the output gives.
    _pixelScale = std::min(_outputWidth / DESIGN_WIDTH, _outputHeight / MIN_DESIGN_HEIGHT);
    // A 1920 x 1080 output gives a scale of 0.5625 and a design height of 1920; the screen is then
    // 608 pixels wide (607.5 rounded) and starts at x 656.
    _designHeight = std::max(MIN_DESIGN_HEIGHT, _outputHeight / _pixelScale);
    const float screenWidth = std::round(DESIGN_WIDTH * _pixelScale);
    const float screenHeight = std::min(static_cast<float>(_outputHeight), std::round(_designHeight * _pixelScale));
    _screen = { std::floor((_outputWidth - screenWidth) * 0.5f), std::floor((_outputHeight - screenHeight) * 0.5f), screenWidth,
                screenHeight };
}

Rect Canvas::SafeArea() const
{
    return _safeArea.value_or(Rect { 0.0f, 0.0f, _screen.Width, _screen.Height });
}

Transform Canvas::DesignToOutput() const
{
    return Transform::Translate(_screen.Min()) * Transform::Scale({ _pixelScale, _pixelScale });
}

Transform Canvas::ToPixels(const Node& node) const
{
    if (!node.Parent())
        return DesignToOutput() * node.LocalTransform(node.LayoutRect());
    const Node& parent = *node.Parent();
    // Multiplied in the drawing pass's order, so the pixels come out exactly the same.
    return ToPixels(parent) * Transform::Translate(parent.ChildOffset()) * node.LocalTransform(node.LayoutRect());
}

Vec2 Canvas::OutputToDesign(Vec2 pixels) const
{
    return (pixels - _screen.Min()) * (1.0f / _pixelScale);
}

Node* Canvas::HitTest(Vec2 point) const
{
    return HitNode(*this, point, DesignRect());
}

void Canvas::UpdateNodes(double seconds)
{
    DispatchScope scope(*this);
    UpdateNode(*this, seconds);
}

void Canvas::UpdateLayout()
{
    DispatchScope scope(*this);
    LayoutNode(*this, RectIn(DesignRect()));
}

void Canvas::Draw(Painter& painter) const
{
    DispatchScope scope(const_cast<Canvas&>(*this));
    const Transform toOutput = DesignToOutput();
    DrawNode(painter, *this, DesignRect(), toOutput, 1.0f, Color::White());
}

Canvas::DispatchScope::DispatchScope(Canvas& canvas) : _canvas(canvas)
{
    ++_canvas._dispatchDepth;
}

Canvas::DispatchScope::~DispatchScope()
{
    if (--_canvas._dispatchDepth == 0)
        _canvas.FlushDestroyed();
}

void Canvas::DeferDestroy(Node& node)
{
    _pendingDestroy.emplace_back(node);
}

void Canvas::FlushDestroyed()
{
    // If a removal queues more nodes, they go to the emptied list and not the one being walked,
    // and the loop takes them next. Empty references and nodes without a parent are passed over,
    // such as a node that went with an ancestor earlier in the batch.
    while (!_pendingDestroy.empty()) {
        auto pending = std::move(_pendingDestroy);
        _pendingDestroy.clear();
        for (auto& ref : pending)
            if (Node* node = ref.Get(); node && node->Parent())
                node->Parent()->RemoveChild(*node);
    }
}

}
