#pragma once
#include <string>

namespace korvel {

class NameSearchField;
class Node;
class RecyclingGrid;

// Where a collection view's grid starts: right under the top menu, or under a search field.
enum class ViewGridTop { UnderTopMenu, UnderSearchField };

// A collection view's scrolling grid: the view's whole width from `top` to its bottom,
// clipped to that area. The caller sets the cells, their spacing and the padding.
RecyclingGrid& AddViewGrid(Node& view, std::string name, ViewGridTop top = ViewGridTop::UnderTopMenu);
// The search field across a collection view, under the top menu (`search`).
NameSearchField& AddViewSearchField(Node& view);

}
