#pragma once

namespace korvel {

class ArtCanvas;

// The squad screens' pitch and the outline of an empty slot on it.
class PitchPainter {
public:
    // The squads screen's pitch area at the design width; the game stretches it to the room
    // a screen has, which a perspective view bears well.
    static constexpr int PITCH_WIDTH = 1080;
    static constexpr int PITCH_HEIGHT = 1640;
    // A small card's shape (5:7), with room for the outline.
    static constexpr int SLOT_WIDTH = 200;
    static constexpr int SLOT_HEIGHT = 280;

    // UI/squadPitch: a grass pitch with mown stripes, white touch and goal lines, the halfway line, the
    // centre circle, both penalty and goal areas with their spots and arcs and the corner
    // arcs, seen through PitchPerspective (core/PitchPerspective.h), on grass to every edge.
    static void PaintPitch(ArtCanvas& canvas);
    // A dashed white outline in the card's shape over a faint shade (UI/slotEmpty); the game
    // writes the slot's position code inside.
    static void PaintEmptySlot(ArtCanvas& canvas);
};

}
