/*
 * Converts colours between text, packed RGB, HSV and the channel values the painters use, and
 * measures their hue, saturation and luminance. Parse is the way in for text and answers nullopt
 * for what it cannot read; the other functions do not check or clamp their input.
 */
#include "art/ArtColor.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <string>

namespace korvel {

namespace {
// Names must be lower case, because Parse lowers its input before comparing.
struct NamedColor {
    std::string_view name;
    uint32_t rgb;
};

// The HTML names a designer is likely to type into a quality row.
constexpr std::array<NamedColor, 32> NAMED_COLORS { {
    { "black", 0x000000 },   { "white", 0xFFFFFF },     { "red", 0xFF0000 },       { "green", 0x008000 },
    { "blue", 0x0000FF },    { "yellow", 0xFFFF00 },    { "cyan", 0x00FFFF },      { "aqua", 0x00FFFF },
    { "magenta", 0xFF00FF }, { "fuchsia", 0xFF00FF },   { "grey", 0x808080 },      { "gray", 0x808080 },
    { "silver", 0xC0C0C0 },  { "maroon", 0x800000 },    { "olive", 0x808000 },     { "lime", 0x00FF00 },
    { "teal", 0x008080 },    { "navy", 0x000080 },      { "purple", 0x800080 },    { "orange", 0xFFA500 },
    { "gold", 0xFFD700 },    { "pink", 0xFFC0CB },      { "brown", 0xA52A2A },     { "beige", 0xF5F5DC },
    { "ivory", 0xFFFFF0 },   { "lightblue", 0xADD8E6 }, { "darkblue", 0x00008B },  { "darkgreen", 0x006400 },
    { "darkred", 0x8B0000 }, { "lightgrey", 0xD3D3D3 }, { "lightgray", 0xD3D3D3 }, { "darkgrey", 0xA9A9A9 },
} };

// Gives -1 for anything that is not a hex digit, which Parse takes as a reason to reject the text.
int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// Undoes the sRGB curve, since luminance weights apply to linear light.
double Linear(double channel)
{
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}
}

ArtColor ArtColor::FromRgb(uint32_t rgb, double alpha)
{
    return ArtColor { ((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0, alpha };
}

ArtColor ArtColor::FromHsv(double hue, double saturation, double value, double alpha)
{
    // Folds any angle into 0 to 360. The inner fmod keeps the sign, so -30 becomes 330 only after
    // adding 360; the outer one brings 390 back to 30.
    hue = std::fmod(std::fmod(hue, 360.0) + 360.0, 360.0);
    // c is the spread between the strongest and weakest channel, x the middle one and m the lift
    // added to all three. Hue 90, saturation 0.5, value 0.8: c = 0.4, x = 0.2, m = 0.4, giving
    // 0.6, 0.8, 0.4.
    double c = value * saturation;
    double x = c * (1 - std::fabs(std::fmod(hue / 60.0, 2.0) - 1));
    double m = value - c;
    double r = 0, g = 0, b = 0;
    switch (static_cast<int>(hue / 60.0)) {
    case 0:
        r = c;
        g = x;
        break;
    case 1:
        r = x;
        g = c;
        break;
    case 2:
        g = c;
        b = x;
        break;
    case 3:
        g = x;
        b = c;
        break;
    case 4:
        r = x;
        b = c;
        break;
    default:
        r = c;
        b = x;
        break;
    }
    return ArtColor { r + m, g + m, b + m, alpha };
}

std::optional<ArtColor> ArtColor::Parse(std::string_view text)
{
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    if (text.empty())
        return std::nullopt;
    if (text.front() == '#') {
        std::string_view hex = text.substr(1);
        std::array<int, 8> digits {};
        if (hex.size() != 3 && hex.size() != 6 && hex.size() != 8)
            return std::nullopt;
        for (size_t i = 0; i < hex.size(); ++i) {
            digits[i] = HexDigit(hex[i]);
            if (digits[i] < 0)
                return std::nullopt;
        }
        // A short digit stands for itself doubled: A is 10 * 17 = 170, the same as AA.
        if (hex.size() == 3)
            return ArtColor { digits[0] * 17 / 255.0, digits[1] * 17 / 255.0, digits[2] * 17 / 255.0, 1 };
        auto pair = [&](int i) { return (digits[i] * 16 + digits[i + 1]) / 255.0; };
        return ArtColor { pair(0), pair(2), pair(4), hex.size() == 8 ? pair(6) : 1.0 };
    }
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (const auto& named : NAMED_COLORS)
        if (named.name == lower)
            return FromRgb(named.rgb);
    return std::nullopt;
}

// t is not clamped: 0 gives this colour, 1 the other. Alpha is mixed too, which is why Lighter and
// Darker pass their own A.
ArtColor ArtColor::Mix(const ArtColor& other, double t) const
{
    return ArtColor { R + (other.R - R) * t, G + (other.G - G) * t, B + (other.B - B) * t, A + (other.A - A) * t };
}

double ArtColor::Luminance() const
{
    return 0.2126 * Linear(R) + 0.7152 * Linear(G) + 0.0722 * Linear(B);
}

double ArtColor::Hue() const
{
    double maxC = std::max({ R, G, B });
    double minC = std::min({ R, G, B });
    double d = maxC - minC;
    // Greys have no hue; returning here also avoids a division by zero.
    if (d <= 1e-9)
        return 0;
    double hue;
    if (maxC == R)
        hue = std::fmod((G - B) / d, 6.0);
    else if (maxC == G)
        hue = (B - R) / d + 2;
    else
        hue = (R - G) / d + 4;
    hue *= 60;
    // Reds leaning to blue come out negative: (1, 0, 0.5) gives -0.5, then -30, then 330.
    return hue < 0 ? hue + 360 : hue;
}

double ArtColor::Saturation() const
{
    double maxC = std::max({ R, G, B });
    double minC = std::min({ R, G, B });
    return maxC <= 1e-9 ? 0 : (maxC - minC) / maxC;
}

}
