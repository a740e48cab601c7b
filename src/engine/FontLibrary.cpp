#include "engine/FontLibrary.h"

#include "core/Log.h"

#include <algorithm>

namespace korvel {

FontLibrary::FontLibrary(const std::filesystem::path& folder)
{
    std::error_code error;
    for (const auto& item : std::filesystem::directory_iterator(folder, error)) {
        const auto extension = item.path().extension();
        if (!item.is_regular_file() || (extension != ".ttf" && extension != ".otf"))
            continue;
        const std::string stem = item.path().stem().string();
        const auto dash = stem.find('-');
        const std::string family = stem.substr(0, dash);
        const std::string style = dash == std::string::npos ? "" : stem.substr(dash + 1);
        Family& entry = _families[family];
        if (style == "Bold")
            entry.bold = item.path();
        else if (entry.regular.empty() || style == "Regular")
            entry.regular = item.path();
    }
    if (_families.empty())
        Log::Error("No fonts in " + folder.string());
}

FontLibrary::~FontLibrary()
{
    for (auto& [key, font] : _open)
        TTF_CloseFont(font);
}

const FontLibrary::Family* FontLibrary::Resolve(std::string_view family)
{
    if (auto it = _families.find(family); it != _families.end())
        return &it->second;
    if (std::find(_reportedMissing.begin(), _reportedMissing.end(), family) == _reportedMissing.end()) {
        _reportedMissing.emplace_back(family);
        Log::Error("Font not found: " + std::string(family));
    }
    if (auto it = _families.find(DEFAULT_FAMILY); it != _families.end())
        return &it->second;
    return _families.empty() ? nullptr : &_families.begin()->second;
}

TTF_Font* FontLibrary::Font(std::string_view family, bool bold, int pixelSize)
{
    const Family* resolved = Resolve(family);
    if (!resolved)
        return nullptr;
    const std::string name = resolved->regular.empty() ? resolved->bold.string() : resolved->regular.string();
    pixelSize = std::max(1, pixelSize);
    const auto key = std::make_tuple(bold && !resolved->bold.empty() ? resolved->bold.string() : name, bold, pixelSize);
    if (auto it = _open.find(key); it != _open.end())
        return it->second;
    TTF_Font* font = TTF_OpenFont(std::get<0>(key).c_str(), pixelSize);
    if (!font) {
        Log::Error("Cannot open the font " + std::get<0>(key) + ": " + TTF_GetError());
        return nullptr;
    }
    if (bold && resolved->bold.empty())
        TTF_SetFontStyle(font, TTF_STYLE_BOLD);
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    _open.emplace(key, font);
    return font;
}

}
