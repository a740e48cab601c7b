#pragma once
#include "services/HttpRequest.h"
#include "ui/FaceHold.h"

#include <cstddef>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

namespace korvel {

class DatabaseManager;
class IHttpClient;
class ImageLibrary;

// The footballers' faces of every card: pictures in memory, the stored faces of the Faces/
// folder, and the face server for the rest, whose replies are stored for the next time. Cards
// hold the faces they show; a face no card shows any more stays in memory for a while (a grid
// drawn again, a scroll back) and is forgotten once more recent ones have taken its place.
// Made once by the composition root and shared by every card; it must outlive the requests
// it serves, while the holds may outlive it.
class FaceLibrary {
public:
    static constexpr const char* NO_FACE_SERVER = "none";
    // Faces no card shows that are kept in memory, the most recently shown ones.
    static constexpr std::size_t KEPT_UNSHOWN = 24;

    // `faceServer` is the server's base address with its scheme ("http://127.0.0.1:8023/faces/"),
    // to which a face id is appended; "none" (or empty) means there is none.
    FaceLibrary(ImageLibrary& images, DatabaseManager& database, IHttpClient& http, std::string faceServer);
    ~FaceLibrary();
    FaceLibrary(const FaceLibrary&) = delete;
    FaceLibrary& operator=(const FaceLibrary&) = delete;

    // The face of a face id (Player.Face): at once from memory or from the Faces/ folder, else
    // asked of the face server; several cards asking for one face share one download. A
    // failure is logged once per request ("ERROR:FaceNotRead -> ", "ERROR:FaceNotDownloaded -> ").
    // A face that is not a PNG picture of at most MAX_FACE_PICTURE_SIDE pixels a side is
    // neither decoded nor stored.
    FaceHold Request(const std::string& faceId);

    void SetFaceServer(std::string faceServer) { _faceServer = std::move(faceServer); }
    // Faces whose pictures are in memory, shown or kept.
    std::size_t FacesInMemory() const;

private:
    friend class FaceHold;
    struct Entry {
        std::string FaceId;
        FaceHold::State State = FaceHold::State::Waiting;
        std::optional<HttpRequest> Download;
        int Holds = 0;
    };

    void Load(Entry& entry, const std::string& key);
    void TakeReply(Entry& entry, const std::string& key);
    FaceHold::State Poll(const std::string& key);
    void Release(const std::string& key);

    ImageLibrary& _images;
    DatabaseManager& _database;
    IHttpClient& _http;
    std::string _faceServer;
    std::unordered_map<std::string, Entry> _faces;
    // The keys of the faces in memory that no card holds, the longest unshown first.
    std::deque<std::string> _unshown;
    std::shared_ptr<FaceLibrary*> _alive = std::make_shared<FaceLibrary*>(this);
};

}
