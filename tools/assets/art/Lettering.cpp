/*
 * Measures text and adds its outlines to the current cairo path, either on a straight line or
 * around a circle. Nothing is painted here: the caller strokes or fills the path, and the chosen
 * font stays set on the context. Text that is too long is shrunk to its limit, and the size really
 * used is returned.
 */
#include "art/Lettering.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace korvel {

namespace {
void UseFace(cairo_t* cr, std::string_view text, Typeface typeface, double size)
{
    cairo_set_font_face(cr, Fonts::Instance().FaceFor(typeface, text));
    cairo_set_font_size(cr, size);
}
}

double Lettering::Width(cairo_t* cr, std::string_view text, Typeface typeface, double size)
{
    // Cairo needs a terminated string, which a string_view does not promise.
    std::string copy(text);
    UseFace(cr, copy, typeface, size);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, copy.c_str(), &extents);
    // The advance includes the space around the letters, unlike the inked width that CentredPath
    // fits and centres.
    return extents.x_advance;
}

double Lettering::CentredPath(cairo_t* cr, std::string_view text, Typeface typeface, double size, double cx, double cy,
                              double maxWidth)
{
    std::string copy(text);
    UseFace(cr, copy, typeface, size);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, copy.c_str(), &extents);
    if (extents.width > maxWidth && extents.width > 0) {
        // An inked width of 800 against a limit of 600 scales the size by 0.75. The extents are
        // then measured again, because the centring below needs the new ones.
        size *= maxWidth / extents.width;
        cairo_set_font_size(cr, size);
        cairo_text_extents(cr, copy.c_str(), &extents);
    }
    // Centre on the capital height so that rows of different words line up.
    cairo_text_extents_t capital;
    cairo_text_extents(cr, "H", &capital);
    double x = cx - (extents.x_bearing + extents.width / 2);
    // Text is placed by its baseline and y grows downwards, so the baseline goes half a capital
    // below cy.
    double y = cy + capital.height / 2;
    cairo_move_to(cr, x, y);
    cairo_text_path(cr, copy.c_str());
    return size;
}

double Lettering::ArcPath(cairo_t* cr, std::string_view text, Typeface typeface, double size, double cx, double cy, double radius,
                          bool bottom, double maxSweep)
{
    // Each letter is set on its own.
    std::vector<std::string> letters = Letters(text);
    std::string whole(text);
    // The face is chosen for the whole text, so all letters share one font.
    cairo_set_font_face(cr, Fonts::Instance().FaceFor(typeface, whole));
    cairo_set_font_size(cr, size);
    auto advances = [&]() {
        std::vector<double> widths;
        for (const auto& letter : letters) {
            cairo_text_extents_t extents;
            cairo_text_extents(cr, letter.c_str(), &extents);
            widths.push_back(extents.x_advance);
        }
        return widths;
    };
    auto widths = advances();
    double total = 0;
    for (double w : widths)
        total += w;
    // Length divided by radius is the angle in radians. A length of 400 at radius 100 takes 4;
    // with a limit of 3 the size shrinks to three quarters. Empty text has length 0 and skips
    // this.
    if (total / radius > maxSweep && total > 0) {
        size *= maxSweep * radius / total;
        cairo_set_font_size(cr, size);
        widths = advances();
        total = 0;
        for (double w : widths)
            total += w;
    }
    cairo_text_extents_t capital;
    cairo_text_extents(cr, "H", &capital);
    double sweep = total / radius;
    double centre = bottom ? M_PI / 2 : -M_PI / 2;
    double along = 0;
    for (size_t i = 0; i < letters.size(); ++i) {
        // The angle from the middle of the text to this letter's middle: two letters 20 wide at
        // radius 100 get -0.1 and +0.1.
        double offset = (along + widths[i] / 2) / radius - sweep / 2;
        // Angles grow clockwise, which runs right to left along the bottom, so the offset is
        // reversed there to keep the text readable from left to right.
        double angle = bottom ? centre - offset : centre + offset;
        cairo_save(cr);
        cairo_translate(cr, cx + radius * std::cos(angle), cy + radius * std::sin(angle));
        cairo_rotate(cr, bottom ? angle - M_PI / 2 : angle + M_PI / 2);
        cairo_move_to(cr, -widths[i] / 2, capital.height / 2);
        cairo_text_path(cr, letters[i].c_str());
        // Only the transform is undone; the outline stays in the path, so the letters gather for
        // one fill.
        cairo_restore(cr);
        along += widths[i];
    }
    return size;
}

std::vector<std::string> Lettering::Letters(std::string_view text)
{
    std::vector<std::string> letters;
    for (size_t i = 0; i < text.size();) {
        auto byte = static_cast<unsigned char>(text[i]);
        // The first byte of a UTF-8 character gives its length: é starts with 0xC3 and takes 2
        // bytes. If the text ends mid-character, substr returns just the bytes that remain.
        size_t length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
        letters.emplace_back(text.substr(i, length));
        i += length;
    }
    return letters;
}

std::string Lettering::Upper(std::string_view text)
{
    std::string upper(text);
    // Only a to z change. Bytes of accented letters pass through untouched, so the text stays
    // valid UTF-8, but é remains small.
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; });
    return upper;
}

}
