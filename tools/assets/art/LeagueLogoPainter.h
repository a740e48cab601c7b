#pragma once
#include <string>

namespace korvel {

class ArtCanvas;

// League logos: a medallion in the league's colour with an emblem and the league's name set
// around its ring.
class LeagueLogoPainter {
public:
    static constexpr int SIZE = 256;

    static void Paint(ArtCanvas& canvas, const std::string& leagueId, const std::string& leagueName);
    // The icon league (cards of the unlisted league of icons).
    static void PaintIcon(ArtCanvas& canvas);
    // The neutral logo for "any league".
    static void PaintDefault(ArtCanvas& canvas);
};

}
