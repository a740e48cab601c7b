/*
 * Adds closed outlines to the current cairo path and paints nothing, so callers choose between
 * fill, stroke and clip. Star and Polygon give AroundCentre an angle and a radius for each point,
 * and the others place their arcs, lines and curves directly. Angles are in radians and, with y
 * pointing down, grow clockwise.
 */
#include "art/Shapes.h"

#include <cmath>
#include <utility>

namespace korvel::Shapes {

void RoundedRectangle(cairo_t* cr, double x, double y, double width, double height, double radius)
{
    // Half the shorter side is the limit, so that corners cannot overlap: a 100 by 40 box asked
    // for 30 gets 20.
    radius = std::min(radius, std::min(width, height) / 2);
    cairo_new_sub_path(cr);
    // cairo_arc draws a line from the current point to the start of its arc, so the four corners
    // produce the straight sides too.
    cairo_arc(cr, x + width - radius, y + radius, radius, -M_PI / 2, 0);
    cairo_arc(cr, x + width - radius, y + height - radius, radius, 0, M_PI / 2);
    cairo_arc(cr, x + radius, y + height - radius, radius, M_PI / 2, M_PI);
    cairo_arc(cr, x + radius, y + radius, radius, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

namespace {
// A closed sub-path through count points around (cx, cy); corner(i) gives the angle and the
// radius of point i.
template <typename Corner>
void AroundCentre(cairo_t* cr, double cx, double cy, int count, Corner corner)
{
    cairo_new_sub_path(cr);
    for (int i = 0; i < count; ++i) {
        const auto [angle, radius] = corner(i);
        double x = cx + radius * std::cos(angle);
        double y = cy + radius * std::sin(angle);
        if (i == 0)
            cairo_move_to(cr, x, y);
        else
            cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
}
}

void Star(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double rotation)
{
    // Even points lie on the outer circle and odd ones on the inner: a star of 5 has 10 points, 36
    // degrees apart.
    AroundCentre(cr, cx, cy, points * 2, [&](int i) {
        return std::pair { -M_PI / 2 + rotation + i * M_PI / points, i % 2 == 0 ? outer : inner };
    });
}

void Polygon(cairo_t* cr, double cx, double cy, double radius, int corners, double rotation)
{
    AroundCentre(cr, cx, cy, corners, [&](int i) { return std::pair { -M_PI / 2 + rotation + i * 2 * M_PI / corners, radius }; });
}

void Circle(cairo_t* cr, double cx, double cy, double radius)
{
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, radius, 0, 2 * M_PI);
    cairo_close_path(cr);
}

void Shield(cairo_t* cr, double x, double y, double width, double height)
{
    double shoulder = height * 0.5;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x + width, y);
    cairo_line_to(cr, x + width, y + shoulder);
    // The two curves mirror each other (0.72 and 0.28 of the width) and meet in the point at the
    // bottom centre.
    cairo_curve_to(cr, x + width, y + height * 0.78, x + width * 0.72, y + height * 0.92, x + width / 2, y + height);
    cairo_curve_to(cr, x + width * 0.28, y + height * 0.92, x, y + height * 0.78, x, y + shoulder);
    cairo_close_path(cr);
}

}
