/*
 * Draws club badges as vector art in a 256-unit square that a scale fits to the canvas. The club
 * id seeds the dice that choose outline, field pattern, colours and extras, while the club name
 * supplies just the initials. Shapes are laid down back to front, with the same outline built
 * again at growing insets, so each layer leaves a ring of the one before. The path helper leaves
 * its path on the cairo context for the caller to fill, stroke or clip. The scale also stays on
 * the context afterwards, so a canvas is meant to take one badge.
 */
#include "art/BadgePainter.h"

#include "art/ArtCanvas.h"
#include "art/IdDice.h"
#include "art/Lettering.h"
#include "art/Shapes.h"

#include <cmath>
#include <vector>

namespace korvel {

namespace {
constexpr double S = BadgePainter::SIZE;

// A club's main colour is a strong one; its second may also be black or white.
const std::vector<uint32_t> MAIN_COLORS { 0xC8102E, 0x0B3D91, 0x1B7F3B, 0xF2B705, 0x6A1B9A,
                                          0xE65100, 0x6CACE4, 0x7B1E2B, 0x00796B, 0xD81B60 };
// White and near-black each fill two of the twelve entries, so they weigh double in an even pick.
// Reordering or resizing these lists gives existing clubs other colours, since the dice pick from
// them.
const std::vector<uint32_t> SECOND_COLORS { 0xC8102E, 0x0B3D91, 0x1B7F3B, 0xF2B705, 0x111111, 0x6A1B9A,
                                            0xE65100, 0x6CACE4, 0x7B1E2B, 0xFFFFFF, 0xFFFFFF, 0x111111 };
const std::vector<uint32_t> TRIM_COLORS { 0xF5C542, 0xFFFFFF, 0x1A1A1A };

// Ratio of the brighter to the darker luminance, whichever way round the colours come. Equal
// colours give 1, and luminances of 1 and 0 give 1.05 / 0.05 = 21; the 0.05 also keeps a black
// divisor above zero.
double Contrast(const ArtColor& a, const ArtColor& b)
{
    double la = a.Luminance(), lb = b.Luminance();
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Fills the current path with a subtle top-lit gradient of the colour.
void FillLit(cairo_t* cr, const ArtColor& color)
{
    // The gradient spans the whole badge, not the current path, so separate pieces such as stripes
    // and the band share one light from the top.
    cairo_pattern_t* lit = cairo_pattern_create_linear(0, 0, 0, S);
    AddStop(lit, 0, color.Lighter(0.18));
    AddStop(lit, 1, color.Darker(0.18));
    cairo_set_source(cr, lit);
    cairo_fill(cr);
    cairo_pattern_destroy(lit);
}

// Lays a diagonal white sheen over what is already painted. The alpha sinks from 0.32 to 0.06 and
// then drops to 0 within one percent of the gradient, which gives the sheen its visible edge.
void Gloss(cairo_t* cr)
{
    // Callers clip to the badge first.
    cairo_pattern_t* gloss = cairo_pattern_create_linear(0, 0, S * 0.4, S);
    cairo_pattern_add_color_stop_rgba(gloss, 0, 1, 1, 1, 0.32);
    cairo_pattern_add_color_stop_rgba(gloss, 0.45, 1, 1, 1, 0.06);
    cairo_pattern_add_color_stop_rgba(gloss, 0.46, 1, 1, 1, 0);
    cairo_set_source(cr, gloss);
    cairo_paint(cr);
    cairo_pattern_destroy(gloss);
}

// Strokes the letters first and fills them afterwards, so the fill hides the inner half of the
// 7-unit line and 3.5 units stay visible outside each letter. Round joins keep sharp letter
// corners from growing spikes.
void Initialled(cairo_t* cr, const std::string& text, double cy, double size, double maxWidth, const ArtColor& fill,
                const ArtColor& outline)
{
    Lettering::CentredPath(cr, text, Typeface::Headline, size, S / 2, cy, maxWidth);
    SetColor(cr, outline);
    cairo_set_line_width(cr, 7);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
    SetColor(cr, fill);
    cairo_fill(cr);
}
}

// Several words give the first letter of up to three of them, while a single word gives up to its
// first three letters. "St. Oran-Vale" splits into St, Oran and Vale and yields "SOV".
std::string BadgePainter::Initials(const std::string& name)
{
    std::vector<std::string> words;
    std::string word;
    // The appended space ends the last word inside the loop. The separators are ASCII, so this
    // byte-wise split cannot cut a multi-byte UTF-8 letter.
    for (char c : name + " ") {
        if (c == ' ' || c == '-' || c == '.') {
            if (!word.empty())
                words.push_back(word);
            word.clear();
        } else {
            word += c;
        }
    }
    // An empty name, or one made of separators alone, still needs something to print.
    if (words.empty())
        return "FC";
    std::string initials;
    if (words.size() == 1) {
        auto letters = Lettering::Letters(words[0]);
        for (size_t i = 0; i < letters.size() && i < 3; ++i)
            initials += letters[i];
    } else {
        // Empty words were dropped during the split, which the [0] below relies on.
        for (size_t i = 0; i < words.size() && i < 3; ++i)
            initials += Lettering::Letters(words[i])[0];
    }
    return Lettering::Upper(initials);
}

// A positive inset shrinks the shape and a negative one grows it. The box is 208 x 228 at inset 0
// and 220 x 240 at -6, the largest used here, which leaves room inside the 256 units for the
// shadow's shift of 4.
void BadgePainter::OutlinePath(cairo_t* cr, Outline outline, double inset)
{
    double x = 24 + inset, y = 14 + inset, w = S - 48 - 2 * inset, h = S - 28 - 2 * inset;
    switch (outline) {
    case Outline::Shield:
        Shapes::Shield(cr, x, y, w, h);
        break;
    case Outline::Roundel:
        Shapes::Circle(cr, S / 2, S / 2, S / 2 - 14 - inset);
        break;
    case Outline::Crest:
        // Rounded top, pointed bottom.
        cairo_new_sub_path(cr);
        cairo_move_to(cr, x, y + h * 0.22);
        // The control points lie slightly above the box, but the curve stops short of them: its
        // peak is at y + 0.04h, so the arch stays inside.
        cairo_curve_to(cr, x, y - h * 0.02, x + w, y - h * 0.02, x + w, y + h * 0.22);
        cairo_line_to(cr, x + w, y + h * 0.55);
        cairo_curve_to(cr, x + w, y + h * 0.8, x + w * 0.65, y + h * 0.92, x + w / 2, y + h);
        cairo_curve_to(cr, x + w * 0.35, y + h * 0.92, x, y + h * 0.8, x, y + h * 0.55);
        cairo_close_path(cr);
        break;
    case Outline::Hexagon:
        Shapes::Polygon(cr, S / 2, S / 2, S / 2 - 12 - inset, 6, M_PI / 6);
        break;
    case Outline::Pointed:
        // A shield with notched shoulders.
        cairo_new_sub_path(cr);
        cairo_move_to(cr, x, y + h * 0.08);
        cairo_line_to(cr, x + w * 0.25, y);
        cairo_line_to(cr, x + w / 2, y + h * 0.07);
        cairo_line_to(cr, x + w * 0.75, y);
        cairo_line_to(cr, x + w, y + h * 0.08);
        cairo_line_to(cr, x + w, y + h * 0.5);
        // This curve and the next mirror each other around the middle, so change their control
        // points in pairs.
        cairo_curve_to(cr, x + w, y + h * 0.78, x + w * 0.7, y + h * 0.9, x + w / 2, y + h);
        cairo_curve_to(cr, x + w * 0.3, y + h * 0.9, x, y + h * 0.78, x, y + h * 0.5);
        cairo_close_path(cr);
        break;
    }
}

// Covers the square with the main colour, then collects the pattern's shapes in one path and fills
// them together with the second colour. It draws right to the square's edges and counts on the
// caller's clip for the badge shape.
void BadgePainter::PaintField(cairo_t* cr, Field field, const ArtColor& main, const ArtColor& second)
{
    cairo_rectangle(cr, 0, 0, S, S);
    FillLit(cr, main);
    switch (field) {
    case Field::Plain:
        return;
    case Field::Stripes:
        // Nine columns with the odd ones filled: four stripes, and the main colour at both sides.
        for (int i = 1; i < 9; i += 2)
            cairo_rectangle(cr, i * S / 9, 0, S / 9, S);
        break;
    case Field::Halves:
        cairo_rectangle(cr, S / 2, 0, S / 2, S);
        break;
    case Field::Hoops:
        // Eight rows with the odd ones filled, so the top row keeps the main colour and the bottom
        // row takes the second.
        for (int i = 1; i < 8; i += 2)
            cairo_rectangle(cr, 0, i * S / 8, S, S / 8);
        break;
    case Field::Sash:
        cairo_move_to(cr, 0, S * 0.1);
        cairo_line_to(cr, S * 0.1, 0);
        cairo_line_to(cr, S, S * 0.9);
        cairo_line_to(cr, S * 0.9, S);
        cairo_close_path(cr);
        break;
    case Field::Chevron:
        cairo_move_to(cr, 0, S * 0.55);
        cairo_line_to(cr, S / 2, S * 0.3);
        cairo_line_to(cr, S, S * 0.55);
        cairo_line_to(cr, S, S * 0.75);
        cairo_line_to(cr, S / 2, S * 0.5);
        cairo_line_to(cr, 0, S * 0.75);
        cairo_close_path(cr);
        break;
    case Field::Quarters:
        cairo_rectangle(cr, S / 2, 0, S / 2, S / 2);
        cairo_rectangle(cr, 0, S / 2, S / 2, S / 2);
        break;
    }
    FillLit(cr, second);
}

void BadgePainter::Paint(ArtCanvas& canvas, const std::string& clubId, const std::string& clubName)
{
    // The order of the draws is part of each badge's look: a draw added, removed or moved changes
    // what every later one yields for the same id.
    IdDice dice(clubId, 202);
    // The bounds follow the enumerators, 0 to 4 for outlines and 0 to 6 for fields, so they must
    // move when either enum changes.
    auto outline = static_cast<Outline>(dice.Range(0, 4));
    auto field = static_cast<Field>(dice.Range(0, 6));
    ArtColor main = ArtColor::FromRgb(dice.Pick(MAIN_COLORS));
    ArtColor second = ArtColor::FromRgb(dice.Pick(SECOND_COLORS));
    // Draws again while the two colours are too close, as when both are the same red (ratio 1).
    // The limit of 20 guarantees an end, and the last pick then stands whatever its contrast.
    for (int tries = 0; tries < 20 && Contrast(main, second) < 2.2; ++tries)
        second = ArtColor::FromRgb(dice.Pick(SECOND_COLORS));
    ArtColor trim = ArtColor::FromRgb(dice.Pick(TRIM_COLORS));
    // A trim that would melt into the main colour is replaced by its opposite: near-black on a
    // bright main, gold on a darker one. Gold trim on the yellow 0xF2B705 therefore turns
    // near-black.
    if (Contrast(trim, main) < 1.6)
        trim = main.Luminance() > 0.4 ? ArtColor::FromRgb(0x1A1A1A) : ArtColor::FromRgb(0xF5C542);

    cairo_t* cr = canvas.Cr();
    cairo_scale(cr, canvas.Width() / S, canvas.Height() / S);
    // Drop shadow, trim, a dark keyline, then the field inside.
    cairo_save(cr);
    cairo_translate(cr, 0, 4);
    OutlinePath(cr, outline, -6);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.28);
    cairo_fill(cr);
    cairo_restore(cr);
    // Insets of -6, 3 and 6 leave a trim ring 9 units wide and a keyline of 3 around the field.
    OutlinePath(cr, outline, -6);
    FillLit(cr, trim);
    OutlinePath(cr, outline, 3);
    SetColor(cr, trim.Darker(0.45));
    cairo_fill(cr);
    // The saved state lets the clip be dropped before the lettering, so the badge's edge does not
    // cut the letters' outline.
    cairo_save(cr);
    OutlinePath(cr, outline, 6);
    cairo_clip(cr);
    PaintField(cr, field, main, second);

    // The initials sit on a band across the badge, in the trim colour.
    std::string initials = Initials(clubName);
    double bandY = S * 0.52;
    // A plain field is one colour behind the letters; the patterned ones need the band to give
    // them an even ground.
    bool band = field != Field::Plain;
    if (band) {
        cairo_rectangle(cr, 0, bandY - 38, S, 76);
        FillLit(cr, main.Darker(0.25));
        // Two 3-unit lines touch the band's edges, from 41 to 38 above its centre and from 38 to
        // 41 below.
        cairo_rectangle(cr, 0, bandY - 41, S, 3);
        cairo_rectangle(cr, 0, bandY + 38, S, 3);
        SetColor(cr, trim);
        cairo_fill(cr);
    }
    // Painted after the band so the sheen runs over field and band alike, but before the letters,
    // which stay flat.
    Gloss(cr);
    cairo_restore(cr);

    // The darkened band carries white letters. On a plain field white must reach a ratio of 2.5
    // against the main colour, so a yellow badge gets near-black letters.
    ArtColor letters = band
        ? ArtColor { 1, 1, 1, 1 }
        : (Contrast(main, ArtColor { 1, 1, 1, 1 }) > 2.5 ? ArtColor { 1, 1, 1, 1 } : ArtColor::FromRgb(0x1A1A1A));
    ArtColor shadow = letters.Luminance() > 0.5 ? ArtColor { 0, 0, 0, 0.55 } : ArtColor { 1, 1, 1, 0.6 };
    Initialled(cr, initials, bandY, 78, S * 0.62, letters, shadow);
    // A star above for some clubs, a founding year on the roundels.
    if (dice.Range(0, 2) == 0 || outline == Outline::Crest) {
        Shapes::Star(cr, S / 2, S * 0.24, 18, 7.5, 5);
        // A dark trim would make a dull star, so gold steps in.
        SetColor(cr, trim.Luminance() > 0.5 ? trim : ArtColor::FromRgb(0xF5C542));
        cairo_fill_preserve(cr);
        cairo_set_source_rgba(cr, 0, 0, 0, 0.4);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
    }
    if (outline == Outline::Roundel || outline == Outline::Hexagon) {
        // The year is rolled from the id and is not club data. Hexagons carry one too. Being the
        // last draw, it can be skipped for other outlines without shifting anything.
        std::string year = std::to_string(dice.Range(1871, 1968));
        Lettering::CentredPath(cr, year, Typeface::Bold, 20, S / 2, S * 0.78, 80);
        SetColor(cr, letters.WithAlpha(0.9));
        cairo_fill(cr);
    }
}

// A fixed design without dice: a gold rim 14 units wide around a dark disc, from insets -6 and 8.
void BadgePainter::PaintIcon(ArtCanvas& canvas)
{
    cairo_t* cr = canvas.Cr();
    cairo_scale(cr, canvas.Width() / S, canvas.Height() / S);
    ArtColor gold = ArtColor::FromRgb(0xE0B64A);
    OutlinePath(cr, Outline::Roundel, -6);
    cairo_pattern_t* rim = cairo_pattern_create_linear(0, 0, S, S);
    AddStop(rim, 0, ArtColor::FromRgb(0xFFF1B8));
    AddStop(rim, 0.5, gold);
    AddStop(rim, 1, ArtColor::FromRgb(0x8A6212));
    cairo_set_source(cr, rim);
    cairo_fill(cr);
    cairo_pattern_destroy(rim);
    OutlinePath(cr, Outline::Roundel, 8);
    FillLit(cr, ArtColor::FromRgb(0x1E1A12));
    Shapes::Star(cr, S / 2, S * 0.45, 58, 24, 5);
    FillLit(cr, gold);
    Lettering::CentredPath(cr, "ICON", Typeface::Headline, 44, S / 2, S * 0.75, S * 0.5);
    SetColor(cr, gold);
    cairo_fill(cr);
    // The outline is built again because the earlier fill consumed it. This clip is not undone, so
    // the gloss has to be the last step.
    OutlinePath(cr, Outline::Roundel, 8);
    cairo_clip(cr);
    Gloss(cr);
}

// A fixed design like the icon badge, layered as gold shield, red shield, wings, star and
// lettering.
void BadgePainter::PaintHero(ArtCanvas& canvas)
{
    cairo_t* cr = canvas.Cr();
    cairo_scale(cr, canvas.Width() / S, canvas.Height() / S);
    ArtColor red = ArtColor::FromRgb(0xB3261E);
    ArtColor gold = ArtColor::FromRgb(0xF2C14E);
    OutlinePath(cr, Outline::Shield, -6);
    FillLit(cr, gold);
    OutlinePath(cr, Outline::Shield, 6);
    FillLit(cr, red);
    // Wings on either side of a star.
    for (int side = -1; side <= 1; side += 2) {
        for (int k = 0; k < 4; ++k) {
            // Cairo keeps path points as already transformed, so restoring the state undoes the
            // move, flip and turn but not the feather. The eight feathers gather in one path and
            // are filled together after the loops.
            cairo_save(cr);
            cairo_translate(cr, S / 2 + side * 18, S * 0.42);
            // A side of -1 flips the x axis, so the same curves draw the left wing.
            cairo_scale(cr, side, 1);
            // Each further feather turns 0.28 radians higher and is 8 units shorter, from 78 down
            // to 54.
            cairo_rotate(cr, -0.15 - k * 0.28);
            cairo_new_sub_path(cr);
            cairo_move_to(cr, 0, 0);
            cairo_curve_to(cr, 25, -12, 55, -10, 78 - k * 8, 0);
            cairo_curve_to(cr, 55, 8, 25, 10, 0, 0);
            cairo_close_path(cr);
            cairo_restore(cr);
        }
    }
    SetColor(cr, gold);
    cairo_fill(cr);
    Shapes::Star(cr, S / 2, S * 0.40, 26, 11, 5);
    SetColor(cr, ArtColor { 1, 1, 1, 1 });
    cairo_fill(cr);
    Lettering::CentredPath(cr, "HERO", Typeface::Headline, 46, S / 2, S * 0.68, S * 0.5);
    SetColor(cr, gold);
    cairo_fill(cr);
    OutlinePath(cr, Outline::Shield, 6);
    cairo_clip(cr);
    Gloss(cr);
}

void BadgePainter::PaintDefault(ArtCanvas& canvas)
{
    cairo_t* cr = canvas.Cr();
    cairo_scale(cr, canvas.Width() / S, canvas.Height() / S);
    OutlinePath(cr, Outline::Shield, -6);
    FillLit(cr, ArtColor::FromRgb(0x9AA1A9));
    OutlinePath(cr, Outline::Shield, 6);
    FillLit(cr, ArtColor::FromRgb(0xC3C8CE));
    // A faint inner line is this badge's only ornament; it has no initials and no gloss.
    OutlinePath(cr, Outline::Shield, 30);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.12);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
}

}
