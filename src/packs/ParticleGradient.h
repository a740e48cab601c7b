#pragma once
#include "engine/Color.h"

#include <optional>
#include <string_view>
#include <vector>

namespace korvel {

// The start colours of the walkout's particles, from a quality's ParticleVersion: colour keys
// "<html colour>,<position 0..1>" joined by ":", read as a stepped gradient (no blending
// between keys), fully opaque.
class ParticleGradient {
public:
    struct Key {
        Color Colour;
        float Position = 0.0f;
    };

    // Empty for "0", which leaves the effects' colours as they were, and for a text without
    // one readable key. Keys that cannot be read are left out.
    static std::optional<ParticleGradient> Parse(std::string_view particleVersion);

    // The colour at `position` (0 to 1): that of the first key at or after it, the last key's
    // past the last one.
    Color ColorAt(float position) const;
    const std::vector<Key>& Keys() const { return _keys; }

private:
    std::vector<Key> _keys; // by position
};

}
