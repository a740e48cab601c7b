/*
 * Draws a football formation as a striped pitch with linked, labelled dots. The constructor
 * measures the slots of the formations it is given and settles one coordinate frame and its
 * vertical direction; Paint maps a formation's slots through that frame. ParseLines turns the link
 * text into index pairs that Paint joins with lines. Paint works from back to front: shadow,
 * grass, markings, links, then dots.
 */
#include "art/FormationPainter.h"

#include "art/ArtCanvas.h"
#include "art/Lettering.h"
#include "art/RoleColor.h"
#include "art/Shapes.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace korvel {

namespace {
constexpr double W = FormationPainter::WIDTH;
constexpr double H = FormationPainter::HEIGHT;
// In the frame of 400 by 520 this leaves a pitch of 360 by 480 with a margin of 20 around it.
constexpr double PITCH_X = 20, PITCH_Y = 20, PITCH_W = W - 40, PITCH_H = H - 40;
constexpr double DOT = 23;

void PitchMarkings(cairo_t* cr)
{
    cairo_set_source_rgba(cr, 1, 1, 1, 0.75);
    cairo_set_line_width(cr, 3);
    double x = PITCH_X + 10, y = PITCH_Y + 10, w = PITCH_W - 20, h = PITCH_H - 20;
    cairo_rectangle(cr, x, y, w, h);
    cairo_move_to(cr, x, y + h / 2);
    cairo_line_to(cr, x + w, y + h / 2);
    cairo_stroke(cr);
    Shapes::Circle(cr, x + w / 2, y + h / 2, w * 0.15);
    cairo_stroke(cr);
    Shapes::Circle(cr, x + w / 2, y + h / 2, 4);
    cairo_fill(cr);
    for (int end = 0; end < 2; ++end) {
        double boxW = w * 0.56, boxH = h * 0.15, smallW = w * 0.26, smallH = h * 0.06;
        double top = end == 0 ? y : y + h - boxH;
        double smallTop = end == 0 ? y : y + h - smallH;
        cairo_rectangle(cr, x + (w - boxW) / 2, top, boxW, boxH);
        cairo_rectangle(cr, x + (w - smallW) / 2, smallTop, smallW, smallH);
        cairo_stroke(cr);
        // The arc's centre lies inside the box, h * 0.04 from its front line. With h = 460 and w =
        // 340 that is 18.4 against a radius of 34, and the angles keep just the part that bulges
        // out of the box.
        double arcY = end == 0 ? y + boxH : y + h - boxH;
        cairo_new_path(cr);
        if (end == 0)
            cairo_arc(cr, x + w / 2, arcY - h * 0.04, w * 0.1, M_PI * 0.2, M_PI * 0.8);
        else
            cairo_arc(cr, x + w / 2, arcY + h * 0.04, w * 0.1, M_PI * 1.2, M_PI * 1.8);
        cairo_stroke(cr);
    }
}
}

// Entries are judged one by one, so a bad one does not lose the rest: "0:1/4:12/x:2" gives only
// the pair 0, 1. The 12 is out of range, and std::stoi throws on the x, which the empty catch
// swallows.
std::vector<std::pair<int, int>> FormationPainter::ParseLines(const std::string& lines)
{
    std::vector<std::pair<int, int>> links;
    std::stringstream in(lines);
    std::string entry;
    while (std::getline(in, entry, '/')) {
        auto colon = entry.find(':');
        if (colon == std::string::npos)
            continue;
        try {
            int a = std::stoi(entry.substr(0, colon));
            int b = std::stoi(entry.substr(colon + 1));
            if (a >= 0 && a <= 10 && b >= 0 && b <= 10)
                links.emplace_back(a, b);
        } catch (const std::exception&) {
        }
    }
    return links;
}

// The first slot found replaces the default bounds, so 0 and 1 do not widen the frame; with no
// slots at all the defaults stay.
FormationPainter::FormationPainter(const std::vector<std::vector<SlotText>>& allFormations)
{
    bool any = false;
    int goalkeeperLow = 0;
    for (const auto& slots : allFormations) {
        double sumY = 0;
        for (const auto& slot : slots) {
            if (!any) {
                _minX = _maxX = slot.X;
                _minY = _maxY = slot.Y;
                any = true;
            }
            _minX = std::min<double>(_minX, slot.X);
            _maxX = std::max<double>(_maxX, slot.X);
            _minY = std::min<double>(_minY, slot.Y);
            _maxY = std::max<double>(_maxY, slot.Y);
            sumY += slot.Y;
        }
        // In a formation of eleven, slot 10 is taken as the goalkeeper. Each such formation casts
        // one vote: a goalkeeper at y = 5 with the others averaging 50 adds 1, otherwise 1 is
        // taken away.
        if (slots.size() == 11) {
            double othersMean = (sumY - slots[10].Y) / 10;
            goalkeeperLow += slots[10].Y < othersMean ? 1 : -1;
        }
    }
    // Screens count y downwards or upwards; the goalkeeper tells which.
    _flip = goalkeeperLow > 0;
    // Paint divides by this range. When all slots share x = 5 the bounds become 4 and 6, which
    // puts them in the middle at 0.5. The same is done for y below.
    if (_maxX - _minX < 1e-6) {
        _minX -= 1;
        _maxX += 1;
    }
    if (_maxY - _minY < 1e-6) {
        _minY -= 1;
        _maxY += 1;
    }
}

void FormationPainter::Paint(ArtCanvas& canvas, const std::vector<SlotText>& slots,
                             const std::vector<std::pair<int, int>>& links) const
{
    cairo_t* cr = canvas.Cr();
    // From here on coordinates are in the 400 by 520 frame whatever the canvas size. The scale is
    // not undone at the end, so it still applies to what is drawn on this context afterwards.
    cairo_scale(cr, canvas.Width() / W, canvas.Height() / H);

    Shapes::RoundedRectangle(cr, PITCH_X, PITCH_Y + 4, PITCH_W, PITCH_H, 18);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.3);
    cairo_fill(cr);
    cairo_save(cr);
    Shapes::RoundedRectangle(cr, PITCH_X, PITCH_Y, PITCH_W, PITCH_H, 18);
    cairo_clip(cr);
    for (int stripe = 0; stripe < 10; ++stripe) {
        cairo_rectangle(cr, PITCH_X, PITCH_Y + stripe * PITCH_H / 10, PITCH_W, PITCH_H / 10 + 0.5);
        SetColor(cr, ArtColor::FromRgb(stripe % 2 == 0 ? 0x2E8B3E : 0x349A45));
        cairo_fill(cr);
    }
    cairo_pattern_t* vignette = cairo_pattern_create_radial(W / 2, H / 2, 60, W / 2, H / 2, H * 0.62);
    cairo_pattern_add_color_stop_rgba(vignette, 0, 0, 0, 0, 0);
    cairo_pattern_add_color_stop_rgba(vignette, 1, 0, 0, 0, 0.35);
    cairo_set_source(cr, vignette);
    cairo_paint(cr);
    cairo_pattern_destroy(vignette);
    // Comes after the vignette so that the white lines are not darkened with the grass.
    PitchMarkings(cr);
    cairo_restore(cr);

    // Slot centres inside the pitch, leaving room for the dots at the edges.
    double marginX = DOT + 24, marginY = DOT + 30;
    std::vector<std::pair<double, double>> points;
    for (const auto& slot : slots) {
        double u = (slot.X - _minX) / (_maxX - _minX);
        double v = (slot.Y - _minY) / (_maxY - _minY);
        // With y bounds 0 and 100, a flipped goalkeeper at y = 10 goes from 0.1 to 0.9 and lands
        // at 73 + 0.9 * 374 = 409.6, near the bottom.
        if (_flip)
            v = 1 - v;
        points.emplace_back(PITCH_X + marginX + u * (PITCH_W - 2 * marginX), PITCH_Y + marginY + v * (PITCH_H - 2 * marginY));
    }
    cairo_set_source_rgba(cr, 1, 1, 1, 0.5);
    cairo_set_line_width(cr, 3);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (const auto& [a, b] : links) {
        // A formation may have fewer slots than the indices ParseLines lets through. A negative
        // index becomes a huge unsigned number and is skipped too.
        if (static_cast<size_t>(a) >= points.size() || static_cast<size_t>(b) >= points.size())
            continue;
        cairo_move_to(cr, points[a].first, points[a].second);
        cairo_line_to(cr, points[b].first, points[b].second);
    }
    // One stroke for all links: crossing lines do not add up their half-transparent white. The
    // dots come later and cover the line ends.
    cairo_stroke(cr);
    for (size_t i = 0; i < slots.size(); ++i) {
        auto [x, y] = points[i];
        Shapes::Circle(cr, x, y + 3, DOT);
        cairo_set_source_rgba(cr, 0, 0, 0, 0.35);
        cairo_fill(cr);
        // A slot of no other role is drawn as an attacker.
        ArtColor role = RoleColor::Of(slots[i].Position, RoleColor::Attack());
        // The gradient is set in canvas coordinates, not relative to the shape, so each dot needs
        // its own.
        cairo_pattern_t* fill = cairo_pattern_create_linear(0, y - DOT, 0, y + DOT);
        AddStop(fill, 0, role.Lighter(0.25));
        AddStop(fill, 1, role.Darker(0.2));
        cairo_set_source(cr, fill);
        Shapes::Circle(cr, x, y, DOT);
        cairo_fill_preserve(cr);
        cairo_pattern_destroy(fill);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        Lettering::CentredPath(cr, slots[i].Position, Typeface::Headline, 22, x, y, DOT * 1.6);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_fill(cr);
    }
}

}
