/*
 * Runs the recycling grid and list against an adapter that records which cell shows which item.
 * The views ask the adapter for cells, bind them to items and recycle them as the offset moves,
 * and the record is compared with what the geometry says should be visible. A changed offset or
 * item count reaches the cells through UpdateLayout, so the tests call it before looking; ItemAt
 * is the exception, as it scrolls and returns the cell at once.
 */
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/CellAdapter.h"
#include "engine/RecyclingGrid.h"
#include "engine/RecyclingList.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace korvel {
namespace {

// Items are numbers; a cell remembers the item it shows, as a card cell would its player.
class NumberAdapter : public CellAdapter {
public:
    int count = 60;
    int created = 0;
    int recycled = 0;
    // Holds just the cells bound at the moment: binding adds an entry and recycling removes it, so
    // its size is the number of items shown.
    std::map<const Node*, int> showing;

    int ItemCount() const override { return count; }
    // The name given here is a placeholder; the tests expect the grid to rename the cell to its
    // item's index in brackets.
    Node& CreateCell(Node& parent) override
    {
        ++created;
        auto& cell = parent.Add<Button>("cell");
        return cell;
    }
    void BindCell(Node& cell, int index) override
    {
        EXPECT_EQ(showing.count(&cell), 0u) << "bound twice without being recycled";
        showing[&cell] = index;
    }
    void RecycleCell(Node& cell) override
    {
        ++recycled;
        showing.erase(&cell);
    }
};

// A grid of 60 items in three columns, already laid out once, so that a test starts with the first
// rows bound.
struct GridWorld {
    Canvas canvas;
    NumberAdapter adapter;
    RecyclingGrid& grid = canvas.Add<RecyclingGrid>("_playersGrid");

    GridWorld()
    {
        grid.SetSize({ 1000, 1000 });
        grid.SetCrossCount(3);
        grid.SetCellSize({ 300, 300 });
        grid.SetSpacing({ 20, 20 });
        grid.SetPadding({ 0, 10, 0, 10 });
        grid.SetAdapter(&adapter);
        canvas.UpdateLayout();
    }

    // Items in ascending order, whichever cells show them; the last element is the highest item
    // shown.
    std::set<int> Shown() const
    {
        std::set<int> items;
        for (const auto& [cell, index] : adapter.showing)
            items.insert(index);
        return items;
    }
};

TEST(RecyclingGrid, CellsOnlyForVisibleItemsAndReusedWhileScrolling)
{
    GridWorld w;
    // Rows start at 10, 330, 650, 970: four rows touch the first 1000 units.
    EXPECT_EQ(w.Shown(), (std::set<int> { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11 }));
    EXPECT_EQ(w.adapter.created, 12);
    // 60 items in three columns make 20 rows with 19 gaps: 10 + 6000 + 380 + 10 = 6400.
    EXPECT_FLOAT_EQ(w.grid.ContentLength(), 10 + 20 * 300 + 19 * 20 + 10);
    Node* first = w.grid.CellForItem(4);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Name(), "[4]");
    // The three columns (940 units) are centred in the 1000 units across.
    EXPECT_EQ(first->RectIn(w.grid.LayoutRect()).X - w.grid.LayoutRect().X, 30.0f + 320.0f);

    // Steps of 37 are far smaller than the 320 from row to row, so rows are met partly visible at
    // many different positions.
    for (float offset = 0; offset <= w.grid.MaxOffset(); offset += 37.0f) {
        w.grid.SetOffset(offset);
        w.canvas.UpdateLayout();
        for (const auto& [cell, index] : w.adapter.showing)
            EXPECT_EQ(cell->Name(), "[" + std::to_string(index) + "]");
    }
    // Five rows of three: 1000 units can touch five rows, as three whole rows with the gaps around
    // them take only 980.
    EXPECT_LE(w.adapter.created, 15) << "cells are reused, not made per item";
    EXPECT_GT(w.adapter.recycled, 40);
    w.grid.ScrollToBottom();
    w.canvas.UpdateLayout();
    EXPECT_EQ(*w.Shown().rbegin(), 59);
}

TEST(RecyclingGrid, ItemsScrollIntoViewAndAReloadRebinds)
{
    GridWorld w;
    Node* cell = w.grid.ItemAt(40);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->Name(), "[40]");
    // Row 13 (items 39 to 41) spans 4170 to 4470; scrolled just far enough to show it whole.
    EXPECT_FLOAT_EQ(w.grid.Offset(), 4470.0f - 1000.0f);
    // A hit at the cell's centre shows that it is really placed inside the visible area, as
    // content beyond the edge is cut off for touches.
    EXPECT_TRUE(w.canvas.HitTest(cell->WorldPoint({ 0.5f, 0.5f })) == cell);
    EXPECT_EQ(w.grid.ItemAt(60), nullptr);

    // Fewer items: the offset comes back within the content and every shown cell is bound anew.
    w.adapter.count = 7;
    // The grid is told of the new count by this call; changing the adapter alone does not notify
    // it.
    w.grid.Reload();
    w.canvas.UpdateLayout();
    // Seven items fill three rows, 10 + 900 + 40 + 10 = 960 units, which is less than the grid's
    // 1000 and leaves nothing to scroll.
    EXPECT_FLOAT_EQ(w.grid.Offset(), 0.0f);
    EXPECT_EQ(w.Shown(), (std::set<int> { 0, 1, 2, 3, 4, 5, 6 }));
    EXPECT_EQ(w.grid.ShownCount(), 7u);
    EXPECT_LE(w.grid.CellCount(), 15u);
}

TEST(RecyclingList, OneStretchedItemPerLineAcrossAHorizontalList)
{
    Canvas canvas;
    NumberAdapter adapter;
    adapter.count = 10;
    auto& list = canvas.Add<RecyclingList>("_myPacksScroll", 250.0f, ScrollArea::Axis::Horizontal);
    list.SetSize({ 1000, 400 });
    list.SetAdapter(&adapter);
    canvas.UpdateLayout();
    // Items 250 wide fill the 1000 units with four; the fifth would start exactly on the edge and
    // gets no cell.
    ASSERT_EQ(adapter.showing.size(), 4u);
    const Rect cell = list.CellForItem(1)->RectIn(list.LayoutRect());
    EXPECT_FLOAT_EQ(cell.Width, 250.0f);
    EXPECT_FLOAT_EQ(cell.Height, 400.0f);
    EXPECT_FLOAT_EQ(cell.X - list.LayoutRect().X, 250.0f);
    list.OnWheel({ {}, {}, 2.0f });
    canvas.UpdateLayout();
    // Item 0 ends at 250, so two wheel steps have to scroll at least that far.
    EXPECT_EQ(list.CellForItem(0), nullptr);
}

}
}
