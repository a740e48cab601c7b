/*
 * Grades a pack from its odds and guarantee, turns the grade into a set of colours and draws a
 * foil bag with them in cairo. Paint gets its colours from LookFor, which in turn asks Grade; it
 * then works from back to front, as later layers cover earlier ones. Outline gives the same bag
 * shape to the shadow, the clip and the final edge. Coordinates are in a 360 by 540 design space
 * that Paint scales to the canvas. Outline and Lettering only add to the current path, so a fill,
 * stroke or clip has to follow them.
 */
#include "art/PackPainter.h"

#include "art/ArtCanvas.h"
#include "art/IdDice.h"
#include "art/Lettering.h"
#include "art/Patterns.h"
#include "art/Shapes.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace korvel {

namespace {
constexpr double W = PackPainter::WIDTH;
constexpr double H = PackPainter::HEIGHT;
// The bag spans x 34 to 326 and y 22 to 518. The margin has to hold the shadow, which Paint shifts
// by 5 and 8.
constexpr double LEFT = 34, RIGHT = W - 34, TOP = 22, BOTTOM = H - 22;
constexpr double CRIMP = 40;
constexpr int TEETH = 18;

ArtColor Hex(uint32_t rgb)
{
    return ArtColor::FromRgb(rgb);
}

// Splits on colons and keeps every number in its place: a piece that is empty, not a number or too
// large for an int becomes 0 instead of being dropped, so "10::50" gives 10, 0, 50. An empty text
// gives an empty list.
std::vector<int> Numbers(const std::string& text)
{
    std::vector<int> numbers;
    std::stringstream in(text);
    std::string piece;
    while (std::getline(in, piece, ':')) {
        try {
            numbers.push_back(std::stoi(piece));
        } catch (const std::exception&) {
            numbers.push_back(0);
        }
    }
    return numbers;
}
}

PackPainter::PackPainter(std::vector<CardArt> qualities) : _qualities(std::move(qualities)) { }

int PackPainter::Grade(const PackArt& pack) const
{
    auto odds = Numbers(pack.QualityOdds);
    // Missing thresholds count as 0 and extra ones are cut off, so a pack without odds ends at an
    // expected tier of 1 and grade 1.
    odds.resize(4, 0);
    // Expected tier: 1 plus the chances of reaching tiers 2, 3, 4 and 5 (the thresholds are
    // cumulative, best tier first).
    double expected = 1;
    // Thresholds of "0:10:50:200" give 1 + 0 + 0.02 + 0.1 + 0.4 = 1.52, which is grade 2. Odds
    // alone reach grade 3 at most; 4 and 5 come only from a guarantee.
    for (int threshold : odds)
        expected += std::clamp(threshold, 0, 500) / 500.0;
    int grade = expected < 1.45 ? 1 : expected < 2.2 ? 2 : 3;
    auto colon = pack.OverrideQuality.find(':');
    if (colon != std::string::npos) {
        std::string quality = pack.OverrideQuality.substr(0, colon);
        int chance = 0;
        try {
            chance = std::stoi(pack.OverrideQuality.substr(colon + 1));
        } catch (const std::exception&) {
        }
        // A guarantee counts from a chance of 50; a chance that can't be read stays 0 and is
        // ignored.
        if (chance >= 50) {
            // "sp" means tier 4 unless the list has a quality with that id, whose own tier then
            // wins. An unknown quality stays at 0 and is clamped to 1 below, which leaves the
            // grade as the odds set it.
            int tier = quality == "sp" ? 4 : 0;
            for (const auto& q : _qualities)
                if (q.Id == quality)
                    tier = q.SortQuality;
            // The maximum lets a guarantee raise the grade but not lower it, and the clamp keeps
            // the result within the 1 to 5 that callers index by.
            grade = std::max(grade, std::clamp(tier, 1, 5));
        }
    }
    return grade;
}

PackPainter::Look PackPainter::LookFor(const PackArt& pack) const
{
    int grade = Grade(pack);
    if (grade <= 3) {
        static const Look METALS[] = {
            { Hex(0xE9B07C), Hex(0xB06E3C), Hex(0x5C3319), Hex(0xFFF1E2), Hex(0xF6CDA0) },
            { Hex(0xF2F5F8), Hex(0xAAB3BC), Hex(0x59616A), Hex(0x1E2A36), Hex(0xFFFFFF) },
            { Hex(0xFCE38F), Hex(0xD9A534), Hex(0x7A5208), Hex(0x2B1D02), Hex(0xFFF6D0) },
        };
        // Grade returns at least 1, so the index is 0 to 2 here.
        Look metal = METALS[grade - 1];
        // Big packs and packs with a guarantee come in the dark edition of their metal.
        bool rare = pack.PlayerCount >= 10 || pack.OverrideQuality.find(':') != std::string::npos;
        if (!rare)
            return metal;
        // Each tone moves one step down: the old middle becomes the light, the old dark the
        // middle. The ink turns light so that it stays readable on the darker foil.
        return { metal.Mid, metal.Dark, metal.Dark.Darker(0.6), metal.Light, metal.Light };
    }
    // Special and premium packs take the colour of the quality they promise.
    ArtColor accent = Hex(0x8A5CF6);
    auto colon = pack.OverrideQuality.find(':');
    std::string quality = colon == std::string::npos ? "" : pack.OverrideQuality.substr(0, colon);
    // A nearly grey lines colour has no telling hue, so it is passed over and the violet stays.
    for (const auto& q : _qualities)
        if (q.Id == quality)
            if (auto lines = ArtColor::Parse(q.LinesColor); lines && lines->Saturation() > 0.25)
                accent = *lines;
    double hue = accent.Hue();
    if (grade == 4)
        return { ArtColor::FromHsv(hue, 0.55, 1.0), ArtColor::FromHsv(hue, 0.85, 0.72), ArtColor::FromHsv(hue + 15, 0.95, 0.25),
                 Hex(0xFFFFFF), Hex(0xF8DA7A) };
    // Premium, set only here, switches Paint to accent-coloured rays and cards and adds the
    // sparkles.
    return { ArtColor::FromHsv(hue, 0.7, 0.42), Hex(0x17141F), Hex(0x07060A), Hex(0xF8DA7A), accent.Lighter(0.3), true };
}

// Adds the bag's closed outline to the path, clockwise from the top left. Each loop ends exactly
// where the following side curve begins, so changing the tooth count or depth must keep those
// corners in step.
void PackPainter::Outline(cairo_t* cr)
{
    // Crimped teeth along the top and bottom seals; the sides bow in a little like a filled
    // foil bag.
    double step = (RIGHT - LEFT) / TEETH;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, LEFT, TOP + 6);
    for (int i = 0; i < TEETH; ++i) {
        cairo_line_to(cr, LEFT + (i + 0.5) * step, TOP);
        cairo_line_to(cr, LEFT + (i + 1) * step, TOP + 6);
    }
    cairo_curve_to(cr, RIGHT - 7, H * 0.35, RIGHT - 7, H * 0.65, RIGHT, BOTTOM - 6);
    for (int i = TEETH; i > 0; --i) {
        cairo_line_to(cr, LEFT + (i - 0.5) * step, BOTTOM);
        cairo_line_to(cr, LEFT + (i - 1) * step, BOTTOM - 6);
    }
    cairo_curve_to(cr, LEFT + 7, H * 0.65, LEFT + 7, H * 0.35, LEFT, TOP + 6);
    cairo_close_path(cr);
}

void PackPainter::Paint(ArtCanvas& canvas, const PackArt& pack) const
{
    Look look = LookFor(pack);
    cairo_t* cr = canvas.Cr();
    cairo_scale(cr, canvas.Width() / W, canvas.Height() / H);

    cairo_save(cr);
    cairo_translate(cr, 5, 8);
    Outline(cr);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.3);
    cairo_fill(cr);
    cairo_restore(cr);

    // Everything up to the last restore is clipped to the bag, so the bands and gradients below
    // can simply be drawn across the full width.
    cairo_save(cr);
    Outline(cr);
    cairo_clip(cr);
    // The foil: a vertical gradient across the metal with bright creases.
    cairo_pattern_t* foil = cairo_pattern_create_linear(LEFT, 0, RIGHT, 0);
    AddStop(foil, 0.0, look.Dark);
    AddStop(foil, 0.12, look.Mid);
    AddStop(foil, 0.3, look.Light);
    AddStop(foil, 0.5, look.Mid);
    AddStop(foil, 0.7, look.Light);
    AddStop(foil, 0.88, look.Mid);
    AddStop(foil, 1.0, look.Dark);
    cairo_set_source(cr, foil);
    cairo_paint(cr);
    cairo_pattern_destroy(foil);

    // Seeded from the pack's name and odds; only the premium sparkles draw from it.
    IdDice dice(pack.Name + pack.QualityOdds, 404);
    double cx = W / 2, cy = H * 0.44;
    // The rays go into a group so that they can be faded as one picture: the mask uses only the
    // alpha of its stops, full within 30 of the centre and gone at 260.
    cairo_push_group(cr);
    if (look.Premium)
        Patterns::Rays(cr, W, H, cx, cy, look.Accent.WithAlpha(0.16), 28);
    else
        Patterns::Rays(cr, W, H, cx, cy, ArtColor { 1, 1, 1, 0.14 }, 28);
    cairo_pop_group_to_source(cr);
    cairo_pattern_t* fade = cairo_pattern_create_radial(cx, cy, 30, cx, cy, 260);
    cairo_pattern_add_color_stop_rgba(fade, 0, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(fade, 1, 0, 0, 0, 0);
    cairo_mask(cr, fade);
    cairo_pattern_destroy(fade);

    cairo_pattern_t* glow = cairo_pattern_create_radial(cx, cy, 0, cx, cy, 150);
    AddStop(glow, 0, look.Accent.WithAlpha(0.75));
    AddStop(glow, 1, look.Accent.WithAlpha(0));
    cairo_set_source(cr, glow);
    cairo_paint(cr);
    cairo_pattern_destroy(glow);

    // A fan of three cards.
    for (int i = -1; i <= 1; ++i) {
        cairo_save(cr);
        cairo_translate(cr, cx + i * 34, cy + 20 + std::abs(i) * 10);
        cairo_rotate(cr, i * 0.3);
        Shapes::RoundedRectangle(cr, -56, -140 + 60, 112, 156, 14);
        cairo_set_source_rgba(cr, 0, 0, 0, 0.35);
        cairo_fill(cr);
        Shapes::RoundedRectangle(cr, -58, -146 + 60, 112, 156, 14);
        // The gradient runs between opposite corners of the card: -58 + 112 = 54 and -86 + 156 =
        // 70. Moving or resizing the card means changing these too.
        cairo_pattern_t* card = cairo_pattern_create_linear(-58, -86, 54, 70);
        if (look.Premium) {
            AddStop(card, 0, look.Accent.Lighter(0.4));
            AddStop(card, 0.5, look.Accent.Darker(0.3));
            AddStop(card, 1, look.Light.Darker(0.5));
        } else {
            AddStop(card, 0, look.Light.Lighter(0.3));
            AddStop(card, 0.5, look.Mid);
            AddStop(card, 1, look.Dark);
        }
        cairo_set_source(cr, card);
        cairo_fill_preserve(cr);
        cairo_pattern_destroy(card);
        SetColor(cr, look.Light.Lighter(0.5));
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        cairo_restore(cr);
    }
    Shapes::Star(cr, cx, cy + 2, 40, 17, 5);
    // The star must stand out from the cards, so a dark ink, such as silver's 0x1E2A36, gives way
    // to a lightened foil tone.
    SetColor(cr, look.Ink.Luminance() > 0.5 ? look.Ink : look.Light.Lighter(0.6));
    cairo_fill_preserve(cr);
    SetColor(cr, look.Dark.WithAlpha(0.6));
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);

    if (look.Premium)
        for (int i = 0; i < 9; ++i)
            Patterns::Sparkle(cr, dice.Between(LEFT + 20, RIGHT - 20), dice.Between(TOP + 60, H * 0.68), dice.Between(7, 16),
                              ArtColor { 1, 1, 1, 0.9 });

    // Seals: darker bands with fine vertical ridges.
    for (double y : { TOP, BOTTOM - CRIMP }) {
        cairo_rectangle(cr, 0, y, W, CRIMP);
        SetColor(cr, look.Dark.WithAlpha(0.35));
        cairo_fill(cr);
        // All ridges of a seal gather in one path and are filled together after the loop.
        for (double x = LEFT; x < RIGHT; x += 5) {
            cairo_rectangle(cr, x, y, 1.5, CRIMP);
        }
        cairo_set_source_rgba(cr, 1, 1, 1, 0.12);
        cairo_fill(cr);
    }

    // The brand on top.
    Lettering::CentredPath(cr, "KORVEL 23", Typeface::Headline, 30, cx, TOP + CRIMP + 32, 200);
    SetColor(cr, look.Ink.WithAlpha(0.9));
    cairo_fill(cr);

    // The name on a ribbon, the count under it.
    double ribbonY = H * 0.72;
    cairo_rectangle(cr, 0, ribbonY - 38, W, 76);
    cairo_pattern_t* ribbon = cairo_pattern_create_linear(0, ribbonY - 38, 0, ribbonY + 38);
    AddStop(ribbon, 0, look.Dark.WithAlpha(0.85));
    AddStop(ribbon, 1, look.Dark.Darker(0.4).WithAlpha(0.9));
    cairo_set_source(cr, ribbon);
    cairo_fill(cr);
    cairo_pattern_destroy(ribbon);
    cairo_rectangle(cr, 0, ribbonY - 40, W, 2.5);
    cairo_rectangle(cr, 0, ribbonY + 38, W, 2.5);
    SetColor(cr, look.Light.Lighter(0.3));
    cairo_fill(cr);
    static const char* GRADE_NAMES[] = { "BRONZE PACK", "SILVER PACK", "GOLD PACK", "SPECIAL PACK", "PREMIUM PACK" };
    // A pack without a name shows its grade's name instead. The title shrinks to fit 292 - 36 =
    // 256 units.
    std::string title = pack.Name.empty() ? GRADE_NAMES[std::clamp(Grade(pack), 1, 5) - 1] : Lettering::Upper(pack.Name);
    Lettering::CentredPath(cr, title, Typeface::Headline, 50, cx, ribbonY, RIGHT - LEFT - 36);
    SetColor(cr, look.Dark.Luminance() < 0.3 ? ArtColor { 1, 1, 1, 1 } : ArtColor::FromRgb(0x111111));
    cairo_fill(cr);
    if (pack.PlayerCount > 0) {
        std::string count = std::to_string(pack.PlayerCount) + (pack.PlayerCount == 1 ? " PLAYER" : " PLAYERS");
        Lettering::CentredPath(cr, count, Typeface::Bold, 22, cx, ribbonY + 66, 220);
        SetColor(cr, look.Ink);
        cairo_fill(cr);
    }

    // Sheen over everything.
    cairo_pattern_t* sheen = cairo_pattern_create_linear(0, 0, W, H);
    // Pairs of offset and alpha along the diagonal: two soft streaks peaking at 0.3 and 0.6. The
    // zeros beside each peak keep the rest of the bag unlit.
    const double stops[][2] = { { 0, 0 },    { 0.22, 0 },   { 0.3, 0.32 }, { 0.36, 0 },
                                { 0.55, 0 }, { 0.6, 0.14 }, { 0.64, 0 },   { 1, 0 } };
    for (const auto& stop : stops)
        cairo_pattern_add_color_stop_rgba(sheen, stop[0], 1, 1, 1, stop[1]);
    cairo_set_source(cr, sheen);
    cairo_paint(cr);
    cairo_pattern_destroy(sheen);
    if (pack.Promo) {
        // A corner sash.
        cairo_save(cr);
        // Drawn after the sheen, so the streaks don't cross it. The sash's lower end runs past the
        // right edge of the bag, where the clip trims it.
        cairo_translate(cr, RIGHT - 48, TOP + CRIMP + 48);
        cairo_rotate(cr, M_PI / 4);
        cairo_rectangle(cr, -90, -17, 180, 34);
        SetColor(cr, Hex(0xE53935));
        cairo_fill(cr);
        Lettering::CentredPath(cr, "PROMO", Typeface::Headline, 26, 0, 0, 120);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_fill(cr);
        cairo_restore(cr);
    }
    // Ends the clip before the edge is stroked; otherwise the outer half of the line would be cut
    // away.
    cairo_restore(cr);

    Outline(cr);
    SetColor(cr, look.Dark.Darker(0.4).WithAlpha(0.8));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

}
