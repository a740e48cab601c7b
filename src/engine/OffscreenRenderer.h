#pragma once
#include "engine/Renderer.h"

namespace korvel {

// Draws without a window: headless runs, tests, benchmarks and screenshots.
class OffscreenRenderer final : public Renderer {
public:
    OffscreenRenderer(int width, int height) : Renderer(width, height) { }
    void Present() override { }
};

}
