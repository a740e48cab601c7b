#pragma once
#include <string>

namespace korvel {

class NameSearchField;
class Node;
class PlayerFilterRow;
class PlayerFilters;
class RecyclingGrid;
class RichText;
struct PlayerControllerContext;

// The parts the buy and sell lists share, in the same places: the filter row under the top
// menu, a band for each list's own controls, the search by name, the grid of entries below it
// and the line that says when nothing is listed.
struct TransferListParts {
    static constexpr float MARGIN = 30.0f;
    static constexpr float FILTERS_TOP = 296.0f;
    static constexpr float CONTROLS_TOP = 530.0f;
    static constexpr float CONTROLS_HEIGHT = 120.0f;
    static constexpr float SEARCH_TOP = 665.0f;
    static constexpr float GRID_TOP = 790.0f;

    static PlayerFilterRow& AddFilterRow(Node& view, PlayerFilters& filters, PlayerControllerContext& cards);
    static NameSearchField& AddSearchField(Node& view);
    static RecyclingGrid& AddGrid(Node& view);
    static RichText& AddEmptyText(Node& view, std::string text);
};

}
