#pragma once
#include "engine/ScrollArea.h"

namespace korvel {

// A row of the pack store: its entries side by side, scrolling sideways, with the margin it
// starts with after its last entry too.
class PackList : public ScrollArea {
public:
    static constexpr float MARGIN = 30.0f;

    explicit PackList(std::string name) : ScrollArea(std::move(name), Axis::Horizontal) { }

protected:
    float MeasureContent(const Rect& rect) const override;
};

}
