#pragma once
#include <cairo.h>

#include <filesystem>

#include "art/Colour.h"

namespace korvel::art {

// One transparent ARGB picture being drawn: owns the cairo surface and its context.
class Canvas {
public:
    Canvas(int width, int height);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    cairo_t* Cr() const { return _cr; }
    cairo_surface_t* Surface() const { return _surface; }
    int Width() const { return _width; }
    int Height() const { return _height; }

    // Writes the picture as PNG, creating folders as needed. The file appears whole or not at
    // all (written beside and renamed), since the content builder may write the same card
    // files in a parallel build step. Throws std::runtime_error on failure.
    void SavePng(const std::filesystem::path& path) const;

private:
    int _width;
    int _height;
    cairo_surface_t* _surface;
    cairo_t* _cr;
};

// Sets a solid source colour.
void SetColour(cairo_t* cr, const Colour& colour);
// Adds a colour stop to a gradient.
void AddStop(cairo_pattern_t* pattern, double offset, const Colour& colour);

}
