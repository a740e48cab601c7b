/*
 * Keeps the UI tree: ownership, lookup, layout geometry and the flags that pass down from parent
 * to child. Nothing inherited is stored; activity, visibility, opacity and rectangles are worked
 * out by climbing the parent pointers when asked. Attach, SetActive, Destroy and RemoveChild send
 * the enabled and disabled calls through NotifyEnabled as a subtree becomes active or stops being
 * so. Destroy frees a node at once or, while the canvas dispatches, marks it and hands it over for
 * later.
 */
#include "engine/Node.h"

#include "engine/Canvas.h"

#include <algorithm>
#include <cassert>

namespace korvel {

Node::Node(std::string name) : _name(std::move(name)) { }

Node::~Node() = default;

void Node::Attach(std::unique_ptr<Node> child)
{
    assert(child && !child->_parent);
    child->_parent = this;
    Node& attached = *child;
    _children.push_back(std::move(child));
    if (attached._active && ActiveInHierarchy())
        attached.NotifyEnabled(true);
}

void Node::RemoveChild(Node& child)
{
    auto it = std::find_if(_children.begin(), _children.end(), [&](const auto& c) { return c.get() == &child; });
    if (it == _children.end())
        return;
    // A node marked by Destroy has already had its disabled call, so it gets none when it is
    // finally removed.
    if (!child._destroyed && child._active && ActiveInHierarchy())
        child.NotifyEnabled(false);
    // Take it out of the list first, so that nothing it does while dying sees it as a child.
    auto owned = std::move(*it);
    _children.erase(it);
    owned.reset();
}

Node* Node::FindChild(std::string_view name) const
{
    for (const auto& child : _children)
        if (!child->_destroyed && child->_name == name)
            return child.get();
    return nullptr;
}

// Empty names are skipped, so "a//b" equals "a/b". A step takes the first child of that name with
// no way back: when two children are called "a" and the second alone has a "b", "a/b" finds
// nothing.
Node* Node::Find(std::string_view path) const
{
    const Node* node = this;
    while (!path.empty() && node) {
        const auto slash = path.find('/');
        const auto name = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        if (!name.empty())
            node = node->FindChild(name);
    }
    return const_cast<Node*>(node);
}

std::string Node::PathFrom(const Node* ancestor) const
{
    std::vector<const Node*> chain;
    // Stops at a node without a parent, so the root's name is left out, also when `ancestor` is
    // not above this node.
    for (const Node* node = this; node && node != ancestor && node->_parent; node = node->_parent)
        chain.push_back(node);
    std::string path;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if (!path.empty())
            path += '/';
        path += (*it)->_name;
    }
    return path;
}

bool Node::Contains(const Node& other) const
{
    for (const Node* node = &other; node; node = node->_parent)
        if (node == this)
            return true;
    return false;
}

Canvas* Node::GetCanvas() const
{
    const Node* node = this;
    while (node->_parent)
        node = node->_parent;
    return dynamic_cast<Canvas*>(const_cast<Node*>(node));
}

void Node::Destroy()
{
    if (_destroyed || !_parent)
        return;
    Canvas* canvas = GetCanvas();
    if (canvas && canvas->Dispatching()) {
        // Must run before the mark is set: ActiveInHierarchy is false for a destroyed node, and
        // the disabled call would be lost.
        if (_active && ActiveInHierarchy())
            NotifyEnabled(false);
        _destroyed = true;
        canvas->DeferDestroy(*this);
        return;
    }
    // Frees this node, so nothing of it may be used afterwards.
    _parent->RemoveChild(*this);
}

void Node::SetSiblingIndex(std::size_t index)
{
    if (!_parent)
        return;
    auto& siblings = _parent->_children;
    auto it = std::find_if(siblings.begin(), siblings.end(), [&](const auto& c) { return c.get() == this; });
    auto owned = std::move(*it);
    siblings.erase(it);
    // The index counts the siblings without this node: moving A to 1 in A, B, C gives B, A, C.
    // Larger values are cut to the end, which BringToFront relies on.
    index = std::min(index, siblings.size());
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(index), std::move(owned));
}

void Node::BringToFront()
{
    if (_parent)
        SetSiblingIndex(_parent->_children.size());
}

void Node::SetRect(const Rect& rect)
{
    _anchorMin = _anchorMax = { 0.0f, 0.0f };
    _pivot = { 0.0f, 0.0f };
    _position = rect.Min();
    _size = rect.Size();
}

void Node::Stretch(float inset)
{
    _anchorMin = { 0.0f, 0.0f };
    _anchorMax = { 1.0f, 1.0f };
    _pivot = { 0.5f, 0.5f };
    _position = {};
    // A negative size shrinks the anchors' span: inset 10 gives -20, and the centred pivot takes
    // half of it off at either side.
    _size = { -2.0f * inset, -2.0f * inset };
}

Rect Node::RectIn(const Rect& parentRect) const
{
    const Vec2 anchorMin = parentRect.At(_anchorMin);
    const Vec2 anchorMax = parentRect.At(_anchorMax);
    // With both anchors and the pivot at 0.5, position 0 and size 100 in a parent 1080 wide
    // starting at 0, the anchor is at 540 and the node runs from 490 to 590.
    const Vec2 min = anchorMin + _position - _size * _pivot;
    const Vec2 max = anchorMax + _position + _size * (Vec2(1.0f, 1.0f) - _pivot);
    return Rect::FromCorners(min, max);
}

Transform Node::LocalTransform(const Rect& rect) const
{
    if (_scale == Vec2(1.0f, 1.0f) && _rotation == 0.0f)
        return {};
    const Vec2 pivot = rect.At(_pivot);
    Transform local = Transform::Translate(pivot);
    if (_rotation != 0.0f)
        local = local * Transform::Rotate(_rotation);
    // Read from the right: the pivot moves to the origin, then come scaling, rotation and the way
    // back.
    return local * Transform::Scale(_scale) * Transform::Translate(Vec2() - pivot);
}

Rect Node::LayoutRect() const
{
    if (!_parent) {
        const auto* canvas = dynamic_cast<const Canvas*>(this);
        return RectIn(canvas ? canvas->DesignRect() : Rect { 0.0f, 0.0f, Canvas::DESIGN_WIDTH, Canvas::MIN_DESIGN_HEIGHT });
    }
    return RectIn(_parent->LayoutRect());
}

Transform Node::WorldTransform() const
{
    if (!_parent)
        return LocalTransform(LayoutRect());
    return _parent->WorldTransform() * Transform::Translate(_parent->ChildOffset()) * LocalTransform(LayoutRect());
}

Vec2 Node::WorldPoint(Vec2 normalised) const
{
    return WorldTransform().Apply(LayoutRect().At(normalised));
}

void Node::SetActive(bool active)
{
    if (_active == active)
        return;
    const bool parentActive = !_parent || _parent->ActiveInHierarchy();
    _active = active;
    if (parentActive && !_destroyed)
        NotifyEnabled(active);
}

// Parents hear of enabling before their children and of disabling after them. The node's own flags
// are not checked, so the caller decides whether a call is due.
void Node::NotifyEnabled(bool enabled)
{
    if (enabled)
        OnEnabled();
    // By index: a handler may add children.
    for (std::size_t i = 0; i < _children.size(); ++i) {
        Node& child = *_children[i];
        if (child._active && !child._destroyed)
            child.NotifyEnabled(enabled);
    }
    if (!enabled)
        OnDisabled();
}

bool Node::ActiveInHierarchy() const
{
    for (const Node* node = this; node; node = node->_parent)
        if (!node->_active || node->_destroyed)
            return false;
    return true;
}

bool Node::VisibleInHierarchy() const
{
    for (const Node* node = this; node; node = node->_parent)
        if (!node->_visible)
            return false;
    return true;
}

float Node::EffectiveOpacity() const
{
    float opacity = 1.0f;
    for (const Node* node = this; node; node = node->_parent)
        opacity *= node->_opacity;
    return opacity;
}

bool Node::TakesTouches() const
{
    for (const Node* node = this; node; node = node->_parent)
        if (!node->_takesTouches)
            return false;
    return true;
}

Node* Node::ItemAt(int)
{
    return nullptr;
}
void Node::Update(double) { }
void Node::Layout(const Rect&) { }
void Node::Draw(Painter&, const DrawState&) const { }
void Node::OnPress(const PointerEvent&) { }
void Node::OnRelease(const PointerEvent&) { }
void Node::OnClick(const PointerEvent&) { }
void Node::OnPressCancelled() { }
void Node::OnDragBegin(const PointerEvent&) { }
void Node::OnDrag(const PointerEvent&) { }
void Node::OnDragEnd(const PointerEvent&) { }
bool Node::OnWheel(const PointerEvent&)
{
    // Not handled, so Input::Wheel goes on to the parent.
    return false;
}

}
