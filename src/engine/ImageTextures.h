#pragma once
#include "engine/SizedCopies.h"
#include "engine/Texture.h"

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

namespace korvel {

class ImageLibrary;
class Renderer;

// The library's pictures uploaded at the pixel sizes they are drawn at, so that drawing is
// an unscaled copy (SizedCopies decides when a size is worth a copy).
class ImageTextures {
public:
    ImageTextures(Renderer& renderer, const ImageLibrary& images);

    // A copy of the picture for drawing at that size; empty when the key has no picture.
    std::shared_ptr<Texture> Get(const std::string& key, int width, int height, SizedCopies::Policy policy);
    // Ends a frame: copies unused for a while are dropped.
    void EndFrame();

private:
    struct Picture {
        std::uint32_t version = 0;
        SizedCopies copies;
    };

    Renderer& _renderer;
    const ImageLibrary& _images;
    std::unordered_map<std::string, Picture> _pictures;
    std::uint64_t _frame = 1;
};

}
