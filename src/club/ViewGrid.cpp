#include "club/ViewGrid.h"
#include "engine/RecyclingGrid.h"

namespace korvel {

namespace {
constexpr float GRID_TOP = 300.0f;
}

RecyclingGrid& AddViewGrid(Node& view, std::string name)
{
    auto& grid = view.Add<RecyclingGrid>(std::move(name));
    grid.SetAnchors({ 0.0f, 0.0f }, { 1.0f, 1.0f });
    grid.SetPivot({ 0.0f, 0.0f });
    grid.SetPosition({ 0.0f, GRID_TOP });
    grid.SetSize({ 0.0f, -GRID_TOP });
    grid.SetClipsChildren(true);
    return grid;
}

}
