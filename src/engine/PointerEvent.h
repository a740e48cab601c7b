#pragma once
#include "engine/Vec2.h"

namespace korvel {

// One step of a finger (or the mouse standing in for it), in design units of the canvas.
struct PointerEvent {
    Vec2 Position;
    // Movement since the previous event of the same press (drags).
    Vec2 Delta;
    // Wheel notches; positive scrolls the content up (towards its end).
    float Wheel = 0.0f;
};

}
