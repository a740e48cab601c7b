/*
 * Maps linear progress to eased progress by one formula per curve, each running from 0 to 1; t is
 * not clamped here.
 */
#include "engine/Ease.h"

#include <cmath>
#include <numbers>

namespace korvel {

float EaseProgress(Ease ease, float t)
{
    constexpr float PI = std::numbers::pi_v<float>;
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::InQuad:
        return t * t;
    case Ease::OutQuad:
        return t * (2.0f - t);
    case Ease::InOutQuad:
        // Both halves give 0.5 at t = 0.5, so the curve has no jump.
        return t < 0.5f ? 2.0f * t * t : -1.0f + (4.0f - 2.0f * t) * t;
    case Ease::InCubic:
        return t * t * t;
    case Ease::OutCubic: {
        const float u = t - 1.0f;
        return u * u * u + 1.0f;
    }
    case Ease::InOutCubic:
        return t < 0.5f ? 4.0f * t * t * t : (t - 1.0f) * (2.0f * t - 2.0f) * (2.0f * t - 2.0f) + 1.0f;
    case Ease::InSine:
        return 1.0f - std::cos(t * PI * 0.5f);
    case Ease::OutSine:
        return std::sin(t * PI * 0.5f);
    case Ease::InOutSine:
        return -0.5f * (std::cos(PI * t) - 1.0f);
    case Ease::OutBack: {
        constexpr float OVERSHOOT = 1.70158f;
        const float u = t - 1.0f;
        // At t = 0.5, u is -0.5 and the result about 1.088; at t = 1 it settles on 1.
        return u * u * ((OVERSHOOT + 1.0f) * u + OVERSHOOT) + 1.0f;
    }
    }
    return t;
}

}
