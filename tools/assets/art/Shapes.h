#pragma once
#include <cairo.h>

namespace korvel {

// Path builders shared by the painters; each starts a new sub-path and closes it.
namespace Shapes {

void RoundedRectangle(cairo_t* cr, double x, double y, double width, double height, double radius);
// A star with its points on a circle of radius outer around (cx, cy), the first point upward.
void Star(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double rotation = 0);
// A regular polygon, the first corner upward (rotation in radians added).
void Polygon(cairo_t* cr, double cx, double cy, double radius, int corners, double rotation = 0);
void Circle(cairo_t* cr, double cx, double cy, double radius);
// A heraldic shield in the box: flat top, straight sides, pointed round bottom.
void Shield(cairo_t* cr, double x, double y, double width, double height);

}

}
