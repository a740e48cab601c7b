#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace korvel {

// An RGBA colour with components from 0 to 1.
struct Color {
    float R = 1.0f;
    float G = 1.0f;
    float B = 1.0f;
    float A = 1.0f;

    constexpr bool operator==(const Color&) const = default;

    // Component-wise product: a tint applied over another.
    constexpr Color operator*(const Color& other) const { return { R * other.R, G * other.G, B * other.B, A * other.A }; }
    constexpr Color WithAlpha(float alpha) const { return { R, G, B, alpha }; }

    static Color Lerp(const Color& from, const Color& to, float t);
    // From 8-bit components.
    static constexpr Color FromBytes(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a = 255)
    {
        return { r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f };
    }
    // An HTML colour: "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" or one of the common names
    // ("red", "white", "orange", ...). Empty when the text is none of these.
    static std::optional<Color> FromHtml(std::string_view text);
    // "#RRGGBBAA", for dumps and logs.
    std::string ToHtml() const;

    std::uint8_t RByte() const { return ToByte(R); }
    std::uint8_t GByte() const { return ToByte(G); }
    std::uint8_t BByte() const { return ToByte(B); }
    std::uint8_t AByte() const { return ToByte(A); }

    static constexpr Color White() { return { 1, 1, 1, 1 }; }
    static constexpr Color Black() { return { 0, 0, 0, 1 }; }
    static constexpr Color Clear() { return { 0, 0, 0, 0 }; }

private:
    static std::uint8_t ToByte(float value);
};

}
