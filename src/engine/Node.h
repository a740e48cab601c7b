#pragma once
#include "engine/Color.h"
#include "engine/DrawState.h"
#include "engine/PointerEvent.h"
#include "engine/Rect.h"
#include "engine/Transform.h"
#include "engine/Vec2.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korvel {

class Canvas;
class Painter;

// An element of the retained UI tree. Parents own their children; a node is laid out in its
// parent's rectangle by anchors (normalised points of the parent, y downwards), a pivot
// (normalised point of itself that position, scale and rotation refer to), a position (the
// pivot's offset from the anchor point) and a size (added to the anchors' span), all in
// design units of the canvas (1080 wide, at least 1920 tall).
//
// Every node is also an opacity group: its opacity multiplies into its subtree, and when it
// does not take touches nothing in its subtree does.
class Node {
public:
    explicit Node(std::string name);
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    // What the node is, for tree dumps ("Node", "Image", "Button", ...).
    virtual const char* Kind() const { return "Node"; }

    // Creates a child (constructed with its name and the arguments), attaches it on top of
    // its siblings and returns it.
    template <typename T = Node, typename... Args>
    T& Add(std::string name, Args&&... args)
    {
        auto child = std::make_unique<T>(std::move(name), std::forward<Args>(args)...);
        T& added = *child;
        Attach(std::move(child));
        return added;
    }

    Node* Parent() const { return _parent; }
    std::size_t ChildCount() const { return _children.size(); }
    Node& ChildAt(std::size_t index) const { return *_children[index]; }
    // The first child of that name that is not being destroyed.
    Node* FindChild(std::string_view name) const;
    // A descendant by names joined with "/" ("View/_button/Text"); empty is this node.
    Node* Find(std::string_view path) const;
    template <typename T>
    T* FindAs(std::string_view path) const
    {
        return dynamic_cast<T*>(Find(path));
    }
    // The names from just below `ancestor` down to this node, joined with "/"; with no
    // ancestor, from just below the root.
    std::string PathFrom(const Node* ancestor = nullptr) const;
    // Whether `other` is this node or lies under it.
    bool Contains(const Node& other) const;
    Canvas* GetCanvas() const;
    // Token whose lifetime is the node's, for NodeRef.
    std::weak_ptr<const void> Life() const { return _life; }

    // Removes the node and its subtree. While the tree is dispatching (input, layout, drawing)
    // the removal waits for the end of the dispatch, so a node may destroy itself from its own
    // handler; it is treated as gone at once (not drawn, not hit, not found).
    void Destroy();
    bool Destroyed() const { return _destroyed; }
    // Drawing order among the siblings: later is on top.
    void SetSiblingIndex(std::size_t index);
    void BringToFront();

    Vec2 AnchorMax() const { return _anchorMax; }
    void SetAnchors(Vec2 min, Vec2 max)
    {
        _anchorMin = min;
        _anchorMax = max;
    }
    // Anchors both corners at one point of the parent.
    void SetAnchor(Vec2 point) { SetAnchors(point, point); }
    void SetPivot(Vec2 pivot) { _pivot = pivot; }
    Vec2 Position() const { return _position; }
    void SetPosition(Vec2 position) { _position = position; }
    Vec2 Size() const { return _size; }
    void SetSize(Vec2 size) { _size = size; }
    Vec2 Scale() const { return _scale; }
    void SetScale(Vec2 scale) { _scale = scale; }
    void SetScale(float scale) { _scale = { scale, scale }; }
    float Rotation() const { return _rotation; }
    void SetRotation(float degrees) { _rotation = degrees; }
    // A fixed rectangle from the parent's top-left corner.
    void SetRect(const Rect& rect);
    // Fills the parent, less an inset on every side.
    void Stretch(float inset = 0.0f);

    // The node's rectangle for a parent rectangle.
    Rect RectIn(const Rect& parentRect) const;
    // Maps the node's space (where RectIn lies) into its parent's children space.
    Transform LocalTransform(const Rect& rect) const;
    // Shift of the children (a scroll area moves its content with it).
    virtual Vec2 ChildOffset() const { return {}; }
    // The node's rectangle in its own space and the map from that space to the canvas.
    Rect LayoutRect() const;
    Transform WorldTransform() const;
    // A point of the node's rectangle in canvas design units ((0.5, 0.5) is its centre).
    Vec2 WorldPoint(Vec2 normalised) const;

    bool ActiveSelf() const { return _active; }
    // Inactive nodes and their subtrees are not updated, laid out, drawn, hit nor listed.
    void SetActive(bool active);
    bool ActiveInHierarchy() const;
    bool VisibleSelf() const { return _visible; }
    // Invisible nodes and their subtrees are not drawn nor hit, but stay active.
    void SetVisible(bool visible) { _visible = visible; }
    bool VisibleInHierarchy() const;
    float Opacity() const { return _opacity; }
    void SetOpacity(float opacity) { _opacity = opacity; }
    float EffectiveOpacity() const;
    bool TakesTouchesSelf() const { return _takesTouches; }
    void SetTakesTouches(bool takesTouches) { _takesTouches = takesTouches; }
    bool TakesTouches() const;
    bool ClipsChildren() const { return _clipsChildren; }
    void SetClipsChildren(bool clips) { _clipsChildren = clips; }

    // Whether a touch on this node's rectangle stops here (and bubbles up from here).
    virtual bool IsTouchTarget() const { return false; }
    // The node's text with its tags, for the text widgets.
    virtual std::optional<std::string> RawText() const { return std::nullopt; }
    // A tint this node applies to its whole subtree (a pressed button darkens).
    virtual Color ContentTint() const { return Color::White(); }
    // A list item by index, scrolled into view and laid out; empty when there is none.
    virtual Node* ItemAt(int index);

    // Called when the node becomes active in the hierarchy, and when it stops being so
    // (also just before it is destroyed).
    virtual void OnEnabled() { }
    virtual void OnDisabled() { }
    // Every frame while active, with the seconds since the previous frame.
    virtual void Update(double seconds);
    // In the layout phase, with the node's rectangle in its own space.
    virtual void Layout(const Rect& rect);
    // Draws the node's own graphic; children are drawn after it, on top. Drawing does not
    // change the node.
    virtual void Draw(Painter& painter, const DrawState& state) const;

    // Pointer input, sent by Input after hit testing. A press goes to the first node, from
    // the hit one upwards, that accepts presses; it gets the release and, when the finger
    // ends on it without having dragged, the click. A drag goes to the first node upwards
    // that accepts drags, and cancels the press. A wheel turn goes upwards until handled.
    virtual bool AcceptsPress() const { return false; }
    virtual void OnPress(const PointerEvent& event);
    virtual void OnRelease(const PointerEvent& event);
    virtual void OnClick(const PointerEvent& event);
    virtual void OnPressCancelled();
    virtual bool AcceptsDrag() const { return false; }
    virtual void OnDragBegin(const PointerEvent& event);
    virtual void OnDrag(const PointerEvent& event);
    virtual void OnDragEnd(const PointerEvent& event);
    virtual bool OnWheel(const PointerEvent& event);

protected:
    // For subclasses that build their parts in their constructor.
    void Attach(std::unique_ptr<Node> child);

private:
    friend class Canvas;
    void RemoveChild(Node& child);
    void NotifyEnabled(bool enabled);

    std::string _name;
    Node* _parent = nullptr;
    std::vector<std::unique_ptr<Node>> _children;
    std::shared_ptr<const char> _life = std::make_shared<const char>('\0');

    Vec2 _anchorMin { 0.5f, 0.5f };
    Vec2 _anchorMax { 0.5f, 0.5f };
    Vec2 _pivot { 0.5f, 0.5f };
    Vec2 _position;
    Vec2 _size { 100.0f, 100.0f };
    Vec2 _scale { 1.0f, 1.0f };
    float _rotation = 0.0f;

    bool _active = true;
    bool _visible = true;
    bool _destroyed = false;
    bool _takesTouches = true;
    bool _clipsChildren = false;
    float _opacity = 1.0f;
};

}
