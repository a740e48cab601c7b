/*
 * Shows a long list of items with only as many cells as the view needs. Layout works out which
 * indices are in view, moves cells that left it to a spare list, and binds spare or newly created
 * cells to the indices that entered. The adapter makes, fills and takes back cells, while the grid
 * decides where they go. Changing a setting only recycles what is shown; the next Layout places
 * and binds it anew.
 */
#include "engine/RecyclingGrid.h"

#include "engine/Canvas.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace korvel {

RecyclingGrid::RecyclingGrid(std::string name, Axis axis) : ScrollArea(std::move(name), axis) { }

void RecyclingGrid::SetAdapter(CellAdapter* adapter)
{
    // Has to run before the adapter changes, so the old one takes back its own cells and they all
    // reach the spare list emptied below.
    RecycleAll();
    // Cells were made by the old adapter; the new one makes its own.
    for (Node* cell : _spare)
        cell->Destroy();
    _spare.clear();
    _adapter = adapter;
}

void RecyclingGrid::SetCrossCount(int count)
{
    // At least one, because the line calculations divide by this count.
    _crossCount = std::max(1, count);
    Reload();
}

void RecyclingGrid::SetCellSize(Vec2 size)
{
    _cellSize = size;
    Reload();
}

void RecyclingGrid::SetStretchCells(bool stretch)
{
    _stretch = stretch;
    Reload();
}

void RecyclingGrid::SetSpacing(Vec2 spacing)
{
    _spacing = spacing;
    Reload();
}

void RecyclingGrid::SetPadding(const Padding& padding)
{
    _padding = padding;
    Reload();
}

void RecyclingGrid::Reload()
{
    RecycleAll();
}

// Cells are switched off and kept for reuse, not destroyed.
void RecyclingGrid::RecycleAll()
{
    for (const Shown& shown : _shown) {
        if (_adapter)
            _adapter->RecycleCell(*shown.cell);
        shown.cell->SetActive(false);
        _spare.push_back(shown.cell);
    }
    _shown.clear();
}

Vec2 RecyclingGrid::CellSizeIn(const Rect& rect) const
{
    if (!_stretch)
        return _cellSize;
    const bool vertical = ScrollAxis() == Axis::Vertical;
    const float across = vertical ? rect.Width - _padding.Left - _padding.Right : rect.Height - _padding.Top - _padding.Bottom;
    const float spacing = vertical ? _spacing.X : _spacing.Y;
    // Shares the room across the scroll direction: a width of 340 with padding of 10 on both sides
    // and three cells spaced by 10 gives (320 - 20) / 3 = 100 each.
    const float size = std::max(0.0f, (across - spacing * (_crossCount - 1)) / _crossCount);
    return vertical ? Vec2(size, _cellSize.Y) : Vec2(_cellSize.X, size);
}

Rect RecyclingGrid::ItemRect(int index, const Rect& rect) const
{
    const Vec2 cell = CellSizeIn(rect);
    const int line = index / _crossCount, place = index % _crossCount;
    if (ScrollAxis() == Axis::Vertical) {
        const float block = _crossCount * cell.X + (_crossCount - 1) * _spacing.X;
        const float room = rect.Width - _padding.Left - _padding.Right;
        // Centres the block of cells in the room left by the padding; a block wider than the room
        // starts at the padding instead of before it.
        const float left = _padding.Left + std::max(0.0f, (room - block) * 0.5f);
        return { left + place * (cell.X + _spacing.X), _padding.Top + line * (cell.Y + _spacing.Y), cell.X, cell.Y };
    }
    const float block = _crossCount * cell.Y + (_crossCount - 1) * _spacing.Y;
    const float room = rect.Height - _padding.Top - _padding.Bottom;
    const float top = _padding.Top + std::max(0.0f, (room - block) * 0.5f);
    return { _padding.Left + line * (cell.X + _spacing.X), top + place * (cell.Y + _spacing.Y), cell.X, cell.Y };
}

float RecyclingGrid::MeasureContent(const Rect& rect) const
{
    const int count = ItemCount();
    const bool vertical = ScrollAxis() == Axis::Vertical;
    const float start = vertical ? _padding.Top : _padding.Left;
    const float end = vertical ? _padding.Bottom : _padding.Right;
    // Without this, the sum below would subtract one spacing for an empty list.
    if (count == 0)
        return start + end;
    // Rounds up, so that a partly filled line counts: 7 items with three across take 3 lines.
    const int lines = (count + _crossCount - 1) / _crossCount;
    const float cell = Along(CellSizeIn(rect)), spacing = Along(_spacing);
    return start + lines * cell + (lines - 1) * spacing + end;
}

void RecyclingGrid::ScrollItemIntoView(int index)
{
    const Rect rect = LayoutRect();
    const Rect item = ItemRect(index, rect);
    // The content may have grown since the last layout.
    ScrollArea::Layout(rect);
    ScrollSpanIntoView(Along(item.Min()), Along(item.Size()));
}

Node* RecyclingGrid::CellForItem(int index) const
{
    // A linear search, as the shown cells stand in the order they were bound, not by index.
    for (const Shown& shown : _shown)
        if (shown.index == index)
            return shown.cell;
    return nullptr;
}

// Scrolls to the item and lays out at once, so that its cell exists on return. Null for an index
// outside the list.
Node* RecyclingGrid::ItemAt(int index)
{
    if (index < 0 || index >= ItemCount())
        return nullptr;
    ScrollItemIntoView(index);
    if (Canvas* canvas = GetCanvas())
        canvas->UpdateLayout();
    else
        Layout(LayoutRect());
    return CellForItem(index);
}

void RecyclingGrid::Layout(const Rect& rect)
{
    ScrollArea::Layout(rect);
    const int count = ItemCount();
    const Vec2 cell = CellSizeIn(rect);
    const float step = Along(cell) + Along(_spacing);
    const float start = ScrollAxis() == Axis::Vertical ? _padding.Top : _padding.Left;
    const float view = Along(rect.Size());
    // An empty range, which recycles every cell when there is nothing to show.
    int first = 0, last = -1;
    if (count > 0 && step > 0.0f) {
        const int lines = (count + _crossCount - 1) / _crossCount;
        // A line is in view when it starts before the view's end and ends after its start.
        const float cellLength = Along(cell);
        const int firstLine = std::max(0, static_cast<int>(std::floor((Offset() - start - cellLength) / step)) + 1);
        const int lastLine = std::min(lines - 1, static_cast<int>(std::ceil((Offset() + view - start) / step)) - 1);
        first = firstLine * _crossCount;
        last = std::min(count - 1, (lastLine + 1) * _crossCount - 1);
    }

    // Recycle what left the view, then bind what entered it.
    std::erase_if(_shown, [&](const Shown& shown) {
        if (shown.index >= first && shown.index <= last)
            return false;
        if (_adapter)
            _adapter->RecycleCell(*shown.cell);
        shown.cell->SetActive(false);
        _spare.push_back(shown.cell);
        return true;
    });
    for (int index = first; index <= last && _adapter; ++index) {
        // A cell that stays in view is not bound again, so changed data shows up only after
        // Reload.
        if (CellForItem(index))
            continue;
        Node* cell;
        // Cells given up just above are available here, so steady scrolling seldom creates new
        // ones.
        if (!_spare.empty()) {
            cell = _spare.back();
            _spare.pop_back();
        } else {
            cell = &_adapter->CreateCell(*this);
        }
        cell->SetName("[" + std::to_string(index) + "]");
        cell->SetActive(true);
        _shown.push_back({ cell, index });
        _adapter->BindCell(*cell, index);
    }
    // Covers the cells that stayed too, since the rectangle may have changed.
    for (const Shown& shown : _shown) {
        const Rect item = ItemRect(shown.index, rect);
        shown.cell->SetRect(item);
    }
}

}
