#pragma once
#include <SDL_ttf.h>

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace korvel {

// The fonts of the package's fonts/ folder, by family. A file "Family-Style.ttf" (or .otf)
// gives the family "Family"; the style "Bold" is its bold face, any other its regular one.
// Families without a bold file are emboldened by the font engine.
class FontLibrary {
public:
    static constexpr const char* DEFAULT_FAMILY = "Roboto";

    explicit FontLibrary(const std::filesystem::path& folder);
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // The family's font at a pixel size (the em height); an unknown family falls back to the
    // default one (logged once). Empty only when the folder has no fonts at all.
    TTF_Font* Font(std::string_view family, bool bold, int pixelSize);

private:
    struct Family {
        std::filesystem::path regular;
        std::filesystem::path bold;
    };
    const Family* Resolve(std::string_view family);

    std::map<std::string, Family, std::less<>> _families;
    std::map<std::tuple<std::string, bool, int>, TTF_Font*> _open;
    std::vector<std::string> _reportedMissing;
};

}
