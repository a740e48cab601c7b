/*
 * Draws hexagonal pictures in a 320-unit square that is scaled to the canvas. Frame paints the
 * shadow, gold rim, tinted inside, hex grid and dashed ring. PaintEmptySelection stops there,
 * while PaintChallenge first chooses a tint, then adds a small card or a puzzle glyph and last the
 * ribbon with the name. Later steps cover earlier ones, so the order of drawing matters.
 */
#include "art/SbcPainter.h"

#include "art/ArtCanvas.h"
#include "art/CardPainter.h"
#include "art/Glyphs.h"
#include "art/IdDice.h"
#include "art/Lettering.h"
#include "art/Shapes.h"

#include <cmath>

namespace korvel {

namespace {
constexpr double S = SbcPainter::SIZE;

void Frame(cairo_t* cr, const ArtColor& tint)
{
    double cx = S / 2, cy = S / 2;
    // The turn of 30 degrees puts corners at the left and right and flat edges at the top and
    // bottom.
    Shapes::Polygon(cr, cx, cy + 5, S / 2 - 10, 6, M_PI / 6);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.3);
    cairo_fill(cr);
    cairo_pattern_t* rim = cairo_pattern_create_linear(0, 0, S, S);
    AddStop(rim, 0, ArtColor::FromRgb(0xFFF1B8));
    AddStop(rim, 0.45, ArtColor::FromRgb(0xD9A534));
    AddStop(rim, 1, ArtColor::FromRgb(0x7A5208));
    cairo_set_source(cr, rim);
    Shapes::Polygon(cr, cx, cy, S / 2 - 10, 6, M_PI / 6);
    cairo_fill(cr);
    cairo_pattern_destroy(rim);
    cairo_pattern_t* inside = cairo_pattern_create_radial(cx, cy - 40, 20, cx, cy, S / 2);
    AddStop(inside, 0, tint.Lighter(0.2));
    AddStop(inside, 1, tint.Darker(0.55));
    cairo_set_source(cr, inside);
    // The radius is 12 less than the rim's (138 against 150), which leaves the gold visible as a
    // border.
    Shapes::Polygon(cr, cx, cy, S / 2 - 22, 6, M_PI / 6);
    cairo_fill(cr);
    cairo_pattern_destroy(inside);
    // Fine hexes in the background and a dashed slot ring where the picture goes.
    cairo_save(cr);
    Shapes::Polygon(cr, cx, cy, S / 2 - 22, 6, M_PI / 6);
    // Clipping also clears the path, so the hexagon itself is not stroked along with the grid.
    cairo_clip(cr);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.06);
    cairo_set_line_width(cr, 2);
    // Odd rows start half a column further right: y = 27 is row 1, so x starts at 15.5. The hexes
    // share one path and one stroke, so edges that overlap do not become more opaque.
    for (double y = 0; y < S + 30; y += 27)
        for (double x = (static_cast<int>(y / 27) % 2) * 15.5; x < S + 31; x += 31)
            Shapes::Polygon(cr, x, y, 16, 6);
    cairo_stroke(cr);
    cairo_restore(cr);
    const double dashes[] = { 10, 7 };
    cairo_set_dash(cr, dashes, 2, 0);
    Shapes::Circle(cr, cx, cy, 92);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.35);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // The dash pattern stays in the context until it is cleared, and later strokes would be dashed
    // too.
    cairo_set_dash(cr, nullptr, 0, 0);
}
}

void SbcPainter::PaintEmptySelection(ArtCanvas& canvas)
{
    cairo_t* cr = canvas.Cr();
    cairo_scale(cr, canvas.Width() / S, canvas.Height() / S);
    Frame(cr, ArtColor::FromRgb(0x1D3557));
}

void SbcPainter::PaintChallenge(ArtCanvas& canvas, const std::string& name, const std::optional<CardArt>& quality)
{
    cairo_t* cr = canvas.Cr();
    cairo_scale(cr, canvas.Width() / S, canvas.Height() / S);
    IdDice dice(name, 505);
    ArtColor tint = ArtColor::FromHsv(dice.Range(0, 359), 0.7, 0.55);
    // The quality's line colour replaces the tint only when it parses and its saturation is above
    // 0.2; a greyish one leaves the dice's hue in place.
    if (quality)
        if (auto lines = ArtColor::Parse(quality->LinesColor))
            tint = lines->Saturation() > 0.2 ? lines->Darker(0.2) : tint;
    Frame(cr, tint);
    if (quality) {
        // A small card of that quality, tilted, in the frame.
        ArtCanvas card(CardPainter::FULL_WIDTH / 4, CardPainter::FULL_HEIGHT / 4);
        CardPainter(*quality, 0).Paint(card);
        cairo_save(cr);
        // Moving the origin to the centre first makes the card turn about that point. The extra 22
        // units raise the card to leave room for the ribbon.
        cairo_translate(cr, S / 2, S / 2);
        cairo_rotate(cr, -0.12);
        cairo_set_source_surface(cr, card.Surface(), -card.Width() / 2.0, -card.Height() / 2.0 - 22);
        cairo_paint(cr);
        cairo_restore(cr);
    } else {
        Glyphs::Draw(cr, "puzzle", S / 2, S / 2 - 18, 150, ArtColor { 1, 1, 1, 0.92 });
    }
    // The name on a ribbon across the lower part.
    double y = S * 0.74;
    // The two points at mid-height lie 14 units further in (44 against 30), which cuts a notch
    // into each end.
    cairo_move_to(cr, 30, y - 26);
    cairo_line_to(cr, S - 30, y - 26);
    cairo_line_to(cr, S - 44, y);
    cairo_line_to(cr, S - 30, y + 26);
    cairo_line_to(cr, 30, y + 26);
    cairo_line_to(cr, 44, y);
    cairo_close_path(cr);
    cairo_pattern_t* ribbon = cairo_pattern_create_linear(0, y - 26, 0, y + 26);
    AddStop(ribbon, 0, ArtColor::FromRgb(0xE53935));
    AddStop(ribbon, 1, ArtColor::FromRgb(0x9E1C1C));
    cairo_set_source(cr, ribbon);
    cairo_fill(cr);
    cairo_pattern_destroy(ribbon);
    Lettering::CentredPath(cr, Lettering::Upper(name), Typeface::Headline, 36, S / 2, y, S - 110);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_fill(cr);
}

}
