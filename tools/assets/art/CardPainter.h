#pragma once
#include "art/CardArt.h"
#include "art/ArtColor.h"

#include <cairo.h>

#include <string>

namespace korvel {

class ArtCanvas;

// Draws the background of a card of one quality: a card shape with transparent corners, a
// metal rim and a face of the tier's look. Bronze, silver and gold for tiers 1 to 3; coloured
// special designs with patterns and shine for tier 4, dark premium designs with an
// iridescent rim for tier 5. Heroes carry wings, universal-link qualities interlocked rings.
// The face is light behind dark text and dark behind light text, so the card's texts read.
class CardPainter {
public:
    static constexpr int FULL_WIDTH = 540;
    static constexpr int FULL_HEIGHT = 756;

    // placeInTier: 0 for the first quality of its tier in the content, 1 for the next...
    // Throws std::invalid_argument when a colour cannot be read.
    CardPainter(const CardArt& quality, int placeInTier);
    // The decoy card: a neutral grey card that gives nothing away.
    static CardPainter Decoy();

    // Paints the card to fill the canvas (a full or a small card).
    void Paint(ArtCanvas& canvas) const;
    // Adds the card's shape, inset by that much, to the path (in full-card pixels).
    static void Outline(cairo_t* cr, double inset);

private:
    enum class Look { Bronze, Silver, Gold, Special, Premium, Neutral };
    enum class Texture { Plain, Pinstripes, Hexes, Rays, Chevrons, Waves, Facets, Halftone };
    struct Metal {
        ArtColor Deep, Mid, Light, Shine;
    };

    CardPainter() = default;

    void PaintRim(cairo_t* cr) const;
    void PaintFace(cairo_t* cr) const;
    void PaintTexture(cairo_t* cr) const;
    void PaintNamePlate(cairo_t* cr) const;
    void PaintWings(cairo_t* cr) const;
    void PaintRings(cairo_t* cr) const;
    void PaintFiligree(cairo_t* cr) const;
    void PaintShine(cairo_t* cr) const;
    void PaintSparkles(cairo_t* cr) const;
    void PaintCrest(cairo_t* cr) const;

    std::string _id = "default";
    Look _look = Look::Neutral;
    Texture _texture = Texture::Plain;
    bool _darkFace = false;
    bool _rare = false;
    bool _hero = false;
    bool _universal = false;
    Metal _rim;
    ArtColor _faceTop;
    ArtColor _faceBottom;
    ArtColor _glow;
    ArtColor _accent;
    ArtColor _textureColor;
};

}
