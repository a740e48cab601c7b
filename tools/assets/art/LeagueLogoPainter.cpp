/*
 * Draws round league medals, each described by a Medal record that PaintMedal turns into layers
 * from the shadow up to a final gloss. Paint fills the record from dice seeded with the league id,
 * so the design follows the id while the lettering follows the name. The two fixed logos pass
 * constant records through the same routine, and empty strings or zero stars switch parts of the
 * layout off.
 */
#include "art/LeagueLogoPainter.h"

#include "art/BadgePainter.h"
#include "art/ArtCanvas.h"
#include "art/Glyphs.h"
#include "art/IdDice.h"
#include "art/Lettering.h"
#include "art/Shapes.h"

#include <cmath>
#include <vector>

namespace korvel {

namespace {
constexpr double S = LeagueLogoPainter::SIZE;

// Ink colours the emblem, letters, stars and inner outline, and its lighter and darker shades make
// the metal edge. Empty Initials select the layout with one large emblem, and an empty Name leaves
// the ring without lettering.
struct Medal {
    ArtColor Ring;
    ArtColor Centre;
    ArtColor Ink;
    std::string Emblem;
    std::string Name;
    std::string Initials;
    int Stars;
};

void PaintMedal(ArtCanvas& canvas, const Medal& medal)
{
    cairo_t* cr = canvas.Cr();
    // Lays everything out in a 256-unit square. The scale is not undone, so it also applies to
    // later drawing on the same context.
    cairo_scale(cr, canvas.Width() / S, canvas.Height() / S);
    double cx = S / 2, cy = S / 2;
    // Shadow, metal edge, coloured ring, inner disc.
    Shapes::Circle(cr, cx, cy + 3, S / 2 - 6);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.3);
    cairo_fill(cr);
    cairo_pattern_t* edge = cairo_pattern_create_linear(0, 0, S, S);
    AddStop(edge, 0, medal.Ink.Lighter(0.3));
    AddStop(edge, 0.5, medal.Ink.Darker(0.25));
    AddStop(edge, 1, medal.Ink.Darker(0.5));
    cairo_set_source(cr, edge);
    Shapes::Circle(cr, cx, cy, S / 2 - 8);
    cairo_fill(cr);
    cairo_pattern_destroy(edge);
    cairo_pattern_t* ring = cairo_pattern_create_linear(0, 0, 0, S);
    AddStop(ring, 0, medal.Ring.Lighter(0.12));
    AddStop(ring, 1, medal.Ring.Darker(0.3));
    cairo_set_source(cr, ring);
    Shapes::Circle(cr, cx, cy, S / 2 - 14);
    cairo_fill(cr);
    cairo_pattern_destroy(ring);
    cairo_pattern_t* centre = cairo_pattern_create_radial(cx, cy - 30, 10, cx, cy, 82);
    AddStop(centre, 0, medal.Centre.Lighter(0.25));
    AddStop(centre, 1, medal.Centre.Darker(0.2));
    cairo_set_source(cr, centre);
    Shapes::Circle(cr, cx, cy, 80);
    cairo_fill(cr);
    cairo_pattern_destroy(centre);
    // The fill used up the path, so the circle is traced again for its outline.
    Shapes::Circle(cr, cx, cy, 80);
    SetColor(cr, medal.Ink);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);

    if (medal.Initials.empty()) {
        Glyphs::Draw(cr, medal.Emblem, cx, cy - 2, 104, medal.Ink);
    } else {
        // With initials the emblem shrinks from 104 to 58 and moves up to make room for the
        // letters below it.
        Glyphs::Draw(cr, medal.Emblem, cx, cy - 36, 58, medal.Ink);
        Lettering::CentredPath(cr, medal.Initials, Typeface::Headline, 72, cx, cy + 24, 120);
        SetColor(cr, medal.Ink);
        cairo_fill(cr);
    }
    if (!medal.Name.empty()) {
        // Radius 97 is the middle of the ring, which runs from 80 to 114. The limit of 1.2π lets
        // the name reach at most 108 degrees either side of the top, clear of the stars at the
        // bottom.
        Lettering::ArcPath(cr, medal.Name, Typeface::Headline, 28, cx, cy, 97, false, M_PI * 1.2);
        SetColor(cr, medal.Ink);
        cairo_fill(cr);
    }
    for (int i = 0; i < medal.Stars; ++i) {
        // π/2 points straight down, and the stars spread evenly around it: two stars sit at -0.13
        // and +0.13 radians. A step of 0.26 at radius 98 is about 25 units, wider than a star's
        // 20.
        double angle = M_PI / 2 + (i - (medal.Stars - 1) / 2.0) * 0.26;
        Shapes::Star(cr, cx + 98 * std::cos(angle), cy + 98 * std::sin(angle), 10, 4.2, 5);
    }
    SetColor(cr, medal.Ink);
    cairo_fill(cr);

    cairo_pattern_t* gloss = cairo_pattern_create_linear(0, 0, 0, S);
    cairo_pattern_add_color_stop_rgba(gloss, 0, 1, 1, 1, 0.28);
    cairo_pattern_add_color_stop_rgba(gloss, 0.5, 1, 1, 1, 0.04);
    // Dropping to zero right after the midpoint gives the gloss a crisp lower edge. It is painted
    // last, so it lies over emblem and letters too.
    cairo_pattern_add_color_stop_rgba(gloss, 0.51, 1, 1, 1, 0);
    cairo_set_source(cr, gloss);
    Shapes::Circle(cr, cx, cy, S / 2 - 8);
    cairo_fill(cr);
    cairo_pattern_destroy(gloss);
}
}

void LeagueLogoPainter::Paint(ArtCanvas& canvas, const std::string& leagueId, const std::string& leagueName)
{
    IdDice dice(leagueId, 303);
    static const std::vector<std::string> EMBLEMS { "crown", "ball", "star", "laurel", "trophy" };
    // Hues that make a rich medal; the muddy yellow-greens are left out.
    static const std::vector<double> HUES { 0, 12, 150, 168, 195, 210, 225, 250, 270, 290, 320, 340 };
    double hue = dice.Pick(HUES) + dice.Between(-6, 6);
    // Braced initialisers run left to right, so ink, emblem and stars are rolled in that order.
    // Adding, removing or moving a roll changes the designs of existing leagues.
    Medal medal { ArtColor::FromHsv(hue, 0.78, 0.66),
                  ArtColor::FromHsv(hue + 10, 0.85, 0.42),
                  dice.Range(0, 1) == 0 ? ArtColor::FromRgb(0xFFFFFF) : ArtColor::FromRgb(0xF5D06A),
                  dice.Pick(EMBLEMS),
                  Lettering::Upper(leagueName),
                  BadgePainter::Initials(leagueName),
                  dice.Range(1, 5) };
    PaintMedal(canvas, medal);
}

void LeagueLogoPainter::PaintIcon(ArtCanvas& canvas)
{
    PaintMedal(
        canvas,
        Medal { ArtColor::FromRgb(0x2A2418), ArtColor::FromRgb(0x14110B), ArtColor::FromRgb(0xE8C766), "star", "ICONS", "", 5 });
}

void LeagueLogoPainter::PaintDefault(ArtCanvas& canvas)
{
    PaintMedal(
        canvas,
        Medal { ArtColor::FromRgb(0x8D949C), ArtColor::FromRgb(0x6E757D), ArtColor::FromRgb(0xDCE0E4), "trophy", "", "", 0 });
}

}
