#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

namespace korvel {

// A colour with straight (not premultiplied) alpha, channels 0 to 1. Shared with the content
// builder, which checks the quality colours with the same reading.
struct ArtColor {
    double R = 0;
    double G = 0;
    double B = 0;
    double A = 1;

    static ArtColor FromRgb(uint32_t rgb, double alpha = 1);
    // Hue in degrees, saturation and value 0 to 1.
    static ArtColor FromHsv(double hue, double saturation, double value, double alpha = 1);
    // "#RRGGBB", "#RRGGBBAA", "#RGB" or an HTML colour name, as the content writes them.
    static std::optional<ArtColor> Parse(std::string_view text);

    ArtColor Mix(const ArtColor& other, double t) const;
    ArtColor Lighter(double amount) const { return Mix(ArtColor { 1, 1, 1, A }, amount); }
    ArtColor Darker(double amount) const { return Mix(ArtColor { 0, 0, 0, A }, amount); }
    ArtColor WithAlpha(double alpha) const { return ArtColor { R, G, B, alpha }; }
    // Relative luminance (sRGB weights), 0 black to 1 white.
    double Luminance() const;
    double Hue() const;
    double Saturation() const;
};

}
