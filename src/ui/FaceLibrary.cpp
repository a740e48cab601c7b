#include "ui/FaceLibrary.h"

#include "core/Log.h"
#include "core/PngHeader.h"
#include "data/DatabaseManager.h"
#include "engine/ImageLibrary.h"
#include "services/FileStorage.h"
#include "services/IHttpClient.h"

#include <algorithm>
#include <exception>
#include <fstream>
#include <iterator>
#include <vector>

namespace korvel {

namespace {
std::optional<std::vector<std::uint8_t>> ReadFile(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return std::nullopt;
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (file.bad())
        return std::nullopt;
    return bytes;
}

// The picture key of a stored or downloaded face: the face id up to its first ".".
std::string FaceKey(const std::string& faceId)
{
    return "Faces/" + faceId.substr(0, faceId.find('.'));
}
}

FaceLibrary::FaceLibrary(ImageLibrary& images, DatabaseManager& database, IHttpClient& http, std::string faceServer)
    : _images(images), _database(database), _http(http), _faceServer(std::move(faceServer))
{
}

FaceLibrary::~FaceLibrary() = default;

FaceHold FaceLibrary::Request(const std::string& faceId)
{
    const std::string key = FaceKey(faceId);
    auto [found, added] = _faces.try_emplace(key);
    Entry& entry = found->second;
    if (added) {
        entry.FaceId = faceId;
        Load(entry, key);
    } else if (entry.Holds == 0) {
        // Kept while no card showed it: shown again.
        std::erase(_unshown, key);
    }
    ++entry.Holds;
    return FaceHold(_alive, key);
}

void FaceLibrary::Load(Entry& entry, const std::string& key)
{
    const std::string& faceId = entry.FaceId;
    if (_database.IsFaceDownloaded(faceId)) {
        const auto bytes = ReadFile(_database.FacePath(faceId));
        if (!bytes || !_images.RegisterPng(key, *bytes, MAX_FACE_PICTURE_SIDE)) {
            Log::Error("ERROR:FaceNotRead -> " + faceId);
            entry.State = FaceHold::State::NotRead;
            return;
        }
        entry.State = FaceHold::State::Ready;
        return;
    }
    // Only plain names go into the address and the Faces/ folder.
    if (!FileStorage::IsPlainFileName(faceId) || _faceServer.empty() || _faceServer == NO_FACE_SERVER) {
        Log::Error("ERROR:FaceNotDownloaded -> " + faceId);
        entry.State = FaceHold::State::NotDownloaded;
        return;
    }
    entry.Download = _http.Get(_faceServer + faceId);
    entry.State = FaceHold::State::Waiting;
}

void FaceLibrary::TakeReply(Entry& entry, const std::string& key)
{
    const HttpRequest download = std::move(*entry.Download);
    entry.Download.reset();
    const HttpReply& reply = download.Reply();
    // A reply that is no picture, or one too large to decode, is not stored: it would pass for
    // the face from then on.
    if (!reply.Succeeded() || !_images.RegisterPng(key, reply.Body, MAX_FACE_PICTURE_SIDE)) {
        Log::Error("ERROR:FaceNotDownloaded -> " + entry.FaceId + " "
                   + (reply.ConnectionError ? reply.Error : "status " + std::to_string(reply.Status)));
        entry.State = FaceHold::State::NotDownloaded;
        return;
    }
    try {
        _database.CopyPlayerFace(entry.FaceId, reply.Body);
    } catch (const std::exception& error) {
        // The face still shows; it is asked for again next time.
        Log::Error("ERROR:FaceNotStored -> " + entry.FaceId + " " + error.what());
    }
    entry.State = FaceHold::State::Ready;
}

FaceHold::State FaceLibrary::Poll(const std::string& key)
{
    auto found = _faces.find(key);
    if (found == _faces.end())
        return FaceHold::State::None;
    Entry& entry = found->second;
    if (entry.State == FaceHold::State::Waiting && entry.Download && entry.Download->Done())
        TakeReply(entry, key);
    return entry.State;
}

void FaceLibrary::Release(const std::string& key)
{
    auto found = _faces.find(key);
    if (found == _faces.end() || --found->second.Holds > 0)
        return;
    if (found->second.State != FaceHold::State::Ready) {
        // A download nobody waits for is abandoned; a failure is tried again next time.
        _faces.erase(found);
        return;
    }
    _unshown.push_back(key);
    while (_unshown.size() > KEPT_UNSHOWN) {
        const std::string oldest = std::move(_unshown.front());
        _unshown.pop_front();
        _images.Forget(oldest);
        _faces.erase(oldest);
    }
}

std::size_t FaceLibrary::FacesInMemory() const
{
    return static_cast<std::size_t>(std::count_if(_faces.begin(), _faces.end(),
                                                  [](const auto& face) { return face.second.State == FaceHold::State::Ready; }));
}

}
