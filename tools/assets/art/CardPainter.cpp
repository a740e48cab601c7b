/*
 * Paints card backgrounds in a fixed 540 x 756 space that is scaled to the canvas, so both card
 * sizes show the same design. The constructor turns a quality's row into a look, colours and a
 * texture, and the painting code afterwards reads just those stored choices. Painting runs from
 * the rim inwards: rim, then the face and its ornaments under a clip, then bevel and top jewel
 * without it. Most steps take their contrast from one decision, whether the card's text is light
 * and so needs a dark face. Random details come from dice seeded with the quality's id, so
 * repeated painting gives the same picture.
 */
#include "art/CardPainter.h"

#include "art/ArtCanvas.h"
#include "art/IdDice.h"
#include "art/Patterns.h"
#include "art/Shapes.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace korvel {

namespace {
constexpr double W = CardPainter::FULL_WIDTH;
constexpr double H = CardPainter::FULL_HEIGHT;
constexpr double CORNER_CUT = 46;
constexpr double BOTTOM_RADIUS = 64;
// Width of the visible rim: the face is clipped at this inset, and the frames inside it are
// measured from it.
constexpr double FACE_INSET = 14;
// Where the widget puts the face and the name; the glow and the plate sit behind them.
constexpr double GLOW_X = W * 0.60;
constexpr double GLOW_Y = H * 0.29;
// The plate's edges also steer other layers: sparkles stay above its top and the deeper lower
// shade starts at its bottom.
constexpr double PLATE_TOP = 404;
constexpr double PLATE_BOTTOM = 488;

ArtColor Hex(uint32_t rgb)
{
    return ArtColor::FromRgb(rgb);
}

// Turns an unreadable colour into an exception that names quality and field. It is thrown while
// the painter is built, and WriteCardBackgrounds builds the painters for its whole list before it
// writes a file, so a bad row leaves no half-written set.
ArtColor ReadColor(const CardArt& quality, const std::string& field, const std::string& text)
{
    auto color = ArtColor::Parse(text);
    if (!color)
        throw std::invalid_argument("quality \"" + quality.Id + "\": " + field + " \"" + text + "\" is not a colour");
    return *color;
}

// A band across the card that fades out towards both sides.
cairo_pattern_t* SideFade(const ArtColor& color)
{
    // The caller owns the returned pattern and must destroy it. The colour is solid from about x =
    // 97 to 443, and its ends keep the same hue at alpha 0, so the fade does not turn grey.
    cairo_pattern_t* fade = cairo_pattern_create_linear(0, 0, W, 0);
    AddStop(fade, 0.0, color.WithAlpha(0));
    AddStop(fade, 0.18, color);
    AddStop(fade, 0.82, color);
    AddStop(fade, 1.0, color.WithAlpha(0));
    return fade;
}

// The common qualities of the two lowest tiers wear the metal their lines colour names, so a
// content with bronze and silver both in tier 1 still gets a bronze and a silver card: a grey
// is silver, a brown bronze, a yellow gold. Other colours, and the higher tiers, keep the look
// of their tier (1 bronze, 2 silver, 3 gold, 4 special, 5 premium).
int MetalTier(int tier, const ArtColor& lines)
{
    if (tier > 2)
        return tier;
    // Greys have to be caught before the hue is read, because a hue says little about a nearly
    // colourless tone.
    if (lines.Saturation() < 0.2)
        return 2;
    const double hue = lines.Hue();
    // The brown 0xA8683C has a hue of about 24, so it gives bronze even in tier 2. A hue of
    // exactly 38 falls to gold, which leaves no gap between the two ranges.
    if (hue >= 15 && hue < 38)
        return 1;
    if (hue >= 38 && hue <= 60)
        return 3;
    // Reds, greens, blues and the like name no metal.
    return tier;
}
}

// Settles everything that depends on the quality's row. placeInTier counts the earlier qualities
// with the same SortQuality; it picks the texture and decides whether the card gets the richer
// trim.
CardPainter::CardPainter(const CardArt& quality, int placeInTier)
    : _id(quality.Id), _hero(quality.BrixHero == 1), _universal(quality.UniversalLink == 1)
{
    ArtColor text = ReadColor(quality, "TextColor", quality.TextColor);
    ArtColor lines = ReadColor(quality, "LinesColor", quality.LinesColor);
    // Light text asks for a dark face and dark text for a light one; nearly every colour below
    // branches on this.
    _darkFace = text.Luminance() > 0.35;
    // The texture and the sparkles seed their own dice with the same id and other numbers, so an
    // extra draw in one place does not shift the others.
    IdDice dice(quality.Id, 7);
    // The accent follows the lines colour when it has a hue; a grey or white one leaves the
    // choice to the id so that two such specials still differ.
    _accent = lines.Saturation() > 0.25 && lines.Luminance() > 0.02 && lines.Luminance() < 0.9
        ? lines
        : ArtColor::FromHsv(dice.Range(0, 359), 0.8, 0.9);
    // The shades below add to or subtract from this hue and can leave the range 0 to 360: 350
    // becomes 375 with + 25, and 5 becomes -3 with - 8. They count on FromHsv taking such values.
    double hue = _accent.Hue();

    // Values outside 1 to 5 take the nearest tier, so 0 is treated as 1 and 9 as premium.
    const int lookTier = MetalTier(std::clamp(quality.SortQuality, 1, 5), lines);
    // The place in the tier indexes these lists and wraps around, so their order decides which
    // variant comes first: a metal card at place 0 is Plain, at place 1 has Pinstripes, and at
    // place 5 is Plain again.
    static const Texture METAL_TEXTURES[] = { Texture::Plain, Texture::Pinstripes, Texture::Hexes, Texture::Chevrons,
                                              Texture::Waves };
    static const Texture SPECIAL_TEXTURES[] = { Texture::Hexes,    Texture::Rays,  Texture::Facets,
                                                Texture::Chevrons, Texture::Waves, Texture::Halftone };
    static const Texture PREMIUM_TEXTURES[] = { Texture::Rays, Texture::Facets, Texture::Hexes, Texture::Waves };
    // The clamp must come before the cast, since a negative number would turn into a huge unsigned
    // one.
    auto place = static_cast<size_t>(std::max(placeInTier, 0));
    switch (lookTier) {
    case 1:
        _look = Look::Bronze;
        _rim = { Hex(0x5A3218), Hex(0xA8683C), Hex(0xE9B684), Hex(0xFFE1C2) };
        // Each look has two pairs of face colours, a deep one to carry light text and a bright one
        // to carry dark text.
        _faceTop = _darkFace ? Hex(0x6A4126) : Hex(0xE6B283);
        _faceBottom = _darkFace ? Hex(0x2A170C) : Hex(0xA3653A);
        _texture = METAL_TEXTURES[place % 5];
        break;
    case 2:
        _look = Look::Silver;
        _rim = { Hex(0x59616A), Hex(0xA3ACB5), Hex(0xE6EBF0), Hex(0xFFFFFF) };
        _faceTop = _darkFace ? Hex(0x5E6770) : Hex(0xE3E8ED);
        _faceBottom = _darkFace ? Hex(0x1C2126) : Hex(0x8E97A1);
        _texture = METAL_TEXTURES[place % 5];
        break;
    case 3:
        _look = Look::Gold;
        _rim = { Hex(0x7A5208), Hex(0xC99526), Hex(0xF8DA7A), Hex(0xFFF6D0) };
        _faceTop = _darkFace ? Hex(0x54400E) : Hex(0xFCE38F);
        _faceBottom = _darkFace ? Hex(0x150F03) : Hex(0xCF982C);
        _texture = METAL_TEXTURES[place % 5];
        break;
    case 4:
        _look = Look::Special;
        // On a dark face the special cards wear the same gold rim as the gold look; on a light
        // face the rim is built from shades of the accent.
        _rim = _darkFace ? Metal { Hex(0x7A5208), Hex(0xC99526), Hex(0xF8DA7A), Hex(0xFFF6D0) }
                         : Metal { _accent.Darker(0.55), _accent.Darker(0.15), _accent.Lighter(0.45), Hex(0xFFFFFF) };
        if (_darkFace && hue > 30 && hue < 80) {
            // Yellows turn muddy when darkened: they shine on a near-black sheet instead.
            _faceTop = ArtColor::FromHsv(hue, 0.30, 0.26);
            _faceBottom = ArtColor::FromHsv(hue, 0.35, 0.05);
        } else {
            _faceTop = _darkFace ? ArtColor::FromHsv(hue, 0.85, 0.58) : ArtColor::FromHsv(hue, 0.28, 1.0);
            // The hue drifts towards the bottom, by 18 degrees on a dark face and 12 on a light
            // one, so the face does more than darken.
            _faceBottom = _darkFace ? ArtColor::FromHsv(hue + 18, 0.95, 0.14) : ArtColor::FromHsv(hue + 12, 0.62, 0.80);
        }
        _texture = SPECIAL_TEXTURES[place % 6];
        break;
    default:
        _look = Look::Premium;
        _rim = { _accent.Darker(0.6), _accent, _accent.Lighter(0.55), Hex(0xFFFFFF) };
        // Deep and glowing behind light text, pearl behind dark text.
        _faceTop = _darkFace ? ArtColor::FromHsv(hue, 0.88, 0.66) : ArtColor::FromHsv(hue, 0.16, 1.0);
        _faceBottom = _darkFace ? ArtColor::FromHsv(hue + 25, 0.9, 0.06) : ArtColor::FromHsv(hue - 8, 0.45, 0.86);
        _texture = PREMIUM_TEXTURES[place % 4];
        break;
    }
    // Behind light text the glow takes the accent on special and premium cards and the rim's light
    // tone on metal ones. A light face gets plain white.
    _glow = _darkFace
        ? (_look == Look::Special || _look == Look::Premium ? _accent.Lighter(0.3).WithAlpha(0.62) : _rim.Light.WithAlpha(0.5))
        : ArtColor { 1, 1, 1, 0.7 };
    // The place counts within SortQuality, not within the look. If tier 1 lists a bronze and then
    // a silver, the silver has place 1, so it is rare and has Pinstripes although it is the first
    // silver card.
    _rare = placeInTier > 0;
    // The texture is light on a dark face and dark on a light one, at a low alpha so that it stays
    // behind the text.
    _textureColor = _darkFace ? _rim.Light.WithAlpha(_look == Look::Premium ? 0.16 : 0.13)
                              : _rim.Deep.WithAlpha(_look == Look::Special       ? 0.14
                                                        : _look == Look::Premium ? 0.07
                                                                                 : 0.10);
}

// Builds the decoy without a quality, so no colours are parsed and no dice choose anything. The
// Neutral look makes the painting steps leave out the folds, the shine and the top jewel.
CardPainter CardPainter::Decoy()
{
    CardPainter painter;
    painter._look = Look::Neutral;
    painter._rim = { Hex(0x4F555C), Hex(0x8C939A), Hex(0xD5DADF), Hex(0xFFFFFF) };
    painter._faceTop = Hex(0xA1A8B0);
    painter._faceBottom = Hex(0x686F78);
    painter._glow = ArtColor { 1, 1, 1, 0.25 };
    painter._accent = Hex(0x9AA1A8);
    painter._textureColor = ArtColor { 0, 0, 0, 0.06 };
    return painter;
}

void CardPainter::Paint(ArtCanvas& canvas) const
{
    cairo_t* cr = canvas.Cr();
    cairo_save(cr);
    // Every measure in the painting methods is in 540 x 756 units. A 270 x 378 canvas gives a
    // factor of 0.5 both ways; a canvas of another proportion would stretch the design.
    cairo_scale(cr, canvas.Width() / W, canvas.Height() / H);
    PaintRim(cr);
    // The second saved state holds the clip to the face. The layers up to the shine paint whole
    // areas or run past the edge, and would cover the rim without it.
    cairo_save(cr);
    Outline(cr, FACE_INSET);
    cairo_clip(cr);
    PaintFace(cr);
    PaintTexture(cr);
    if (_universal)
        PaintRings(cr);
    if (_hero)
        PaintWings(cr);
    // Comes after rings and wings so that they lie under the plate and do not disturb the name.
    PaintNamePlate(cr);
    if (_look == Look::Special || _look == Look::Premium)
        PaintSparkles(cr);
    if (_look == Look::Premium || _rare)
        PaintFiligree(cr);
    PaintShine(cr);
    // Drops the clip: the bevel line lies half outside the face, and the jewel sits on the rim.
    cairo_restore(cr);

    // A bevel where the face meets the rim.
    Outline(cr, FACE_INSET);
    cairo_set_source_rgba(cr, 1, 1, 1, _darkFace ? 0.35 : 0.6);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    Outline(cr, FACE_INSET + 3);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.18);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    PaintCrest(cr);
    cairo_restore(cr);
}

// Builds the card's closed shape, moved inwards by inset, and leaves it as the current path. Rim,
// clip, bevel and inner frames share it, so a change to the silhouette here carries through to
// them all.
void CardPainter::Outline(cairo_t* cr, double inset)
{
    // The corners shrink with the inset: at 14 the cut is 46 - 5.8 = 40.2 and the radius 64 - 14 =
    // 50. The floor of 4 keeps both positive for very deep insets.
    double cut = std::max(CORNER_CUT - inset * 0.414, 4.0);
    double radius = std::max(BOTTOM_RADIUS - inset, 4.0);
    double left = inset, top = inset, right = W - inset, bottom = H - inset;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, left + cut, top);
    // A shallow dip in the middle of the top edge, the card's signature.
    cairo_line_to(cr, W / 2 - 96, top);
    // Two mirrored curves make a dip 12 units deep, centred on the card; the top jewel is placed
    // to sit in it.
    cairo_curve_to(cr, W / 2 - 60, top, W / 2 - 52, top + 12, W / 2, top + 12);
    cairo_curve_to(cr, W / 2 + 52, top + 12, W / 2 + 60, top, W / 2 + 96, top);
    cairo_line_to(cr, right - cut, top);
    cairo_line_to(cr, right, top + cut);
    cairo_line_to(cr, right, bottom - radius);
    // With y pointing down, angles grow clockwise, so this arc runs from the right side to the
    // bottom edge and the next one from the bottom to the left side.
    cairo_arc(cr, right - radius, bottom - radius, radius, 0, M_PI / 2);
    cairo_line_to(cr, left + radius, bottom);
    cairo_arc(cr, left + radius, bottom - radius, radius, M_PI / 2, M_PI);
    cairo_line_to(cr, left, top + cut);
    cairo_close_path(cr);
}

// Fills the full shape with metal, then covers everything from inset 11 inwards with a dark tone.
// The face later covers it from inset 14, which leaves a dark groove 3 units wide between rim and
// face.
void CardPainter::PaintRim(cairo_t* cr) const
{
    cairo_pattern_t* metal = cairo_pattern_create_linear(0, 0, W, H);
    if (_look == Look::Premium) {
        // Iridescent: the hue turns around the accent along the rim.
        double hue = _accent.Hue();
        const double offsets[] = { 0, 0.15, 0.3, 0.45, 0.6, 0.75, 0.9, 1 };
        for (int i = 0; i < 8; ++i)
            AddStop(metal, offsets[i], ArtColor::FromHsv(hue + i * 48, i % 2 == 0 ? 0.55 : 0.3, i % 2 == 0 ? 0.9 : 1.0));
    } else {
        // Light and dark stops take turns so that the rim looks like metal catching reflections,
        // and it closes on the same deep tone it began with.
        AddStop(metal, 0.0, _rim.Deep);
        AddStop(metal, 0.16, _rim.Light);
        AddStop(metal, 0.32, _rim.Mid);
        AddStop(metal, 0.48, _rim.Shine);
        AddStop(metal, 0.62, _rim.Mid);
        AddStop(metal, 0.80, _rim.Light);
        AddStop(metal, 1.0, _rim.Deep);
    }
    Outline(cr, 0);
    cairo_set_source(cr, metal);
    cairo_fill(cr);
    cairo_pattern_destroy(metal);
    // A dark hairline on the outer edge keeps the shape crisp on light screens.
    Outline(cr, 0.75);
    // A line of 1.5 centred at inset 0.75 covers 0 to 1.5, so it stays inside the card's edge.
    SetColor(cr, _rim.Deep.Darker(0.3).WithAlpha(0.8));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    Outline(cr, FACE_INSET - 3);
    SetColor(cr, _rim.Deep.Darker(0.2));
    cairo_fill(cr);
}

// Lays the base gradient, glow, folds and lower shade in that order. It paints without a shape of
// its own and therefore needs the clip set in Paint.
void CardPainter::PaintFace(cairo_t* cr) const
{
    cairo_pattern_t* face = cairo_pattern_create_linear(0, 0, W * 0.25, H);
    AddStop(face, 0, _faceTop);
    if (_look == Look::Bronze || _look == Look::Silver || _look == Look::Gold) {
        // Polished metal: a bright fold a third of the way down.
        AddStop(face, 0.30, _faceTop.Mix(_faceBottom, 0.25));
        AddStop(face, 0.42, _faceTop.Lighter(_darkFace ? 0.10 : 0.35));
        AddStop(face, 0.56, _faceTop.Mix(_faceBottom, 0.5));
    }
    AddStop(face, 1, _faceBottom);
    cairo_set_source(cr, face);
    cairo_paint(cr);
    cairo_pattern_destroy(face);

    cairo_pattern_t* glow = cairo_pattern_create_radial(GLOW_X, GLOW_Y, 0, GLOW_X, GLOW_Y, 330);
    AddStop(glow, 0, _glow);
    // The glow has a radius of 330 and is down to 35 percent of its strength about 181 units out,
    // so it is brightest near its centre and ends without an edge.
    AddStop(glow, 0.55, _glow.WithAlpha(_glow.A * 0.35));
    AddStop(glow, 1, _glow.WithAlpha(0));
    cairo_set_source(cr, glow);
    cairo_paint(cr);
    cairo_pattern_destroy(glow);

    // The decoy stays flat, without folds.
    if (_look != Look::Neutral) {
        // A folded band behind the face and a shallow counter-fold under the name give the
        // sheet its depth.
        ArtColor light = _darkFace ? ArtColor { 1, 1, 1, 0.07 } : ArtColor { 0, 0, 0, 0.05 };
        ArtColor dark = ArtColor { 0, 0, 0, _darkFace ? 0.16 : 0.07 };
        // Both edges of the band dip 154 units towards the middle, which gives a V 94 units high:
        // 96 to 190 at the sides and 250 to 344 at the centre.
        cairo_move_to(cr, 0, 96);
        cairo_line_to(cr, W / 2, 250);
        cairo_line_to(cr, W, 96);
        cairo_line_to(cr, W, 190);
        cairo_line_to(cr, W / 2, 344);
        cairo_line_to(cr, 0, 190);
        cairo_close_path(cr);
        SetColor(cr, light);
        cairo_fill(cr);
        // Bright ridges along the fold.
        cairo_move_to(cr, 0, 96);
        cairo_line_to(cr, W / 2, 250);
        cairo_line_to(cr, W, 96);
        cairo_move_to(cr, 0, 190);
        cairo_line_to(cr, W / 2, 344);
        cairo_line_to(cr, W, 190);
        cairo_set_source_rgba(cr, 1, 1, 1, _darkFace ? 0.10 : 0.45);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        // The counter-fold dips 54 units in the middle and fills everything below it down to the
        // card's bottom.
        cairo_move_to(cr, 0, H - 150);
        cairo_line_to(cr, W / 2, H - 96);
        cairo_line_to(cr, W, H - 150);
        cairo_line_to(cr, W, H);
        cairo_line_to(cr, 0, H);
        cairo_close_path(cr);
        SetColor(cr, dark);
        cairo_fill(cr);
    }

    // The lower part, where the attributes go, sits a little deeper.
    cairo_pattern_t* lower = cairo_pattern_create_linear(0, PLATE_BOTTOM, 0, H);
    AddStop(lower, 0, ArtColor { 0, 0, 0, _darkFace ? 0.22 : 0.08 });
    AddStop(lower, 1, ArtColor { 0, 0, 0, _darkFace ? 0.05 : 0.0 });
    cairo_set_source(cr, lower);
    // The rectangle is needed because a linear gradient carries its first colour on beyond its
    // start; a full paint would also shade the card above the plate.
    cairo_rectangle(cr, 0, PLATE_BOTTOM, W, H - PLATE_BOTTOM);
    cairo_fill(cr);
    cairo_pattern_destroy(lower);
}

void CardPainter::PaintTexture(cairo_t* cr) const
{
    // Seeding afresh on each call gives the full and the small card the same pattern.
    IdDice dice(_id, 11);
    // The pattern goes into a group of its own so that the fade below can be applied to it as a
    // whole, without touching the face underneath.
    cairo_push_group(cr);
    switch (_texture) {
    case Texture::Plain:
        Patterns::Brushed(cr, W, H, _textureColor.WithAlpha(_textureColor.A * 0.9), dice);
        break;
    case Texture::Pinstripes:
        // The factors tune the shared texture colour to each pattern: on a dark metal face the
        // pinstripes get 0.13 * 1.6, about 0.21.
        Patterns::Pinstripes(cr, W, H, _textureColor.WithAlpha(_textureColor.A * 1.6), 16, 4);
        break;
    case Texture::Hexes:
        Patterns::Hexes(cr, W, H, _textureColor.WithAlpha(_textureColor.A * 1.4), 30, 2.5);
        break;
    case Texture::Rays:
        Patterns::Rays(cr, W, H, GLOW_X, GLOW_Y, _textureColor, 36);
        break;
    case Texture::Chevrons:
        Patterns::Chevrons(cr, W, H, _textureColor, 46, 12);
        break;
    case Texture::Waves:
        Patterns::Waves(cr, W, H, _textureColor.WithAlpha(_textureColor.A * 1.5), 30, 3);
        break;
    case Texture::Facets:
        // Facets take a tone from between the two face colours at a fixed alpha, and not the
        // shared texture colour.
        Patterns::Facets(cr, W, H, _faceTop.Mix(_faceBottom, 0.4).WithAlpha(0.28), dice, 96);
        break;
    case Texture::Halftone:
        Patterns::Halftone(cr, W, H, _textureColor.WithAlpha(_textureColor.A * 1.5), 18);
        break;
    }
    // The finished group becomes the source that cairo_mask paints further down, so no other
    // source may be set in between.
    cairo_pop_group_to_source(cr);
    // Strong at the top, fading towards the attributes so they stay calm to read.
    cairo_pattern_t* fade = cairo_pattern_create_linear(0, 0, 0, H);
    // A mask uses just the alpha of its stops, so their black has no effect on the colour.
    cairo_pattern_add_color_stop_rgba(fade, 0, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(fade, 0.55, 0, 0, 0, 0.8);
    cairo_pattern_add_color_stop_rgba(fade, 1, 0, 0, 0, 0.25);
    cairo_mask(cr, fade);
    cairo_pattern_destroy(fade);
}

// Lays a see-through band behind the name, dark under light text and white under dark text, with a
// thin line along its top and bottom. Band and lines fade out at the sides.
void CardPainter::PaintNamePlate(cairo_t* cr) const
{
    ArtColor plate = _darkFace ? ArtColor { 0, 0, 0, 0.30 } : ArtColor { 1, 1, 1, 0.38 };
    cairo_pattern_t* band = SideFade(plate);
    cairo_set_source(cr, band);
    cairo_rectangle(cr, 0, PLATE_TOP, W, PLATE_BOTTOM - PLATE_TOP);
    cairo_fill(cr);
    cairo_pattern_destroy(band);
    ArtColor edge = _look == Look::Premium || _look == Look::Special ? _accent.Lighter(0.35) : _rim.Light;
    // On a light face the rim's deep tone replaces the edge colour for every look, because a light
    // line would be lost there.
    if (!_darkFace)
        edge = _rim.Deep.WithAlpha(0.6);
    cairo_pattern_t* edges = SideFade(edge);
    cairo_set_source(cr, edges);
    // Each line is 3 units thick and centred on the plate's edge, so half of it lies outside the
    // plate.
    cairo_rectangle(cr, 0, PLATE_TOP - 1.5, W, 3);
    cairo_rectangle(cr, 0, PLATE_BOTTOM - 1.5, W, 3);
    cairo_fill(cr);
    cairo_pattern_destroy(edges);
}

void CardPainter::PaintWings(cairo_t* cr) const
{
    // Feathered wings spreading behind the face: the heroes' mark.
    ArtColor feather = _darkFace ? _accent.Lighter(0.3) : _accent.Darker(0.15);
    const int FEATHERS = 9;
    for (int side = -1; side <= 1; side += 2) {
        // A wing grows from beside the card's centre line to a tip near its upper corner: on the
        // right from (328, 282) to (520, 96), on the left mirrored.
        double rootX = W / 2 + side * 58, rootY = 282;
        double tipX = W / 2 + side * 250, tipY = 96;
        // Runs from the outermost feather inwards, so the inner feathers lie on top.
        for (int k = FEATHERS - 1; k >= 0; --k) {
            double t = static_cast<double>(k) / (FEATHERS - 1);
            double x = rootX + (tipX - rootX) * t;
            // The sine lifts the middle of the row by 46 units and leaves its ends in place. The
            // fifth feather on the right, with t = 0.5, starts at (424, 143) instead of (424,
            // 189).
            double y = rootY + (tipY - rootY) * t - std::sin(t * M_PI) * 46;
            // Inner feathers hang down, the outer ones sweep outwards and grow longer.
            double angle = M_PI / 2 - side * (0.25 + 0.95 * t);
            // Lengths run from 95 at the root to 220 at the tip.
            double length = 95 + 125 * t;
            cairo_save(cr);
            cairo_translate(cr, x, y);
            cairo_rotate(cr, angle);
            cairo_new_path(cr);
            cairo_move_to(cr, -6, 0);
            cairo_curve_to(cr, length * 0.35, -22, length * 0.85, -16, length, 0);
            cairo_curve_to(cr, length * 0.85, 14, length * 0.35, 20, -6, 0);
            cairo_close_path(cr);
            // The path keeps its turned shape after the restore, while the gradient below is
            // placed by x and y in card units, which needs the unturned state.
            cairo_restore(cr);
            cairo_pattern_t* fill = cairo_pattern_create_radial(x, y, 10, x, y, length);
            AddStop(fill, 0, feather.WithAlpha(0.42));
            AddStop(fill, 1, feather.WithAlpha(0.08));
            cairo_set_source(cr, fill);
            cairo_fill_preserve(cr);
            cairo_pattern_destroy(fill);
            SetColor(cr, feather.WithAlpha(0.5));
            cairo_set_line_width(cr, 1.5);
            cairo_stroke(cr);
        }
        // The wing's leading edge.
        cairo_move_to(cr, rootX, rootY);
        cairo_curve_to(cr, rootX + (tipX - rootX) * 0.35, rootY - 95, rootX + (tipX - rootX) * 0.7, tipY - 40, tipX, tipY);
        SetColor(cr, feather.WithAlpha(0.6));
        cairo_set_line_width(cr, 7);
        // The round cap stays set until Paint restores its saved state.
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
    }
}

// Draws two overlapping see-through rings around the glow's height, then a rainbow line just
// inside the face's edge.
void CardPainter::PaintRings(cairo_t* cr) const
{
    // Two interlocked rings behind the face: the link that fits every squad.
    ArtColor ring = _darkFace ? _accent.Lighter(0.45) : _accent.Darker(0.3);
    const double RADIUS = 112, GAP = 70;
    // Strokes one arc twice, 24 units wide in shadow and then 16 in colour, which leaves a soft
    // shade of 4 units along each side.
    auto band = [&](double cx, double from, double to) {
        cairo_new_path(cr);
        cairo_arc(cr, cx, GLOW_Y, RADIUS, from, to);
        SetColor(cr, ArtColor { 0, 0, 0, 0.18 });
        cairo_set_line_width(cr, 24);
        cairo_stroke_preserve(cr);
        SetColor(cr, ring.WithAlpha(0.34));
        cairo_set_line_width(cr, 16);
        cairo_stroke(cr);
    };
    band(GLOW_X - GAP, 0, 2 * M_PI);
    band(GLOW_X + GAP, 0, 2 * M_PI);
    // The left ring passes over the right one at the upper crossing.
    double crossing = std::acos(GAP / RADIUS);
    // The rings cross where acos(70 / 112), about 0.90 radians, points from the left centre; the
    // minus sign means upwards. A short arc of 0.28 radians each way is drawn again there, while
    // at the lower crossing the right ring stays on top, so the two look linked.
    band(GLOW_X - GAP, -crossing - 0.28, -crossing + 0.28);
    // A prismatic inner border.
    cairo_pattern_t* prism = cairo_pattern_create_linear(0, 0, W, H);
    // Seven stops 60 degrees apart run once round the colour circle, so the border starts and ends
    // on red.
    for (int i = 0; i <= 6; ++i)
        AddStop(prism, i / 6.0, ArtColor::FromHsv(i * 60.0, 0.55, 1.0, 0.9));
    cairo_set_source(cr, prism);
    cairo_set_line_width(cr, 5);
    Outline(cr, FACE_INSET + 6);
    cairo_stroke(cr);
    cairo_pattern_destroy(prism);
}

// Paint also calls this for later places in a tier, so a second bronze card gets the frame in its
// rim's colours instead of the accent.
void CardPainter::PaintFiligree(cairo_t* cr) const
{
    // The premium cards' second frame, with a jewel at each corner.
    ArtColor line = _look == Look::Premium || _look == Look::Special ? (_darkFace ? _accent.Lighter(0.5) : _accent.Darker(0.25))
                                                                     : (_darkFace ? _rim.Light : _rim.Deep);
    Outline(cr, FACE_INSET + 14);
    SetColor(cr, line.WithAlpha(0.75));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    Outline(cr, FACE_INSET + 19);
    SetColor(cr, line.WithAlpha(0.35));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    // The jewels mirror each other left and right, with centres at x = 54 and 486, and y = 40 and
    // 712.
    const double corners[][2] = { { FACE_INSET + 40, FACE_INSET + 26 },
                                  { W - FACE_INSET - 40, FACE_INSET + 26 },
                                  { FACE_INSET + 40, H - FACE_INSET - 30 },
                                  { W - FACE_INSET - 40, H - FACE_INSET - 30 } };
    for (const auto& corner : corners) {
        Shapes::Polygon(cr, corner[0], corner[1], 7, 4);
        SetColor(cr, line);
        cairo_fill(cr);
    }
}

// Lays slanted streaks of white light over the finished face, weaker on bronze and silver than on
// the other looks.
void CardPainter::PaintShine(cairo_t* cr) const
{
    if (_look == Look::Neutral)
        return;
    double strength = _look == Look::Bronze ? 0.16 : _look == Look::Silver ? 0.22 : 0.30;
    cairo_pattern_t* shine = cairo_pattern_create_linear(0, 0, W, H * 0.8);
    // Each pair is an offset and an alpha. At strength 0.30 the main streak peaks at 0.30, and a
    // thinner one follows at 0.15; the zeros between them keep the streaks apart.
    const double stops[][2] = { { 0.0, 0 },  { 0.20, 0 }, { 0.28, strength },       { 0.33, strength * 0.4 },
                                { 0.36, 0 }, { 0.40, 0 }, { 0.43, strength * 0.5 }, { 0.46, 0 },
                                { 1.0, 0 } };
    for (const auto& stop : stops)
        cairo_pattern_add_color_stop_rgba(shine, stop[0], 1, 1, 1, stop[1]);
    cairo_set_source(cr, shine);
    cairo_paint(cr);
    cairo_pattern_destroy(shine);
}

void CardPainter::PaintSparkles(cairo_t* cr) const
{
    // Fresh dice on each call put the sparkles in the same places on both card sizes.
    IdDice dice(_id, 23);
    int count = _look == Look::Premium ? 10 : 5;
    ArtColor light = _darkFace ? ArtColor { 1, 1, 1, 0.9 } : ArtColor { 1, 1, 1, 0.95 };
    for (int i = 0; i < count; ++i) {
        double x = dice.Between(40, W - 40);
        // The lower limit of 384 keeps sparkle centres off the name plate. x and y are drawn in
        // statements of their own because C++ does not fix the order in which arguments are
        // evaluated; three draws inside one call could swap values between compilers.
        double y = dice.Between(40, PLATE_TOP - 20);
        Patterns::Sparkle(cr, x, y, dice.Between(8, 20), light);
    }
}

// Gold, special and premium cards carry the jewel regardless of place, bronze and silver ones from
// their second place in the tier on.
void CardPainter::PaintCrest(cairo_t* cr) const
{
    // A small jewel in the top dip of the rim marks the better cards.
    if (_look == Look::Neutral || ((_look == Look::Bronze || _look == Look::Silver) && !_rare))
        return;
    double cx = W / 2, cy = 11;
    ArtColor jewel = _look == Look::Special || _look == Look::Premium ? _accent.Lighter(0.2) : _rim.Light;
    // The inner circle is shifted up and to the left, so the highlight falls on that side and the
    // jewel looks round.
    cairo_pattern_t* gem = cairo_pattern_create_radial(cx - 3, cy - 3, 1, cx, cy, 12);
    AddStop(gem, 0, ArtColor { 1, 1, 1, 1 });
    AddStop(gem, 0.5, jewel);
    AddStop(gem, 1, jewel.Darker(0.45));
    cairo_set_source(cr, gem);
    // Heroes get a star in place of the four-sided jewel, filled with the same gradient.
    if (_hero)
        Shapes::Star(cr, cx, cy + 1, 13, 6, 5);
    else
        Shapes::Polygon(cr, cx, cy, 11, 4);
    // The path is kept so that the dark contour can follow the same shape.
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(gem);
    SetColor(cr, _rim.Deep.Darker(0.3));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

}
