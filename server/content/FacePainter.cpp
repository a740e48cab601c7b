/*
 * Draws a portrait with Cairo and returns it as PNG bytes. PaintPng sets up the surface and
 * context, gets the look for the id, and runs Paint, which lays the parts over each other.
 * Coordinates are pixels with y growing downwards, mostly placed from the head's centre and
 * half-sizes. The path methods only leave an outline in the context; their callers then set a
 * colour and fill or stroke it. Path, colour and line width therefore carry over between calls: a
 * plain fill or stroke empties the path, while the preserve forms keep it for another pass.
 */
#include "FacePainter.h"

#include <cmath>
#include <memory>
#include <stdexcept>

namespace korvel {

namespace {

// Cairo delivers the file in pieces and passes back the closure given to the write call, here
// PaintPng's string. Any status other than success would stop the writing.
cairo_status_t AppendPng(void* closure, const unsigned char* data, unsigned int length)
{
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

// Factors for mirrored parts: an offset times -1 lands left of the centre line in the picture,
// times 1 right of it.
constexpr double SIDES[] = { -1.0, 1.0 };

}

std::string FacePainter::PaintPng(std::string_view faceId)
{
    // The smart pointers release surface and context on the throw below as well. The context is
    // declared second, so it goes first.
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, SIZE, SIZE), cairo_surface_destroy);
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> cr(cairo_create(surface.get()), cairo_destroy);
    cairo_set_antialias(cr.get(), CAIRO_ANTIALIAS_BEST);
    cairo_set_line_cap(cr.get(), CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr.get(), CAIRO_LINE_JOIN_ROUND);

    FaceLook look = FaceLook::ForFace(faceId);
    FacePainter(cr.get(), look).Paint();
    cairo_surface_flush(surface.get());

    std::string png;
    // A Cairo context keeps its first error and ignores later drawing, so one check here covers
    // creating it and every call made by Paint.
    if (cairo_status(cr.get()) != CAIRO_STATUS_SUCCESS
        || cairo_surface_write_to_png_stream(surface.get(), AppendPng, &png) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("cannot paint the face");
    }
    return png;
}

FacePainter::FacePainter(cairo_t* cr, const FaceLook& look)
    : _cr(cr), _look(look), _cx(SIZE / 2.0), _cy(104), _rx(look.HeadRx), _ry(look.HeadRy)
{
}

// The order decides what stays visible. The neck covers the middle of the long hair, the head
// hides the inner part of the ears and the top of the neck, and the mouth comes after the beard
// because a full beard's shape runs across it. The brows come last so that no hair covers them.
void FacePainter::Paint()
{
    // Back to front: what lies behind the head first.
    PaintShirt();
    if (_look.Haircut == HairStyle::Long) {
        PaintLongHairBehind();
    }
    PaintNeck();
    PaintCollar();
    if (_look.Haircut == HairStyle::Afro) {
        PaintAfroBehind();
    }
    PaintEars();
    PaintHead();
    PaintBeard();
    PaintEyes();
    PaintNose();
    PaintMouth();
    PaintHair();
    PaintBrows();
}

void FacePainter::SetColour(FaceColour colour, double alpha)
{
    cairo_set_source_rgba(_cr, colour.R, colour.G, colour.B, alpha);
}

// Adds a unit circle under a stretched coordinate system. Restoring before anyone strokes keeps
// the line width even, and the path survives since Cairo does not save it with the state. The new
// sub-path prevents a line from an earlier point to the circle. Nothing is cleared, so the ellipse
// joins whatever path is already there.
void FacePainter::Ellipse(double x, double y, double rx, double ry)
{
    cairo_save(_cr);
    cairo_translate(_cr, x, y);
    cairo_scale(_cr, rx, ry);
    cairo_new_sub_path(_cr);
    cairo_arc(_cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(_cr);
}

// A positive spread pushes both sides outwards and a negative one pulls them in: at 8 the lower
// left corner lies at x = -2, just off the picture, and at -10 it lies at 16.
void FacePainter::ShouldersPath()
{
    const double w = _look.ShoulderSpread;
    cairo_new_path(_cr);
    cairo_move_to(_cr, 6 - w, SIZE);
    cairo_curve_to(_cr, 6 - w, 222, 24 - w, 203, 64 - w / 2, 195);
    cairo_line_to(_cr, 192 + w / 2, 195);
    cairo_curve_to(_cr, 232 + w, 203, 250 + w, 222, 250 + w, SIZE);
    cairo_close_path(_cr);
}

// Four curves run from the crown down the right side to the chin and back up the left. The jaw
// share places the control points beside the chin: with a half-width of 50 and a jaw of 0.6 they
// sit 30 pixels from the centre, and a larger share makes a broader chin. At the widest points the
// controls above and below share one x, which keeps the cheeks smooth.
void FacePainter::HeadPath()
{
    const double jaw = _look.Jaw;
    cairo_new_path(_cr);
    cairo_move_to(_cr, _cx, Top());
    cairo_curve_to(_cr, _cx + _rx * 0.56, Top(), _cx + _rx, _cy - _ry * 0.55, _cx + _rx, _cy - _ry * 0.05);
    cairo_curve_to(_cr, _cx + _rx, _cy + _ry * 0.45, _cx + _rx * jaw, _cy + _ry * 0.88, _cx, Chin());
    cairo_curve_to(_cr, _cx - _rx * jaw, _cy + _ry * 0.88, _cx - _rx, _cy + _ry * 0.45, _cx - _rx, _cy - _ry * 0.05);
    cairo_curve_to(_cr, _cx - _rx, _cy - _ry * 0.55, _cx - _rx * 0.56, Top(), _cx, Top());
    cairo_close_path(_cr);
}

// The outer edge follows the jaw and drops 5 pixels below the chin; the inner edge returns above
// the mouth line. The filled shape thus includes the mouth area, over which PaintMouth draws
// later.
void FacePainter::BeardPath()
{
    const double jaw = _look.Jaw;
    cairo_new_path(_cr);
    cairo_move_to(_cr, _cx - _rx * 0.98, _cy - _ry * 0.05);
    cairo_curve_to(_cr, _cx - _rx, _cy + _ry * 0.5, _cx - _rx * jaw, _cy + _ry * 0.92, _cx, Chin() + 5);
    cairo_curve_to(_cr, _cx + _rx * jaw, _cy + _ry * 0.92, _cx + _rx, _cy + _ry * 0.5, _cx + _rx * 0.98, _cy - _ry * 0.05);
    cairo_line_to(_cr, _cx + _rx * 0.82, _cy + _ry * 0.02);
    cairo_curve_to(_cr, _cx + _rx * 0.72, _cy + _ry * 0.4, _cx + _rx * 0.36, MouthY() - 11, _cx, MouthY() - 10);
    cairo_curve_to(_cr, _cx - _rx * 0.36, MouthY() - 11, _cx - _rx * 0.72, _cy + _ry * 0.4, _cx - _rx * 0.82, _cy + _ry * 0.02);
    cairo_close_path(_cr);
}

// Two curves join the same corners, one pulled up further than the other. Halfway along, the upper
// edge lies 0.25 * 2 - 0.75 * 12 = 8.5 pixels above the mouth line and the lower one 2.5, so the
// middle is 6 pixels thick.
void FacePainter::MoustachePath()
{
    const double w = _look.MouthWidth + 5;
    const double y = MouthY();
    cairo_new_path(_cr);
    cairo_move_to(_cr, _cx - w, y + 2);
    cairo_curve_to(_cr, _cx - w + 2, y - 12, _cx + w - 2, y - 12, _cx + w, y + 2);
    cairo_curve_to(_cr, _cx + w * 0.5, y - 4, _cx - w * 0.5, y - 4, _cx - w, y + 2);
    cairo_close_path(_cr);
}

// The upper edge sags between its corners to 0.25 * 4 + 0.75 * 10 = 8.5 pixels below the mouth
// line in the middle, and the lower edge wraps round the chin.
void FacePainter::GoateePath()
{
    const double w = _look.MouthWidth + 3;
    const double y = MouthY();
    cairo_new_path(_cr);
    cairo_move_to(_cr, _cx - w, y + 4);
    cairo_curve_to(_cr, _cx - w, Chin() - 6, _cx - w * 0.6, Chin() + 5, _cx, Chin() + 5);
    cairo_curve_to(_cr, _cx + w * 0.6, Chin() + 5, _cx + w, Chin() - 6, _cx + w, y + 4);
    cairo_curve_to(_cr, _cx + w * 0.5, y + 10, _cx - w * 0.5, y + 10, _cx - w, y + 4);
    cairo_close_path(_cr);
}

// Outlines hair that sits on the skull. The volume is how far it stands out from the head, and the
// hairline is its height above the head's centre as a share of the half-height: 0.5 with a
// half-height of 62 puts it 31 pixels up, at y = 73. A part shift moves the middle of the hairline
// sideways and tilts it there; the two controls around that point get opposite offsets, so the
// curve stays smooth through it.
void FacePainter::CapPath(double volume, double hairline, double partShift)
{
    const double temple = _cy - _ry * 0.1;
    const double line = _cy - _ry * hairline;
    cairo_new_path(_cr);
    cairo_move_to(_cr, _cx - _rx - 1, temple);
    cairo_curve_to(_cr, _cx - _rx - volume, _cy - _ry * 0.72, _cx - _rx * 0.6, Top() - volume, _cx, Top() - volume);
    cairo_curve_to(_cr, _cx + _rx * 0.6, Top() - volume, _cx + _rx + volume, _cy - _ry * 0.72, _cx + _rx + 1, temple);
    // Sideburn, then the hairline back across the forehead.
    cairo_line_to(_cr, _cx + _rx * 0.99, _cy + _ry * 0.08);
    cairo_line_to(_cr, _cx + _rx * 0.86, temple);
    cairo_curve_to(_cr, _cx + _rx * 0.7, line - 6, _cx + _rx * 0.3 + partShift, line + partShift * 0.2, _cx + partShift, line);
    cairo_curve_to(_cr, _cx - _rx * 0.3 + partShift, line - partShift * 0.2, _cx - _rx * 0.7, line - 6, _cx - _rx * 0.86, temple);
    cairo_line_to(_cr, _cx - _rx * 0.99, _cy + _ry * 0.08);
    cairo_close_path(_cr);
}

void FacePainter::PaintShirt()
{
    // The clip lets the patterns below be plain shapes that overrun the shoulders. It lasts until
    // the matching restore.
    cairo_save(_cr);
    ShouldersPath();
    cairo_clip(_cr);
    SetColour(_look.ShirtColour);
    cairo_paint(_cr);
    SetColour(_look.TrimColour);
    switch (_look.Pattern) {
    case ShirtPattern::Plain:
    case ShirtPattern::COUNT:
        break;
    case ShirtPattern::Stripes:
        // Starts five steps to the left so that the sixth stripe is centred: with the centre at
        // 128 the first begins at -19 and the sixth covers 121 to 135.
        for (double x = _cx - 7 - 28 * 5; x < SIZE; x += 28) {
            cairo_rectangle(_cr, x, 190, 14, 70);
        }
        cairo_fill(_cr);
        break;
    case ShirtPattern::Hoops:
        for (double y = 206; y < SIZE; y += 22) {
            cairo_rectangle(_cr, 0, y, SIZE, 11);
        }
        cairo_fill(_cr);
        break;
    case ShirtPattern::Halves:
        cairo_rectangle(_cr, _cx, 190, SIZE / 2.0, 70);
        cairo_fill(_cr);
        break;
    case ShirtPattern::Sash:
        cairo_move_to(_cr, 40, 190);
        cairo_line_to(_cr, 72, 190);
        cairo_line_to(_cr, 232, 260);
        cairo_line_to(_cr, 196, 260);
        cairo_close_path(_cr);
        cairo_fill(_cr);
        break;
    }
    // Folds and light: darker towards the chest, a soft highlight on each shoulder.
    cairo_pattern_t* shade = cairo_pattern_create_linear(0, 195, 0, SIZE);
    cairo_pattern_add_color_stop_rgba(shade, 0, 0, 0, 0, 0.0);
    cairo_pattern_add_color_stop_rgba(shade, 1, 0, 0, 0, 0.28);
    cairo_set_source(_cr, shade);
    cairo_paint(_cr);
    // Setting a source takes a reference of its own, so this gives back only ours; without it
    // every portrait would leak a pattern.
    cairo_pattern_destroy(shade);
    for (double side : SIDES) {
        double x = _cx + side * 80;
        cairo_pattern_t* light = cairo_pattern_create_radial(x, 205, 2, x, 205, 40);
        cairo_pattern_add_color_stop_rgba(light, 0, 1, 1, 1, 0.22);
        cairo_pattern_add_color_stop_rgba(light, 1, 1, 1, 1, 0.0);
        cairo_set_source(_cr, light);
        cairo_paint(_cr);
        cairo_pattern_destroy(light);
    }
    cairo_restore(_cr);
    // Clipping used up the first path, so it is built again. The outline waits for the restore
    // because the clip would cut away the outer half of the line.
    ShouldersPath();
    SetColour(_look.ShirtColour.Shade(0.55), 0.9);
    cairo_set_line_width(_cr, 2.0);
    cairo_stroke(_cr);
}

// Only the hanging part, reaching down to y = 190 and over the shirt. The neck and head cover its
// middle, and PaintHair adds the top later.
void FacePainter::PaintLongHairBehind()
{
    const double w = _rx + 12;
    cairo_move_to(_cr, _cx - w, _cy - _ry * 0.3);
    cairo_curve_to(_cr, _cx - w - 6, _cy + _ry * 0.6, _cx - w + 2, 182, _cx - w + 10, 190);
    cairo_line_to(_cr, _cx + w - 10, 190);
    cairo_curve_to(_cr, _cx + w - 2, 182, _cx + w + 6, _cy + _ry * 0.6, _cx + w, _cy - _ry * 0.3);
    cairo_close_path(_cr);
    SetColour(_look.HairColour.Shade(0.85));
    cairo_fill(_cr);
}

// The neck starts 20 pixels below the head's centre, well inside the area the head will cover, so
// no gap shows under the chin. It widens by 2 pixels a side on the way down.
void FacePainter::PaintNeck()
{
    const double half = _look.NeckWidth / 2;
    cairo_move_to(_cr, _cx - half, _cy + 20);
    cairo_line_to(_cr, _cx - half - 2, 205);
    cairo_line_to(_cr, _cx + half + 2, 205);
    cairo_line_to(_cr, _cx + half, _cy + 20);
    cairo_close_path(_cr);
    SetColour(_look.Skin.Shade(0.9));
    cairo_fill(_cr);
    // The chin's shadow on the neck.
    Ellipse(_cx, Chin() - 2, half + 2, 12);
    // The ellipse is centred just above the chin, so the head later hides its upper part and
    // leaves a translucent rim below.
    SetColour(_look.Skin.Shade(0.62), 0.55);
    cairo_fill(_cr);
}

// Each collar is measured from the neck's half-width, so it fits narrow and wide necks alike.
// COUNT is no real style and shares the crew collar to complete the switch.
void FacePainter::PaintCollar()
{
    const double half = _look.NeckWidth / 2;
    switch (_look.Collar) {
    case CollarStyle::Crew:
    case CollarStyle::COUNT:
        cairo_move_to(_cr, _cx - half - 8, 196);
        cairo_curve_to(_cr, _cx - half, 210, _cx + half, 210, _cx + half + 8, 196);
        SetColour(_look.TrimColour);
        cairo_set_line_width(_cr, 7);
        cairo_stroke(_cr);
        break;
    case CollarStyle::VNeck:
        cairo_move_to(_cr, _cx - half - 4, 195);
        cairo_line_to(_cr, _cx, 226);
        cairo_line_to(_cr, _cx + half + 4, 195);
        cairo_close_path(_cr);
        SetColour(_look.Skin.Shade(0.9));
        cairo_fill(_cr);
        // The fill used up the triangle. The edges are traced again without closing them, so the
        // trim follows the V and does not run across the neck.
        cairo_move_to(_cr, _cx - half - 4, 195);
        cairo_line_to(_cr, _cx, 226);
        cairo_line_to(_cr, _cx + half + 4, 195);
        SetColour(_look.TrimColour);
        cairo_set_line_width(_cr, 6);
        cairo_stroke(_cr);
        break;
    case CollarStyle::Polo:
        for (double side : SIDES) {
            cairo_move_to(_cr, _cx + side * (half + 8), 190);
            cairo_line_to(_cr, _cx + side * 2, 214);
            cairo_line_to(_cr, _cx + side * (half + 16), 208);
            cairo_close_path(_cr);
        }
        SetColour(_look.TrimColour);
        // Both flaps are in one path, which is kept here so that the darker outline can follow the
        // same shapes.
        cairo_fill_preserve(_cr);
        SetColour(_look.TrimColour.Shade(0.6));
        cairo_set_line_width(_cr, 1.5);
        cairo_stroke(_cr);
        // The opening down the front is stroked in the darker trim colour still set from the
        // outline.
        cairo_move_to(_cr, _cx, 214);
        cairo_line_to(_cr, _cx, 240);
        cairo_set_line_width(_cr, 2);
        cairo_stroke(_cr);
        break;
    }
}

// Comes after the neck, so it covers the neck's upper part, and before the ears and head, which
// stay in front of it.
void FacePainter::PaintAfroBehind()
{
    Ellipse(_cx, _cy - 16, _rx + 24, _ry + 12);
    SetColour(_look.HairColour.Shade(0.9));
    cairo_fill(_cr);
}

// Each ear is centred at 0.97 of the head's half-width, so the head, painted next, covers roughly
// its inner half.
void FacePainter::PaintEars()
{
    for (double side : SIDES) {
        double x = _cx + side * _rx * 0.97;
        Ellipse(x, _cy + 4, 8.5, 13.5);
        SetColour(_look.Skin.Shade(0.93));
        cairo_fill_preserve(_cr);
        SetColour(_look.Skin.Shade(0.68));
        cairo_set_line_width(_cr, 1.5);
        cairo_stroke(_cr);
        Ellipse(x + side * 1.5, _cy + 4, 3.5, 7.5);
        SetColour(_look.Skin.Shade(0.75), 0.8);
        cairo_fill(_cr);
    }
}

void FacePainter::PaintHead()
{
    HeadPath();
    FaceColour light = _look.Skin.Shade(1.08);
    FaceColour dark = _look.Skin.Shade(0.86);
    // The light starts up and left of the centre while the outer circle is centred on the head, so
    // the skin darkens towards the lower right. Making the pattern leaves the head path untouched,
    // ready for the fill and then the outline.
    cairo_pattern_t* skin = cairo_pattern_create_radial(_cx - _rx * 0.3, _cy - _ry * 0.35, 4, _cx, _cy, _ry * 1.25);
    cairo_pattern_add_color_stop_rgb(skin, 0, light.R, light.G, light.B);
    cairo_pattern_add_color_stop_rgb(skin, 0.6, _look.Skin.R, _look.Skin.G, _look.Skin.B);
    cairo_pattern_add_color_stop_rgb(skin, 1, dark.R, dark.G, dark.B);
    cairo_set_source(_cr, skin);
    cairo_fill_preserve(_cr);
    cairo_pattern_destroy(skin);
    SetColour(_look.Skin.Shade(0.66));
    cairo_set_line_width(_cr, 1.6);
    cairo_stroke(_cr);
    // A touch of colour on the cheeks.
    for (double side : SIDES) {
        Ellipse(_cx + side * _rx * 0.52, _cy + _ry * 0.28, 10, 6);
        // At one tenth opacity the red only tints the skin, so the same colour serves all skin
        // tones.
        cairo_set_source_rgba(_cr, 0.85, 0.35, 0.3, 0.10);
        cairo_fill(_cr);
    }
}

void FacePainter::PaintBeard()
{
    FaceColour beard = _look.HairColour.Shade(0.92);
    switch (_look.Beard) {
    case BeardStyle::None:
    case BeardStyle::COUNT:
        return;
    case BeardStyle::Stubble:
        BeardPath();
        // One translucent layer lets the skin show through. The beard shape already covers the
        // upper lip, and a moustache on top would darken where the two overlap.
        SetColour(_look.HairColour.Shade(0.6), 0.28);
        cairo_fill(_cr);
        return;
    case BeardStyle::Full:
        BeardPath();
        SetColour(beard);
        cairo_fill(_cr);
        // Needs no new colour: the fill empties the path but leaves the source set, so beard and
        // moustache match.
        MoustachePath();
        cairo_fill(_cr);
        return;
    case BeardStyle::Goatee:
        GoateePath();
        SetColour(beard);
        cairo_fill(_cr);
        MoustachePath();
        cairo_fill(_cr);
        return;
    case BeardStyle::Moustache:
        MoustachePath();
        SetColour(beard);
        cairo_fill(_cr);
        return;
    }
}

// Each eye is built outwards in: white, iris, pupil, highlight, then the lid over the top edge.
// With a head half-width of 50 the eyes sit 20 pixels from the centre.
void FacePainter::PaintEyes()
{
    const double dx = _rx * 0.4;
    const double y = EyeY();
    for (double side : SIDES) {
        double x = _cx + side * dx;
        Ellipse(x, y, 9.5, 5.8);
        cairo_set_source_rgb(_cr, 0.97, 0.96, 0.94);
        cairo_fill(_cr);
        // An arc added to a path with a current point is joined to it by a line; the fill before
        // has emptied the path, so none appears here.
        cairo_arc(_cr, x + side * 0.5, y + 0.3, 4.6, 0, 2 * M_PI);
        SetColour(_look.EyeColour);
        cairo_fill(_cr);
        cairo_arc(_cr, x + side * 0.5, y + 0.3, 2.2, 0, 2 * M_PI);
        cairo_set_source_rgb(_cr, 0.05, 0.04, 0.04);
        cairo_fill(_cr);
        // The 1.5 is not multiplied by the side, so both highlights sit to the right of their
        // pupils, as if from one light.
        cairo_arc(_cr, x + side * 0.5 + 1.5, y - 1.3, 1.2, 0, 2 * M_PI);
        cairo_set_source_rgb(_cr, 1, 1, 1);
        cairo_fill(_cr);
        // Upper lid.
        cairo_move_to(_cr, x - 10.5, y + 0.5);
        cairo_curve_to(_cr, x - 6, y - 8, x + 6, y - 8, x + 10.5, y + 0.5);
        SetColour(_look.Skin.Shade(0.45));
        cairo_set_line_width(_cr, 1.8);
        cairo_stroke(_cr);
    }
}

// One open line runs down the left of the bridge and under the tip, leaving the right side
// undrawn; a faint highlight gives the tip its shape.
void FacePainter::PaintNose()
{
    const double y = EyeY();
    cairo_move_to(_cr, _cx - 1, y + 5);
    cairo_curve_to(_cr, _cx - 3, y + 15, _cx - 9, y + 21, _cx - 7, y + 26);
    cairo_curve_to(_cr, _cx - 3, y + 29, _cx + 3, y + 29, _cx + 7, y + 26);
    SetColour(_look.Skin.Shade(0.7));
    cairo_set_line_width(_cr, 2.2);
    cairo_stroke(_cr);
    Ellipse(_cx + 1, y + 22, 6, 3);
    SetColour(_look.Skin.Shade(1.1), 0.35);
    cairo_fill(_cr);
}

// The corners stay put and the smile moves the curve's controls, so the middle moves by three
// quarters of it: a smile of 6 drops it 4.5 pixels, while a negative value lifts it and makes the
// corners seem to turn down.
void FacePainter::PaintMouth()
{
    const double w = _look.MouthWidth;
    const double y = MouthY();
    const double smile = _look.Smile;
    cairo_move_to(_cr, _cx - w, y);
    cairo_curve_to(_cr, _cx - w / 2, y + smile, _cx + w / 2, y + smile, _cx + w, y);
    SetColour(_look.Skin.Shade(0.6).MixedWith(FaceColour::FromRgb(0x8E3B3B), 0.45));
    cairo_set_line_width(_cr, 3.0);
    cairo_stroke(_cr);
    // Lower lip.
    const double lip = y + smile * 0.75 + 4;
    // The same three quarters went into the lip's height, so it starts 4 pixels below the middle
    // of the mouth line at any smile.
    cairo_move_to(_cr, _cx - w * 0.5, lip);
    cairo_curve_to(_cr, _cx - w * 0.2, lip + 3, _cx + w * 0.2, lip + 3, _cx + w * 0.5, lip);
    SetColour(_look.Skin.Shade(0.8), 0.8);
    cairo_set_line_width(_cr, 2.0);
    cairo_stroke(_cr);
}

// Expects the hair's outline as the current path, fills it and edges it in a darker shade; the
// path is empty afterwards.
void FacePainter::FillHair(double alpha)
{
    SetColour(_look.HairColour, alpha);
    cairo_fill_preserve(_cr);
    SetColour(_look.HairColour.Shade(0.6), alpha);
    cairo_set_line_width(_cr, 1.4);
    cairo_stroke(_cr);
}

// The volume must match how far the hair rises above the head, so that the streak falls just
// inside its upper edge.
void FacePainter::HairShine(double volume)
{
    const double y = Top() - volume;
    cairo_move_to(_cr, _cx - _rx * 0.45, y + 9);
    cairo_curve_to(_cr, _cx - _rx * 0.2, y + 3, _cx + _rx * 0.1, y + 3, _cx + _rx * 0.3, y + 6);
    SetColour(_look.HairColour.Shade(1.6), 0.35);
    cairo_set_line_width(_cr, 3);
    cairo_stroke(_cr);
}

// With y pointing down, angles between pi and two pi trace the upper half from left to right. The
// step of 0.16 over a span of 0.96 pi gives 19 circles. The sine of seven times the angle varies
// each radius by up to 1.5 pixels, and every circle is filled and edged by itself, so later ones
// overlap their neighbours.
void FacePainter::Curls(double volume, double radius)
{
    // Little circles along the outline of the hair give it its texture.
    for (double angle = M_PI * 1.02; angle <= M_PI * 1.98; angle += 0.16) {
        double x = _cx + std::cos(angle) * (_rx + volume * 0.6);
        double y = _cy - _ry * 0.2 + std::sin(angle) * (_ry * 0.8 + volume * 0.7);
        cairo_new_path(_cr);
        cairo_arc(_cr, x, y, radius + 1.5 * std::sin(angle * 7), 0, 2 * M_PI);
        FillHair();
    }
}

// Every cut but Bald begins with a CapPath of its own volume and hairline and then adds what sets
// it apart. Bald gets only a pale gleam on the scalp.
void FacePainter::PaintHair()
{
    switch (_look.Haircut) {
    case HairStyle::Bald:
    case HairStyle::COUNT:
        Ellipse(_cx - _rx * 0.25, Top() + 14, 14, 6);
        cairo_set_source_rgba(_cr, 1, 1, 1, 0.22);
        cairo_fill(_cr);
        return;
    case HairStyle::Shaved:
        CapPath(1, 0.45, 0);
        // Filled thinly and without the edge that FillHair would draw, so it reads as a shadow on
        // the scalp.
        SetColour(_look.HairColour, 0.35);
        cairo_fill(_cr);
        return;
    case HairStyle::Buzz:
        CapPath(3, 0.46, 0);
        FillHair(0.9);
        return;
    case HairStyle::Crop:
        CapPath(8, 0.5, 0);
        FillHair();
        HairShine(8);
        return;
    case HairStyle::SidePart: {
        // One sign drives both the hairline's shift and the parting line, so they stay on the same
        // side.
        double side = _look.PartOnLeft ? -1.0 : 1.0;
        CapPath(10, 0.5, side * 14);
        FillHair();
        cairo_move_to(_cr, _cx + side * _rx * 0.42, Top() - 8);
        cairo_curve_to(_cr, _cx + side * _rx * 0.4, Top() + 6, _cx + side * _rx * 0.38, Top() + 14, _cx + side * _rx * 0.36,
                       Top() + 18);
        SetColour(_look.HairColour.Shade(0.55));
        cairo_set_line_width(_cr, 2);
        cairo_stroke(_cr);
        HairShine(10);
        return;
    }
    case HairStyle::Quiff:
        CapPath(8, 0.52, 0);
        FillHair();
        // The swept-up front: a wave rising over the forehead.
        cairo_move_to(_cr, _cx - _rx * 0.8, Top() + 12);
        cairo_curve_to(_cr, _cx - _rx * 0.6, Top() - 14, _cx - _rx * 0.1, Top() - 26, _cx + _rx * 0.35, Top() - 20);
        cairo_curve_to(_cr, _cx + _rx * 0.7, Top() - 15, _cx + _rx * 0.9, Top() - 2, _cx + _rx * 0.88, Top() + 14);
        cairo_curve_to(_cr, _cx + _rx * 0.4, Top() + 2, _cx - _rx * 0.3, Top() + 4, _cx - _rx * 0.8, Top() + 12);
        cairo_close_path(_cr);
        FillHair();
        // The wave rises higher than the cap, so the shine is given 16 instead of the cap's 8.
        HairShine(16);
        return;
    case HairStyle::Curly:
        CapPath(10, 0.52, 0);
        FillHair();
        Curls(10, 8);
        return;
    case HairStyle::Afro:
        CapPath(16, 0.55, 0);
        FillHair();
        // A larger volume than the cap's 16 puts the curls further out: their circle centres reach
        // 22 * 0.6 = 13.2 pixels beyond the head's half-width.
        Curls(22, 10);
        return;
    case HairStyle::Long:
        CapPath(9, 0.55, 0);
        FillHair();
        // The hanging lengths are already painted behind the neck, so only a centre parting is
        // left to add.
        cairo_move_to(_cr, _cx, Top() - 8);
        cairo_line_to(_cr, _cx, Top() + 14);
        SetColour(_look.HairColour.Shade(0.55));
        cairo_set_line_width(_cr, 2);
        cairo_stroke(_cr);
        return;
    case HairStyle::Mohawk:
        CapPath(1, 0.45, 0);
        SetColour(_look.HairColour, 0.3);
        cairo_fill(_cr);
        // The strip's base is 24 pixels wide and starts at 0.45 of the half-height, the same
        // height as the shaved cap's hairline.
        cairo_move_to(_cr, _cx - 12, _cy - _ry * 0.45);
        cairo_curve_to(_cr, _cx - 14, Top() - 10, _cx - 6, Top() - 24, _cx, Top() - 26);
        cairo_curve_to(_cr, _cx + 6, Top() - 24, _cx + 14, Top() - 10, _cx + 12, _cy - _ry * 0.45);
        cairo_close_path(_cr);
        FillHair();
        return;
    }
}

void FacePainter::PaintBrows()
{
    const double dx = _rx * 0.4;
    const double y = EyeY() - 12;
    // Light hair would give brows that hardly show. 0xE0C387 has a brightness of about 0.72 and is
    // darkened, while 0x8C4A26, at about 0.32, is used as it is.
    FaceColour brow = _look.HairColour.Brightness() > 0.5 ? _look.HairColour.Shade(0.7) : _look.HairColour;
    if (_look.Haircut == HairStyle::Bald || _look.Haircut == HairStyle::Shaved) {
        // With little or no hair to match, the brows are drawn 40 percent of the way towards a
        // dark brown.
        brow = brow.MixedWith(FaceColour::FromRgb(0x2E1F16), 0.4);
    }
    SetColour(brow);
    cairo_set_line_width(_cr, _look.BrowWeight);
    for (double side : SIDES) {
        double inner = _cx + side * (dx - 10);
        double outer = _cx + side * (dx + 11);
        // The tilt moves only the inner end. As y grows downwards, a positive tilt lowers it
        // towards the nose and a negative one raises it; the outer end stays fixed.
        cairo_move_to(_cr, inner, y + _look.BrowTilt);
        cairo_curve_to(_cr, inner + side * 7, y - 4, outer - side * 6, y - 4, outer, y + 1.5);
        cairo_stroke(_cr);
    }
}

}
