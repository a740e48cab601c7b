#pragma once

namespace korvel {

// A point of the pitch picture, 0 to 1 from its left and top edges.
struct PitchPoint {
    float X = 0.0f;
    float Y = 0.0f;
};

// The squad screens' pitch, seen from slightly above and behind the near goal: where a point
// of the ground lands in the picture. The generated pitch art and the game's slots both go
// through it, so the cards stand where the drawing puts the grass.
class PitchPerspective {
public:
    // How much farther away the far goal line is than the near one; the far end is drawn
    // 1 / (1 + DEPTH) as wide, and ground lengths shrink towards it alike.
    static constexpr float DEPTH = 0.4f;
    // The part of the picture's width between the touch lines at the near goal line; the
    // rest is grass beside them.
    static constexpr float NEAR_WIDTH = 0.94f;
    // The picture's room below the near goal line and above the far one (part of its height).
    static constexpr float MARGIN = 0.015f;

    // A ground point: `across` 0 on the left touch line to 1 on the right, `along` 0 on the near
    // goal line to 1 on the far one.
    static constexpr PitchPoint Project(float across, float along)
    {
        const float shrink = 1.0f / (1.0f + DEPTH * along);
        const float rise = along * (1.0f + DEPTH) * shrink; // 0 near, 1 far
        return { 0.5f + (across - 0.5f) * NEAR_WIDTH * shrink, 1.0f - MARGIN - (1.0f - 2.0f * MARGIN) * rise };
    }
};

}
