/*
 * Reads the game's options over a set of defaults, checking addresses, numbers and sizes with the
 * small helpers at the top. Parse goes through the arguments once and gives up at the first bad
 * one, handing back the reason as text.
 */
#include "app/CommandLine.h"

#include <algorithm>
#include <charconv>
#include <string_view>
#include <cstdlib>

namespace korvel {

namespace {
constexpr int MAX_SIDE = 8192;

// True only if the whole text is a number that fits the type of value: "12px" fails, although 12
// has by then been stored. For an unsigned type a minus sign fails too.
bool ReadNumber(std::string_view text, auto& value)
{
    const auto* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && stop == end;
}

bool IsHttpAddress(std::string_view url)
{
    return url.starts_with("http://") || url.starts_with("https://");
}

bool IsHostAndPort(std::string_view address)
{
    // The last colon splits the address, so "[::1]:8024" gives port 8024. A colon in first place
    // means no host and is refused, as is port 0 or 70000.
    const auto colon = address.rfind(':');
    int port = 0;
    return colon != std::string_view::npos && colon > 0 && ReadNumber(address.substr(colon + 1), port) && port > 0
        && port < 65536;
}

// "540x960" into a size; both sides from 1 to MAX_SIDE.
bool ReadSize(std::string_view text, int& width, int& height)
{
    // "540x960" splits at index 3 into 540 and 960; "1x2x3" fails because "2x3" is not a number.
    // The width may be stored before the height fails, but Parse then discards its options.
    const auto x = text.find('x');
    return x != std::string_view::npos && ReadNumber(text.substr(0, x), width) && ReadNumber(text.substr(x + 1), height)
        && width > 0 && height > 0 && width <= MAX_SIDE && height <= MAX_SIDE;
}
}

std::filesystem::path CommandLine::DefaultDataDir()
{
    // A variable that is set but empty counts as unset; with neither, the folder goes under the
    // current directory.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data)
        return std::filesystem::path(data) / "korvel23";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "korvel23";
    return std::filesystem::current_path() / "korvel23";
}

std::optional<CommandLine> CommandLine::Parse(const std::vector<std::string>& arguments, const Defaults& defaults,
                                              std::string& error)
{
    CommandLine options;
    options.DataDir = defaults.DataDir;
    options.PackageDir = defaults.PackageDir;
    options.ContentServer = defaults.ContentServer;
    options.FaceServer = defaults.FaceServer;
    options.RoomsServer = defaults.RoomsServer;

    auto refuse = [&error](std::string why) -> std::optional<CommandLine> {
        error = std::move(why);
        return std::nullopt;
    };
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& option = arguments[i];
        if (option == "--headless") {
            options.Headless = true;
            continue;
        }
        static constexpr std::string_view VALUE_OPTIONS[] = { "--script",         "--data-dir",    "--package-dir",
                                                              "--content-server", "--face-server", "--rooms-server",
                                                              "--random-seed",    "--size",        "--log" };
        // Names are checked before values, so an unknown option in last place is reported as
        // unknown, not as lacking a value.
        if (std::find(std::begin(VALUE_OPTIONS), std::end(VALUE_OPTIONS), option) == std::end(VALUE_OPTIONS))
            return refuse("unknown option " + option);
        if (i + 1 >= arguments.size())
            return refuse(option + " needs a value");
        // Steps over the value, whatever it looks like: "--log --headless" names a log file
        // "--headless".
        const std::string& value = arguments[++i];
        if (option == "--script") {
            options.Script = value;
        } else if (option == "--data-dir") {
            options.DataDir = value;
        } else if (option == "--package-dir") {
            options.PackageDir = value;
        } else if (option == "--content-server" || option == "--face-server") {
            if (value != NONE && !IsHttpAddress(value))
                return refuse(option + " takes an http:// or https:// address or none, not " + value);
            (option == "--content-server" ? options.ContentServer : options.FaceServer) = value;
        } else if (option == "--rooms-server") {
            if (value != NONE && !IsHostAndPort(value))
                return refuse("--rooms-server takes HOST:PORT or none, not " + value);
            options.RoomsServer = value;
        } else if (option == "--random-seed") {
            std::uint64_t seed = 0;
            if (!ReadNumber(value, seed))
                return refuse("--random-seed takes a whole number, not " + value);
            options.RandomSeed = seed;
        } else if (option == "--size") {
            if (!ReadSize(value, options.Width, options.Height))
                return refuse("--size takes WIDTHxHEIGHT in pixels, not " + value);
        } else {
            // Only "--log" is left here. A name added to VALUE_OPTIONS without its own branch
            // above would end up setting LogFile.
            options.LogFile = value;
        }
    }
    // Checked after the loop, so an empty default is refused just like an empty value.
    if (options.DataDir.empty() || options.PackageDir.empty())
        return refuse("--data-dir and --package-dir may not be empty");
    return options;
}

}
