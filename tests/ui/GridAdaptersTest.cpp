/*
 * Runs the filter, selection and transfer adapters over a real RecyclingGrid whose cells are
 * RecordingEntry buttons, which log the calls the adapter makes on them. GridWorld holds the grid
 * and its records, and its Entry method lays the canvas out before handing back the cell of an
 * item. The tests then compare the order of the logged calls while entries are bound, clicked,
 * scrolled away and reused.
 */
#include "ui/FilterGridAdapter.h"
#include "ui/SelectionGridAdapter.h"
#include "ui/TransferGridAdapter.h"

#include "data/BaseClass.h"
#include "data/Player.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/RecyclingGrid.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace korvel {
namespace {

// An entry that writes down what the grid asks of it; it offers what the filter, selection
// and transfer entries offer.
class RecordingEntry : public Button {
public:
    using Button::Button;

    void SetFilter(const BaseClass& record) { Shown(record.Id); }
    void SetSelection(const BaseClass& record) { Shown(record.Id); }
    void SetTransferButton(Player& player, const std::string& action) { Shown(player.Id + " " + action); }
    void SetAction(std::function<void(const BaseClass&)> action)
    {
        // The record is read when the click comes, not when the action is set. The show calls only
        // log and leave _record null, so a test has to set it before clicking.
        _actions += Clicked.Subscribe([this, action] { action(*_record); });
        log.push_back("action");
    }
    void SetAction(std::function<void(RecordingEntry&)> action)
    {
        // Passes the entry itself, so _record plays no part here and may stay null.
        _actions += Clicked.Subscribe([this, action] { action(*this); });
        log.push_back("action");
    }
    void RemoveAction()
    {
        // A reused entry is given a new action, so the old subscription must go first, or one
        // click would run both.
        _actions.Clear();
        log.push_back("remove");
    }
    void FilterHidden() { log.push_back("hidden"); }
    void SelectionHidden() { log.push_back("hidden"); }

    const BaseClass* _record = nullptr;
    std::vector<std::string> log;

private:
    void Shown(const std::string& what) { log.push_back("show " + what); }
    SubscriptionSet _actions;
};

// A grid 1000 high with cells 100 high has room for about ten of the forty records, so scrolling
// to the end forces cells to be recycled.
struct GridWorld {
    Canvas canvas;
    RecyclingGrid& grid = canvas.Add<RecyclingGrid>("_grid");
    std::vector<BaseClass> records;

    GridWorld()
    {
        grid.SetRect({ 0, 0, 1000, 1000 });
        grid.SetCellSize({ 1000, 100 });
        for (int i = 0; i < 40; ++i)
            records.push_back(
                BaseClass { .Id = std::to_string(i), .Name = "Nation " + std::to_string(i), .Identifier = "Nations" });
    }
    // The pointers lead into records, which must not grow or be reassigned while an adapter holds
    // them.
    std::vector<const BaseClass*> Records()
    {
        std::vector<const BaseClass*> list;
        for (const BaseClass& record : records)
            list.push_back(&record);
        return list;
    }
    RecordingEntry& Entry(int index)
    {
        // Changes to the items or the offset reach the cells through the layout, so it runs before
        // the lookup. The index must be that of an item in view, because the cell is dereferenced
        // unchecked; a cell of another type makes the cast throw.
        canvas.UpdateLayout();
        return dynamic_cast<RecordingEntry&>(*grid.CellForItem(index));
    }
};

template <typename Adapter>
typename Adapter::MakeElement MakeRecordingEntry()
{
    return [](Node& parent) -> RecordingEntry& { return parent.Add<RecordingEntry>("entry"); };
}

// The filter and the selection lists behave alike: show, bind, and on leaving the view unbind
// and hide.
template <typename Adapter>
void ChecksRecordList(auto setHandler)
{
    GridWorld w;
    Adapter adapter(w.grid, MakeRecordingEntry<Adapter>());
    std::vector<std::string> picked;
    setHandler(adapter, [&picked](const BaseClass& record) { picked.push_back(record.Id); });
    adapter.SetItems(w.Records());
    RecordingEntry& third = w.Entry(2);
    EXPECT_EQ(third.log, (std::vector<std::string> { "show 2", "action" }));
    // Stands in for what a real entry remembers when shown; the action dereferences it at the
    // click below.
    third._record = &w.records[2];
    third.Click();
    EXPECT_EQ(picked, std::vector<std::string> { "2" });

    w.grid.SetOffset(w.grid.MaxOffset());
    w.canvas.UpdateLayout();
    // Recycled (unbound and hidden), then reused for an item at the end of the list.
    ASSERT_EQ(third.log.size(), 6u);
    EXPECT_EQ(std::vector<std::string>(third.log.begin() + 2, third.log.begin() + 4),
              (std::vector<std::string> { "remove", "hidden" }));
    EXPECT_EQ(third.log[5], "action");
}

TEST(GridAdapters, FilterAndSelectionLists)
{
    // The two adapters name their callback differently, so each call passes a small setter and the
    // checks stay shared.
    ChecksRecordList<FilterGridAdapter<RecordingEntry>>(
        [](auto& adapter, auto handler) { adapter.OnFilterClickAction = handler; });
    ChecksRecordList<SelectionGridAdapter<RecordingEntry>>(
        [](auto& adapter, auto handler) { adapter.OnSelectionClickAction = handler; });
}

TEST(GridAdapters, TransferEntriesHandThemselvesToTheScreen)
{
    GridWorld w;
    std::vector<Player> players(30);
    std::vector<Player*> list;
    for (std::size_t i = 0; i < players.size(); ++i) {
        // Ids start at 100, so the player at index 0 shows as "100" and the one at index 1 as
        // "101".
        players[i].Id = std::to_string(100 + i);
        list.push_back(&players[i]);
    }
    TransferGridAdapter<RecordingEntry> adapter(w.grid, MakeRecordingEntry<TransferGridAdapter<RecordingEntry>>());
    adapter.TransferAction = "buy";
    RecordingEntry* tapped = nullptr;
    adapter.OnTransferButtonClickAction = [&tapped](RecordingEntry& entry) { tapped = &entry; };
    adapter.SetItems(list);
    RecordingEntry& first = w.Entry(0);
    EXPECT_EQ(first.log, (std::vector<std::string> { "show 100 buy", "action" }));
    first.Click();
    EXPECT_EQ(tapped, &first);

    // Selling the entry's card takes it out of the list; the entry shows the next card.
    adapter.RemoveItemsFrom(0, 1);
    EXPECT_EQ(w.Entry(0).log.back(), "action");
    EXPECT_EQ(adapter.Items().front(), &players[1]);
    // The whole log is searched because the entry at index 0 may be the old one, with earlier
    // lines before this one, or another cell.
    EXPECT_NE(std::find(w.Entry(0).log.begin(), w.Entry(0).log.end(), "show 101 buy"), w.Entry(0).log.end());
}

}
}
