#pragma once
#include "engine/Rect.h"
#include "engine/Vec2.h"

#include <cmath>
#include <numbers>

namespace korvel {

// A 2D affine map: x' = A x + C y + Tx, y' = B x + D y + Ty. Positive rotation turns
// clockwise on screen, since y grows downwards.
struct Transform {
    float A = 1.0f;
    float B = 0.0f;
    float C = 0.0f;
    float D = 1.0f;
    float Tx = 0.0f;
    float Ty = 0.0f;

    constexpr Vec2 Apply(Vec2 p) const { return { A * p.X + C * p.Y + Tx, B * p.X + D * p.Y + Ty }; }

    // This after `inner`: (this * inner).Apply(p) == Apply(inner.Apply(p)).
    constexpr Transform operator*(const Transform& inner) const
    {
        return { A * inner.A + C * inner.B, B * inner.A + D * inner.B,        A * inner.C + C * inner.D,
                 B * inner.C + D * inner.D, A * inner.Tx + C * inner.Ty + Tx, B * inner.Tx + D * inner.Ty + Ty };
    }

    Transform Inverse() const
    {
        const float det = A * D - B * C;
        if (det == 0.0f)
            return { 0, 0, 0, 0, 0, 0 };
        const float inv = 1.0f / det;
        const float a = D * inv, b = -B * inv, c = -C * inv, d = A * inv;
        return { a, b, c, d, -(a * Tx + c * Ty), -(b * Tx + d * Ty) };
    }

    constexpr bool AxisAligned() const { return B == 0.0f && C == 0.0f; }
    // The scale along the node's own axes and its rotation, for drawing a rotated rectangle.
    Vec2 AxisScale() const { return { std::sqrt(A * A + B * B), std::sqrt(C * C + D * D) }; }
    float RotationDegrees() const { return std::atan2(B, A) * 180.0f / std::numbers::pi_v<float>; }

    // The bounding box of a rectangle after the map.
    Rect Bounds(const Rect& rect) const
    {
        const Vec2 corners[4] = { Apply(rect.Min()), Apply({ rect.X + rect.Width, rect.Y }),
                                  Apply({ rect.X, rect.Y + rect.Height }), Apply(rect.Max()) };
        Vec2 min = corners[0], max = corners[0];
        for (const Vec2& corner : corners) {
            min = { std::fmin(min.X, corner.X), std::fmin(min.Y, corner.Y) };
            max = { std::fmax(max.X, corner.X), std::fmax(max.Y, corner.Y) };
        }
        return Rect::FromCorners(min, max);
    }

    static constexpr Transform Translate(Vec2 offset) { return { 1, 0, 0, 1, offset.X, offset.Y }; }
    static constexpr Transform Scale(Vec2 factors) { return { factors.X, 0, 0, factors.Y, 0, 0 }; }
    static Transform Rotate(float degrees)
    {
        const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
        const float c = std::cos(radians), s = std::sin(radians);
        return { c, s, -s, c, 0, 0 };
    }
};

}
