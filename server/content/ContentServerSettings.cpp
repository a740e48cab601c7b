/*
 * Turns the command line into checked settings. Parse walks the arguments as flag and value pairs
 * and hands numbers and the version to helpers that throw when the text does not fit. Settings are
 * returned only after every pair was accepted and the root proved to be an existing folder.
 */
#include "ContentServerSettings.h"

#include <charconv>
#include <stdexcept>

namespace korvel {

namespace {

// Both bounds are allowed values. from_chars must consume the whole text: "12x" stops at the x, so
// last differs from end, and "99999999999" fails as out of range for an int. It skips no leading
// space or plus sign, so those are refused as well.
int ParseNumber(const std::string& flag, const std::string& text, int lowest, int highest)
{
    int value = 0;
    const char* end = text.data() + text.size();
    auto [last, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || last != end || value < lowest || value > highest) {
        throw std::invalid_argument(flag + " needs a whole number from " + std::to_string(lowest) + " to "
                                    + std::to_string(highest) + ", not \"" + text + "\"");
    }
    return value;
}

std::string ParseVersion(const std::string& text)
{
    // Checked here so that a typo fails at start instead of silently disabling the downloads.
    auto colon = text.find(':');
    if (colon == std::string::npos) {
        throw std::invalid_argument("--version needs A:B, not \"" + text + "\"");
    }
    constexpr int MAX_VERSION = 999999999;
    ParseNumber("--version", text.substr(0, colon), 0, MAX_VERSION);
    // The split is at the first colon, so "1:2:3" leaves "2:3" here, which is refused as a number;
    // an empty half, as in "5:", fails too.
    ParseNumber("--version", text.substr(colon + 1), 0, MAX_VERSION);
    return text;
}

}

ContentServerSettings ContentServerSettings::Parse(const std::vector<std::string>& arguments)
{
    ContentServerSettings settings;
    bool hasRoot = false;
    // A flag's value is taken as it stands, even if it looks like another flag. When a flag is
    // repeated, the last value wins.
    for (std::size_t i = 0; i < arguments.size(); i += 2) {
        const std::string& flag = arguments[i];
        if (i + 1 >= arguments.size()) {
            throw std::invalid_argument(flag + " needs a value");
        }
        const std::string& value = arguments[i + 1];
        if (flag == "--root") {
            settings.Root = value;
            hasRoot = true;
        } else if (flag == "--host") {
            settings.Host = value;
        } else if (flag == "--port") {
            // The range check comes first, so the narrowing cast cannot lose anything.
            settings.Port = static_cast<std::uint16_t>(ParseNumber(flag, value, 0, 65535));
        } else if (flag == "--day-of-year") {
            settings.DayOfYear = ParseNumber(flag, value, 1, 366);
        } else if (flag == "--day-stamp") {
            settings.DayStamp = ParseNumber(flag, value, 0, 999999);
        } else if (flag == "--hour") {
            settings.Hour = ParseNumber(flag, value, 0, 23);
        } else if (flag == "--decoy") {
            settings.Decoy = ParseNumber(flag, value, 0, 1);
        } else if (flag == "--version") {
            settings.Version = ParseVersion(value);
        } else {
            throw std::invalid_argument("unknown option \"" + flag + "\"");
        }
    }
    if (!hasRoot) {
        throw std::invalid_argument("--root is required");
    }
    // With an error code, a folder that cannot be examined counts as "not a folder" instead of
    // raising a filesystem exception.
    std::error_code error;
    if (!std::filesystem::is_directory(settings.Root, error)) {
        throw std::invalid_argument("--root \"" + settings.Root.string() + "\" is not a folder");
    }
    return settings;
}

}
