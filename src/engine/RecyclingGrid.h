#pragma once
#include "engine/CellAdapter.h"
#include "engine/ScrollArea.h"

#include <vector>

namespace korvel {

// A scroll area showing many items in rows (or columns, when it scrolls horizontally) of
// equal cells, with cells only for the items in view. Each shown cell is named "[index]"
// after its item, so paths and scripts can address items.
class RecyclingGrid : public ScrollArea {
public:
    struct Padding {
        float Left = 0.0f;
        float Top = 0.0f;
        float Right = 0.0f;
        float Bottom = 0.0f;
    };

    explicit RecyclingGrid(std::string name, Axis axis = Axis::Vertical);
    const char* Kind() const override { return "RecyclingGrid"; }

    // The adapter is not owned and must outlive the grid (or be replaced first).
    void SetAdapter(CellAdapter* adapter);
    // Cells across the scrolling direction (columns of a vertical grid).
    void SetCrossCount(int count);
    void SetCellSize(Vec2 size);
    // When set, cells share the width across (their size across is ignored).
    void SetStretchCells(bool stretch);
    void SetSpacing(Vec2 spacing);
    void SetPadding(const Padding& padding);

    // The items changed (count or content): every cell in view is bound again.
    void Reload();
    // Scrolls as little as needed to show the item whole.
    void ScrollItemIntoView(int index);
    // The cell showing the item, when it is in view.
    Node* CellForItem(int index) const;
    // The item's cell, scrolled into view and laid out; empty past the last item.
    Node* ItemAt(int index) override;
    // Cells made so far, shown or waiting for reuse.
    std::size_t CellCount() const { return _shown.size() + _spare.size(); }
    std::size_t ShownCount() const { return _shown.size(); }

    void Layout(const Rect& rect) override;

protected:
    float MeasureContent(const Rect& rect) const override;

private:
    struct Shown {
        Node* cell;
        int index;
    };
    int ItemCount() const { return _adapter ? _adapter->ItemCount() : 0; }
    Vec2 CellSizeIn(const Rect& rect) const;
    // The item's rectangle from the grid's top-left corner, unscrolled.
    Rect ItemRect(int index, const Rect& rect) const;
    void RecycleAll();

    CellAdapter* _adapter = nullptr;
    int _crossCount = 1;
    Vec2 _cellSize { 200.0f, 200.0f };
    bool _stretch = false;
    Vec2 _spacing;
    Padding _padding;
    std::vector<Shown> _shown;
    std::vector<Node*> _spare;
};

}
