/*
 * Builds the nodes common to the buy and sell screens, adds each to the given view and returns a
 * reference for the screen to keep. The bands stay apart only while the shared offsets agree:
 * controls end at 530 + 120 = 650, the search runs from 665 to 775 and the grid starts at 790.
 */
#include "club/TransferListParts.h"

#include "club/NameSearchField.h"
#include "club/PlayerFilterRow.h"
#include "club/TransferButtonController.h"
#include "engine/Canvas.h"
#include "engine/RecyclingGrid.h"
#include "ui/PlayerControllerContext.h"
#include "ui/ScreenParts.h"
#include "ui/UiLook.h"

namespace korvel {

namespace {
constexpr int COLUMNS = 4;
constexpr float SPACING = 16.0f;
}

PlayerFilterRow& TransferListParts::AddFilterRow(Node& view, PlayerFilters& filters, PlayerControllerContext& cards)
{
    AddBox(view, "rowBox", { MARGIN, FILTERS_TOP, Canvas::DESIGN_WIDTH - 2 * MARGIN, PlayerFilterRow::HEIGHT + 16.0f },
           UiLook::SURFACE_BOX);
    auto& row = view.Add<PlayerFilterRow>("filters", filters, cards.Images, cards.Database);
    // Halving what 950 leaves of the design width centres the row. Its box is 16 higher, so 10
    // remain above the row and 6 below.
    row.SetRect({ (Canvas::DESIGN_WIDTH - 950.0f) * 0.5f, FILTERS_TOP + 10.0f, 950, PlayerFilterRow::HEIGHT });
    return row;
}

NameSearchField& TransferListParts::AddSearchField(Node& view)
{
    auto& field = view.Add<NameSearchField>("search");
    field.SetRect({ MARGIN, SEARCH_TOP, Canvas::DESIGN_WIDTH - 2 * MARGIN, 110.0f });
    return field;
}

RecyclingGrid& TransferListParts::AddGrid(Node& view)
{
    auto& grid = view.Add<RecyclingGrid>("_playersScroll");
    grid.SetAnchors({ 0.0f, 0.0f }, { 1.0f, 1.0f });
    grid.SetPivot({ 0.0f, 0.0f });
    grid.SetPosition({ 0.0f, GRID_TOP });
    grid.SetSize({ 0.0f, -GRID_TOP });
    grid.SetClipsChildren(true);
    grid.SetCrossCount(COLUMNS);
    grid.SetCellSize(TransferButtonController::SIZE);
    grid.SetSpacing({ SPACING, 24.0f });
    // Four cells of 240 and three gaps of 16 take 1008, and half of what is left goes to each
    // side, which centres the columns.
    const float side = (Canvas::DESIGN_WIDTH - COLUMNS * TransferButtonController::SIZE.X - (COLUMNS - 1) * SPACING) * 0.5f;
    grid.SetPadding({ side, 10.0f, side, 40.0f });
    return grid;
}

RichText& TransferListParts::AddEmptyText(Node& view, std::string text)
{
    auto& empty = AddText(view, "emptyText", std::move(text), { 60, GRID_TOP + 200.0f, Canvas::DESIGN_WIDTH - 120.0f, 120 },
                          44.0f, TextAlign::Centre);
    empty.SetTint(UiLook::TEXT_MUTED);
    // Stays hidden until a refresh finds nothing to list.
    empty.SetActive(false);
    return empty;
}

}
