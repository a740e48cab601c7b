/*
 * Fills an area from (0, 0) to (width, height) with repeated cairo shapes, or sets a single glint
 * at a point. Most fills start outside the area and run past it, relying on the caller's clip to
 * trim the overhang. Several gather all their shapes in one path and paint it once, so a
 * translucent colour doesn't build up where strokes cross. Brushed and Facets take their variation
 * from the caller's dice, so the number and order of their draws affect whatever is drawn from it
 * next.
 */
#include "art/Patterns.h"

#include "art/ArtCanvas.h"
#include "art/IdDice.h"
#include "art/Shapes.h"

#include <cmath>
#include <vector>

namespace korvel::Patterns {

void Brushed(cairo_t* cr, double width, double height, const ArtColor& color, IdDice& dice)
{
    cairo_save(cr);
    // Rows lie 1.5 apart but are 1 high, which leaves a thin gap. Each row takes three draws in a
    // fixed order: alpha, start, length. At width 360 a streak starts between -72 and 180 and is
    // 108 to 432 long.
    for (double y = 0; y < height; y += 1.5) {
        double alpha = color.A * dice.Between(0.1, 1.0);
        double x0 = dice.Between(-width * 0.2, width * 0.5);
        double length = dice.Between(width * 0.3, width * 1.2);
        cairo_pattern_t* streak = cairo_pattern_create_linear(x0, 0, x0 + length, 0);
        AddStop(streak, 0, color.WithAlpha(0));
        AddStop(streak, 0.5, color.WithAlpha(alpha));
        AddStop(streak, 1, color.WithAlpha(0));
        cairo_set_source(cr, streak);
        cairo_rectangle(cr, x0, y, length, 1.0);
        cairo_fill(cr);
        cairo_pattern_destroy(streak);
    }
    cairo_restore(cr);
}

void Pinstripes(cairo_t* cr, double width, double height, const ArtColor& color, double spacing, double lineWidth)
{
    cairo_save(cr);
    SetColor(cr, color);
    cairo_set_line_width(cr, lineWidth);
    // Each line moves right by the height as it goes down, a 45 degree slant, so starting at
    // -height makes the first one end in the bottom left corner. The spacing must be above 0 or
    // the loop never ends.
    for (double x = -height; x < width + height; x += spacing) {
        cairo_move_to(cr, x, 0);
        cairo_line_to(cr, x + height, height);
    }
    cairo_stroke(cr);
    cairo_restore(cr);
}

void Hexes(cairo_t* cr, double width, double height, const ArtColor& color, double radius, double lineWidth)
{
    cairo_save(cr);
    SetColor(cr, color);
    cairo_set_line_width(cr, lineWidth);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // Spacing of a honeycomb: for radius 20 the columns are 34.6 apart and the rows 30, with every
    // other row shifted by half a column. Drawing at 0.92 of the radius leaves a gap between
    // neighbours.
    double dx = radius * std::sqrt(3.0);
    double dy = radius * 1.5;
    int row = 0;
    for (double y = -radius; y < height + radius; y += dy, ++row) {
        double offset = row % 2 == 0 ? 0 : dx / 2;
        for (double x = -dx + offset; x < width + dx; x += dx)
            Shapes::Polygon(cr, x, y, radius * 0.92, 6);
    }
    cairo_stroke(cr);
    cairo_restore(cr);
}

void Rays(cairo_t* cr, double width, double height, double cx, double cy, const ArtColor& color, int wedges)
{
    cairo_save(cr);
    SetColor(cr, color);
    // Longer than the diagonal, so that the wedges pass the corners: about 779 for 360 by 540.
    double reach = std::hypot(width, height) * 1.2;
    double step = 2 * M_PI / wedges;
    // Every second wedge is drawn, 14 of 28. The count should be even; with 5, wedges 0 and 4
    // would touch and merge.
    for (int i = 0; i < wedges; i += 2) {
        double a0 = i * step;
        double a1 = a0 + step;
        cairo_move_to(cr, cx, cy);
        cairo_line_to(cr, cx + reach * std::cos(a0), cy + reach * std::sin(a0));
        cairo_line_to(cr, cx + reach * std::cos(a1), cy + reach * std::sin(a1));
        cairo_close_path(cr);
    }
    cairo_fill(cr);
    cairo_restore(cr);
}

void Chevrons(cairo_t* cr, double width, double height, const ArtColor& color, double spacing, double thickness)
{
    cairo_save(cr);
    SetColor(cr, color);
    cairo_set_line_width(cr, thickness);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
    double rise = width * 0.22;
    // Each chevron has its tip at y and its arms end lower by the rise, 10 units outside both
    // sides so that the line ends stay out of sight.
    for (double y = -rise; y < height + rise; y += spacing) {
        cairo_move_to(cr, -10, y + rise);
        cairo_line_to(cr, width / 2, y);
        cairo_line_to(cr, width + 10, y + rise);
    }
    cairo_stroke(cr);
    cairo_restore(cr);
}

void Waves(cairo_t* cr, double width, double height, const ArtColor& color, double spacing, double lineWidth)
{
    cairo_save(cr);
    SetColor(cr, color);
    cairo_set_line_width(cr, lineWidth);
    // Below half the spacing, so a trough can't reach the crest of the next line. The sine makes
    // two full waves across the width, and the y term shifts each line a little against the last.
    double amplitude = spacing * 0.45;
    for (double y = -spacing; y < height + spacing; y += spacing) {
        cairo_move_to(cr, 0, y);
        for (double x = 0; x <= width; x += 6)
            cairo_line_to(cr, x, y + amplitude * std::sin(x / width * 4 * M_PI + y * 0.02));
    }
    cairo_stroke(cr);
    cairo_restore(cr);
}

void Facets(cairo_t* cr, double width, double height, const ArtColor& base, IdDice& dice, double cell)
{
    int columns = static_cast<int>(width / cell) + 2;
    int rows = static_cast<int>(height / cell) + 2;
    std::vector<double> px(static_cast<size_t>(columns * rows));
    std::vector<double> py(px.size());
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            auto i = static_cast<size_t>(r * columns + c);
            // Points start half a cell outside the area. With at most 0.35 of a cell of jitter,
            // neighbours in a row stay at least 0.3 of a cell apart and keep their order.
            px[i] = (c - 0.5) * cell + dice.Between(-0.35, 0.35) * cell;
            py[i] = (r - 0.5) * cell + dice.Between(-0.35, 0.35) * cell;
        }
    }
    auto triangle = [&](size_t a, size_t b, size_t c) {
        // One draw shades the whole triangle: 0.5 lightens the base by 0.11, -0.5 darkens it by
        // 0.14.
        double shade = dice.Between(-1, 1);
        ArtColor fill = shade > 0 ? base.Lighter(shade * 0.22) : base.Darker(-shade * 0.28);
        SetColor(cr, fill);
        cairo_move_to(cr, px[a], py[a]);
        cairo_line_to(cr, px[b], py[b]);
        cairo_line_to(cr, px[c], py[c]);
        cairo_close_path(cr);
        // The thin stroke in the same colour covers the hairline seams that antialiasing leaves
        // between adjoining triangles.
        cairo_fill_preserve(cr);
        cairo_set_line_width(cr, 0.8);
        cairo_stroke(cr);
    };
    for (int r = 0; r + 1 < rows; ++r) {
        for (int c = 0; c + 1 < columns; ++c) {
            auto i = static_cast<size_t>(r * columns + c);
            auto right = i + 1;
            auto below = i + static_cast<size_t>(columns);
            // The two triangles share the edge from right to below, so together they fill the
            // cell.
            triangle(i, right, below);
            triangle(right, below + 1, below);
        }
    }
}

void Halftone(cairo_t* cr, double width, double height, const ArtColor& color, double spacing)
{
    cairo_save(cr);
    SetColor(cr, color);
    int row = 0;
    for (double y = 0; y < height + spacing; y += spacing * 0.87, ++row) {
        double offset = row % 2 == 0 ? 0 : spacing / 2;
        for (double x = offset; x < width + spacing; x += spacing) {
            // Dots grow towards the lower right corner.
            double t = (x / width + y / height) / 2;
            // With spacing 10 the radius is 2.1 at the centre and 4.2 in the lower right corner,
            // still under half the spacing, so dots don't touch. Those of 0.4 or less are left
            // out.
            double radius = spacing * 0.42 * t;
            if (radius > 0.4)
                Shapes::Circle(cr, x, y, radius);
        }
    }
    cairo_fill(cr);
    cairo_restore(cr);
}

void Sparkle(cairo_t* cr, double cx, double cy, double size, const ArtColor& color)
{
    cairo_save(cr);
    // The halo fades to the same colour at zero alpha. For size 10 it reaches 9, so the star's
    // tips stick out a little.
    cairo_pattern_t* halo = cairo_pattern_create_radial(cx, cy, 0, cx, cy, size * 0.9);
    AddStop(halo, 0, color.WithAlpha(color.A * 0.55));
    AddStop(halo, 1, color.WithAlpha(0));
    cairo_set_source(cr, halo);
    Shapes::Circle(cr, cx, cy, size * 0.9);
    cairo_fill(cr);
    cairo_pattern_destroy(halo);
    SetColor(cr, color);
    Shapes::Star(cr, cx, cy, size, size * 0.14, 4);
    cairo_fill(cr);
    cairo_restore(cr);
}

}
