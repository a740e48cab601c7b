#pragma once
#include "art/ArtColor.h"

#include <cairo.h>

#include <string>

namespace korvel {

class ArtCanvas;

// Club badges: a shield, roundel or crest in the club's two colours with its initials,
// chosen from the club's id and name.
class BadgePainter {
public:
    static constexpr int SIZE = 256;

    static void Paint(ArtCanvas& canvas, const std::string& clubId, const std::string& clubName);
    // The icon club's badge (gold roundel with a star) and the hero club's (shield with wings).
    static void PaintIcon(ArtCanvas& canvas);
    static void PaintHero(ArtCanvas& canvas);
    // The neutral badge for unknown clubs and decoy cards.
    static void PaintDefault(ArtCanvas& canvas);
    // Up to three initials of a club name ("Oranvel City" gives "OC", "Calvessa" gives "CAL").
    static std::string Initials(const std::string& name);

private:
    enum class Outline { Shield, Roundel, Crest, Hexagon, Pointed };
    enum class Field { Plain, Stripes, Halves, Hoops, Sash, Chevron, Quarters };

    static void OutlinePath(cairo_t* cr, Outline outline, double inset);
    static void PaintField(cairo_t* cr, Field field, const ArtColor& main, const ArtColor& second);
};

}
