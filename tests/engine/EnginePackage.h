#pragma once
#include "support/GameFonts.h"
#include "support/TempFolder.h"

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <stdexcept>
#include <string>

namespace korvel {

// A package folder for engine tests: the Debian fonts the game ships, and plain pictures
// drawn here (a solid square per colour, the coin).
class EnginePackage {
public:
    EnginePackage()
    {
        LinkGameFonts(_folder.Path());
        WriteSquare("Test/red", 64, 0xFFFF0000);
        WriteSquare("Test/white", 64, 0xFFFFFFFF);
        WriteSquare("Test/half", 64, 0x80FFFFFF);
        WriteSquare("UI/coin", 32, 0xFFF0C020);
    }

    const std::filesystem::path& Path() const { return _folder.Path(); }

    // A square picture of one ARGB colour under images/<key>.png.
    void WriteSquare(const std::string& key, int size, Uint32 argb) const
    {
        const auto file = _folder.Path() / "images" / (key + ".png");
        std::filesystem::create_directories(file.parent_path());
        WriteSquareFile(file, size, argb);
    }

    static void WriteSquareFile(const std::filesystem::path& file, int size, Uint32 argb)
    {
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_FillRect(surface, nullptr, argb);
        const int saved = IMG_SavePNG(surface, file.string().c_str());
        SDL_FreeSurface(surface);
        if (saved != 0)
            throw std::runtime_error("cannot write " + file.string());
    }

private:
    TempFolder _folder;
};

}
