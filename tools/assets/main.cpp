// korvel23-asset-generator: draws the game's pictures and sounds from the content sources.
//   korvel23-asset-generator --sources DIR --out DIR
//   korvel23-asset-generator --contact-sheet OUT.png --from DIR [--kind KIND]
#include "art/AssetGenerator.h"
#include "art/ContactSheet.h"
#include "art/ArtSources.h"

#include <chrono>
#include <cstdio>
#include <iostream>
#include <map>
#include <string>

namespace {
// The exit code 2 tells a wrong command line apart from a run that failed, which returns 1.
int Usage()
{
    std::cerr << "usage: korvel23-asset-generator --sources DIR --out DIR\n"
                 "       korvel23-asset-generator --contact-sheet OUT.png --from DIR [--kind KIND]\n";
    return 2;
}
}

int main(int argc, char** argv)
{
    std::map<std::string, std::string> options;
    for (int i = 1; i < argc; ++i) {
        std::string name = argv[i];
        // Each option needs a value, so a stray word or an option at the very end leads to the
        // usage text.
        if (name.rfind("--", 0) != 0 || i + 1 >= argc)
            return Usage();
        // Taking the value here makes the loop step on to the next option. The name is stored
        // without its dashes, a repeated option keeps its last value, and an unknown one is
        // accepted and has no effect.
        options[name.substr(2)] = argv[++i];
    }
    try {
        auto started = std::chrono::steady_clock::now();
        // This mode wins when both of its options are present, even if sources and out are given
        // too. With only one of them, control falls through to the test below.
        if (options.count("contact-sheet") && options.count("from")) {
            korvel::ContactSheet::Render(options["from"], options["contact-sheet"],
                                         options.count("kind") ? options["kind"] : std::string());
            std::cout << "contact sheet written to " << options["contact-sheet"] << "\n";
            return 0;
        }
        if (!options.count("sources") || !options.count("out"))
            return Usage();
        korvel::AssetGenerator generator(korvel::ArtSources::Read(options["sources"]), options["out"]);
        generator.WriteAll();
        auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        std::printf("%zu images and the sounds written to %s in %.2f s\n", generator.WrittenKeys().size(), options["out"].c_str(),
                    seconds);
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "korvel23-asset-generator: " << error.what() << "\n";
        return 1;
    }
}
