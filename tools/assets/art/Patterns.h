#pragma once
#include "art/ArtColor.h"

#include <cairo.h>

namespace korvel {

class IdDice;

// Decorative fills drawn over a clipped area of (0, 0, width, height). Each draws with the
// given colour; callers fade them with a mask where they should thin out.
namespace Patterns {

// Fine horizontal streaks of a brushed metal sheet.
void Brushed(cairo_t* cr, double width, double height, const ArtColor& color, IdDice& dice);
// Thin diagonal stripes.
void Pinstripes(cairo_t* cr, double width, double height, const ArtColor& color, double spacing, double lineWidth);
void Hexes(cairo_t* cr, double width, double height, const ArtColor& color, double radius, double lineWidth);
// Alternate wedges around a centre.
void Rays(cairo_t* cr, double width, double height, double cx, double cy, const ArtColor& color, int wedges);
void Chevrons(cairo_t* cr, double width, double height, const ArtColor& color, double spacing, double thickness);
void Waves(cairo_t* cr, double width, double height, const ArtColor& color, double spacing, double lineWidth);
// Jittered triangles shaded lighter and darker around the base colour.
void Facets(cairo_t* cr, double width, double height, const ArtColor& base, IdDice& dice, double cell);
void Halftone(cairo_t* cr, double width, double height, const ArtColor& color, double spacing);
// A four-pointed glint with a soft halo.
void Sparkle(cairo_t* cr, double cx, double cy, double size, const ArtColor& color);

}

}
