#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace korvel {

// The framing of the rooms protocol, shared by the game's client and the rooms server: a
// 4-byte big-endian length, then that many bytes of one JSON object.
class RoomsFrame {
public:
    static constexpr std::size_t HEADER_BYTES = 4;
    using Header = std::array<unsigned char, HEADER_BYTES>;

    // The frame carrying `payload`.
    static std::string Encode(const std::string& payload)
    {
        const auto length = static_cast<std::uint32_t>(payload.size());
        std::string frame;
        frame.reserve(HEADER_BYTES + payload.size());
        for (int shift = 24; shift >= 0; shift -= 8)
            frame.push_back(static_cast<char>((length >> shift) & 0xFF));
        frame += payload;
        return frame;
    }

    // The payload length a header announces.
    static std::uint32_t Length(const Header& header)
    {
        return (std::uint32_t(header[0]) << 24) | (std::uint32_t(header[1]) << 16) | (std::uint32_t(header[2]) << 8)
            | std::uint32_t(header[3]);
    }
};

}
