#pragma once
#include "core/PngHeader.h"

#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <unordered_map>

namespace korvel {

// Pictures by key. A key "Kind/Id" names the package file images/Kind/Id.png; other folders
// (card backgrounds in the persistent Cards/ folder) and pictures that arrive at run time
// (faces) are registered under keys of their own, which take precedence. Files are decoded
// on first use and kept until forgotten.
class ImageLibrary {
public:
    explicit ImageLibrary(std::filesystem::path packageFolder);
    ~ImageLibrary();
    ImageLibrary(const ImageLibrary&) = delete;
    ImageLibrary& operator=(const ImageLibrary&) = delete;

    // Whether a picture exists for the key (registered, or a package file).
    bool Has(const std::string& key) const;

    // Registers (or replaces) a picture file under a key.
    void Register(const std::string& key, const std::filesystem::path& file);
    // Registers every PNG file of a folder, keyed by its file name up to the first "."
    // ("goldFull.png" -> "goldFull"); returns how many.
    int RegisterFolder(const std::filesystem::path& folder);
    // Decodes PNG bytes and registers them; false, registering nothing, when they are no PNG
    // picture or their header declares more than `maxSide` pixels a side (then nothing is
    // decoded).
    bool RegisterPng(const std::string& key, std::span<const std::uint8_t> bytes, std::uint32_t maxSide = MAX_CARD_PICTURE_SIDE);
    // Frees the key's picture and drops what was registered under it: a package file of that
    // key is what the key shows from then on (decoded again when drawn), else nothing.
    void Forget(const std::string& key);

    // The decoded picture (ARGB8888, straight alpha); empty when the key is unknown or its
    // file cannot be read (logged once per key). Files are decoded as PNG only, and only once
    // their header declares at most MAX_CARD_PICTURE_SIDE pixels a side: a stored card image
    // is outside input.
    SDL_Surface* Picture(const std::string& key) const;
    // Bumps whenever a key is registered again, so drawn copies of the old picture are dropped.
    std::uint32_t Version(const std::string& key) const;

private:
    struct Entry {
        std::filesystem::path file;
        SDL_Surface* surface = nullptr;
        std::uint32_t version = 0;
        bool failed = false;
    };

    Entry* Lookup(const std::string& key) const;
    void Replace(const std::string& key, Entry entry);

    std::filesystem::path _packageFolder;
    mutable std::unordered_map<std::string, Entry> _entries;
    mutable std::unordered_map<std::string, bool> _packageFiles;
    std::uint32_t _lastVersion = 0;
};

}
