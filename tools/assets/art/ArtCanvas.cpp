/*
 * Owns a cairo picture in memory and writes it out as a PNG under a temporary name that is then
 * renamed. Two small helpers pass an ArtColor to cairo as a source or a gradient stop.
 */
#include "art/ArtCanvas.h"

#include <unistd.h>

#include <stdexcept>
#include <string>

namespace korvel {

ArtCanvas::ArtCanvas(int width, int height)
    : _width(width),
      _height(height),
      _surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      _cr(cairo_create(_surface))
{
    // Cairo reports failure through a status on the returned object, not a null pointer.
    if (cairo_surface_status(_surface) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot create a " + std::to_string(width) + "x" + std::to_string(height) + " picture");
    cairo_set_antialias(_cr, CAIRO_ANTIALIAS_BEST);
}

ArtCanvas::~ArtCanvas()
{
    cairo_destroy(_cr);
    cairo_surface_destroy(_surface);
}

void ArtCanvas::SavePng(const std::filesystem::path& path) const
{
    cairo_surface_flush(_surface);
    if (path.has_parent_path())
        std::filesystem::create_directories(path.parent_path());
    std::filesystem::path temporary = path;
    // The process id keeps parallel builds from writing into the same temporary file.
    temporary += ".part" + std::to_string(getpid());
    cairo_status_t status = cairo_surface_write_to_png(_surface, temporary.c_str());
    if (status != CAIRO_STATUS_SUCCESS) {
        // The non-throwing remove keeps a failed cleanup from hiding the write error.
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        throw std::runtime_error("cannot write " + path.string() + ": " + cairo_status_to_string(status));
    }
    // The temporary file is in the same folder, so the rename stays on one file system.
    std::filesystem::rename(temporary, path);
}

void SetColor(cairo_t* cr, const ArtColor& color)
{
    cairo_set_source_rgba(cr, color.R, color.G, color.B, color.A);
}

void AddStop(cairo_pattern_t* pattern, double offset, const ArtColor& color)
{
    cairo_pattern_add_color_stop_rgba(pattern, offset, color.R, color.G, color.B, color.A);
}

}
