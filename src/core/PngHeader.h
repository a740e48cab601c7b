#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>

namespace korvel {

// The largest pictures the game decodes, in pixels a side: a card background (and every
// packaged picture), and a footballer's face. A picture that comes from outside is measured
// by its header before anything decodes it, so a small file cannot claim gigabytes of memory.
constexpr std::uint32_t MAX_CARD_PICTURE_SIDE = 4096;
constexpr std::uint32_t MAX_FACE_PICTURE_SIDE = 1024;

// The size a PNG file declares in its header (the signature, then the IHDR chunk).
struct PngSize {
    std::uint32_t Width = 0;
    std::uint32_t Height = 0;

    bool Within(std::uint32_t maxSide) const { return Width <= maxSide && Height <= maxSide; }
};

// The declared size of PNG bytes; nothing when they do not begin as a PNG file does.
std::optional<PngSize> ReadPngSize(std::span<const std::uint8_t> bytes);
// The same for the first bytes of a file; nothing when it cannot be read.
std::optional<PngSize> ReadPngSize(const std::filesystem::path& file);

}
