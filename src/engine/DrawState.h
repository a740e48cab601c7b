#pragma once
#include "engine/Color.h"
#include "engine/Rect.h"
#include "engine/Transform.h"

namespace korvel {

// Where and how one node draws: its rectangle in its own space, the map from that space to
// output pixels, and the opacity and tint inherited from its ancestors.
struct DrawState {
    Rect Bounds;
    Transform ToPixels;
    float Opacity = 1.0f;
    Color Tint = Color::White();
};

}
