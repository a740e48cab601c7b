#pragma once
#include "ui/GridAdapter.h"

#include <concepts>
#include <functional>

namespace korvel {

struct BaseClass;

// What a filter list entry (a quality, nation, league, club, position, formation or squad)
// offers the grid.
template <typename Entry>
concept FilterGridEntry = std::derived_from<Entry, Node> && requires(Entry& entry, const BaseClass& record,
                                                                     std::function<void(const BaseClass&)> click)
{
    entry.SetFilter(record);
    entry.SetAction(click);
    entry.RemoveAction();
    entry.FilterHidden();
};

// The filter panel's list of records to pick from.
template <FilterGridEntry Entry>
class FilterGridAdapter final : public GridAdapter<const BaseClass*, Entry> {
public:
    using typename GridAdapter<const BaseClass*, Entry>::MakeElement;

    FilterGridAdapter(RecyclingGrid& grid, MakeElement makeEntry)
        : GridAdapter<const BaseClass*, Entry>(grid, std::move(makeEntry))
    {
    }

    // Called with the entry's record when an entry is tapped.
    std::function<void(const BaseClass&)> OnFilterClickAction;

protected:
    void Show(Entry& entry, const BaseClass*& record) override
    {
        entry.SetFilter(*record);
        if (OnFilterClickAction)
            entry.SetAction(OnFilterClickAction);
    }
    void Clear(Entry& entry) override
    {
        entry.RemoveAction();
        entry.FilterHidden();
    }
};

}
