#pragma once
#include <string>

namespace korvel {

class ArtCanvas;

// Position badges: the code on a plate coloured by the role (goalkeeper, defence, midfield,
// attack).
class PositionBadgePainter {
public:
    static constexpr int SIZE = 160;

    static void Paint(ArtCanvas& canvas, const std::string& code);
    // "Any position": a plate with a small pitch.
    static void PaintDefault(ArtCanvas& canvas);
};

}
