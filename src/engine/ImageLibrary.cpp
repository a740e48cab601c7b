/*
 * Finds pictures by key, decodes them on request and makes sized copies ahead of time on one
 * worker thread. Lookup turns a key into an entry, Readable checks the size in its header, and
 * DecodePng then reads the file or the kept bytes. Prepare queues a job and keeps its future in
 * _prepared, where the Take methods collect the surface. The job queue and the stop flag are
 * shared with the worker under _jobsLock; the entries and _prepared have no lock, so calls must
 * not overlap.
 */
#include "engine/ImageLibrary.h"

#include "core/Log.h"
#include "engine/PictureScaler.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>

namespace korvel {

namespace {
// Takes over the decoded surface and frees it whether or not the conversion succeeds.
OwnedSurface ToArgb(SDL_Surface* decoded)
{
    if (!decoded)
        return nullptr;
    OwnedSurface converted(SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_ARGB8888, 0));
    SDL_FreeSurface(decoded);
    return converted;
}

// Touches nothing of the library: runs on worker threads too.
OwnedSurface DecodePng(const std::filesystem::path& file, const std::vector<std::uint8_t>* bytes)
{
    // SDL reads the bytes in place, so they must outlive the decoding.
    SDL_RWops* source = bytes ? SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()))
                              : SDL_RWFromFile(file.string().c_str(), "rb");
    // The 1 has SDL_image close the stream, also when loading fails.
    return source ? ToArgb(IMG_LoadTyped_RW(source, 1, "PNG")) : nullptr;
}
}

// Members are initialised in declaration order and _worker is declared last, so the lock, the
// queue and the flag exist before the thread uses them.
ImageLibrary::ImageLibrary(std::filesystem::path packageFolder)
    : _packageFolder(std::move(packageFolder)), _worker([this] { Work(); })
{
}

ImageLibrary::~ImageLibrary()
{
    {
        // Set under the lock, or the worker could check the flag, miss the notification and then
        // sleep for good.
        std::lock_guard lock(_jobsLock);
        _stopping = true;
    }
    _jobsReady.notify_one();
    _worker.join();
}

void ImageLibrary::Work()
{
    for (;;) {
        std::packaged_task<OwnedSurface()> job;
        {
            std::unique_lock lock(_jobsLock);
            _jobsReady.wait(lock, [this] { return _stopping || !_jobs.empty(); });
            // Stopping alone does not end the loop: jobs still queued run first, and the
            // destructor's join waits for them.
            if (_jobs.empty())
                return;
            job = std::move(_jobs.front());
            _jobs.pop_front();
        }
        // Run with the lock released, so that Prepare can queue more meanwhile.
        job();
    }
}

bool ImageLibrary::Has(const std::string& key) const
{
    return Lookup(key) != nullptr;
}

// An existing entry wins over the package folder. Otherwise the disk is checked once and the
// answer remembered, a miss included. The pointer stays good until the key's entry is erased, as
// the map does not move its elements.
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
            _entries.emplace(key, Entry { .file = file });
    }
    if (!known->second)
        return nullptr;
    // A true in _packageFiles comes with an entry, and Forget removes both, so the find succeeds.
    return &_entries.find(key)->second;
}

// The header is read once and its size kept. A failure is remembered too, until Replace or Forget
// removes this entry's state.
bool ImageLibrary::Readable(Entry& entry) const
{
    if (entry.failed)
        return false;
    if (!entry.size) {
        const auto size = ReadPngSize(entry.file);
        if (!size || !size->Within(MAX_CARD_PICTURE_SIDE)) {
            entry.failed = true;
            Log::Error("Cannot read the picture " + entry.file.string() + ": "
                       + (size ? std::to_string(size->Width) + " x " + std::to_string(size->Height) + " pixels is too large"
                               : std::string("it is not a PNG picture")));
            return false;
        }
        entry.size = size;
    }
    return true;
}

void ImageLibrary::Replace(const std::string& key, Entry entry)
{
    DropPrepared(key);
    // The counter is shared by all keys, so a key forgotten and registered again gets a new
    // number. Package pictures found by Lookup have version 0.
    entry.version = ++_lastVersion;
    _entries.insert_or_assign(key, std::move(entry));
}

void ImageLibrary::Register(const std::string& key, const std::filesystem::path& file)
{
    Replace(key, Entry { .file = file });
}

int ImageLibrary::RegisterFolder(const std::filesystem::path& folder)
{
    int count = 0;
    std::error_code error;
    for (const auto& item : std::filesystem::directory_iterator(folder, error)) {
        if (!item.is_regular_file() || item.path().extension() != ".png")
            continue;
        const std::string name = item.path().filename().string();
        // Of two files whose names agree up to the first dot, the later one listed replaces the
        // other, and both are counted.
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
    auto kept = std::make_shared<const std::vector<std::uint8_t>>(bytes.begin(), bytes.end());
    // Decoded once to refuse bytes that only begin like a picture; drawing decodes them again.
    if (!DecodePng({}, kept.get()))
        return false;
    Replace(key, Entry { .bytes = std::move(kept), .size = size });
    return true;
}

void ImageLibrary::Forget(const std::string& key)
{
    DropPrepared(key);
    if (_entries.erase(key) == 0)
        return;
    // Looked for again: a registered picture may have hidden the package's file.
    _packageFiles.erase(key);
}

OwnedSurface ImageLibrary::Decode(const std::string& key) const
{
    Entry* entry = Lookup(key);
    if (!entry || !Readable(*entry))
        return nullptr;
    OwnedSurface surface = DecodePng(entry->file, entry->bytes.get());
    if (!surface) {
        // Marked so that later calls stop at Readable instead of decoding and logging again.
        entry->failed = true;
        Log::Error("Cannot read the picture " + (entry->bytes ? key : entry->file.string()) + ": " + IMG_GetError());
    }
    return surface;
}

std::optional<PngSize> ImageLibrary::Size(const std::string& key) const
{
    Entry* entry = Lookup(key);
    if (!entry || !Readable(*entry))
        return std::nullopt;
    return entry->size;
}

std::uint32_t ImageLibrary::Version(const std::string& key) const
{
    const Entry* entry = Lookup(key);
    return entry ? entry->version : 0;
}

void ImageLibrary::Prepare(const std::string& key, int width, int height)
{
    Entry* entry = Lookup(key);
    if (width <= 0 || height <= 0 || !entry || !Readable(*entry) || Prepared(key, width, height))
        return;
    const bool sameSize = entry->size->Width == static_cast<std::uint32_t>(width)
        && entry->size->Height == static_cast<std::uint32_t>(height);
    // The job holds its own path and a share of the bytes, so replacing or forgetting the entry
    // meanwhile does not affect it.
    auto work = [file = entry->file, bytes = entry->bytes, width, height, sameSize]() -> OwnedSurface {
        OwnedSurface decoded = DecodePng(file, bytes.get());
        if (!decoded || sameSize)
            return decoded;
        // The decoded picture is freed here: only the sized one is kept.
        return OwnedSurface(PictureScaler::Resize(decoded.get(), width, height));
    };
    std::packaged_task<OwnedSurface()> job(std::move(work));
    // The future is taken here because the job is moved into the queue next.
    _prepared.push_back(Preparation { key, entry->version, width, height, job.get_future() });
    {
        std::lock_guard lock(_jobsLock);
        _jobs.push_back(std::move(job));
    }
    _jobsReady.notify_one();
    // Dropping the oldest discards its future without cancelling its job, which still runs; its
    // surface is then freed unused.
    while (_prepared.size() > KEPT_PREPARED)
        _prepared.pop_front();
}

bool ImageLibrary::Prepared(const std::string& key, int width, int height) const
{
    const std::uint32_t version = Version(key);
    return std::any_of(_prepared.begin(), _prepared.end(), [&](const Preparation& prepared) {
        return prepared.key == key && prepared.version == version && prepared.width == width && prepared.height == height;
    });
}

bool ImageLibrary::Prepared(const std::string& key) const
{
    const std::uint32_t version = Version(key);
    return std::any_of(_prepared.begin(), _prepared.end(),
                       [&](const Preparation& prepared) { return prepared.key == key && prepared.version == version; });
}

OwnedSurface ImageLibrary::TakePrepared(const std::string& key, int width, int height)
{
    const std::uint32_t version = Version(key);
    auto found = std::find_if(_prepared.begin(), _prepared.end(), [&](const Preparation& prepared) {
        return prepared.key == key && prepared.version == version && prepared.width == width && prepared.height == height;
    });
    if (found == _prepared.end())
        return nullptr;
    // Blocks until the worker is done, and is empty if decoding or resizing failed. The
    // preparation is removed either way.
    OwnedSurface surface = found->result.get();
    _prepared.erase(found);
    return surface;
}

OwnedSurface ImageLibrary::TakeNearestPrepared(const std::string& key, int width, int height)
{
    const std::uint32_t version = Version(key);
    // Logarithms compare areas by ratio: for a wanted 100 x 100, prepared 50 x 50 and 200 x 200
    // are equally far, a factor of 4 each. Shape does not count, so 200 x 50 is an exact match.
    const double wanted = std::log(static_cast<double>(width) * height);
    auto nearest = _prepared.end();
    double best = 0.0;
    for (auto it = _prepared.begin(); it != _prepared.end(); ++it) {
        if (it->key != key || it->version != version)
            continue;
        const double distance = std::abs(std::log(static_cast<double>(it->width) * it->height) - wanted);
        // The strict comparison lets the older of two equally near pictures win.
        if (nearest == _prepared.end() || distance < best) {
            nearest = it;
            best = distance;
        }
    }
    if (nearest == _prepared.end())
        return nullptr;
    OwnedSurface surface = nearest->result.get();
    _prepared.erase(nearest);
    return surface;
}

void ImageLibrary::Unprepare(const std::string& key, int width, int height)
{
    // Matches whatever the version, unlike the Take methods.
    std::erase_if(_prepared, [&](const Preparation& prepared) {
        return prepared.key == key && prepared.width == width && prepared.height == height;
    });
}

void ImageLibrary::DropPrepared(const std::string& key)
{
    std::erase_if(_prepared, [&](const Preparation& prepared) { return prepared.key == key; });
}

}
