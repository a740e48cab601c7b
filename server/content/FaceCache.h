#pragma once
#include <cstddef>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

namespace korvel {

// Painted faces by id, so a face is painted once however often the game asks for it. Requests
// arrive on several threads. The cache holds a bounded number of faces, forgetting the oldest,
// since face ids come from the network and would otherwise grow it without end.
class FaceCache {
public:
    static constexpr std::size_t CAPACITY = 4096;

    // The PNG bytes of the face for `faceId`, painted on first use.
    std::shared_ptr<const std::string> Face(const std::string& faceId);

private:
    std::mutex _mutex;
    std::unordered_map<std::string, std::shared_ptr<const std::string>> _faces;
    std::deque<std::string> _oldestFirst;
};

}
