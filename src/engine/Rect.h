#pragma once
#include "engine/Vec2.h"

namespace korvel {

// An axis-aligned rectangle: top-left corner and size (y grows downwards).
struct Rect {
    float X = 0.0f;
    float Y = 0.0f;
    float Width = 0.0f;
    float Height = 0.0f;

    constexpr bool operator==(const Rect&) const = default;

    constexpr Vec2 Min() const { return { X, Y }; }
    constexpr Vec2 Max() const { return { X + Width, Y + Height }; }
    constexpr Vec2 Size() const { return { Width, Height }; }
    constexpr Vec2 Centre() const { return { X + Width * 0.5f, Y + Height * 0.5f }; }
    // The point at a normalised position inside the rectangle ((0,0) top-left, (1,1) bottom-right).
    constexpr Vec2 At(Vec2 normalised) const { return { X + Width * normalised.X, Y + Height * normalised.Y }; }

    constexpr bool Contains(Vec2 point) const
    {
        return point.X >= X && point.Y >= Y && point.X < X + Width && point.Y < Y + Height;
    }
    constexpr bool Empty() const { return Width <= 0.0f || Height <= 0.0f; }

    static constexpr Rect FromCorners(Vec2 min, Vec2 max) { return { min.X, min.Y, max.X - min.X, max.Y - min.Y }; }
};

}
