#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace korvel {

// The game's command line:
//   korvel23 [--headless] [--script FILE|-] [--data-dir DIR] [--package-dir DIR]
//            [--content-server URL|none] [--face-server URL|none] [--rooms-server HOST:PORT|none]
//            [--random-seed N] [--size WxH] [--log FILE]
class CommandLine {
public:
    // What stands for "this service is unreachable".
    static constexpr const char* NONE = "none";
    static constexpr const char* USAGE
        = "usage: korvel23 [--headless] [--script FILE|-] [--data-dir DIR] [--package-dir DIR]\n"
          "                [--content-server URL|none] [--face-server URL|none] [--rooms-server HOST:PORT|none]\n"
          "                [--random-seed N] [--size WxH] [--log FILE]\n";

    // The values that apply when an option is not given.
    struct Defaults {
        std::filesystem::path DataDir;
        std::filesystem::path PackageDir;
        std::string ContentServer;
        std::string FaceServer;
        std::string RoomsServer;
    };

    // The options, or empty with the reason in `error` when the command line is refused.
    static std::optional<CommandLine> Parse(const std::vector<std::string>& arguments, const Defaults& defaults,
                                            std::string& error);
    // The persistent folder: $XDG_DATA_HOME/korvel23, else ~/.local/share/korvel23.
    static std::filesystem::path DefaultDataDir();

    bool Headless = false;
    // A script file, or "-" for standard input.
    std::optional<std::string> Script;
    std::filesystem::path DataDir;
    std::filesystem::path PackageDir;
    std::string ContentServer;
    std::string FaceServer;
    std::string RoomsServer;
    // Seeds the unseeded generator, for reproducible runs.
    std::optional<std::uint64_t> RandomSeed;
    int Width = 540;
    int Height = 960;
    std::optional<std::string> LogFile;
};

}
