#include "FaceCache.h"

#include "FacePainter.h"

namespace korvel {

std::shared_ptr<const std::string> FaceCache::Face(const std::string& faceId)
{
    {
        std::lock_guard lock(_mutex);
        if (auto found = _faces.find(faceId); found != _faces.end()) {
            return found->second;
        }
    }
    // Painted outside the lock so other requests are not held up; two threads painting the
    // same new id paint the same bytes.
    auto face = std::make_shared<const std::string>(FacePainter::PaintPng(faceId));
    std::lock_guard lock(_mutex);
    auto [entry, added] = _faces.emplace(faceId, face);
    if (added) {
        _oldestFirst.push_back(faceId);
        if (_oldestFirst.size() > CAPACITY) {
            _faces.erase(_oldestFirst.front());
            _oldestFirst.pop_front();
        }
    }
    return entry->second;
}

}
