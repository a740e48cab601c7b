/*
 * Turns a nation id into an invented flag and paints it as a piece of folded cloth. Paint asks
 * Choose for a design, asks again with a higher attempt number while the signature is already in
 * _used, then records the one it keeps. Draw lays the fields down from back to front in
 * coordinates that start at the flag's own corner, and ends with DrawEmblem. Finish adds shading
 * and an edge in canvas coordinates, so it runs after the clip and translation for Draw are
 * undone. PaintDefault needs no id and leaves _used alone.
 */
#include "art/FlagPainter.h"

#include "art/ArtCanvas.h"
#include "art/IdDice.h"
#include "art/Shapes.h"

#include <cmath>
#include <vector>

namespace korvel {

namespace {
// Colours flags are made of; each has a name for the design's signature.
struct FlagColor {
    // One letter, unique in the table, because Choose builds the signature from it.
    char Name;
    uint32_t Rgb;
};
// Choose rolls an index into this table and falls back on entries 1 (w) and 7 (k) by number, so
// reordering the list changes both the flags and that fallback.
const std::vector<FlagColor> FLAG_COLORS {
    { 'r', 0xC8102E }, { 'w', 0xFFFFFF }, { 'b', 0x0038A8 }, { 'n', 0x0B1F5C }, { 'g', 0x009A44 }, { 'd', 0x00573F },
    { 'y', 0xFFCD00 }, { 'k', 0x1C1C1C }, { 'o', 0xF47A20 }, { 's', 0x6CACE4 }, { 'm', 0x8D1B3D }, { 't', 0x00827F },
};

ArtColor Of(const FlagColor& color)
{
    return ArtColor::FromRgb(color.Rgb);
}

// Neighbouring fields must stand apart, or the flag reads as one blot.
bool Distinct(const ArtColor& a, const ArtColor& b)
{
    double la = a.Luminance(), lb = b.Luminance();
    // The higher luminance goes on top, so the order of the arguments does not matter, and the
    // 0.05 keeps the divisor above zero for black. Luminances 0.45 and 0.2 give 0.50 / 0.25 = 2.0
    // and pass; 0.40 and 0.2 give 1.8 and fail.
    double contrast = (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
    return contrast > 1.9;
}
}

// Rolls layout, colours and emblem from one dice in a fixed order, so adding or moving a roll can
// change existing flags. The attempt number goes into the dice's second argument (101 for attempt
// 0, 102 for attempt 1), which is how Paint gets another design for the same id.
FlagPainter::Design FlagPainter::Choose(const std::string& nationId, int attempt)
{
    IdDice dice(nationId, 101 + static_cast<uint64_t>(attempt));
    // Both bounds are included and must follow the enum: 0 is HorizontalThree and 12 is Quartered.
    auto layout = static_cast<Layout>(dice.Range(0, 12));
    std::vector<size_t> picked;
    auto pick = [&](const std::vector<size_t>& avoid) {
        // Bounds the search: if 40 rolls find no colour that contrasts with those in avoid, a
        // fixed entry is returned below. With an empty avoid the first roll is accepted.
        for (int tries = 0; tries < 40; ++tries) {
            auto index = static_cast<size_t>(dice.Range(0, static_cast<int>(FLAG_COLORS.size()) - 1));
            bool fits = true;
            for (size_t other : avoid)
                fits = fits && index != other && Distinct(Of(FLAG_COLORS[index]), Of(FLAG_COLORS[other]));
            if (fits)
                return index;
        }
        return avoid.empty() || avoid[0] != 1 ? size_t { 1 } : size_t { 7 };
    };
    size_t first = pick({});
    size_t second = pick({ first });
    size_t third = pick({ second });
    // The third colour was compared with the second only, so it may have come out equal to the
    // first; then it is rolled again against both.
    if (third == first)
        third = pick({ first, second });
    auto emblem = static_cast<Emblem>(dice.Range(0, 5));
    // Crosses, saltires and borders carry no emblem; a disc layout always has one.
    if (layout == Layout::NordicCross || layout == Layout::Saltire || layout == Layout::Quartered
        || layout == Layout::FiveStripes)
        emblem = Emblem::None;
    // In a canton or hoist triangle the emblem lies on the third colour, so the contrast is
    // measured against that one. A colour is picked even when the emblem is None; DrawEmblem then
    // never paints with it.
    size_t emblemIndex = pick({ layout == Layout::Canton || layout == Layout::HoistTriangle ? third : second });
    Design design {
        layout, Of(FLAG_COLORS[first]), Of(FLAG_COLORS[second]), Of(FLAG_COLORS[third]), Of(FLAG_COLORS[emblemIndex]), emblem, {}
    };
    // Layout number, three colour letters, emblem number: a Nordic cross in r, w and b without an
    // emblem gives "3rwb0". The emblem's colour is left out, so designs that differ only there
    // count as the same.
    design.Signature = std::to_string(static_cast<int>(layout)) + FLAG_COLORS[first].Name + FLAG_COLORS[second].Name
        + FLAG_COLORS[third].Name + std::to_string(static_cast<int>(emblem));
    return design;
}

void FlagPainter::Paint(ArtCanvas& canvas, const std::string& nationId)
{
    Design design = Choose(nationId, 0);
    // Tries attempts 1 to 63 while the signature is taken; the last design is kept whatever its
    // signature. As _used lives as long as the painter, a flag can depend on which nations were
    // painted before it.
    for (int attempt = 1; _used.count(design.Signature) && attempt < 64; ++attempt)
        design = Choose(nationId, attempt);
    _used.insert(design.Signature);

    cairo_t* cr = canvas.Cr();
    double inset = 4, width = canvas.Width() - 2 * inset, height = canvas.Height() - 2 * inset;
    cairo_save(cr);
    Shapes::RoundedRectangle(cr, inset, inset, width, height, 7);
    // Clipping also empties the current path, so the rounded outline does not get filled along
    // with Draw's first field.
    cairo_clip(cr);
    cairo_translate(cr, inset, inset);
    Draw(cr, design, width, height);
    cairo_restore(cr);
    Finish(cr, inset, inset, width, height);
}

void FlagPainter::PaintDefault(ArtCanvas& canvas)
{
    cairo_t* cr = canvas.Cr();
    double inset = 4, width = canvas.Width() - 2 * inset, height = canvas.Height() - 2 * inset;
    Shapes::RoundedRectangle(cr, inset, inset, width, height, 7);
    SetColor(cr, ArtColor::FromRgb(0xB9BEC5));
    cairo_fill(cr);
    double cx = canvas.Width() / 2.0, cy = canvas.Height() / 2.0, r = height * 0.3;
    SetColor(cr, ArtColor::FromRgb(0x8A9099));
    cairo_set_line_width(cr, 4);
    Shapes::Circle(cr, cx, cy, r);
    cairo_stroke(cr);
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, 0.45, 1);
    Shapes::Circle(cr, 0, 0, r);
    // The path keeps its narrowed shape after the restore, but the pen is round again, so the
    // ellipse gets the same line width all the way round.
    cairo_restore(cr);
    cairo_stroke(cr);
    cairo_move_to(cr, cx - r, cy);
    cairo_line_to(cr, cx + r, cy);
    cairo_stroke(cr);
    Finish(cr, inset, inset, width, height);
}

// Each fill empties the path, so it colours just the shapes added since the one before, and later
// shapes cover earlier ones. The cases move the emblem to the field it belongs on.
void FlagPainter::Draw(cairo_t* cr, const Design& d, double w, double h)
{
    auto fill = [&](const ArtColor& color) {
        SetColor(cr, color);
        cairo_fill(cr);
    };
    double emblemX = w / 2, emblemY = h / 2, emblemSize = h * 0.22;
    switch (d.Kind) {
    case Layout::HorizontalThree:
        // Each band but the last runs half a unit into its neighbour, which is painted over it.
        // Without the overlap a thin seam could show where two antialiased edges meet.
        cairo_rectangle(cr, 0, 0, w, h / 3 + 0.5);
        fill(d.First);
        cairo_rectangle(cr, 0, h / 3, w, h / 3 + 0.5);
        fill(d.Second);
        cairo_rectangle(cr, 0, 2 * h / 3, w, h / 3);
        fill(d.Third);
        emblemSize = h * 0.13;
        break;
    case Layout::VerticalThree:
        cairo_rectangle(cr, 0, 0, w / 3 + 0.5, h);
        fill(d.First);
        cairo_rectangle(cr, w / 3, 0, w / 3 + 0.5, h);
        fill(d.Second);
        cairo_rectangle(cr, 2 * w / 3, 0, w / 3, h);
        fill(d.Third);
        emblemSize = h * 0.15;
        break;
    case Layout::HorizontalTwo:
        cairo_rectangle(cr, 0, 0, w, h / 2 + 0.5);
        fill(d.First);
        cairo_rectangle(cr, 0, h / 2, w, h / 2);
        fill(d.Second);
        emblemX = w * 0.22;
        emblemY = h * 0.25;
        emblemSize = h * 0.13;
        break;
    case Layout::NordicCross:
        cairo_rectangle(cr, 0, 0, w, h);
        fill(d.First);
        cairo_rectangle(cr, w * 0.30, 0, h * 0.24, h);
        cairo_rectangle(cr, 0, h * 0.38, w, h * 0.24);
        fill(d.Second);
        if (d.Third.Luminance() != d.First.Luminance()) {
            // The inner cross is half as wide as the outer one and starts h * 0.06 further in,
            // which leaves an equal rim of the second colour on both sides: 0.06 + 0.12 + 0.06 =
            // 0.24.
            cairo_rectangle(cr, w * 0.30 + h * 0.06, 0, h * 0.12, h);
            cairo_rectangle(cr, 0, h * 0.44, w, h * 0.12);
            fill(d.Third);
        }
        break;
    case Layout::Saltire:
        cairo_rectangle(cr, 0, 0, w, h);
        fill(d.First);
        cairo_set_line_width(cr, h * 0.2);
        cairo_move_to(cr, 0, 0);
        cairo_line_to(cr, w, h);
        cairo_move_to(cr, w, 0);
        cairo_line_to(cr, 0, h);
        SetColor(cr, d.Second);
        cairo_stroke(cr);
        break;
    case Layout::DiagonalTwo:
        cairo_rectangle(cr, 0, 0, w, h);
        fill(d.First);
        cairo_move_to(cr, w, 0);
        cairo_line_to(cr, w, h);
        cairo_line_to(cr, 0, h);
        cairo_close_path(cr);
        fill(d.Second);
        cairo_set_line_width(cr, h * 0.14);
        // Both ends are carried 4 units past the corners along the same diagonal, so the square
        // line ends fall outside the clip.
        cairo_move_to(cr, w + 4, -4 * h / w);
        cairo_line_to(cr, -4, h + 4 * h / w);
        SetColor(cr, d.Third);
        cairo_stroke(cr);
        emblemX = w * 0.2;
        emblemY = h * 0.28;
        emblemSize = h * 0.14;
        break;
    case Layout::HoistTriangle:
        cairo_rectangle(cr, 0, 0, w, h / 2 + 0.5);
        fill(d.First);
        cairo_rectangle(cr, 0, h / 2, w, h / 2);
        fill(d.Second);
        cairo_move_to(cr, 0, 0);
        cairo_line_to(cr, w * 0.42, h / 2);
        cairo_line_to(cr, 0, h);
        cairo_close_path(cr);
        fill(d.Third);
        // A third of the triangle's depth, 0.42 / 3 = 0.14, is its centre of gravity.
        emblemX = w * 0.14;
        emblemSize = h * 0.14;
        break;
    case Layout::Canton:
        for (int i = 0; i < 7; ++i) {
            cairo_rectangle(cr, 0, i * h / 7, w, h / 7 + 0.5);
            fill(i % 2 == 0 ? d.First : d.Second);
        }
        // Four sevenths of the height makes the canton end exactly on a stripe edge; the emblem
        // goes to its middle, at 0.21 of the width and two sevenths of the height.
        cairo_rectangle(cr, 0, 0, w * 0.42, h * 4 / 7);
        fill(d.Third);
        emblemX = w * 0.21;
        emblemY = h * 2 / 7;
        emblemSize = h * 0.16;
        break;
    case Layout::Disc:
        cairo_rectangle(cr, 0, 0, w, h);
        fill(d.First);
        Shapes::Circle(cr, w / 2, h / 2, h * 0.3);
        fill(d.Second);
        emblemSize = h * 0.16;
        break;
    case Layout::Chevron:
        cairo_rectangle(cr, 0, 0, w, h / 2 + 0.5);
        fill(d.First);
        cairo_rectangle(cr, 0, h / 2, w, h / 2);
        fill(d.Second);
        cairo_move_to(cr, 0, 0);
        cairo_line_to(cr, w * 0.3, 0);
        cairo_line_to(cr, w * 0.55, h / 2);
        cairo_line_to(cr, w * 0.3, h);
        cairo_line_to(cr, 0, h);
        cairo_close_path(cr);
        fill(d.Third);
        emblemX = w * 0.2;
        emblemSize = h * 0.15;
        break;
    case Layout::FiveStripes:
        for (int i = 0; i < 5; ++i) {
            cairo_rectangle(cr, 0, i * h / 5, w, h / 5 + 0.5);
            fill(i % 2 == 0 ? d.First : (i == 2 ? d.Third : d.Second));
        }
        break;
    case Layout::Border:
        cairo_rectangle(cr, 0, 0, w, h);
        fill(d.Second);
        // Both insets are taken from the height, so the border is equally wide on all sides.
        cairo_rectangle(cr, h * 0.12, h * 0.12, w - h * 0.24, h - h * 0.24);
        fill(d.First);
        emblemSize = h * 0.24;
        break;
    case Layout::Quartered:
        cairo_rectangle(cr, 0, 0, w / 2, h / 2);
        cairo_rectangle(cr, w / 2, h / 2, w / 2, h / 2);
        fill(d.First);
        cairo_rectangle(cr, w / 2, 0, w / 2, h / 2);
        cairo_rectangle(cr, 0, h / 2, w / 2, h / 2);
        fill(d.Second);
        break;
    }
    DrawEmblem(cr, d.Mark, emblemX, emblemY, emblemSize, d.EmblemColor);
}

// Cases leave their last shape as the current path for the shared fill at the end; None returns
// before it, and Sun fills its rays itself first.
void FlagPainter::DrawEmblem(cairo_t* cr, Emblem emblem, double cx, double cy, double size, const ArtColor& color)
{
    SetColor(cr, color);
    switch (emblem) {
    case Emblem::None:
        return;
    case Emblem::Star:
        Shapes::Star(cr, cx, cy, size, size * 0.42, 5);
        break;
    case Emblem::Disc:
        Shapes::Circle(cr, cx, cy, size * 0.8);
        break;
    case Emblem::Sun:
        Shapes::Star(cr, cx, cy, size, size * 0.72, 12);
        cairo_fill(cr);
        Shapes::Circle(cr, cx, cy, size * 0.55);
        break;
    case Emblem::Diamond:
        Shapes::Polygon(cr, cx, cy, size, 4);
        break;
    case Emblem::Stars:
        for (int i = 0; i < 3; ++i)
            Shapes::Star(cr, cx + (i - 1) * size * 1.15, cy, size * 0.5, size * 0.21, 5);
        break;
    }
    cairo_fill(cr);
}

void FlagPainter::Finish(cairo_t* cr, double x, double y, double width, double height)
{
    // Cloth: soft folds of light and shade, then a thin edge so a white flag still shows.
    cairo_save(cr);
    Shapes::RoundedRectangle(cr, x, y, width, height, 7);
    cairo_clip_preserve(cr);
    cairo_pattern_t* folds = cairo_pattern_create_linear(x, 0, x + width, 0);
    for (int i = 0; i <= 8; ++i) {
        double t = i / 8.0;
        // Across the flag the sine runs through 1.3 waves, sampled at nine stops. At i = 1 it is
        // about 0.85, a white of alpha 0.12; at i = 4 it is about -0.81, and the minus sign below
        // turns that into a black of alpha 0.10.
        double shade = std::sin(t * 2.6 * M_PI);
        if (shade > 0)
            cairo_pattern_add_color_stop_rgba(folds, t, 1, 1, 1, 0.14 * shade);
        else
            cairo_pattern_add_color_stop_rgba(folds, t, 0, 0, 0, -0.12 * shade);
    }
    cairo_set_source(cr, folds);
    cairo_fill(cr);
    cairo_pattern_destroy(folds);
    cairo_restore(cr);
    // Drawn after the restore, so the fold clip does not cut the outer part of the line.
    Shapes::RoundedRectangle(cr, x + 0.5, y + 0.5, width - 1, height - 1, 7);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.35);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

}
