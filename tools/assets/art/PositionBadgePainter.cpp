/*
 * Draws badges in a 160-unit square that is scaled to the canvas. Plate lays down shadow, gradient
 * body, outline and gloss, and the lettering or the glyph then goes on top. Both entry points
 * scale first, because the coordinates after that are in those units.
 */
#include "art/PositionBadgePainter.h"

#include "art/ArtCanvas.h"
#include "art/Glyphs.h"
#include "art/Lettering.h"
#include "art/RoleColor.h"
#include "art/Shapes.h"

namespace korvel {

namespace {
constexpr double S = PositionBadgePainter::SIZE;

void Plate(cairo_t* cr, const ArtColor& color)
{
    // The shadow has the plate's shape but sits 6 units lower (14 against 8), so only its lower
    // edge stays visible.
    Shapes::RoundedRectangle(cr, 10, 14, S - 20, S - 24, 30);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.3);
    cairo_fill(cr);
    Shapes::RoundedRectangle(cr, 10, 8, S - 20, S - 24, 30);
    cairo_pattern_t* fill = cairo_pattern_create_linear(0, 8, 0, S - 16);
    AddStop(fill, 0, color.Lighter(0.2));
    AddStop(fill, 1, color.Darker(0.25));
    cairo_set_source(cr, fill);
    // Keeps the path for the outline stroke below.
    cairo_fill_preserve(cr);
    // The context holds its own reference to the pattern, so this releases only the local one.
    cairo_pattern_destroy(fill);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.55);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // Gloss on the upper half.
    Shapes::RoundedRectangle(cr, 16, 13, S - 32, (S - 24) / 2 - 6, 24);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.16);
    cairo_fill(cr);
}
}

void PositionBadgePainter::Paint(ArtCanvas& canvas, const std::string& code)
{
    cairo_t* cr = canvas.Cr();
    cairo_scale(cr, canvas.Width() / S, canvas.Height() / S);
    // A code of none of the roles gets a colour of its own.
    Plate(cr, RoleColor::Of(code, ArtColor::FromRgb(0x7A5AC9)));
    Lettering::CentredPath(cr, Lettering::Upper(code), Typeface::Headline, 78, S / 2, S / 2 - 4, S - 44);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.3);
    cairo_set_line_width(cr, 5);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // The stroke comes before the fill, so the white letters cover its inner half and only the
    // outer half shows.
    cairo_stroke_preserve(cr);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_fill(cr);
}

void PositionBadgePainter::PaintDefault(ArtCanvas& canvas)
{
    cairo_t* cr = canvas.Cr();
    cairo_scale(cr, canvas.Width() / S, canvas.Height() / S);
    Plate(cr, ArtColor::FromRgb(0x7D848C));
    Glyphs::Draw(cr, "pitch", S / 2, S / 2 - 4, 88, ArtColor { 1, 1, 1, 0.95 });
}

}
