#pragma once
#include <filesystem>

namespace korvel {

// Links the fonts the game ships (the build's package fonts/ folder: the Debian fonts and the
// fallback list) into a test package's fonts/ folder, so that texts measure and draw as in
// the game.
inline void LinkGameFonts(const std::filesystem::path& package)
{
    const auto fonts = package / "fonts";
    std::filesystem::create_directories(fonts);
    for (const auto& item : std::filesystem::directory_iterator(std::filesystem::path(KORVEL_PACKAGE_DIR) / "fonts")) {
        const auto link = fonts / item.path().filename();
        if (!std::filesystem::exists(link))
            std::filesystem::create_symlink(std::filesystem::canonical(item.path()), link);
    }
}

}
