#pragma once
#include <cmath>

namespace korvel {

// A point or a size in design units (or pixels, where a name says so).
struct Vec2 {
    float X = 0.0f;
    float Y = 0.0f;

    constexpr Vec2() = default;
    constexpr Vec2(float x, float y) : X(x), Y(y) { }

    constexpr Vec2 operator+(Vec2 other) const { return { X + other.X, Y + other.Y }; }
    constexpr Vec2 operator-(Vec2 other) const { return { X - other.X, Y - other.Y }; }
    constexpr Vec2 operator*(float factor) const { return { X * factor, Y * factor }; }
    // Component-wise product: a size times an anchor, a vector times a scale.
    constexpr Vec2 operator*(Vec2 other) const { return { X * other.X, Y * other.Y }; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    constexpr bool operator==(const Vec2&) const = default;

    float Length() const { return std::sqrt(X * X + Y * Y); }
};

}
