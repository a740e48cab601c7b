#pragma once
#include "art/CardArt.h"

#include <optional>
#include <string>

namespace korvel {

class ArtCanvas;

// Challenge pictures: the empty frame that the game fills with a flag, badge, logo or text,
// and the pictures of challenges that name one ("r#" pictures).
class SbcPainter {
public:
    static constexpr int SIZE = 320;

    static void PaintEmptySelection(ArtCanvas& canvas);
    // A challenge picture for the name: a card of that quality when the name is a quality id,
    // otherwise the challenge emblem with the name on a ribbon.
    static void PaintChallenge(ArtCanvas& canvas, const std::string& name, const std::optional<CardArt>& quality);
};

}
