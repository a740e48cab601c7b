#include "art/PitchPainter.h"

#include "art/ArtCanvas.h"
#include "art/Shapes.h"
#include "core/PitchPerspective.h"

#include <cmath>
#include <utility>

namespace korvel {

namespace {
// The pitch in metres: the markings are placed as parts of its width and length. The length
// is more than a real pitch's 105 m, so that the circle and the boxes look foreshortened as
// seen from above the near goal, while the pitch still fills the picture's height.
constexpr double WIDTH_M = 68.0;
constexpr double LENGTH_M = 150.0;
constexpr int STRIPES = 12;
// Line width in pixels on the near goal line; farther lines are drawn thinner.
constexpr double LINE_WIDTH = 7.0;
constexpr int STEPS = 32;
constexpr int ARC_STEPS = 72;

struct Ground {
    double Across;
    double Along;
};

std::pair<double, double> At(const ArtCanvas& canvas, Ground point)
{
    const PitchPoint p = PitchPerspective::Project(static_cast<float>(point.Across), static_cast<float>(point.Along));
    return { p.X * canvas.Width(), p.Y * canvas.Height() };
}

double Shrink(double along)
{
    return 1.0 / (1.0 + PitchPerspective::DEPTH * along);
}

// A curve of the ground (t from 0 to 1 gives its points), in short pieces so that its width
// follows the depth.
template <typename Curve>
void Stroke(const ArtCanvas& canvas, Curve curve, int steps = STEPS)
{
    cairo_t* cr = canvas.Cr();
    for (int i = 0; i < steps; ++i) {
        const Ground a = curve(static_cast<double>(i) / steps), b = curve(static_cast<double>(i + 1) / steps);
        const auto [ax, ay] = At(canvas, a);
        const auto [bx, by] = At(canvas, b);
        cairo_set_line_width(cr, LINE_WIDTH * Shrink((a.Along + b.Along) / 2.0));
        cairo_move_to(cr, ax, ay);
        cairo_line_to(cr, bx, by);
        cairo_stroke(cr);
    }
}

void Line(const ArtCanvas& canvas, Ground from, Ground to)
{
    Stroke(canvas, [&](double t) {
        return Ground { from.Across + (to.Across - from.Across) * t, from.Along + (to.Along - from.Along) * t };
    });
}

// A box standing on a goal line (`along` 0 or 1), `width` and `depth` in metres.
void GoalBox(const ArtCanvas& canvas, double goalLine, double width, double depth)
{
    const double left = 0.5 - width / WIDTH_M / 2.0, right = 0.5 + width / WIDTH_M / 2.0;
    const double inner = goalLine == 0.0 ? depth / LENGTH_M : 1.0 - depth / LENGTH_M;
    Line(canvas, { left, goalLine }, { left, inner });
    Line(canvas, { left, inner }, { right, inner });
    Line(canvas, { right, inner }, { right, goalLine });
}

// A circle's part from `from` to `to` radians (0 across to the right, positive along the
// length), `radius` metres around a ground point.
void Arc(const ArtCanvas& canvas, Ground centre, double radius, double from, double to)
{
    Stroke(
        canvas,
        [&](double t) {
            const double angle = from + (to - from) * t;
            return Ground { centre.Across + radius / WIDTH_M * std::cos(angle),
                            centre.Along + radius / LENGTH_M * std::sin(angle) };
        },
        ARC_STEPS);
}

void Spot(const ArtCanvas& canvas, Ground point)
{
    const auto [x, y] = At(canvas, point);
    Shapes::Circle(canvas.Cr(), x, y, LINE_WIDTH * 0.9 * Shrink(point.Along));
    cairo_fill(canvas.Cr());
}

void Grass(const ArtCanvas& canvas)
{
    cairo_t* cr = canvas.Cr();
    SetColor(cr, ArtColor::FromRgb(0x2F7D36));
    cairo_paint(cr);
    // Mown stripes across the pitch, narrower as they recede; the first and the last reach
    // the picture's edges.
    SetColor(cr, ArtColor::FromRgb(0x3A9141));
    for (int i = 0; i < STRIPES; i += 2) {
        const double nearY = i == 0 ? canvas.Height() : At(canvas, { 0, static_cast<double>(i) / STRIPES }).second;
        const double farY = i + 1 == STRIPES ? 0.0 : At(canvas, { 0, static_cast<double>(i + 1) / STRIPES }).second;
        cairo_rectangle(cr, 0, farY, canvas.Width(), nearY - farY);
    }
    cairo_fill(cr);
    // The far end in the haze, the sides in shadow: depth at a glance.
    cairo_pattern_t* haze = cairo_pattern_create_linear(0, 0, 0, canvas.Height());
    AddStop(haze, 0, ArtColor::FromRgb(0x0B1220, 0.45));
    AddStop(haze, 0.55, ArtColor::FromRgb(0x0B1220, 0.08));
    AddStop(haze, 1, ArtColor::FromRgb(0x0B1220, 0.0));
    cairo_set_source(cr, haze);
    cairo_paint(cr);
    cairo_pattern_destroy(haze);
    cairo_pattern_t* sides = cairo_pattern_create_linear(0, 0, canvas.Width(), 0);
    AddStop(sides, 0, ArtColor::FromRgb(0x000000, 0.25));
    AddStop(sides, 0.25, ArtColor::FromRgb(0x000000, 0.0));
    AddStop(sides, 0.75, ArtColor::FromRgb(0x000000, 0.0));
    AddStop(sides, 1, ArtColor::FromRgb(0x000000, 0.25));
    cairo_set_source(cr, sides);
    cairo_paint(cr);
    cairo_pattern_destroy(sides);
}

void Markings(const ArtCanvas& canvas)
{
    cairo_t* cr = canvas.Cr();
    // Drawn opaque into a group and laid down at once, so the pieces' overlaps do not show.
    cairo_push_group(cr);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    Line(canvas, { 0, 0 }, { 0, 1 });
    Line(canvas, { 1, 0 }, { 1, 1 });
    Line(canvas, { 0, 0 }, { 1, 0 });
    Line(canvas, { 0, 1 }, { 1, 1 });
    Line(canvas, { 0, 0.5 }, { 1, 0.5 });
    Arc(canvas, { 0.5, 0.5 }, 9.15, 0, 2 * M_PI);
    Spot(canvas, { 0.5, 0.5 });
    // The penalty arc is the part of the circle around the spot outside the box.
    const double arcStart = std::asin((16.5 - 11.0) / 9.15);
    for (const double goalLine : { 0.0, 1.0 }) {
        GoalBox(canvas, goalLine, 40.32, 16.5);
        GoalBox(canvas, goalLine, 18.32, 5.5);
        const Ground spot { 0.5, goalLine == 0.0 ? 11.0 / LENGTH_M : 1.0 - 11.0 / LENGTH_M };
        Spot(canvas, spot);
        if (goalLine == 0.0)
            Arc(canvas, spot, 9.15, arcStart, M_PI - arcStart);
        else
            Arc(canvas, spot, 9.15, M_PI + arcStart, 2 * M_PI - arcStart);
    }
    Arc(canvas, { 0, 0 }, 1.5, 0, M_PI / 2);
    Arc(canvas, { 1, 0 }, 1.5, M_PI / 2, M_PI);
    Arc(canvas, { 0, 1 }, 1.5, -M_PI / 2, 0);
    Arc(canvas, { 1, 1 }, 1.5, M_PI, 1.5 * M_PI);
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, 0.85);
}
}

void PitchPainter::PaintPitch(ArtCanvas& canvas)
{
    Grass(canvas);
    Markings(canvas);
}

void PitchPainter::PaintEmptySlot(ArtCanvas& canvas)
{
    cairo_t* cr = canvas.Cr();
    const double inset = 8, radius = 24;
    Shapes::RoundedRectangle(cr, inset, inset, canvas.Width() - 2 * inset, canvas.Height() - 2 * inset, radius);
    cairo_set_source_rgba(cr, 0.04, 0.07, 0.13, 0.45);
    cairo_fill_preserve(cr);
    const double dashes[] = { 22.0, 14.0 };
    cairo_set_dash(cr, dashes, 2, 0);
    cairo_set_line_width(cr, 7);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.9);
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
}

}
