/*
 * Draws small one-colour pictograms by name at any place and size. Draw looks the name up in a
 * fixed table, maps a unit box onto the wanted square, and runs the glyph's function inside a
 * temporary cairo group. The glyph functions take their colour from the context and mostly just
 * add paths, stroke or fill them. Some cut holes with the CLEAR operator, which relies on that
 * group, and must set the operator back to OVER before they draw more.
 */
#include "art/Glyphs.h"

#include "art/ArtCanvas.h"
#include "art/Shapes.h"

#include <cmath>
#include <functional>
#include <map>

namespace korvel {

namespace {
// Each glyph draws in a unit box: x and y from -0.5 to 0.5, line width in the same units.
using Glyph = std::function<void(cairo_t*)>;

void Stroke(cairo_t* cr, double width)
{
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

// Adds a separate piece to the path without drawing it, so several lines can share one Stroke.
void Line(cairo_t* cr, double x0, double y0, double x1, double y1)
{
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
}

void Rounded(cairo_t* cr, double x, double y, double w, double h, double r)
{
    Shapes::RoundedRectangle(cr, x, y, w, h, r);
}

void Back(cairo_t* cr)
{
    cairo_move_to(cr, 0.12, -0.32);
    cairo_line_to(cr, -0.2, 0);
    cairo_line_to(cr, 0.12, 0.32);
    Stroke(cr, 0.12);
}

void Arrow(cairo_t* cr)
{
    // The shaft stops at 0.3, just short of the tip at 0.32, which keeps its round cap from
    // sticking out of the head.
    Line(cr, -0.32, 0, 0.3, 0);
    cairo_move_to(cr, 0.08, -0.24);
    cairo_line_to(cr, 0.32, 0);
    cairo_line_to(cr, 0.08, 0.24);
    Stroke(cr, 0.11);
}

void Close(cairo_t* cr)
{
    Line(cr, -0.26, -0.26, 0.26, 0.26);
    Line(cr, 0.26, -0.26, -0.26, 0.26);
    Stroke(cr, 0.12);
}

void Check(cairo_t* cr)
{
    cairo_move_to(cr, -0.32, 0.02);
    cairo_line_to(cr, -0.1, 0.24);
    cairo_line_to(cr, 0.34, -0.24);
    Stroke(cr, 0.12);
}

void Plus(cairo_t* cr)
{
    Line(cr, 0, -0.3, 0, 0.3);
    Line(cr, -0.3, 0, 0.3, 0);
    Stroke(cr, 0.12);
}

void Minus(cairo_t* cr)
{
    Line(cr, -0.3, 0, 0.3, 0);
    Stroke(cr, 0.12);
}

// A plain ring: the round gauges fill it clockwise from the top.
void Ring(cairo_t* cr)
{
    cairo_arc(cr, 0, 0, 0.4, 0, 2 * M_PI);
    // Half the line lies outside the radius, so the ring reaches 0.4 + 0.07 = 0.47 and stays
    // within the box.
    Stroke(cr, 0.14);
}

void Settings(cairo_t* cr)
{
    // A gear: eight teeth around a ring.
    cairo_new_sub_path(cr);
    const int TEETH = 8;
    for (int i = 0; i < TEETH * 4; ++i) {
        double angle = i * 2 * M_PI / (TEETH * 4);
        // Four points make one tooth: two on the outer radius, then two on the inner one. Points 0
        // and 1 are at 0.44, 2 and 3 at 0.33, and point 4 starts the next tooth.
        double radius = (i % 4 == 0 || i % 4 == 1) ? 0.44 : 0.33;
        double x = radius * std::cos(angle + M_PI / (TEETH * 4)), y = radius * std::sin(angle + M_PI / (TEETH * 4));
        if (i == 0)
            cairo_move_to(cr, x, y);
        else
            cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
    Shapes::Circle(cr, 0, 0, 0.14);
    // With the even-odd rule the inner circle becomes a hole. The rule is set back afterwards
    // because it would stay in force for later fills.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_fill(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
}

void Music(cairo_t* cr)
{
    // Two beamed notes.
    cairo_save(cr);
    cairo_translate(cr, -0.2, 0.24);
    // The stretch makes the note head 0.125 wide to each side, so its right edge at -0.075 meets
    // the stem at -0.08. The second head meets its stem in the same way.
    cairo_scale(cr, 1.25, 1);
    Shapes::Circle(cr, 0, 0, 0.1);
    cairo_restore(cr);
    cairo_save(cr);
    cairo_translate(cr, 0.22, 0.16);
    cairo_scale(cr, 1.25, 1);
    Shapes::Circle(cr, 0, 0, 0.1);
    cairo_restore(cr);
    cairo_fill(cr);
    Line(cr, -0.08, 0.24, -0.08, -0.3);
    Line(cr, 0.34, 0.16, 0.34, -0.38);
    Stroke(cr, 0.07);
    // The beam is 0.14 thick at both ends and rises by 0.08, the same as the difference between
    // the two stem tops.
    cairo_move_to(cr, -0.08, -0.3);
    cairo_line_to(cr, 0.34, -0.38);
    cairo_line_to(cr, 0.34, -0.24);
    cairo_line_to(cr, -0.08, -0.16);
    cairo_close_path(cr);
    cairo_fill(cr);
}

// Shared by Sound and SoundOff. Apart from its thin outline it stays left of x = 0, which leaves
// the right half for the waves or the cross.
void Speaker(cairo_t* cr)
{
    cairo_move_to(cr, -0.4, -0.12);
    cairo_line_to(cr, -0.22, -0.12);
    cairo_line_to(cr, 0.0, -0.32);
    cairo_line_to(cr, 0.0, 0.32);
    cairo_line_to(cr, -0.22, 0.12);
    cairo_line_to(cr, -0.4, 0.12);
    cairo_close_path(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // The path is kept for a thin stroke over its own edge, which rounds the corners of the filled
    // shape.
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 0.05);
    cairo_stroke(cr);
}

void Sound(cairo_t* cr)
{
    Speaker(cr);
    cairo_new_path(cr);
    cairo_arc(cr, 0.02, 0, 0.18, -0.9, 0.9);
    // Starts a new piece; otherwise cairo would draw a straight line from the end of the first
    // wave to the start of the second.
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0.02, 0, 0.34, -0.85, 0.85);
    Stroke(cr, 0.07);
}

void SoundOff(cairo_t* cr)
{
    Speaker(cr);
    Line(cr, 0.14, -0.14, 0.4, 0.14);
    Line(cr, 0.4, -0.14, 0.14, 0.14);
    Stroke(cr, 0.08);
}

void Lock(cairo_t* cr)
{
    Rounded(cr, -0.3, -0.06, 0.6, 0.46, 0.08);
    cairo_fill(cr);
    cairo_new_path(cr);
    // As y grows downwards, the angles from pi to 2 pi give the upper half of the circle. The
    // right leg continues from the arc's end, and the left leg is a piece of its own.
    cairo_arc(cr, 0, -0.14, 0.19, M_PI, 2 * M_PI);
    cairo_line_to(cr, 0.19, -0.06);
    cairo_move_to(cr, -0.19, -0.06);
    cairo_line_to(cr, -0.19, -0.14);
    Stroke(cr, 0.09);
}

void Star(cairo_t* cr)
{
    Shapes::Star(cr, 0, 0.03, 0.46, 0.2, 5);
    cairo_fill(cr);
}

void Trophy(cairo_t* cr)
{
    // Cup, handles, stem and base.
    cairo_move_to(cr, -0.26, -0.38);
    cairo_line_to(cr, 0.26, -0.38);
    cairo_curve_to(cr, 0.26, -0.05, 0.16, 0.06, 0, 0.08);
    cairo_curve_to(cr, -0.16, 0.06, -0.26, -0.05, -0.26, -0.38);
    cairo_close_path(cr);
    cairo_fill(cr);
    cairo_new_path(cr);
    cairo_arc(cr, -0.27, -0.22, 0.12, M_PI / 2, 3 * M_PI / 2);
    cairo_new_sub_path(cr);
    // The right handle runs the other way round, from below through the right side to the top, so
    // it mirrors the left one.
    cairo_arc_negative(cr, 0.27, -0.22, 0.12, M_PI / 2, -M_PI / 2);
    Stroke(cr, 0.06);
    // The stem starts at 0.06, a little above the cup's lowest point at 0.08, so no gap shows
    // between them.
    cairo_rectangle(cr, -0.05, 0.06, 0.1, 0.18);
    Rounded(cr, -0.2, 0.22, 0.4, 0.1, 0.03);
    Rounded(cr, -0.26, 0.32, 0.52, 0.08, 0.03);
    cairo_fill(cr);
}

void Pitch(cairo_t* cr)
{
    Rounded(cr, -0.3, -0.42, 0.6, 0.84, 0.04);
    Line(cr, -0.3, 0, 0.3, 0);
    Stroke(cr, 0.05);
    Shapes::Circle(cr, 0, 0, 0.1);
    cairo_rectangle(cr, -0.14, -0.42, 0.28, 0.14);
    // The lower box spans 0.28 to 0.42 and so ends on the pitch's bottom edge, as the upper one
    // starts on the top edge.
    cairo_rectangle(cr, -0.14, 0.28, 0.28, 0.14);
    Stroke(cr, 0.05);
}

void Ball(cairo_t* cr)
{
    Shapes::Circle(cr, 0, 0, 0.42);
    Stroke(cr, 0.06);
    Shapes::Polygon(cr, 0, 0, 0.15, 5);
    cairo_fill(cr);
    // Five spokes, 72 degrees apart from the top, run from radius 0.15 to 0.30 and fork there by
    // 0.4 radians to each side. The forks end at 0.40, under the outer ring, whose line covers
    // 0.39 to 0.45.
    for (int i = 0; i < 5; ++i) {
        double angle = -M_PI / 2 + i * 2 * M_PI / 5;
        Line(cr, 0.15 * std::cos(angle), 0.15 * std::sin(angle), 0.30 * std::cos(angle), 0.30 * std::sin(angle));
        double a0 = angle - 0.4, a1 = angle + 0.4;
        Line(cr, 0.30 * std::cos(angle), 0.30 * std::sin(angle), 0.40 * std::cos(a0), 0.40 * std::sin(a0));
        Line(cr, 0.30 * std::cos(angle), 0.30 * std::sin(angle), 0.40 * std::cos(a1), 0.40 * std::sin(a1));
    }
    Stroke(cr, 0.05);
}

void Gift(cairo_t* cr)
{
    Rounded(cr, -0.34, -0.1, 0.68, 0.14, 0.03);
    Rounded(cr, -0.28, 0.06, 0.56, 0.34, 0.03);
    cairo_fill(cr);
    // The ribbon is a transparent slit through lid and box. OVER must come back before the bow, or
    // the bow would erase instead of paint.
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_rectangle(cr, -0.045, -0.1, 0.09, 0.5);
    cairo_fill(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    cairo_save(cr);
    cairo_translate(cr, -0.12, -0.2);
    cairo_rotate(cr, -0.5);
    cairo_scale(cr, 1.6, 1);
    Shapes::Circle(cr, 0, 0, 0.07);
    // Only the path is made under the squeeze and turn. The stroke comes after both restores, so
    // the loops keep an even line width.
    cairo_restore(cr);
    cairo_save(cr);
    cairo_translate(cr, 0.12, -0.2);
    cairo_rotate(cr, 0.5);
    cairo_scale(cr, 1.6, 1);
    Shapes::Circle(cr, 0, 0, 0.07);
    cairo_restore(cr);
    Stroke(cr, 0.05);
}

void Share(cairo_t* cr)
{
    Line(cr, -0.24, 0, 0.22, -0.26);
    Line(cr, -0.24, 0, 0.22, 0.26);
    Stroke(cr, 0.06);
    Shapes::Circle(cr, -0.24, 0, 0.12);
    Shapes::Circle(cr, 0.22, -0.26, 0.12);
    Shapes::Circle(cr, 0.22, 0.26, 0.12);
    cairo_fill(cr);
}

void CardShape(cairo_t* cr, double x, double y, double w, double h)
{
    // The corner radius follows the card's width: 0.42 wide gives about 0.06.
    Rounded(cr, x, y, w, h, w * 0.14);
}

void Cards(cairo_t* cr)
{
    cairo_save(cr);
    cairo_rotate(cr, -0.25);
    // The back card is only outlined and the front one filled, which keeps the two apart although
    // they share one colour.
    CardShape(cr, -0.3, -0.36, 0.42, 0.6);
    Stroke(cr, 0.05);
    cairo_restore(cr);
    cairo_save(cr);
    cairo_rotate(cr, 0.18);
    CardShape(cr, -0.12, -0.3, 0.42, 0.6);
    cairo_fill(cr);
    cairo_restore(cr);
}

void Pack(cairo_t* cr)
{
    // A foil pack with crimped ends.
    cairo_new_sub_path(cr);
    cairo_move_to(cr, -0.28, -0.36);
    // Puts a point in the middle of each of seven equal steps, by turns on -0.42 and -0.36: the
    // first is at x = -0.24, the next at -0.16. The bottom edge below runs from right to left so
    // that the outline stays one loop.
    for (int i = 0; i < 7; ++i)
        cairo_line_to(cr, -0.28 + (i + 0.5) * 0.56 / 7, i % 2 == 0 ? -0.42 : -0.36);
    cairo_line_to(cr, 0.28, -0.36);
    cairo_line_to(cr, 0.28, 0.36);
    for (int i = 6; i >= 0; --i)
        cairo_line_to(cr, -0.28 + (i + 0.5) * 0.56 / 7, i % 2 == 0 ? 0.42 : 0.36);
    cairo_line_to(cr, -0.28, 0.36);
    cairo_close_path(cr);
    Shapes::Star(cr, 0, 0, 0.16, 0.07, 5);
    // Turns the star into a hole in the pack.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_fill(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
}

void Collection(cairo_t* cr)
{
    // Two rows of three cards. A column step of 0.27 with a card width of 0.22 leaves gaps of
    // 0.05, and the rows are 0.06 apart.
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 3; ++c)
            Rounded(cr, -0.39 + c * 0.27, -0.36 + r * 0.38, 0.22, 0.32, 0.04);
    cairo_fill(cr);
}

void Squad(cairo_t* cr)
{
    // A football shirt.
    cairo_move_to(cr, -0.12, -0.38);
    cairo_curve_to(cr, -0.06, -0.3, 0.06, -0.3, 0.12, -0.38);
    cairo_line_to(cr, 0.42, -0.22);
    cairo_line_to(cr, 0.32, 0.0);
    cairo_line_to(cr, 0.22, -0.05);
    cairo_line_to(cr, 0.22, 0.4);
    cairo_line_to(cr, -0.22, 0.4);
    cairo_line_to(cr, -0.22, -0.05);
    cairo_line_to(cr, -0.32, 0.0);
    cairo_line_to(cr, -0.42, -0.22);
    cairo_close_path(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // Stroking the same outline after the fill rounds the shirt's corners and widens it by 0.02 on
    // each side.
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 0.04);
    cairo_stroke(cr);
}

void Puzzle(cairo_t* cr)
{
    // A jigsaw piece: a square with a knob on top and right and sockets left and bottom.
    double s = 0.26;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, -s, -s);
    cairo_line_to(cr, -0.08, -s);
    // The outline runs clockwise. Arcs drawn with cairo_arc bulge outwards as knobs, while those
    // drawn with cairo_arc_negative bend into the square as sockets.
    cairo_arc(cr, 0, -s - 0.04, 0.1, M_PI * 0.8, M_PI * 2.2);
    cairo_line_to(cr, s, -s);
    cairo_line_to(cr, s, -0.08);
    cairo_arc(cr, s + 0.04, 0, 0.1, -M_PI * 0.7, M_PI * 0.7);
    cairo_line_to(cr, s, s);
    cairo_line_to(cr, 0.08, s);
    // The end angle is larger than the start, so cairo_arc_negative takes a full turn off it: 1.2
    // pi becomes -0.8 pi, and the arc passes over the upper side of its circle, into the piece.
    cairo_arc_negative(cr, 0, s + 0.04, 0.1, -M_PI * 0.2, M_PI * 1.2);
    cairo_line_to(cr, -s, s);
    cairo_line_to(cr, -s, 0.08);
    cairo_arc_negative(cr, -s + 0.04, 0, 0.1, M_PI * 0.7, -M_PI * 0.7);
    cairo_close_path(cr);
    cairo_fill(cr);
}

void Draft(cairo_t* cr)
{
    // Crossing arrows: a shuffle of offers.
    cairo_move_to(cr, -0.38, 0.22);
    cairo_curve_to(cr, -0.05, 0.22, 0.05, -0.22, 0.3, -0.22);
    cairo_move_to(cr, -0.38, -0.22);
    cairo_curve_to(cr, -0.05, -0.22, 0.05, 0.22, 0.3, 0.22);
    Stroke(cr, 0.08);
    // The curves stop at x = 0.3, running level, which is inside the heads that span 0.24 to 0.42.
    // The two passes place one head at y = -0.22 and one at 0.22.
    for (int side = -1; side <= 1; side += 2) {
        cairo_move_to(cr, 0.42, side * 0.22);
        cairo_line_to(cr, 0.24, side * 0.22 - 0.12);
        cairo_line_to(cr, 0.24, side * 0.22 + 0.12);
        cairo_close_path(cr);
    }
    cairo_fill(cr);
}

void Match(cairo_t* cr)
{
    // A goal with its net.
    cairo_move_to(cr, -0.42, 0.3);
    cairo_line_to(cr, -0.42, -0.26);
    cairo_line_to(cr, 0.42, -0.26);
    cairo_line_to(cr, 0.42, 0.3);
    Stroke(cr, 0.08);
    // Five upright strings 0.14 apart, from -0.28 to 0.28; with the posts at -0.42 and 0.42 the
    // mesh is even. Frame, net and ground line have different widths, so they are stroked
    // separately.
    for (int i = 1; i < 6; ++i)
        Line(cr, -0.42 + i * 0.14, -0.26, -0.42 + i * 0.14, 0.22);
    for (int i = 1; i < 4; ++i)
        Line(cr, -0.42, -0.26 + i * 0.12, 0.42, -0.26 + i * 0.12);
    Stroke(cr, 0.025);
    Line(cr, -0.48, 0.34, 0.48, 0.34);
    Stroke(cr, 0.05);
}

void Minigames(cairo_t* cr)
{
    // A game controller.
    cairo_new_sub_path(cr);
    cairo_move_to(cr, -0.28, -0.18);
    cairo_line_to(cr, 0.28, -0.18);
    cairo_curve_to(cr, 0.46, -0.18, 0.5, 0.3, 0.36, 0.3);
    cairo_curve_to(cr, 0.26, 0.3, 0.22, 0.14, 0.12, 0.14);
    cairo_line_to(cr, -0.12, 0.14);
    cairo_curve_to(cr, -0.22, 0.14, -0.26, 0.3, -0.36, 0.3);
    cairo_curve_to(cr, -0.5, 0.3, -0.46, -0.18, -0.28, -0.18);
    cairo_close_path(cr);
    cairo_fill(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    // The two bars cross at (-0.22, -0.015). Under the winding rule they cut one plus-shaped hole;
    // with even-odd the middle would stay filled.
    cairo_rectangle(cr, -0.3, -0.04, 0.16, 0.05);
    cairo_rectangle(cr, -0.245, -0.095, 0.05, 0.16);
    Shapes::Circle(cr, 0.2, -0.05, 0.04);
    Shapes::Circle(cr, 0.29, 0.03, 0.04);
    cairo_fill(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
}

void Buy(cairo_t* cr)
{
    // A shopping cart.
    cairo_move_to(cr, -0.44, -0.3);
    cairo_line_to(cr, -0.3, -0.3);
    cairo_line_to(cr, -0.2, 0.14);
    cairo_line_to(cr, 0.28, 0.14);
    cairo_line_to(cr, 0.38, -0.18);
    cairo_line_to(cr, -0.26, -0.18);
    // The cart is one open line from handle to basket, so it is stroked first and the wheels are
    // filled on their own.
    Stroke(cr, 0.07);
    Shapes::Circle(cr, -0.14, 0.3, 0.07);
    Shapes::Circle(cr, 0.24, 0.3, 0.07);
    cairo_fill(cr);
}

void Sell(cairo_t* cr)
{
    // A price tag.
    cairo_new_sub_path(cr);
    cairo_move_to(cr, -0.4, -0.06);
    cairo_line_to(cr, -0.06, -0.4);
    cairo_line_to(cr, 0.36, -0.4);
    cairo_line_to(cr, 0.36, 0.02);
    cairo_line_to(cr, 0.02, 0.36);
    cairo_close_path(cr);
    Shapes::Circle(cr, 0.2, -0.24, 0.07);
    // Makes the small circle near the corner the hole for the string.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_fill(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
}

// The scale applies to the sizes and heights but not to cx, so callers place the figure in
// unit-box terms. Head and shoulders are filled one after the other, and the gap between them is
// 0.1 * scale.
void Person(cairo_t* cr, double cx, double scale)
{
    Shapes::Circle(cr, cx, -0.18 * scale, 0.14 * scale);
    cairo_fill(cr);
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, 0.34 * scale, 0.28 * scale, M_PI, 2 * M_PI);
    cairo_close_path(cr);
    cairo_fill(cr);
}

void Online(cairo_t* cr)
{
    cairo_save(cr);
    cairo_translate(cr, 0, 0.02);
    // Shoulders of 0.28 * 0.85 = 0.238 reach past the middle from 0.2 away, so the two figures
    // join there.
    Person(cr, -0.2, 0.85);
    Person(cr, 0.2, 0.85);
    cairo_restore(cr);
}

void Profile(cairo_t* cr)
{
    Person(cr, 0, 1.15);
}

void Filter(cairo_t* cr)
{
    cairo_move_to(cr, -0.4, -0.34);
    cairo_line_to(cr, 0.4, -0.34);
    cairo_line_to(cr, 0.08, 0.04);
    cairo_line_to(cr, 0.08, 0.34);
    cairo_line_to(cr, -0.08, 0.42);
    cairo_line_to(cr, -0.08, 0.04);
    cairo_close_path(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 0.04);
    cairo_stroke(cr);
}

void Menu(cairo_t* cr)
{
    for (int i = -1; i <= 1; ++i)
        Line(cr, -0.32, i * 0.22, 0.32, i * 0.22);
    Stroke(cr, 0.1);
}

void Info(cairo_t* cr)
{
    Shapes::Circle(cr, 0, 0, 0.42);
    Stroke(cr, 0.07);
    Shapes::Circle(cr, 0, -0.2, 0.06);
    cairo_fill(cr);
    Line(cr, 0, -0.04, 0, 0.24);
    Stroke(cr, 0.1);
}

void Privacy(cairo_t* cr)
{
    Shapes::Shield(cr, -0.32, -0.4, 0.64, 0.82);
    cairo_fill(cr);
    // The tick is erased from the shield, so whatever lies under the glyph shows through it.
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_move_to(cr, -0.15, 0.0);
    cairo_line_to(cr, -0.03, 0.12);
    cairo_line_to(cr, 0.17, -0.12);
    Stroke(cr, 0.08);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
}

void Chat(cairo_t* cr)
{
    Rounded(cr, -0.4, -0.34, 0.8, 0.54, 0.14);
    cairo_move_to(cr, -0.2, 0.18);
    cairo_line_to(cr, -0.26, 0.38);
    cairo_line_to(cr, 0.0, 0.18);
    cairo_close_path(cr);
    cairo_fill(cr);
}

void Camera(cairo_t* cr)
{
    Rounded(cr, -0.42, -0.22, 0.84, 0.56, 0.1);
    Rounded(cr, -0.16, -0.32, 0.32, 0.14, 0.04);
    cairo_fill(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    // A hole of radius 0.19 is cut first and a disc of 0.11 put back, which leaves a clear ring
    // 0.08 wide as the lens. The operator has to change between the two.
    Shapes::Circle(cr, 0, 0.06, 0.19);
    cairo_fill(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    Shapes::Circle(cr, 0, 0.06, 0.11);
    cairo_fill(cr);
}

void Home(cairo_t* cr)
{
    cairo_move_to(cr, 0, -0.4);
    cairo_line_to(cr, 0.42, -0.02);
    cairo_line_to(cr, 0.3, -0.02);
    cairo_line_to(cr, 0.3, 0.38);
    cairo_line_to(cr, 0.08, 0.38);
    // The doorway is a notch in the outline itself, so it needs no cut-out.
    cairo_line_to(cr, 0.08, 0.14);
    cairo_line_to(cr, -0.08, 0.14);
    cairo_line_to(cr, -0.08, 0.38);
    cairo_line_to(cr, -0.3, 0.38);
    cairo_line_to(cr, -0.3, -0.02);
    cairo_line_to(cr, -0.42, -0.02);
    cairo_close_path(cr);
    cairo_fill(cr);
}

void Calendar(cairo_t* cr)
{
    Rounded(cr, -0.38, -0.3, 0.76, 0.68, 0.08);
    Stroke(cr, 0.07);
    cairo_rectangle(cr, -0.38, -0.3, 0.76, 0.18);
    cairo_fill(cr);
    Line(cr, -0.2, -0.42, -0.2, -0.24);
    Line(cr, 0.2, -0.42, 0.2, -0.24);
    Stroke(cr, 0.08);
    // Six day marks in two rows; three columns 0.19 apart and 0.12 wide span -0.25 to 0.25,
    // centred under the header.
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 3; ++c)
            cairo_rectangle(cr, -0.25 + c * 0.19, -0.03 + r * 0.17, 0.12, 0.1);
    cairo_fill(cr);
}

void Coins(cairo_t* cr)
{
    // A stack of coins seen from the side, one coin standing in front.
    for (int i = 0; i < 4; ++i)
        Rounded(cr, -0.42, 0.26 - i * 0.15, 0.5, 0.12, 0.05);
    cairo_fill(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    // Clears a circle a little larger than the coin drawn next, so a gap of 0.04 parts the front
    // coin from the stack.
    Shapes::Circle(cr, 0.2, 0.14, 0.26);
    cairo_fill(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    Shapes::Circle(cr, 0.2, 0.14, 0.22);
    cairo_fill(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    Shapes::Circle(cr, 0.2, 0.14, 0.14);
    // Erases a thin ring inside the coin to suggest its rim.
    Stroke(cr, 0.035);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
}

void Crown(cairo_t* cr)
{
    cairo_move_to(cr, -0.4, 0.24);
    cairo_line_to(cr, -0.44, -0.22);
    cairo_line_to(cr, -0.2, 0.0);
    cairo_line_to(cr, 0.0, -0.32);
    cairo_line_to(cr, 0.2, 0.0);
    cairo_line_to(cr, 0.44, -0.22);
    cairo_line_to(cr, 0.4, 0.24);
    cairo_close_path(cr);
    Rounded(cr, -0.4, 0.29, 0.8, 0.1, 0.03);
    cairo_fill(cr);
    // The balls sit 0.04 above the three tips of the outline; moving a tip means moving its ball.
    Shapes::Circle(cr, -0.44, -0.26, 0.06);
    Shapes::Circle(cr, 0.0, -0.36, 0.06);
    Shapes::Circle(cr, 0.44, -0.26, 0.06);
    cairo_fill(cr);
}

void Laurel(cairo_t* cr)
{
    // Two branches of leaves curving up around a star.
    for (int side = -1; side <= 1; side += 2) {
        for (int k = 0; k < 6; ++k) {
            // Leaves are counted from the bottom, where the angle is pi / 2 as y grows downwards.
            // The first is 0.35 radians to the side and the sixth 0.35 + 5 * 0.42 = 2.45, about
            // 140 degrees, so the wreath stays open at the top.
            double angle = M_PI / 2 + side * (0.35 + k * 0.42);
            double x = 0.36 * std::cos(angle), y = 0.36 * std::sin(angle);
            cairo_save(cr);
            cairo_translate(cr, x, y);
            // Turns the leaf along the circle and then half a radian further. Multiplying by side
            // mirrors the tilt on the other branch.
            cairo_rotate(cr, angle + side * M_PI / 2 + side * 0.5);
            cairo_scale(cr, 1, 0.45);
            Shapes::Circle(cr, 0, 0, 0.1);
            cairo_restore(cr);
        }
    }
    cairo_fill(cr);
    Shapes::Star(cr, 0, 0.0, 0.18, 0.08, 5);
    cairo_fill(cr);
}

void Refresh(cairo_t* cr)
{
    cairo_new_path(cr);
    // Runs from -63 to 243 degrees, which leaves a gap of 54 degrees at the top. The head is
    // placed at the arc's starting point, about (0.145, -0.285).
    cairo_arc(cr, 0, 0, 0.32, -M_PI * 0.35, M_PI * 1.35);
    Stroke(cr, 0.09);
    double angle = -M_PI * 0.35;
    double x = 0.32 * std::cos(angle), y = 0.32 * std::sin(angle);
    cairo_move_to(cr, x + 0.16, y - 0.02);
    cairo_line_to(cr, x - 0.04, y - 0.16);
    cairo_line_to(cr, x - 0.02, y + 0.12);
    cairo_close_path(cr);
    cairo_fill(cr);
}

void Exchange(cairo_t* cr)
{
    // Each line ends at 0.3 on its head's side, hidden under a head that spans 0.22 to 0.42.
    Line(cr, -0.34, -0.14, 0.3, -0.14);
    Line(cr, 0.34, 0.14, -0.3, 0.14);
    Stroke(cr, 0.08);
    cairo_move_to(cr, 0.42, -0.14);
    cairo_line_to(cr, 0.22, -0.28);
    cairo_line_to(cr, 0.22, 0.0);
    cairo_close_path(cr);
    cairo_move_to(cr, -0.42, 0.14);
    cairo_line_to(cr, -0.22, 0.0);
    cairo_line_to(cr, -0.22, 0.28);
    cairo_close_path(cr);
    cairo_fill(cr);
}

// Built on the first call and shared by Names and Draw. A glyph can be drawn only if it is listed
// here, and the map keeps the names in sorted order.
const std::map<std::string, Glyph>& Table()
{
    static const std::map<std::string, Glyph> table {
        { "back", Back },           { "arrow", Arrow },       { "close", Close },       { "check", Check },
        { "plus", Plus },           { "minus", Minus },       { "settings", Settings }, { "music", Music },
        { "sound", Sound },         { "soundOff", SoundOff }, { "lock", Lock },         { "star", Star },
        { "trophy", Trophy },       { "pitch", Pitch },       { "ball", Ball },         { "gift", Gift },
        { "share", Share },         { "cards", Cards },       { "pack", Pack },         { "collection", Collection },
        { "squad", Squad },         { "puzzle", Puzzle },     { "draft", Draft },       { "match", Match },
        { "minigames", Minigames }, { "buy", Buy },           { "sell", Sell },         { "online", Online },
        { "profile", Profile },     { "filter", Filter },     { "menu", Menu },         { "info", Info },
        { "privacy", Privacy },     { "chat", Chat },         { "camera", Camera },     { "home", Home },
        { "calendar", Calendar },   { "coins", Coins },       { "refresh", Refresh },   { "exchange", Exchange },
        { "crown", Crown },         { "laurel", Laurel },     { "ring", Ring },
    };
    return table;
}
}

const std::vector<std::string>& Glyphs::Names()
{
    // Filled once from the table, so the returned reference stays valid and the order is the
    // map's.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all;
        for (const auto& [name, glyph] : Table())
            all.push_back(name);
        return all;
    }();
    return names;
}

// The centre is (cx, cy) and size is the side of the square that the unit box covers. An unknown
// name returns false before the context is touched.
bool Glyphs::Draw(cairo_t* cr, const std::string& name, double cx, double cy, double size, const ArtColor& color)
{
    auto it = Table().find(name);
    if (it == Table().end())
        return false;
    // Drawn in a group so that the glyphs' cut-outs clear only their own pixels.
    cairo_save(cr);
    cairo_push_group(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, size, size);
    // Drops any path the caller left, which the glyph's first stroke or fill would otherwise
    // include. That path does not come back with the restore.
    cairo_new_path(cr);
    SetColor(cr, color);
    it->second(cr);
    // Ending the group also undoes the translation and scale made inside it, so the finished
    // picture is painted in the caller's coordinates. The restore below then gives the caller's
    // source back.
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
    cairo_restore(cr);
    return true;
}

}
