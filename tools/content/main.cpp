// korvel23-content-builder --sources DIR --out DIR [--scale N] [--odds-packs N]
// Exit codes: 0 built, 1 content refused or the build failed, 2 a malformed command line.
#include "ContentBuilder.h"
#include "ContentProblems.h"

#include <charconv>
#include <exception>
#include <iostream>
#include <string>
#include <string_view>

namespace {
// Shared by refused content and by any other build failure; only the text on stderr tells them
// apart.
constexpr int REFUSED = 1;
constexpr int USAGE = 2;

int Usage(std::string_view problem)
{
    std::cerr << "korvel23-content-builder: " << problem << "\n"
              << "usage: korvel23-content-builder --sources DIR --out DIR [--scale N] [--odds-packs N]\n";
    return USAGE;
}
}

// Reads the command line as option and value pairs, then runs the build. Options may come in any
// order, and a repeated one takes its last value.
int main(int argc, char** argv)
{
    std::string sources;
    std::string out;
    int scale = 1;
    int oddsPacks = korvel::PackOdds::SIMULATED_PACKS;
    for (int i = 1; i < argc; ++i) {
        const std::string_view option = argv[i];
        // Checked before the option's name, so an unknown option at the very end is reported as
        // lacking a value.
        if (i + 1 >= argc)
            return Usage(std::string(option) + " needs a value");
        // Takes the next argument whatever it looks like: in "--sources --out x" the folder
        // becomes "--out", and x is then refused as an option without a value.
        const std::string_view value = argv[++i];
        if (option == "--sources") {
            sources = value;
        } else if (option == "--out") {
            out = value;
        } else if (option == "--scale") {
            const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), scale);
            // from_chars stops at the first character that is no digit, so "12x" yields 12 without
            // an error; comparing end with the end of the text refuses it. A number too large for
            // int comes back as an error.
            if (error != std::errc() || end != value.data() + value.size() || scale < 1)
                return Usage("--scale needs a whole number of at least 1");
        } else if (option == "--odds-packs") {
            const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), oddsPacks);
            // Same checks as for --scale, except that 0 is accepted.
            if (error != std::errc() || end != value.data() + value.size() || oddsPacks < 0)
                return Usage("--odds-packs needs a whole number of at least 0");
        } else {
            return Usage("unknown option " + std::string(option));
        }
    }
    // An option given with an empty value counts as absent here.
    if (sources.empty() || out.empty())
        return Usage("--sources and --out are required");

    try {
        korvel::ContentBuilder(sources, out, scale, oddsPacks).Build();
    } catch (const korvel::ContentRefused& refused) {
        // Prints each problem on its own line, then a summary with the count, such as "1 problem"
        // or "3 problems".
        for (const auto& problem : refused.Problems())
            std::cerr << problem << "\n";
        std::cerr << "korvel23-content-builder: content refused (" << refused.Problems().size() << " problem"
                  << (refused.Problems().size() == 1 ? "" : "s") << "), nothing written\n";
        return REFUSED;
    } catch (const std::exception& error) {
        std::cerr << "korvel23-content-builder: build failed, nothing written: " << error.what() << "\n";
        return REFUSED;
    }
    return 0;
}
