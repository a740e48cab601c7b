#include "engine/Box.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/Input.h"
#include "engine/ScrollArea.h"
#include "core/VirtualClock.h"

#include <gtest/gtest.h>

namespace korvel {
namespace {

// A view with a full-screen background button, and a panel over it: a dim background that
// closes the panel and a box in the middle with a confirm button.
struct Screens {
    Canvas canvas;
    Node& view = canvas.Add("MainMenuView");
    Button& viewButton = view.Add<Button>("_packStoreButton");
    Node& panel = canvas.Add("WarningPanel");
    Button& background = panel.Add<Button>("_backgroundButton");
    Box& box = panel.Add<Box>("box");
    Button& confirm = box.Add<Button>("_confirmButton");

    Screens()
    {
        view.Stretch();
        viewButton.SetSize({ 600, 200 });
        panel.Stretch();
        background.Stretch();
        box.SetSize({ 800, 600 });
        confirm.SetAnchor({ 0.5f, 1.0f });
        confirm.SetPivot({ 0.5f, 1.0f });
        confirm.SetPosition({ 0, -20 });
        confirm.SetSize({ 300, 120 });
    }
};

TEST(HitTest, TopDownThroughOpacityGroups)
{
    Screens s;
    const Vec2 centre { 540, 960 };
    const Vec2 confirmPoint { 540, 1200 };
    const Vec2 outsideBox { 540, 300 };

    EXPECT_EQ(s.canvas.HitTest(confirmPoint), &s.confirm) << "child before its parent";
    EXPECT_EQ(s.canvas.HitTest(centre), &s.box) << "the box stops touches over the view";
    EXPECT_EQ(s.canvas.HitTest(outsideBox), &s.background);

    // A panel that does not take touches lets them through to the view, for its whole subtree.
    s.panel.SetTakesTouches(false);
    EXPECT_EQ(s.canvas.HitTest(centre), &s.viewButton);
    EXPECT_EQ(s.canvas.HitTest(confirmPoint), nullptr);
    // A child cannot take touches back from a group that refuses them.
    s.confirm.SetTakesTouches(true);
    EXPECT_EQ(s.canvas.HitTest(confirmPoint), nullptr);
    s.panel.SetTakesTouches(true);

    // Faded out but taking touches still blocks (a panel fading in blocks at once).
    s.panel.SetOpacity(0.0f);
    EXPECT_EQ(s.canvas.HitTest(centre), &s.box);
    s.panel.SetOpacity(0.5f);
    s.box.SetOpacity(0.5f);
    EXPECT_FLOAT_EQ(s.confirm.EffectiveOpacity(), 0.25f);

    s.panel.SetVisible(false);
    EXPECT_EQ(s.canvas.HitTest(centre), &s.viewButton);
    s.panel.SetVisible(true);
    s.panel.SetActive(false);
    EXPECT_EQ(s.canvas.HitTest(centre), &s.viewButton);
    s.panel.SetActive(true);

    // Drawing order decides: the view brought to the front covers the panel.
    s.view.BringToFront();
    EXPECT_EQ(s.canvas.HitTest(centre), &s.viewButton);
}

TEST(HitTest, ClippedAndScaledNodes)
{
    Canvas canvas;
    auto& area = canvas.Add<ScrollArea>("list");
    area.SetSize({ 400, 400 });
    auto& inside = area.Add<Button>("inside");
    inside.SetSize({ 100, 100 });
    auto& below = area.Add<Button>("below");
    below.SetAnchor({ 0.5f, 0 });
    below.SetPivot({ 0.5f, 0 });
    below.SetPosition({ 0, 500 });
    below.SetSize({ 100, 100 });

    EXPECT_EQ(canvas.HitTest({ 540, 960 }), &inside);
    // Content beyond the area's edge is cut off, for touches too.
    EXPECT_EQ(canvas.HitTest({ 540, 760 + 550 }), nullptr);
    area.Layout(area.LayoutRect());
    area.ScrollToBottom();
    EXPECT_EQ(canvas.HitTest({ 540, 760 + 550 - area.Offset() }), &below);

    auto& badge = canvas.Add<Button>("badge");
    badge.SetSize({ 100, 100 });
    badge.SetPosition({ 300, 0 });
    EXPECT_EQ(canvas.HitTest({ 540 + 300 + 70, 960 }), nullptr);
    badge.SetScale(2.0f);
    EXPECT_EQ(canvas.HitTest({ 540 + 300 + 70, 960 }), &badge);
}

TEST(Input, ClickDragAndCancel)
{
    VirtualClock clock;
    Canvas canvas;
    canvas.SetClock(&clock);
    Input input(canvas);
    auto& list = canvas.Add<ScrollArea>("list");
    list.SetSize({ 600, 600 });
    int clicks = 0;
    Button* rows[10];
    for (int i = 0; i < 10; ++i) {
        auto& row = list.Add<Button>("row" + std::to_string(i));
        row.SetAnchors({ 0, 0 }, { 1, 0 });
        row.SetPivot({ 0.5f, 0 });
        row.SetPosition({ 0, i * 200.0f });
        row.SetSize({ 0, 180 });
        rows[i] = &row;
    }
    auto counting = rows[1]->Clicked.Subscribe([&] { ++clicks; });
    canvas.UpdateLayout();
    const Vec2 onRow1 { 540, 660 + 290 };

    input.TapAt(onRow1);
    EXPECT_EQ(clicks, 1);

    input.PointerDown(onRow1);
    EXPECT_TRUE(rows[1]->Pressed());
    input.PointerMove(onRow1 - Vec2(0, 10));
    EXPECT_TRUE(rows[1]->Pressed()) << "within the drag threshold";
    clock.Advance(0.05);
    input.PointerMove(onRow1 - Vec2(0, 100));
    EXPECT_FALSE(rows[1]->Pressed()) << "a drag cancels the press";
    clock.Advance(0.02);
    input.PointerMove(onRow1 - Vec2(0, 150));
    input.PointerUp(onRow1 - Vec2(0, 150));
    EXPECT_EQ(clicks, 1);
    EXPECT_FLOAT_EQ(list.Offset(), 150.0f);
    // Let go while moving: the list glides on and slows down.
    const float thrown = list.Velocity();
    EXPECT_GT(thrown, 0.0f);
    list.Update(0.1);
    EXPECT_GT(list.Offset(), 150.0f);
    EXPECT_LT(list.Velocity(), thrown);

    // A finger that leaves the button before lifting does not click it.
    list.SetOffset(0);
    input.PointerDown(onRow1);
    input.PointerUp({ 10, 10 });
    EXPECT_EQ(clicks, 1);

    rows[1]->SetInteractable(false);
    input.TapAt(onRow1);
    EXPECT_EQ(clicks, 1);

    input.Wheel(onRow1, 2.0f);
    EXPECT_FLOAT_EQ(list.Offset(), 2 * ScrollArea::WHEEL_STEP);
}

TEST(Input, TapPointAvoidsWhatCoversTheNode)
{
    Screens s;
    Input input(s.canvas);
    // The panel's box covers the centre of the background button: the first grid point
    // outside the box is used.
    const auto point = input.TapPoint(s.background);
    ASSERT_TRUE(point.has_value());
    EXPECT_EQ(s.canvas.HitTest(*point), &s.background);
    EXPECT_FLOAT_EQ(point->X, 1080 * 0.1f);
    EXPECT_FLOAT_EQ(point->Y, 1920 * 0.1f);
    EXPECT_EQ(input.PressReceiver(*point), &s.background);

    // The view's button lies wholly under the panel.
    EXPECT_FALSE(input.TapPoint(s.viewButton).has_value());
    s.panel.SetActive(false);
    EXPECT_EQ(input.TapPoint(s.viewButton), Vec2(540, 960));
    EXPECT_FALSE(input.TapPoint(s.confirm).has_value()) << "a node that is not shown cannot be tapped";
    int taps = 0;
    auto counting = s.viewButton.Clicked.Subscribe([&] { ++taps; });
    EXPECT_TRUE(input.Tap(s.viewButton));
    s.panel.SetActive(true);
    EXPECT_FALSE(input.Tap(s.viewButton));
    EXPECT_EQ(taps, 1);
}

}
}
