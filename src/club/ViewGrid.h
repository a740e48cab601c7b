#pragma once
#include <string>

namespace korvel {

class Node;
class RecyclingGrid;

// A collection view's scrolling grid: the view's whole width from under the top menu to its
// bottom, clipped to that area. The caller sets the cells, their spacing and the padding.
RecyclingGrid& AddViewGrid(Node& view, std::string name);

}
