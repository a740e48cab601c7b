/*
 * Keeps a colour as three fractions, so that shading and mixing return new colours without
 * rounding to bytes in between.
 */
#pragma once
#include <algorithm>
#include <cstdint>

namespace korvel {

// An opaque colour of a generated face, channels 0 to 1.
struct FaceColour {
    double R = 0;
    double G = 0;
    double B = 0;

    static constexpr FaceColour FromRgb(std::uint32_t rgb)
    {
        // For example, 0xFF8000 gives R 1, G 128 / 255 (about 0.502) and B 0.
        return { ((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0 };
    }

    // Darker below 1, lighter above.
    FaceColour Shade(double factor) const
    {
        // Clamped because factors above 1 can overshoot: 0.9 shaded by 1.6 stays at 1, not 1.44.
        auto channel = [factor](double value) { return std::clamp(value * factor, 0.0, 1.0); };
        return { channel(R), channel(G), channel(B) };
    }

    // Amount 0 keeps this colour and 1 gives the other; the amount is not clamped.
    FaceColour MixedWith(FaceColour other, double amount) const
    {
        return { R + (other.R - R) * amount, G + (other.G - G) * amount, B + (other.B - B) * amount };
    }

    double Brightness() const { return (R + G + B) / 3; }
};

}
