#pragma once

namespace korvel {

class Node;

// Binds a recycling list or grid to the items it shows. The grid asks for cells only for the
// items in view; a cell leaving the view is recycled and later bound to another item.
class CellAdapter {
public:
    virtual ~CellAdapter() = default;

    virtual int ItemCount() const = 0;
    // Makes a new cell as a child of `parent` (parent.Add<...>(...)) and returns it; the cell
    // finds its parts here, once.
    virtual Node& CreateCell(Node& parent) = 0;
    // Fills a cell with the item at `index`.
    virtual void BindCell(Node& cell, int index) = 0;
    // A cell leaves the view: unbind its handlers and clear it.
    virtual void RecycleCell(Node& cell) { (void)cell; }
};

}
