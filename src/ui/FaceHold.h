#pragma once
#include <memory>
#include <string>

namespace korvel {

class FaceLibrary;

// A card's hold on one face of the face library: while some hold on a face lives, its picture
// stays in memory and its download goes on. Move-only; dropping it tells the library the card
// no longer shows the face. Harmless once the library has gone.
class [[nodiscard]] FaceHold {
public:
    enum class State {
        // The hold holds nothing.
        None,
        // The face is on its way from the face server.
        Waiting,
        // The picture is in memory under Key().
        Ready,
        // The stored face cannot be read: no face is shown.
        NotRead,
        // The face cannot be had (no day's face server, a failed download): the silhouette stands in.
        NotDownloaded,
    };

    FaceHold() = default;
    FaceHold(FaceHold&& other) noexcept;
    FaceHold& operator=(FaceHold&& other) noexcept;
    FaceHold(const FaceHold&) = delete;
    FaceHold& operator=(const FaceHold&) = delete;
    ~FaceHold();

    // Where the face stands; a finished download is taken in here (a card asks once a frame).
    State Poll();
    // The picture key of the face ("Faces/" + the face id up to its first ".").
    const std::string& Key() const { return _key; }
    void Release();

private:
    friend class FaceLibrary;
    FaceHold(std::weak_ptr<FaceLibrary*> library, std::string key);

    std::weak_ptr<FaceLibrary*> _library;
    std::string _key;
};

}
