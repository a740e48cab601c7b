#pragma once
#include "data/SaveSnapshot.h"
#include "core/Task.h"

#include <string>

namespace korvel {

// Takes a new kept copy of the player's pair while the game runs, without holding up a frame:
// the two files are opened on worker threads (a key derivation each, side by side), their
// pages are copied a few at a time on the frame loop, and the check of the copies and their
// flush to the disk run on a worker again. The save's last pages and the whole settings store
// are copied in one frame, between two of the game's changes, so the copies match.
class SaveSnapshotCopy {
public:
    // Pages of the save copied per frame: a fraction of a millisecond here.
    static constexpr int PAGES_PER_FRAME = 32;

    explicit SaveSnapshotCopy(SaveSnapshot snapshot);

    // Runs the copy on the frame loop; ends with the copy kept or, failing, the old one left
    // as it was (Failure says why).
    Task Take();
    bool Ended() const { return _ended; }
    const std::string& Failure() const { return _failure; }
    // Frames the copy took on the frame loop, the opening and the check not counted.
    int CopyFrames() const { return _copyFrames; }

private:
    SaveSnapshot _snapshot;
    bool _ended = false;
    std::string _failure;
    int _copyFrames = 0;
};

}
