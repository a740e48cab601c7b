#pragma once

namespace korvel {

// How a tween moves through its time. OutQuad (fast start, gentle end) is the default.
enum class Ease { Linear, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, InSine, OutSine, InOutSine, OutBack };

// The eased progress for a progress t from 0 to 1 (OutBack overshoots 1 on the way).
float EaseProgress(Ease ease, float t);

}
