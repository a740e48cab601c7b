#pragma once
#include "ui/GridAdapter.h"

#include <concepts>
#include <functional>

namespace korvel {

struct BaseClass;

// What a collection group entry (a quality, nation or club with its owned share) offers the
// grid.
template <typename Entry>
concept SelectionGridEntry = std::derived_from<Entry, Node> && requires(Entry& entry, const BaseClass& record,
                                                                        std::function<void(const BaseClass&)> click)
{
    entry.SetSelection(record);
    entry.SetAction(click);
    entry.RemoveAction();
    entry.SelectionHidden();
};

// The collection's list of groups of one category.
template <SelectionGridEntry Entry>
class SelectionGridAdapter final : public GridAdapter<const BaseClass*, Entry> {
public:
    using typename GridAdapter<const BaseClass*, Entry>::MakeElement;

    SelectionGridAdapter(RecyclingGrid& grid, MakeElement makeEntry)
        : GridAdapter<const BaseClass*, Entry>(grid, std::move(makeEntry))
    {
    }

    // Called with the entry's record when an entry is tapped.
    std::function<void(const BaseClass&)> OnSelectionClickAction;

protected:
    void Show(Entry& entry, const BaseClass*& record) override
    {
        entry.SetSelection(*record);
        if (OnSelectionClickAction)
            entry.SetAction(OnSelectionClickAction);
    }
    void Clear(Entry& entry) override
    {
        entry.RemoveAction();
        entry.SelectionHidden();
    }
};

}
