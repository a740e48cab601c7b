#pragma once
#include <filesystem>

namespace korvel {

// Links the Debian fonts the game ships into a test package's fonts/ folder, so that texts
// measure and draw as in the game.
inline void LinkGameFonts(const std::filesystem::path& package)
{
    const auto fonts = package / "fonts";
    std::filesystem::create_directories(fonts);
    for (const char* font :
         { "/usr/share/fonts/truetype/roboto/unhinted/RobotoTTF/Roboto-Regular.ttf",
           "/usr/share/fonts/truetype/roboto/unhinted/RobotoTTF/Roboto-Bold.ttf",
           "/usr/share/fonts/opentype/bebas-neue/BebasNeue-Regular.otf", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf" }) {
        const std::filesystem::path file(font);
        if (!std::filesystem::exists(fonts / file.filename()))
            std::filesystem::create_symlink(file, fonts / file.filename());
    }
}

}
