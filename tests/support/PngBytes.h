#pragma once
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace korvel {

// PNG files made by hand, with no library: a grey picture of any size (its pixel rows stored
// in uncompressed deflate blocks), and copies of one that lie about their size or come damaged,
// as a hostile or broken server would send them.
class PngBytes {
public:
    using Bytes = std::vector<std::uint8_t>;

    // A whole, valid picture of `width` x `height` grey pixels.
    static Bytes Grey(std::uint32_t width, std::uint32_t height, std::uint8_t shade = 0x80)
    {
        Bytes rows;
        rows.reserve(std::size_t(width + 1) * height);
        for (std::uint32_t y = 0; y < height; ++y) {
            rows.push_back(0); // no filter
            rows.insert(rows.end(), width, shade);
        }
        Bytes png { 0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n' };
        Bytes header;
        Put32(header, width);
        Put32(header, height);
        header.insert(header.end(), { 8, 0, 0, 0, 0 }); // 8-bit grey, no interlace
        Chunk(png, "IHDR", header);
        Chunk(png, "IDAT", Stored(rows));
        Chunk(png, "IEND", {});
        return png;
    }

    // The same file with its header declaring another size (its checksum made to fit), so that
    // only decoding it would find out.
    static Bytes Declaring(Bytes png, std::uint32_t width, std::uint32_t height)
    {
        for (int i = 0; i < 4; ++i) {
            png[16 + i] = static_cast<std::uint8_t>(width >> (24 - 8 * i));
            png[20 + i] = static_cast<std::uint8_t>(height >> (24 - 8 * i));
        }
        const std::uint32_t crc = Crc(Bytes(png.begin() + 12, png.begin() + 29));
        for (int i = 0; i < 4; ++i)
            png[29 + i] = static_cast<std::uint8_t>(crc >> (24 - 8 * i));
        return png;
    }

    static std::string Text(const Bytes& bytes) { return std::string(bytes.begin(), bytes.end()); }

private:
    static void Put32(Bytes& out, std::uint32_t value)
    {
        for (int shift = 24; shift >= 0; shift -= 8)
            out.push_back(static_cast<std::uint8_t>(value >> shift));
    }

    static std::uint32_t Crc(const Bytes& bytes)
    {
        static const std::array<std::uint32_t, 256> table = [] {
            std::array<std::uint32_t, 256> made {};
            for (std::uint32_t n = 0; n < 256; ++n) {
                std::uint32_t c = n;
                for (int k = 0; k < 8; ++k)
                    c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
                made[n] = c;
            }
            return made;
        }();
        std::uint32_t c = 0xFFFFFFFFu;
        for (std::uint8_t byte : bytes)
            c = table[(c ^ byte) & 0xFF] ^ (c >> 8);
        return c ^ 0xFFFFFFFFu;
    }

    static void Chunk(Bytes& png, const char* type, const Bytes& data)
    {
        Put32(png, static_cast<std::uint32_t>(data.size()));
        Bytes typed(type, type + 4);
        typed.insert(typed.end(), data.begin(), data.end());
        png.insert(png.end(), typed.begin(), typed.end());
        Put32(png, Crc(typed));
    }

    // A zlib stream of stored blocks, with its Adler-32 checksum.
    static Bytes Stored(const Bytes& data)
    {
        Bytes out { 0x78, 0x01 };
        std::size_t at = 0;
        do {
            const std::size_t length = std::min<std::size_t>(65535, data.size() - at);
            out.push_back(at + length == data.size() ? 1 : 0);
            out.push_back(static_cast<std::uint8_t>(length));
            out.push_back(static_cast<std::uint8_t>(length >> 8));
            out.push_back(static_cast<std::uint8_t>(~length));
            out.push_back(static_cast<std::uint8_t>(~length >> 8));
            out.insert(out.end(), data.begin() + static_cast<std::ptrdiff_t>(at),
                       data.begin() + static_cast<std::ptrdiff_t>(at + length));
            at += length;
        } while (at < data.size());
        std::uint32_t a = 1, b = 0;
        for (std::uint8_t byte : data) {
            a = (a + byte) % 65521;
            b = (b + a) % 65521;
        }
        Put32(out, b << 16 | a);
        return out;
    }
};

}
