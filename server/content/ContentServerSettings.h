#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace korvel {

// What the content server was told on its command line. Values left unpinned come from the
// server's clock at each request.
struct ContentServerSettings {
    std::filesystem::path Root;
    std::string Host = "127.0.0.1";
    std::uint16_t Port = 8023;
    std::optional<int> DayOfYear;
    std::optional<int> DayStamp;
    std::optional<int> Hour;
    int Decoy = 0;
    // "A:B": newest content database number and the lowest application version allowed to use it.
    std::string Version = "0:0";

    // Reads the arguments after the program name. Throws std::invalid_argument naming the
    // offending flag or value.
    static ContentServerSettings Parse(const std::vector<std::string>& arguments);

    static constexpr const char* USAGE
        = "usage: korvel23-content-server --root DIR [--host 127.0.0.1] [--port N] [--day-of-year N]\n"
          "       [--day-stamp N] [--hour N] [--decoy 0|1] [--version A:B]\n";
};

}
