#pragma once
#include "core/PngHeader.h"

#include <SDL.h>

#include <cstdint>
#include <deque>
#include <filesystem>
#include <condition_variable>
#include <future>
#include <mutex>
#include <thread>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

namespace korvel {

// A decoded picture owned by whoever holds it.
struct SurfaceFree {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using OwnedSurface = std::unique_ptr<SDL_Surface, SurfaceFree>;

// Pictures by key. A key "Kind/Id" names the package file images/Kind/Id.png; other folders
// (card backgrounds in the persistent Cards/ folder) and pictures that arrive at run time
// (faces) are registered under keys of their own, which take precedence. The library keeps
// what a picture is made from (its file, or its PNG bytes) and its size, never its decoded
// pixels: whoever draws a picture decodes it, makes the sized copies it needs and frees it.
// A picture about to be shown can be prepared at a pixel size on a worker thread, so that
// its first frame only uploads it.
class ImageLibrary {
public:
    // Prepared pictures not yet taken that are kept, the most recent ones.
    static constexpr std::size_t KEPT_PREPARED = 12;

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
    // Registers PNG bytes (kept as they are, decoded when drawn); false, registering nothing,
    // when they are no PNG picture or their header declares more than `maxSide` pixels a side
    // (then nothing is decoded).
    bool RegisterPng(const std::string& key, std::span<const std::uint8_t> bytes, std::uint32_t maxSide = MAX_CARD_PICTURE_SIDE);
    // Drops what was registered under the key and what was prepared of it: a package file of
    // that key is what the key shows from then on, else nothing.
    void Forget(const std::string& key);

    // The picture decoded (ARGB8888, straight alpha), for the caller to keep or free; empty
    // when the key is unknown or its file cannot be read (logged once per key). Files are
    // decoded as PNG only, and only once their header declares at most MAX_CARD_PICTURE_SIDE
    // pixels a side: a stored card image is outside input.
    OwnedSurface Decode(const std::string& key) const;
    // The picture's size in pixels, from its header; empty as for Decode.
    std::optional<PngSize> Size(const std::string& key) const;
    // Bumps whenever a key is registered again, so drawn copies of the old picture are dropped.
    std::uint32_t Version(const std::string& key) const;

    // Starts decoding and resizing the key's picture to that pixel size on a worker thread;
    // nothing when it is already prepared or the key has no picture.
    void Prepare(const std::string& key, int width, int height);
    // Whether a picture of that size is prepared (or on its way) for the key's current version.
    bool Prepared(const std::string& key, int width, int height) const;
    // Whether a picture of any size is prepared for the key's current version.
    bool Prepared(const std::string& key) const;
    // The prepared picture of that size, waiting for its worker if need be; it is the caller's
    // from then on. Empty when none was prepared.
    OwnedSurface TakePrepared(const std::string& key, int width, int height);
    // Of the key's prepared pictures, the one nearest that size; empty when there is none.
    OwnedSurface TakeNearestPrepared(const std::string& key, int width, int height);
    // Drops a prepared picture that will not be shown after all.
    void Unprepare(const std::string& key, int width, int height);
    // Prepared pictures not yet taken.
    std::size_t PreparedCount() const { return _prepared.size(); }

private:
    struct Entry {
        std::filesystem::path file;
        // The PNG bytes of a picture that arrived at run time.
        std::shared_ptr<const std::vector<std::uint8_t>> bytes;
        std::optional<PngSize> size;
        std::uint32_t version = 0;
        bool failed = false;
    };
    struct Preparation {
        std::string key;
        std::uint32_t version;
        int width;
        int height;
        std::future<OwnedSurface> result;
    };

    Entry* Lookup(const std::string& key) const;
    // Whether the entry's picture can be decoded; logs once why not.
    bool Readable(Entry& entry) const;
    void Replace(const std::string& key, Entry entry);
    void DropPrepared(const std::string& key);
    void Work();

    std::filesystem::path _packageFolder;
    mutable std::unordered_map<std::string, Entry> _entries;
    mutable std::unordered_map<std::string, bool> _packageFiles;
    std::uint32_t _lastVersion = 0;
    // The oldest first.
    std::deque<Preparation> _prepared;
    // One worker makes them in turn, so its memory is reused from one to the next.
    std::mutex _jobsLock;
    std::condition_variable _jobsReady;
    std::deque<std::packaged_task<OwnedSurface()>> _jobs;
    bool _stopping = false;
    std::thread _worker;
};

}
