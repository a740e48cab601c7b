#pragma once
#include "engine/Texture.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace korvel {

// The uploaded copies of one picture at the pixel sizes it is drawn at, and the rule for
// when a new size is worth uploading: when there is no copy yet, or when the same size is
// asked for again in the next frame (or twice in one frame). A size that changes every frame
// (a scale tween) is served by the nearest copy, drawn scaled, instead of a copy per frame.
class SizedCopies {
public:
    enum class Policy {
        // Settle on the exact size once it holds still.
        Exact,
        // Never upload another size while a copy exists (particles of many sizes).
        Nearest,
    };

    // The copy of exactly that size, if there is one.
    std::shared_ptr<Texture> Find(int width, int height, std::uint64_t frame);
    // Whether a copy of that size should be made now; otherwise Nearest serves.
    bool ShouldUpload(int width, int height, std::uint64_t frame, Policy policy);
    std::shared_ptr<Texture> Nearest(int width, int height, std::uint64_t frame);
    void Add(int width, int height, std::shared_ptr<Texture> texture, std::uint64_t frame);
    // Drops copies unused for `unusedFrames`; the pixels dropped.
    std::size_t Evict(std::uint64_t frame, std::uint64_t unusedFrames);
    bool Empty() const { return _copies.empty(); }

private:
    struct Copy {
        int width;
        int height;
        std::shared_ptr<Texture> texture;
        std::uint64_t lastUsed;
    };
    std::vector<Copy> _copies;
    std::vector<Copy> _asked;
};

}
