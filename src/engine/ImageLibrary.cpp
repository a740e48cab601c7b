#include "engine/ImageLibrary.h"

#include "core/Log.h"

#include <SDL_image.h>

namespace korvel {

namespace {
SDL_Surface* ToArgb(SDL_Surface* decoded)
{
    if (!decoded)
        return nullptr;
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(decoded);
    return converted;
}
}

ImageLibrary::ImageLibrary(std::filesystem::path packageFolder) : _packageFolder(std::move(packageFolder)) { }

ImageLibrary::~ImageLibrary()
{
    for (auto& [key, entry] : _entries)
        SDL_FreeSurface(entry.surface);
}

bool ImageLibrary::Has(const std::string& key) const
{
    return Lookup(key) != nullptr;
}

ImageLibrary::Entry* ImageLibrary::Lookup(const std::string& key) const
{
    if (auto it = _entries.find(key); it != _entries.end())
        return &it->second;
    // Keys come from content, which can be downloaded: they only ever name a file under images/.
    if (key.empty() || key.front() == '/' || key.find("..") != std::string::npos || key.find('\\') != std::string::npos
        || key.find('\0') != std::string::npos)
        return nullptr;
    auto known = _packageFiles.find(key);
    if (known == _packageFiles.end()) {
        std::error_code error;
        const auto file = _packageFolder / "images" / (key + ".png");
        known = _packageFiles.emplace(key, std::filesystem::is_regular_file(file, error)).first;
        if (known->second)
            _entries.emplace(key, Entry { file, nullptr, 0, false });
    }
    if (!known->second)
        return nullptr;
    return &_entries.find(key)->second;
}

void ImageLibrary::Replace(const std::string& key, Entry entry)
{
    entry.version = ++_lastVersion;
    auto [it, inserted] = _entries.try_emplace(key);
    if (!inserted)
        SDL_FreeSurface(it->second.surface);
    it->second = std::move(entry);
}

void ImageLibrary::Register(const std::string& key, const std::filesystem::path& file)
{
    Replace(key, Entry { file, nullptr, 0, false });
}

int ImageLibrary::RegisterFolder(const std::filesystem::path& folder)
{
    int count = 0;
    std::error_code error;
    for (const auto& item : std::filesystem::directory_iterator(folder, error)) {
        if (!item.is_regular_file() || item.path().extension() != ".png")
            continue;
        const std::string name = item.path().filename().string();
        Register(name.substr(0, name.find('.')), item.path());
        ++count;
    }
    if (error)
        Log::Error("Cannot read the picture folder " + folder.string() + ": " + error.message());
    return count;
}

bool ImageLibrary::RegisterPng(const std::string& key, std::span<const std::uint8_t> bytes, std::uint32_t maxSide)
{
    const auto size = ReadPngSize(bytes);
    if (!size || !size->Within(maxSide))
        return false;
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_Surface* surface = source ? ToArgb(IMG_LoadTyped_RW(source, 1, "PNG")) : nullptr;
    if (!surface)
        return false;
    Replace(key, Entry { {}, surface, 0, false });
    return true;
}

void ImageLibrary::Forget(const std::string& key)
{
    auto it = _entries.find(key);
    if (it == _entries.end())
        return;
    SDL_FreeSurface(it->second.surface);
    _entries.erase(it);
    // Looked for again: a registered picture may have hidden the package's file.
    _packageFiles.erase(key);
}

SDL_Surface* ImageLibrary::Picture(const std::string& key) const
{
    Entry* entry = Lookup(key);
    if (!entry || entry->failed)
        return nullptr;
    if (!entry->surface) {
        const auto size = ReadPngSize(entry->file);
        if (!size || !size->Within(MAX_CARD_PICTURE_SIDE)) {
            entry->failed = true;
            Log::Error("Cannot read the picture " + entry->file.string() + ": "
                       + (size ? std::to_string(size->Width) + " x " + std::to_string(size->Height) + " pixels is too large"
                               : std::string("it is not a PNG picture")));
            return nullptr;
        }
        SDL_RWops* source = SDL_RWFromFile(entry->file.string().c_str(), "rb");
        entry->surface = source ? ToArgb(IMG_LoadTyped_RW(source, 1, "PNG")) : nullptr;
        if (!entry->surface) {
            entry->failed = true;
            Log::Error("Cannot read the picture " + entry->file.string() + ": " + IMG_GetError());
        }
    }
    return entry->surface;
}

std::uint32_t ImageLibrary::Version(const std::string& key) const
{
    const Entry* entry = Lookup(key);
    return entry ? entry->version : 0;
}

}
