#pragma once
#include "engine/Color.h"

namespace korvel {

// How a box is drawn: fill, an outline inside its edge, and rounded corners (design units).
struct BoxLook {
    Color Fill = Color::White();
    Color Outline = Color::Clear();
    float OutlineWidth = 0.0f;
    float CornerRadius = 0.0f;

    bool operator==(const BoxLook&) const = default;
};

}
