#pragma once
#include "engine/RecyclingGrid.h"

namespace korvel {

// A recycling grid with one item per line, each as wide as the list (or as tall, when it
// scrolls horizontally) and `itemLength` long.
class RecyclingList : public RecyclingGrid {
public:
    RecyclingList(std::string name, float itemLength, Axis axis = Axis::Vertical) : RecyclingGrid(std::move(name), axis)
    {
        SetCrossCount(1);
        SetStretchCells(true);
        SetCellSize(axis == Axis::Vertical ? Vec2(0.0f, itemLength) : Vec2(itemLength, 0.0f));
    }
    const char* Kind() const override { return "RecyclingList"; }
};

}
