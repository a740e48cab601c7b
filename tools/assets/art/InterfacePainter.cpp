/*
 * Draws fixed interface pictures in code with cairo, so each comes out of a few shapes, gradients
 * and letters instead of a source image. The logo, the face and the card fader are laid out in
 * fixed design coordinates and scaled to the canvas, while the others take their measures from the
 * canvas size. Coin and Plate are shared building blocks, and both gauge pictures go through
 * GaugeCircle, so ring and track fit together by using the same edge constants. Cairo keeps its
 * state between calls, so the order of path, source, fill and stroke matters throughout.
 */
#include "art/InterfacePainter.h"

#include "art/ArtCanvas.h"
#include "art/CardPainter.h"
#include "art/Glyphs.h"
#include "art/Lettering.h"
#include "art/Shapes.h"

#include <cmath>

namespace korvel {

namespace {
// The gauge ring's edges and the track's line width, on the gauge's 256-pixel canvas. The
// number inside the gauge needs the room within the inner edge.
constexpr double GAUGE_OUTER = 118;
// The track's outer line ends at 118 + 6 = 124, inside the 128 from centre to canvas edge; a
// larger outer edge or line width soon gets cut off.
constexpr double GAUGE_INNER = 100;
constexpr double TRACK_LINE = 6;

// A white circle of `radius` stroked `width` wide, on a gauge canvas of any size.
void GaugeCircle(ArtCanvas& canvas, double radius, double width)
{
    cairo_t* cr = canvas.Cr();
    // Only the width sets the scale, so the canvas should be square. On 128 pixels the scale is
    // 0.5 and a radius of 109 is drawn as 54.5.
    const double scale = canvas.Width() / double(InterfacePainter::GAUGE_SIZE);
    // Without a fresh sub-path cairo_arc would join any current point to the circle's start with a
    // straight line.
    cairo_new_sub_path(cr);
    cairo_arc(cr, canvas.Width() / 2.0, canvas.Height() / 2.0, radius * scale, 0, 2 * M_PI);
    cairo_set_source_rgba(cr, 1, 1, 1, 1);
    cairo_set_line_width(cr, width * scale);
    cairo_stroke(cr);
}

// Layers from back to front: shadow, rim, face, letter, highlight. All sizes are fractions of the
// radius, so the same coin serves the large picture and the small cost coins.
void Coin(cairo_t* cr, double cx, double cy, double radius)
{
    Shapes::Circle(cr, cx, cy + radius * 0.06, radius);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.3);
    cairo_fill(cr);
    cairo_pattern_t* rim = cairo_pattern_create_linear(cx - radius, cy - radius, cx + radius, cy + radius);
    AddStop(rim, 0, ArtColor::FromRgb(0xFFF3B0));
    AddStop(rim, 0.5, ArtColor::FromRgb(0xE5A91A));
    AddStop(rim, 1, ArtColor::FromRgb(0x9A6408));
    cairo_set_source(cr, rim);
    Shapes::Circle(cr, cx, cy, radius);
    cairo_fill(cr);
    // cairo_set_source holds its own reference, so the creator's reference is dropped here and the
    // pattern lives on until the source is replaced.
    cairo_pattern_destroy(rim);
    cairo_pattern_t* face = cairo_pattern_create_linear(cx, cy - radius, cx, cy + radius);
    AddStop(face, 0, ArtColor::FromRgb(0xFFD84A));
    AddStop(face, 1, ArtColor::FromRgb(0xD08E0C));
    cairo_set_source(cr, face);
    Shapes::Circle(cr, cx, cy, radius * 0.78);
    cairo_fill(cr);
    cairo_pattern_destroy(face);
    // An embossed K: dark below, light above.
    for (int pass = 0; pass < 2; ++pass) {
        // The dark pass sits 4% of the radius lower and is painted first, so the light pass covers
        // all but a thin lower edge. The width limit of one radius keeps the letter inside the
        // face.
        Lettering::CentredPath(cr, "K", Typeface::Headline, radius * 1.15, cx, cy + (pass == 0 ? radius * 0.04 : 0), radius);
        if (pass == 0)
            SetColor(cr, ArtColor::FromRgb(0x8A5A06).WithAlpha(0.8));
        else
            SetColor(cr, ArtColor::FromRgb(0xFFF0A0));
        cairo_fill(cr);
    }
    cairo_new_path(cr);
    // Angles grow clockwise because y points down, so 1.1π to 1.6π runs from the left to just past
    // the top. Radius 0.89 is midway between the face's edge at 0.78 and the rim's at 1.
    cairo_arc(cr, cx, cy, radius * 0.89, M_PI * 1.1, M_PI * 1.6);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.7);
    cairo_set_line_width(cr, radius * 0.07);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

// A round plate with shadow and pale outline. The margin, shadow offset and line width are plain
// units that do not grow with size: at 160 the disc has radius 72 and the shadow ends 5 from the
// bottom.
void Plate(cairo_t* cr, double size, const ArtColor& color)
{
    double c = size / 2;
    Shapes::Circle(cr, c, c + 3, c - 8);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.3);
    cairo_fill(cr);
    cairo_pattern_t* fill = cairo_pattern_create_linear(0, 0, 0, size);
    AddStop(fill, 0, color.Lighter(0.2));
    AddStop(fill, 1, color.Darker(0.25));
    cairo_set_source(cr, fill);
    Shapes::Circle(cr, c, c, c - 8);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(fill);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.5);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}
}

void InterfacePainter::PaintIcon(ArtCanvas& canvas, const std::string& glyph)
{
    double size = canvas.Width();
    // The 0.86 leaves 7% free on each side, about 9 pixels at 128.
    Glyphs::Draw(canvas.Cr(), glyph, size / 2, size / 2, size * 0.86, ArtColor { 1, 1, 1, 1 });
}

void InterfacePainter::PaintCoin(ArtCanvas& canvas)
{
    double size = canvas.Width();
    // The small lift balances the margins against the shadow below. At 96 pixels the radius is
    // 43.2, which leaves about 2.9 above the coin and 4.1 under its shadow.
    Coin(canvas.Cr(), size / 2, size / 2 - size * 0.02, size * 0.45);
}

void InterfacePainter::PaintLogo(ArtCanvas& canvas)
{
    cairo_t* cr = canvas.Cr();
    // Everything below uses the 1024 by 400 design space. The scale stays on the context
    // afterwards, so anything drawn there later is scaled as well.
    cairo_scale(cr, canvas.Width() / double(LOGO_WIDTH), canvas.Height() / double(LOGO_HEIGHT));
    double cx = LOGO_WIDTH / 2.0, cy = 180;

    // A wide dark plate with a gold edge carries the name.
    cairo_save(cr);
    // Only the shadow is shifted down by 8; the restore brings the plate itself back to the
    // unshifted position.
    cairo_translate(cr, 0, 8);
    Shapes::RoundedRectangle(cr, 60, 50, LOGO_WIDTH - 120, 250, 46);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.35);
    cairo_fill(cr);
    cairo_restore(cr);
    Shapes::RoundedRectangle(cr, 60, 50, LOGO_WIDTH - 120, 250, 46);
    cairo_pattern_t* plate = cairo_pattern_create_linear(0, 50, 0, 300);
    AddStop(plate, 0, ArtColor::FromRgb(0x23324F));
    AddStop(plate, 1, ArtColor::FromRgb(0x0C1222));
    cairo_set_source(cr, plate);
    // The path is kept so that the gold edge can be stroked along the same outline, half of its 10
    // units lying inside the plate.
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(plate);
    cairo_pattern_t* edge = cairo_pattern_create_linear(0, 0, LOGO_WIDTH, LOGO_HEIGHT);
    AddStop(edge, 0, ArtColor::FromRgb(0xFFF1B8));
    AddStop(edge, 0.5, ArtColor::FromRgb(0xD9A534));
    AddStop(edge, 1, ArtColor::FromRgb(0x8A6212));
    cairo_set_source(cr, edge);
    cairo_set_line_width(cr, 10);
    cairo_stroke(cr);
    cairo_pattern_destroy(edge);

    // KORVEL in gold letters with a dark outline.
    Lettering::CentredPath(cr, "KORVEL", Typeface::Headline, 230, cx - 95, cy, 600);
    cairo_set_source_rgb(cr, 0.04, 0.06, 0.12);
    cairo_set_line_width(cr, 18);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // Stroking before filling lets the gold cover the inner half of the line, so 9 of the 18 units
    // show and the letters keep their full weight. The name may reach x = 717 and its outline 726,
    // just short of the shield at 734.
    cairo_stroke_preserve(cr);
    cairo_pattern_t* gold = cairo_pattern_create_linear(0, cy - 90, 0, cy + 90);
    AddStop(gold, 0, ArtColor::FromRgb(0xFFF6C8));
    AddStop(gold, 0.45, ArtColor::FromRgb(0xF6CC4A));
    AddStop(gold, 0.55, ArtColor::FromRgb(0xD9A12A));
    AddStop(gold, 1, ArtColor::FromRgb(0xFFE083));
    cairo_set_source(cr, gold);
    cairo_fill(cr);
    cairo_pattern_destroy(gold);

    // 23 in a red shield at the right.
    double badgeX = cx + 300, badgeY = cy;
    Shapes::Shield(cr, badgeX - 78, badgeY - 108, 156, 210);
    SetColor(cr, ArtColor::FromRgb(0xF6CC4A));
    cairo_fill(cr);
    // The smaller red shield leaves a gold border of 12 at the top and sides and 14 at the bottom.
    Shapes::Shield(cr, badgeX - 66, badgeY - 96, 132, 184);
    cairo_pattern_t* red = cairo_pattern_create_linear(0, badgeY - 96, 0, badgeY + 90);
    AddStop(red, 0, ArtColor::FromRgb(0xF0463C));
    AddStop(red, 1, ArtColor::FromRgb(0x9E1C1C));
    cairo_set_source(cr, red);
    cairo_fill(cr);
    cairo_pattern_destroy(red);
    Lettering::CentredPath(cr, "23", Typeface::Headline, 132, badgeX, badgeY - 4, 116);
    cairo_set_source_rgb(cr, 0.35, 0.05, 0.05);
    cairo_set_line_width(cr, 10);
    cairo_stroke_preserve(cr);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_fill(cr);
    Shapes::Star(cr, badgeX, badgeY - 72, 14, 6, 5);
    SetColor(cr, ArtColor::FromRgb(0xF6CC4A));
    cairo_fill(cr);

    // The tagline on a red ribbon over the plate's lower edge.
    double ribbonY = 304;
    // The ribbon spans y 276 to 332, across the plate's edge at 300. Its ends run out to points 22
    // beyond the straight part, and the text limit of 460 stays within the 500 between the
    // corners.
    cairo_move_to(cr, cx - 250, ribbonY - 28);
    cairo_line_to(cr, cx + 250, ribbonY - 28);
    cairo_line_to(cr, cx + 272, ribbonY);
    cairo_line_to(cr, cx + 250, ribbonY + 28);
    cairo_line_to(cr, cx - 250, ribbonY + 28);
    cairo_line_to(cr, cx - 272, ribbonY);
    cairo_close_path(cr);
    cairo_pattern_t* ribbon = cairo_pattern_create_linear(0, ribbonY - 28, 0, ribbonY + 28);
    AddStop(ribbon, 0, ArtColor::FromRgb(0xE53935));
    AddStop(ribbon, 1, ArtColor::FromRgb(0x9E1C1C));
    cairo_set_source(cr, ribbon);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(ribbon);
    SetColor(cr, ArtColor::FromRgb(0xF6CC4A));
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    Lettering::CentredPath(cr, "FOOTBALL CARD CLUB", Typeface::Headline, 40, cx, ribbonY, 460);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_fill(cr);
}

void InterfacePainter::PaintFaceDefault(ArtCanvas& canvas)
{
    cairo_t* cr = canvas.Cr();
    double s = canvas.Width();
    cairo_scale(cr, s / FACE_SIZE, canvas.Height() / double(FACE_SIZE));
    cairo_pattern_t* fill = cairo_pattern_create_linear(0, 0, 0, FACE_SIZE);
    AddStop(fill, 0, ArtColor::FromRgb(0xB7BDC4));
    AddStop(fill, 1, ArtColor::FromRgb(0x7E858D));
    // Head, neck and shoulders.
    cairo_save(cr);
    cairo_translate(cr, 128, 92);
    cairo_scale(cr, 0.84, 1);
    Shapes::Circle(cr, 0, 0, 58);
    // The restore undoes the transform but not the path, so the circle stays as an ellipse 0.84 as
    // wide as it is high and joins the shapes below in a single fill.
    cairo_restore(cr);
    // The neck reaches from 130, inside the head, to 170, below the shoulders' top at 162, so no
    // gap opens. Neck and shoulders are traced in the same direction, which keeps their overlap
    // filled under cairo's default winding rule.
    cairo_rectangle(cr, 104, 130, 48, 40);
    cairo_new_sub_path(cr);
    cairo_move_to(cr, 18, FACE_SIZE);
    cairo_curve_to(cr, 18, 196, 52, 170, 100, 162);
    cairo_line_to(cr, 156, 162);
    cairo_curve_to(cr, 204, 170, 238, 196, 238, FACE_SIZE);
    cairo_close_path(cr);
    // A source is tied to the transform in force when it is set, so it is set after the restore;
    // under the head's transform the gradient would be displaced.
    cairo_set_source(cr, fill);
    cairo_fill(cr);
    cairo_pattern_destroy(fill);
}

void InterfacePainter::PaintCardFader(ArtCanvas& canvas)
{
    cairo_t* cr = canvas.Cr();
    cairo_scale(cr, canvas.Width() / double(CardPainter::FULL_WIDTH), canvas.Height() / double(CardPainter::FULL_HEIGHT));
    CardPainter::Outline(cr, 14);
    cairo_pattern_t* fade = cairo_pattern_create_linear(0, 250, 0, 420);
    cairo_pattern_add_color_stop_rgba(fade, 0, 0, 0, 0, 0);
    cairo_pattern_add_color_stop_rgba(fade, 1, 0, 0, 0, 0.55);
    cairo_set_source(cr, fade);
    cairo_save(cr);
    // Turns the card outline into the clip and clears the path, leaving the rectangle below to be
    // drawn alone. A clip can only shrink, so the surrounding save and restore are what lift it
    // again.
    cairo_clip(cr);
    // Covers exactly the gradient's span, 250 to 420. Halfway, at 335, the black has an alpha of
    // 0.275.
    cairo_rectangle(cr, 0, 250, CardPainter::FULL_WIDTH, 170);
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_pattern_destroy(fade);
}

void InterfacePainter::PaintEdgeFade(ArtCanvas& canvas)
{
    cairo_t* cr = canvas.Cr();
    cairo_pattern_t* fade = cairo_pattern_create_linear(0, 0, canvas.Width(), 0);
    cairo_pattern_add_color_stop_rgba(fade, 0, 1, 1, 1, 0);
    // Most of the rise comes early: at 128 pixels alpha reaches 0.85 by x = 96, and the last 32
    // pixels add only 0.15.
    cairo_pattern_add_color_stop_rgba(fade, 0.75, 1, 1, 1, 0.85);
    cairo_pattern_add_color_stop_rgba(fade, 1, 1, 1, 1, 1);
    cairo_set_source(cr, fade);
    cairo_paint(cr);
    cairo_pattern_destroy(fade);
}

void InterfacePainter::PaintPlaceholder(ArtCanvas& canvas, const std::string& glyph)
{
    double size = canvas.Width();
    Plate(canvas.Cr(), size, ArtColor::FromRgb(0x7D848C));
    // At 160 the glyph's square is 80 wide and its corners lie about 57 from the centre, well
    // within the plate's radius of 72.
    Glyphs::Draw(canvas.Cr(), glyph, size / 2, size / 2, size * 0.5, ArtColor { 1, 1, 1, 0.95 });
}

void InterfacePainter::PaintCostCoins(ArtCanvas& canvas)
{
    double size = canvas.Width();
    cairo_t* cr = canvas.Cr();
    // The plate is green, which sets off the gold coins.
    Plate(cr, size, ArtColor::FromRgb(0x2E7D32));
    Coin(cr, size * 0.42, size * 0.56, size * 0.2);
    // Painted second, so it lies over the lower-left coin. At 160 the centres are about 36 apart
    // with radii of 32, hence the overlap.
    Coin(cr, size * 0.6, size * 0.42, size * 0.2);
}

void InterfacePainter::PaintGaugeRing(ArtCanvas& canvas)
{
    // A stroke spreads evenly to both sides of its path: radius 109 and width 18 cover exactly 100
    // to 118.
    GaugeCircle(canvas, (GAUGE_OUTER + GAUGE_INNER) / 2, GAUGE_OUTER - GAUGE_INNER);
}

void InterfacePainter::PaintGaugeTrack(ArtCanvas& canvas)
{
    // Half a line width outside the ring, so this line covers 118 to 124 and the next one 94 to
    // 100. They touch the ring's edges without overlapping it.
    GaugeCircle(canvas, GAUGE_OUTER + TRACK_LINE / 2, TRACK_LINE);
    GaugeCircle(canvas, GAUGE_INNER - TRACK_LINE / 2, TRACK_LINE);
}

}
