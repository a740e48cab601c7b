#pragma once
#include "engine/BoxLook.h"
#include "engine/SizedCopies.h"

#include <cstdint>
#include <map>
#include <memory>
#include <tuple>

namespace korvel {

class Renderer;

// Drawn shapes uploaded at their pixel sizes: rounded boxes with their colours baked in, and
// the soft dot particles use when they have no picture.
class ShapeTextures {
public:
    explicit ShapeTextures(Renderer& renderer);

    // The box at that pixel size, corners and outline scaled by `pixelsPerUnit`.
    std::shared_ptr<Texture> Box(const BoxLook& look, int width, int height, float pixelsPerUnit);
    // A white disc fading out towards its edge.
    std::shared_ptr<Texture> Dot(int diameter);
    void EndFrame();

private:
    using BoxKey = std::tuple<std::uint32_t, std::uint32_t, float, float>;

    Renderer& _renderer;
    std::map<BoxKey, SizedCopies> _boxes;
    SizedCopies _dots;
    std::uint64_t _frame = 1;
};

}
