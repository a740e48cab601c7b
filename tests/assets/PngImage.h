/*
 * Loads a PNG through cairo and gives tests its size, single pixels and area averages. The object
 * owns the surface from construction to destruction.
 */
#pragma once
#include <cairo.h>

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace korvel {

// A decoded PNG for checking pixels: straight (not premultiplied) RGBA, 0 to 255.
class PngImage {
public:
    struct Pixel {
        int R = 0, G = 0, B = 0, A = 0;
    };

    explicit PngImage(const std::filesystem::path& path) : _surface(cairo_image_surface_create_from_png(path.c_str()))
    {
        if (cairo_surface_status(_surface) != CAIRO_STATUS_SUCCESS) {
            // A throwing constructor never reaches the destructor, so the failed surface is
            // released here.
            cairo_surface_destroy(_surface);
            throw std::runtime_error("cannot decode " + path.string());
        }
    }
    ~PngImage() { cairo_surface_destroy(_surface); }
    // A copy would destroy the same surface twice.
    PngImage(const PngImage&) = delete;
    PngImage& operator=(const PngImage&) = delete;

    int Width() const { return cairo_image_surface_get_width(_surface); }
    int Height() const { return cairo_image_surface_get_height(_surface); }

    // Coordinates are not checked; the caller keeps them inside the image.
    Pixel At(int x, int y) const
    {
        // The stride is in bytes and may exceed the width times four.
        const unsigned char* row = cairo_image_surface_get_data(_surface) + y * cairo_image_surface_get_stride(_surface);
        uint32_t argb = reinterpret_cast<const uint32_t*>(row)[x];
        int a = static_cast<int>(argb >> 24);
        // Cairo stores colour multiplied by alpha; this divides it out, so 64 at alpha 128 becomes
        // 127. Alpha 0 would divide by zero.
        auto straight = [a](uint32_t channel) { return a == 0 ? 0 : static_cast<int>(channel * 255 / a); };
        return { straight((argb >> 16) & 0xFF), straight((argb >> 8) & 0xFF), straight(argb & 0xFF), a };
    }

    // The average colour of a rectangle, channels 0 to 1.
    void Average(int x, int y, int w, int h, double& r, double& g, double& b) const
    {
        r = g = b = 0;
        for (int j = y; j < y + h; ++j)
            for (int i = x; i < x + w; ++i) {
                Pixel p = At(i, j);
                r += p.R;
                g += p.G;
                b += p.B;
            }
        // Transparent pixels count as black, and an empty rectangle would give 0 / 0.
        double n = 255.0 * w * h;
        r /= n;
        g /= n;
        b /= n;
    }

private:
    cairo_surface_t* _surface;
};

}
