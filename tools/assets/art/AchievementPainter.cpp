/*
 * Draws one achievement medal with cairo, layer over layer from back to front: ribbon tails,
 * shadow, rim, face, pictogram, plaque and gloss. The rank picks the colours, the category the
 * pictogram and the threshold the number. Coordinates are in a 256-unit square that is scaled to
 * the canvas, so the order of the blocks matters but the pixel size does not.
 */
#include "art/AchievementPainter.h"

#include "art/ArtCanvas.h"
#include "art/Glyphs.h"
#include "art/Lettering.h"
#include "art/Shapes.h"

#include <algorithm>
#include <map>

namespace korvel {

namespace {
// A double, so that dividing the canvas width by it keeps the fraction: a 128-pixel canvas scales
// by 0.5.
constexpr double S = AchievementPainter::SIZE;

struct MedalMetal {
    ArtColor Light, Mid, Dark, Ribbon;
};

// Ranks outside the table take the nearest end, so a sixth threshold (rank 5) looks like the
// fifth. The clamp limit must follow the number of rows.
MedalMetal MetalFor(int rank)
{
    static const MedalMetal METALS[] = {
        { ArtColor::FromRgb(0xF3C498), ArtColor::FromRgb(0xB06E3C), ArtColor::FromRgb(0x5C3319), ArtColor::FromRgb(0x2E7D32) },
        { ArtColor::FromRgb(0xFFFFFF), ArtColor::FromRgb(0xAAB3BC), ArtColor::FromRgb(0x59616A), ArtColor::FromRgb(0x1565C0) },
        { ArtColor::FromRgb(0xFFF4C4), ArtColor::FromRgb(0xD9A534), ArtColor::FromRgb(0x7A5208), ArtColor::FromRgb(0xC62828) },
        { ArtColor::FromRgb(0xF2FBFF), ArtColor::FromRgb(0x9FC9DB), ArtColor::FromRgb(0x3F6A7D), ArtColor::FromRgb(0x4A148C) },
        { ArtColor::FromRgb(0xE9FDFF), ArtColor::FromRgb(0x5CE1F2), ArtColor::FromRgb(0x5B2C83), ArtColor::FromRgb(0x111111) },
    };
    return METALS[std::clamp(rank, 0, 4)];
}

std::string ShortNumber(int value)
{
    // Only whole thousands are shortened, so nothing is rounded: 5000 gives "5K", 1500 stays
    // "1500".
    if (value >= 1000 && value % 1000 == 0)
        return std::to_string(value / 1000) + "K";
    return std::to_string(value);
}
}

std::string AchievementPainter::GlyphFor(const std::string& category)
{
    static const std::map<std::string, std::string> GLYPHS {
        { "SquadSavedNum", "squad" }, { "FreePackOpenNum", "pack" }, { "SpecialPackOpenNum", "cards" },
        { "SellPlayerNum", "sell" },  { "BuyPlayerNum", "buy" },     { "SolvedSbcNum", "puzzle" },
        { "WinMatchNum", "ball" },    { "WinDraftNum", "trophy" },
    };
    auto it = GLYPHS.find(category);
    return it == GLYPHS.end() ? "star" : it->second;
}

void AchievementPainter::Paint(ArtCanvas& canvas, const std::string& category, int threshold, int rank)
{
    cairo_t* cr = canvas.Cr();
    // The scale multiplies the context's current matrix and is not undone at the end, so Paint
    // expects a fresh canvas.
    cairo_scale(cr, canvas.Width() / S, canvas.Height() / S);
    MedalMetal metal = MetalFor(rank);
    double cx = S / 2, cy = S * 0.47, radius = 88;

    // Ribbon tails behind the medal.
    for (int side = -1; side <= 1; side += 2) {
        // Both tails start inside the face's circle, which later covers their top edge. The middle
        // point at S - 30 lies above the two tips and cuts the notch.
        cairo_move_to(cr, cx + side * 18, cy + 40);
        cairo_line_to(cr, cx + side * 62, cy + 40);
        cairo_line_to(cr, cx + side * 70, S - 14);
        cairo_line_to(cr, cx + side * 48, S - 30);
        cairo_line_to(cr, cx + side * 30, S - 12);
        cairo_close_path(cr);
        SetColor(cr, metal.Ribbon.Darker(side < 0 ? 0.0 : 0.2));
        cairo_fill(cr);
    }

    // As wide as the rim but 4 units lower, so it shows mainly as a crescent below.
    Shapes::Circle(cr, cx, cy + 4, radius + 6);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.3);
    cairo_fill(cr);
    // A scalloped metal rim, then the face.
    Shapes::Star(cr, cx, cy, radius + 6, radius - 2, 24);
    cairo_pattern_t* rim = cairo_pattern_create_linear(cx - radius, cy - radius, cx + radius, cy + radius);
    AddStop(rim, 0, metal.Light);
    AddStop(rim, 0.5, metal.Mid);
    AddStop(rim, 1, metal.Dark);
    cairo_set_source(cr, rim);
    cairo_fill(cr);
    // The context holds its own reference to the pattern, so this only gives up ours.
    cairo_pattern_destroy(rim);
    cairo_pattern_t* face = cairo_pattern_create_radial(cx - 20, cy - 30, 10, cx, cy, radius);
    AddStop(face, 0, metal.Mid.Lighter(0.25));
    AddStop(face, 1, metal.Dark);
    cairo_set_source(cr, face);
    Shapes::Circle(cr, cx, cy, radius - 12);
    cairo_fill(cr);
    cairo_pattern_destroy(face);
    // The fill above consumed the path, so the circle is built again for its outline.
    Shapes::Circle(cr, cx, cy, radius - 12);
    SetColor(cr, metal.Light.WithAlpha(0.8));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);

    Glyphs::Draw(cr, GlyphFor(category), cx, cy - 6, 92, ArtColor { 1, 1, 1, 0.95 });

    // The threshold on a plaque over the lower rim.
    std::string number = ShortNumber(threshold);
    double plateY = cy + radius - 14;
    Shapes::RoundedRectangle(cr, cx - 46, plateY - 19, 92, 38, 10);
    SetColor(cr, metal.Ribbon.Darker(0.2));
    cairo_fill_preserve(cr);
    SetColor(cr, metal.Light);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    Lettering::CentredPath(cr, number, Typeface::Headline, 32, cx, plateY, 80);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_fill(cr);

    // The white fades down to the medal's centre line and is clear below it, so the plaque stays
    // untouched.
    cairo_pattern_t* gloss = cairo_pattern_create_linear(0, cy - radius, 0, cy + radius);
    cairo_pattern_add_color_stop_rgba(gloss, 0, 1, 1, 1, 0.35);
    cairo_pattern_add_color_stop_rgba(gloss, 0.48, 1, 1, 1, 0.05);
    cairo_pattern_add_color_stop_rgba(gloss, 0.5, 1, 1, 1, 0);
    cairo_set_source(cr, gloss);
    Shapes::Circle(cr, cx, cy, radius - 12);
    cairo_fill(cr);
    cairo_pattern_destroy(gloss);
}

}
