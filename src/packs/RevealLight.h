#pragma once
#include "engine/Color.h"
#include "ui/Walkout.h"

namespace korvel {

struct PlayerQuality;

// The light of the stage a card walks out on: the colour of the card's tier (its quality's
// accent, the colour of its card lines) and how big the moment is, which follows the walkout
// the card gets: the rarer the card, the darker the stage and the brighter the light.
struct RevealLight {
    Color Colour;
    Walkout::Kind Moment = Walkout::Kind::Plain;

    // Without a quality, or with an accent that cannot be read, the light stays gold.
    static RevealLight For(const PlayerQuality* quality, int rating);

    // How dark the stage gets behind the card, and how bright its light burns (0 to 1).
    float Shade() const;
    float Brightness() const;
};

}
