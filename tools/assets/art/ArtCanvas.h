#pragma once
#include "art/ArtColor.h"

#include <cairo.h>

#include <filesystem>

namespace korvel {

// One transparent ARGB picture being drawn: owns the cairo surface and its context.
class ArtCanvas {
public:
    ArtCanvas(int width, int height);
    ~ArtCanvas();
    ArtCanvas(const ArtCanvas&) = delete;
    ArtCanvas& operator=(const ArtCanvas&) = delete;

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
void SetColor(cairo_t* cr, const ArtColor& color);
// Adds a colour stop to a gradient.
void AddStop(cairo_pattern_t* pattern, double offset, const ArtColor& color);

}
