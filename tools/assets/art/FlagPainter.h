#pragma once
#include "art/ArtColor.h"

#include <cairo.h>

#include <set>
#include <string>

namespace korvel {

class ArtCanvas;

// Invented national flags: stripes, crosses, triangles, cantons and emblems in flag colours,
// chosen from the nation's id. No two nations painted by one painter share a design.
class FlagPainter {
public:
    static constexpr int WIDTH = 240;
    static constexpr int HEIGHT = 160;

    // Paints the flag of this nation id.
    void Paint(ArtCanvas& canvas, const std::string& nationId);
    // The neutral flag for unknown nations and decoy cards: plain grey with a globe.
    static void PaintDefault(ArtCanvas& canvas);

private:
    enum class Layout {
        HorizontalThree,
        VerticalThree,
        HorizontalTwo,
        NordicCross,
        Saltire,
        DiagonalTwo,
        HoistTriangle,
        Canton,
        Disc,
        Chevron,
        FiveStripes,
        Border,
        Quartered
    };
    enum class Emblem { None, Star, Disc, Sun, Diamond, Stars };
    struct Design {
        Layout Kind;
        ArtColor First, Second, Third, EmblemColor;
        Emblem Mark;
        std::string Signature;
    };

    static Design Choose(const std::string& nationId, int attempt);
    static void Draw(cairo_t* cr, const Design& design, double width, double height);
    static void DrawEmblem(cairo_t* cr, Emblem emblem, double cx, double cy, double size, const ArtColor& color);
    static void Finish(cairo_t* cr, double x, double y, double width, double height);

    std::set<std::string> _used;
};

}
