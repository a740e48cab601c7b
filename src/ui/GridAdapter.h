#pragma once
#include "engine/CellAdapter.h"
#include "engine/NodeRef.h"
#include "engine/RecyclingGrid.h"

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <functional>
#include <iterator>
#include <utility>
#include <vector>

namespace korvel {

// Binds a recycling grid to a list of the game's items, each shown by one element (a card, a
// transfer entry, a filter or selection entry). The grid makes a cell only for an item in
// view; the cell is the element itself, made once by the factory and then filled with one
// item after another as the player scrolls. Each change of the list redraws the grid.
//
// The adapter sets itself on the grid and takes itself off again when it goes first.
template <typename Item, typename Element>
requires std::derived_from<Element, Node>
class GridAdapter : public CellAdapter {
public:
    // Makes a new element as a child of the grid (`grid.Add<...>(...)`).
    using MakeElement = std::function<Element&(Node& grid)>;

    GridAdapter(RecyclingGrid& grid, MakeElement makeElement) : _grid(grid), _makeElement(std::move(makeElement))
    {
        grid.SetAdapter(this);
    }
    ~GridAdapter() override
    {
        // The grid destroys the cells; the derived part that would clear them is gone already.
        _detaching = true;
        if (RecyclingGrid* grid = _grid.Get())
            grid->SetAdapter(nullptr);
    }
    GridAdapter(const GridAdapter&) = delete;
    GridAdapter& operator=(const GridAdapter&) = delete;

    const std::vector<Item>& Items() const { return _items; }

    // Replaces the whole list.
    void SetItems(std::vector<Item> items)
    {
        _items = std::move(items);
        Redraw();
    }
    // Inserts before `index` (the end when it is past the last item).
    void AddItemsAt(std::size_t index, const std::vector<Item>& items)
    {
        index = std::min(index, _items.size());
        _items.insert(_items.begin() + static_cast<std::ptrdiff_t>(index), items.begin(), items.end());
        Redraw();
    }
    // Removes up to `count` items from `index` on.
    void RemoveItemsFrom(std::size_t index, std::size_t count)
    {
        index = std::min(index, _items.size());
        count = std::min(count, _items.size() - index);
        const auto first = _items.begin() + static_cast<std::ptrdiff_t>(index);
        _items.erase(first, first + static_cast<std::ptrdiff_t>(count));
        Redraw();
    }
    // Every cell in view is filled again.
    void Redraw()
    {
        if (RecyclingGrid* grid = _grid.Get())
            grid->Reload();
    }

    // The element showing the item, while it is in view.
    Element* ElementForItem(int index) const
    {
        RecyclingGrid* grid = _grid.Get();
        return grid ? dynamic_cast<Element*>(grid->CellForItem(index)) : nullptr;
    }

    int ItemCount() const override { return static_cast<int>(_items.size()); }
    Node& CreateCell(Node& parent) override { return _makeElement(parent); }
    void BindCell(Node& cell, int index) override
    {
        if (auto* element = dynamic_cast<Element*>(&cell))
            Show(*element, _items[static_cast<std::size_t>(index)]);
    }
    void RecycleCell(Node& cell) override
    {
        if (_detaching)
            return;
        if (auto* element = dynamic_cast<Element*>(&cell))
            Clear(*element);
    }

protected:
    // Fills the element with the item and binds its click.
    virtual void Show(Element& element, Item& item) = 0;
    // The element leaves the view: unbind its click and clear it.
    virtual void Clear(Element& element) = 0;

private:
    NodeRef<RecyclingGrid> _grid;
    MakeElement _makeElement;
    std::vector<Item> _items;
    bool _detaching = false;
};

}
