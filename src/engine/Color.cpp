/*
 * Turns text into colours and back. A leading # sends the text to the hex parser, which accepts 3,
 * 4, 6 or 8 digits; other text is looked up in the name table without regard to case. Text that
 * fits neither gives an empty result, not a default colour.
 */
#include "engine/Color.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdio>

namespace korvel {

namespace {
// Names must be in lower case, since the lookup compares them with lowered text.
struct NamedColor {
    std::string_view name;
    Color color;
};

// The names the game's texts and content use for colours.
constexpr std::array NAMED_COLORS {
    NamedColor { "red", { 1, 0, 0, 1 } },
    NamedColor { "cyan", { 0, 1, 1, 1 } },
    NamedColor { "aqua", { 0, 1, 1, 1 } },
    NamedColor { "blue", { 0, 0, 1, 1 } },
    NamedColor { "darkblue", { 0, 0, 160 / 255.0f, 1 } },
    NamedColor { "lightblue", { 173 / 255.0f, 216 / 255.0f, 230 / 255.0f, 1 } },
    NamedColor { "purple", { 128 / 255.0f, 0, 128 / 255.0f, 1 } },
    NamedColor { "yellow", { 1, 1, 0, 1 } },
    NamedColor { "lime", { 0, 1, 0, 1 } },
    NamedColor { "fuchsia", { 1, 0, 1, 1 } },
    NamedColor { "magenta", { 1, 0, 1, 1 } },
    NamedColor { "white", { 1, 1, 1, 1 } },
    NamedColor { "silver", { 192 / 255.0f, 192 / 255.0f, 192 / 255.0f, 1 } },
    NamedColor { "grey", { 128 / 255.0f, 128 / 255.0f, 128 / 255.0f, 1 } },
    NamedColor { "gray", { 128 / 255.0f, 128 / 255.0f, 128 / 255.0f, 1 } },
    NamedColor { "black", { 0, 0, 0, 1 } },
    NamedColor { "orange", { 1, 165 / 255.0f, 0, 1 } },
    NamedColor { "brown", { 165 / 255.0f, 42 / 255.0f, 42 / 255.0f, 1 } },
    NamedColor { "maroon", { 128 / 255.0f, 0, 0, 1 } },
    NamedColor { "green", { 0, 128 / 255.0f, 0, 1 } },
    NamedColor { "olive", { 128 / 255.0f, 128 / 255.0f, 0, 1 } },
    NamedColor { "navy", { 0, 0, 128 / 255.0f, 1 } },
    NamedColor { "teal", { 0, 128 / 255.0f, 128 / 255.0f, 1 } },
};

int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}
}

Color Color::Lerp(const Color& from, const Color& to, float t)
{
    // The factor is not clamped, so one outside 0 to 1 carries the components past the end
    // colours.
    return { from.R + (to.R - from.R) * t, from.G + (to.G - from.G) * t, from.B + (to.B - from.B) * t,
             from.A + (to.A - from.A) * t };
}

std::optional<Color> Color::FromHtml(std::string_view text)
{
    if (text.empty())
        return std::nullopt;
    if (text.front() != '#') {
        std::string lower(text);
        // The lambda takes an unsigned char because tolower is undefined for negative values other
        // than EOF.
        std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
        for (const auto& named : NAMED_COLORS)
            if (named.name == lower)
                return named.color;
        return std::nullopt;
    }
    const std::string_view digits = text.substr(1);
    std::array<int, 8> values {};
    // At most eight digits are checked, to stay inside the array; a longer text is refused by its
    // length below.
    for (std::size_t i = 0; i < digits.size() && i < values.size(); ++i) {
        values[i] = HexDigit(digits[i]);
        if (values[i] < 0)
            return std::nullopt;
    }
    switch (digits.size()) {
    case 3:
    case 4: {
        // Short forms repeat each digit: "#F80" is "#FF8800".
        const int alpha = digits.size() == 4 ? values[3] * 17 : 255;
        // A digit times 17 is the digit times 16 plus itself, so 8 becomes 136, or 0x88.
        return FromBytes(values[0] * 17, values[1] * 17, values[2] * 17, alpha);
    }
    case 6:
    case 8: {
        const int alpha = digits.size() == 8 ? values[6] * 16 + values[7] : 255;
        // Each pair is the high digit times 16 plus the low one: "80" gives 8 * 16 + 0 = 128.
        return FromBytes(values[0] * 16 + values[1], values[2] * 16 + values[3], values[4] * 16 + values[5], alpha);
    }
    default:
        return std::nullopt;
    }
}

std::string Color::ToHtml() const
{
    // Room for the #, eight digits and the closing null.
    char text[10];
    std::snprintf(text, sizeof text, "#%02X%02X%02X%02X", RByte(), GByte(), BByte(), AByte());
    return text;
}

std::uint8_t Color::ToByte(float value)
{
    // Clamping comes first, as a value outside 0 to 1 would not fit the byte; rounding then takes
    // 0.5 (127.5) to 128.
    return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

}
