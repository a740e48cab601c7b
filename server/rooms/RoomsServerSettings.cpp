/*
 * Turns pairs of flag and value into settings, starting from the struct's defaults; numbers pass
 * through ParseNumber, which checks their range, and the first bad argument throws.
 */
#include "RoomsServerSettings.h"

#include <charconv>
#include <stdexcept>

namespace korvel {

namespace {

// from_chars takes no leading spaces or plus sign and stops at the first character that does not
// fit, so "80x" fails because last is not end. A number too big for int sets error, and 70000 for
// a port is read but fails the range.
int ParseNumber(const std::string& flag, const std::string& text, int lowest, int highest)
{
    int value = 0;
    const char* end = text.data() + text.size();
    auto [last, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || last != end || value < lowest || value > highest)
        throw std::invalid_argument(flag + " needs a whole number from " + std::to_string(lowest) + " to "
                                    + std::to_string(highest) + ", not \"" + text + "\"");
    return value;
}

}

RoomsServerSettings RoomsServerSettings::Parse(const std::vector<std::string>& arguments)
{
    RoomsServerSettings settings;
    // Flags sit at even places, each value right after its flag; a repeated flag overwrites its
    // earlier value.
    for (std::size_t i = 0; i < arguments.size(); i += 2) {
        const std::string& flag = arguments[i];
        if (i + 1 >= arguments.size())
            throw std::invalid_argument(flag + " needs a value");
        const std::string& value = arguments[i + 1];
        if (flag == "--host")
            settings.Host = value;
        else if (flag == "--port")
            settings.Port = static_cast<std::uint16_t>(ParseNumber(flag, value, 0, 65535));
        else if (flag == "--max-connections")
            settings.MaxConnections = ParseNumber(flag, value, 1, 1'000'000);
        else if (flag == "--heartbeat-timeout-ms")
            settings.HeartbeatTimeoutMs = ParseNumber(flag, value, 50, 3'600'000);
        else if (flag == "--rate-limit")
            settings.RateLimit = ParseNumber(flag, value, 1, 1'000'000);
        else if (flag == "--max-frame-bytes")
            settings.MaxFrameBytes = static_cast<std::size_t>(ParseNumber(flag, value, 256, 16 * 1024 * 1024));
        else
            throw std::invalid_argument("unknown option \"" + flag + "\"");
    }
    return settings;
}

}
