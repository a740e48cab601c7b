/*
 * Lays out a collection view's grid and search field from shared top offsets, so a grid placed
 * under the field starts 10 units below it.
 */
#include "club/ViewGrid.h"

#include "club/NameSearchField.h"
#include "engine/RecyclingGrid.h"

namespace korvel {

namespace {
constexpr float GRID_TOP = 300.0f;
constexpr float SEARCH_MARGIN = 30.0f;
constexpr float SEARCH_TOP = GRID_TOP + 10.0f;
}

RecyclingGrid& AddViewGrid(Node& view, std::string name, ViewGridTop top)
{
    const float gridTop = top == ViewGridTop::UnderSearchField ? SEARCH_TOP + NameSearchField::HEIGHT + 10.0f : GRID_TOP;
    auto& grid = view.Add<RecyclingGrid>(std::move(name));
    grid.SetAnchors({ 0.0f, 0.0f }, { 1.0f, 1.0f });
    grid.SetPivot({ 0.0f, 0.0f });
    grid.SetPosition({ 0.0f, gridTop });
    // The anchors stretch over the whole view, so the size is relative to it: taking gridTop off
    // keeps the bottom edges together.
    grid.SetSize({ 0.0f, -gridTop });
    grid.SetClipsChildren(true);
    return grid;
}

NameSearchField& AddViewSearchField(Node& view)
{
    auto& field = view.Add<NameSearchField>("search");
    field.SetAnchors({ 0.0f, 0.0f }, { 1.0f, 0.0f });
    field.SetPivot({ 0.0f, 0.0f });
    field.SetPosition({ SEARCH_MARGIN, SEARCH_TOP });
    // The margin comes off twice, once for each side.
    field.SetSize({ -2.0f * SEARCH_MARGIN, NameSearchField::HEIGHT });
    return field;
}

}
