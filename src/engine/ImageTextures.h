#pragma once
#include "engine/ImageLibrary.h"
#include "engine/SizedCopies.h"
#include "engine/Texture.h"

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

namespace korvel {

class Renderer;

// The library's pictures uploaded at the pixel sizes they are drawn at, so that drawing is
// an unscaled copy (SizedCopies decides when a size is worth a copy; a size the library has
// prepared is always worth it). A decoded picture lives only for the frame that makes copies
// of it; copies unused for a while are dropped, and with the last one the picture is forgotten.
class ImageTextures {
public:
    ImageTextures(Renderer& renderer, ImageLibrary& images);

    // A copy of the picture for drawing at that size; empty when the key has no picture.
    std::shared_ptr<Texture> Get(const std::string& key, int width, int height, SizedCopies::Policy policy);
    // Ends a frame: the frame's decoded pictures are freed, copies unused for a while dropped,
    // and all but the ones drawn in this frame or the one before once they take more than
    // BUDGET_BYTES (a copy drawn now lives on in the frame's draw calls either way).
    void EndFrame();

    static constexpr std::size_t BUDGET_BYTES = 16u << 20;

private:
    struct Picture {
        std::uint32_t version = 0;
        SizedCopies copies;
    };

    Renderer& _renderer;
    ImageLibrary& _images;
    std::unordered_map<std::string, Picture> _pictures;
    // The pictures decoded this frame, freed when it ends.
    std::unordered_map<std::string, OwnedSurface> _decoded;
    std::uint64_t _frame = 1;
    std::size_t _pixels = 0;
};

}
