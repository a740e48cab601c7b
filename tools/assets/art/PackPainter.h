#pragma once
#include "art/CardArt.h"
#include "art/ArtColor.h"

#include <cairo.h>

#include <string>
#include <vector>

namespace korvel {

class ArtCanvas;

// Pack art: a crimped foil pack whose colours follow what it holds (bronze, silver or gold by
// its odds; special or premium looks when it guarantees such a quality), with a fan of cards,
// the pack's name and its card count.
class PackPainter {
public:
    static constexpr int WIDTH = 360;
    static constexpr int HEIGHT = 540;

    struct PackArt {
        std::string Name; // empty: no name on the pack
        int PlayerCount = 0; // 0: no count on the pack
        std::string QualityOdds; // "t5:t4:t3:t2" thresholds on a roll of 1 to 500
        std::string OverrideQuality;
        bool Promo = false;
    };

    explicit PackPainter(std::vector<CardArt> qualities);
    void Paint(ArtCanvas& canvas, const PackArt& pack) const;

    // The tier (1 to 5) a pack is worth, from its odds and any guarantee; for the tests.
    int Grade(const PackArt& pack) const;

private:
    struct Look {
        ArtColor Light, Mid, Dark, Ink, Accent;
        bool Premium = false;
    };
    Look LookFor(const PackArt& pack) const;
    static void Outline(cairo_t* cr);

    std::vector<CardArt> _qualities;
};

}
