/*
 * Exercises the node tree without drawing anything: layout rectangles, lookup by path, world
 * positions, deferred destruction and the enabled and disabled callbacks. Most tests hang nodes
 * under a Canvas, which owns them, and keep plain references. The destruction test sends a tap
 * through Input, so that a node is destroyed while its own click is still being handled.
 */
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/Input.h"
#include "engine/Node.h"
#include "engine/NodeRef.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace korvel {
namespace {

TEST(NodeTree, RectangleFromAnchorsPivotPositionAndSize)
{
    struct Case {
        const char* what;
        Vec2 anchorMin, anchorMax, pivot, position, size;
        Rect expected;
    };
    const Rect parent { 100, 200, 1000, 500 };
    // The anchors span a part of the parent, the size is added to that span, and the pivot is the
    // point of the node placed there. For the inset case the span is 1000 by 500, so -40 gives 960
    // by 460, and the left edge is 100 + 500 - 480 = 120. For the bottom-right case the corner
    // (1100, 700) moves to (1090, 690), and taking off 50 by 60 gives (1040, 630).
    const Case cases[] = {
        { "centred", { 0.5f, 0.5f }, { 0.5f, 0.5f }, { 0.5f, 0.5f }, { 0, 0 }, { 200, 100 }, { 500, 400, 200, 100 } },
        { "stretched with inset", { 0, 0 }, { 1, 1 }, { 0.5f, 0.5f }, { 0, 0 }, { -40, -40 }, { 120, 220, 960, 460 } },
        { "top-left corner", { 0, 0 }, { 0, 0 }, { 0, 0 }, { 10, 20 }, { 50, 60 }, { 110, 220, 50, 60 } },
        { "bottom-right, pivot at its corner", { 1, 1 }, { 1, 1 }, { 1, 1 }, { -10, -10 }, { 50, 60 }, { 1040, 630, 50, 60 } },
        { "full width band", { 0, 0.5f }, { 1, 0.5f }, { 0.5f, 0 }, { 0, 30 }, { 0, 80 }, { 100, 480, 1000, 80 } },
    };
    for (const Case& c : cases) {
        Node node("n");
        node.SetAnchors(c.anchorMin, c.anchorMax);
        node.SetPivot(c.pivot);
        node.SetPosition(c.position);
        node.SetSize(c.size);
        EXPECT_EQ(node.RectIn(parent), c.expected) << c.what;
    }
}

TEST(NodeTree, PathsFindDescendantsAndNameThem)
{
    Canvas canvas;
    auto& view = canvas.Add("MainMenuView");
    auto& button = view.Add<Button>("_packStoreButton");
    auto& text = button.Add("Text");

    EXPECT_EQ(canvas.Find("MainMenuView/_packStoreButton/Text"), &text);
    EXPECT_EQ(view.Find("_packStoreButton"), &button);
    EXPECT_EQ(canvas.Find("MainMenuView/missing"), nullptr);
    EXPECT_EQ(canvas.FindAs<Button>("MainMenuView/_packStoreButton"), &button);
    // The node exists but is no Button, so the typed lookup gives null just as a missing path
    // does.
    EXPECT_EQ(canvas.FindAs<Button>("MainMenuView"), nullptr);
    EXPECT_EQ(text.PathFrom(), "MainMenuView/_packStoreButton/Text");
    EXPECT_EQ(text.PathFrom(&view), "_packStoreButton/Text");
    EXPECT_TRUE(view.Contains(text));
    EXPECT_FALSE(text.Contains(view));
}

TEST(NodeTree, WorldPointsFollowScaleAndRotationOfAncestors)
{
    Canvas canvas;
    auto& card = canvas.Add("card");
    card.SetSize({ 400, 600 });
    card.SetScale(1.5f);
    auto& corner = card.Add("corner");
    corner.SetAnchor({ 0, 0 });
    corner.SetPivot({ 0, 0 });
    corner.SetSize({ 100, 100 });
    // The card is centred on (540, 960); scaled about its centre its top-left corner moves
    // from (340, 660) to (240, 510).
    const Vec2 topLeft = corner.WorldPoint({ 0, 0 });
    EXPECT_FLOAT_EQ(topLeft.X, 240.0f);
    EXPECT_FLOAT_EQ(topLeft.Y, 510.0f);

    card.SetScale(1.0f);
    card.SetRotation(90.0f);
    // A quarter turn clockwise about the centre takes the top-left corner to the top-right.
    const Vec2 turned = corner.WorldPoint({ 0, 0 });
    // From the centre the corner lies at (-200, -300). With y pointing down, a clockwise quarter
    // turn maps (x, y) to (-y, x), which gives (300, -200).
    EXPECT_NEAR(turned.X, 540.0f + 300.0f, 0.01f);
    EXPECT_NEAR(turned.Y, 960.0f - 200.0f, 0.01f);
}

TEST(NodeTree, NodeDestroyingItselfFromItsClickHandlerGoesAfterTheDispatch)
{
    Canvas canvas;
    Input input(canvas);
    auto& panel = canvas.Add("panel");
    panel.SetSize({ 400, 400 });
    auto& close = panel.Add<Button>("_closeButton");
    close.Stretch();
    // The plain reference to the panel dangles once the dispatch ends; the NodeRef turns null
    // instead, so it can still be asked afterwards.
    NodeRef<Node> panelRef(panel);
    bool stillThereInHandler = false;
    bool hookSawIt = false;
    auto clicked = close.Clicked.Subscribe([&] {
        panel.Destroy();
        // Gone for lookups at once, freed only when the dispatch ends.
        stillThereInHandler = panelRef.Get() != nullptr && canvas.FindChild("panel") == nullptr;
    });
    // The canvas-wide hook receives the button by reference, so the button has to outlive this
    // call as well.
    auto hook = canvas.ButtonClicked.Subscribe([&](Button& button) { hookSawIt = &button == &close; });

    input.TapAt({ 540, 960 });

    EXPECT_TRUE(stillThereInHandler);
    EXPECT_TRUE(hookSawIt);
    EXPECT_EQ(panelRef.Get(), nullptr);
    EXPECT_EQ(canvas.ChildCount(), 0u);
}

// Writes its callbacks to a log shared by several nodes, so that the order between parent and
// children can be checked. The log is held by reference and must outlive the node.
class Watched : public Node {
public:
    Watched(std::string name, std::vector<std::string>& log) : Node(std::move(name)), _log(log) { }
    void OnEnabled() override { _log.push_back(Name() + " on"); }
    void OnDisabled() override { _log.push_back(Name() + " off"); }

private:
    std::vector<std::string>& _log;
};

TEST(NodeTree, EnabledAndDisabledFollowTheHierarchy)
{
    // Declared before the canvas, so it is destroyed after the nodes that refer to it.
    std::vector<std::string> log;
    Canvas canvas;
    auto& screen = canvas.Add<Watched>("screen", log);
    auto& shown = screen.Add<Watched>("shown", log);
    auto& hidden = screen.Add<Watched>("hidden", log);
    hidden.SetActive(false);
    // Drops what building the tree logged; the expected list starts from the next call.
    log.clear();

    screen.SetActive(false);
    screen.SetActive(true);
    hidden.SetActive(true);
    shown.Destroy();

    // Switching off reports the child before its parent, switching on the parent before its child.
    // The hidden node stays out of both because it is inactive itself, and reports only when it is
    // activated. Destroying an active node also reports it as off.
    const std::vector<std::string> expected { "shown off", "screen off", "screen on", "shown on", "hidden on", "shown off" };
    EXPECT_EQ(log, expected);
    EXPECT_TRUE(hidden.ActiveInHierarchy());
}

}
}
