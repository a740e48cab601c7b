/*
 * Reads a picture's declared size from its first 24 bytes without decoding it. The file overload
 * loads just those bytes and leaves the checking to the span overload.
 */
#include "core/PngHeader.h"

#include <algorithm>
#include <array>
#include <fstream>

namespace korvel {

namespace {
constexpr std::array<std::uint8_t, 8> SIGNATURE = { 0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n' };
// The signature, the IHDR chunk's length and type, its width and height.
constexpr std::size_t HEADER_BYTES = 24;

std::uint32_t BigEndian(const std::uint8_t* bytes)
{
    // PNG stores numbers high byte first. Each byte is widened before its shift, so a high top
    // byte can't run into an int's sign bit.
    return std::uint32_t(bytes[0]) << 24 | std::uint32_t(bytes[1]) << 16 | std::uint32_t(bytes[2]) << 8 | bytes[3];
}
}

std::optional<PngSize> ReadPngSize(std::span<const std::uint8_t> bytes)
{
    // The length is tested first because the fixed offsets below rely on it.
    if (bytes.size() < HEADER_BYTES || !std::equal(SIGNATURE.begin(), SIGNATURE.end(), bytes.begin()))
        return std::nullopt;
    constexpr std::uint8_t IHDR[] = { 'I', 'H', 'D', 'R' };
    if (BigEndian(bytes.data() + 8) != 13 || !std::equal(std::begin(IHDR), std::end(IHDR), bytes.begin() + 12))
        return std::nullopt;
    return PngSize { BigEndian(bytes.data() + 16), BigEndian(bytes.data() + 20) };
}

std::optional<PngSize> ReadPngSize(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::array<char, HEADER_BYTES> header {};
    // Fails for a file that didn't open and for one shorter than the header.
    if (!in.read(header.data(), header.size()))
        return std::nullopt;
    return ReadPngSize(std::span(reinterpret_cast<const std::uint8_t*>(header.data()), header.size()));
}

}
