#pragma once
#include <filesystem>

namespace korvel {

// A file or folder of the output written under a temporary name beside its final place and
// moved there only by MoveIntoPlace, so a build that fails on the way leaves the output as
// it was. The temporary is removed when the object goes without having been placed.
class StagedOutput {
public:
    explicit StagedOutput(std::filesystem::path finalPath);
    StagedOutput(const StagedOutput&) = delete;
    StagedOutput& operator=(const StagedOutput&) = delete;
    ~StagedOutput();

    // Where to write: a hidden name in the final place's folder (same file system, so the
    // move is a rename).
    const std::filesystem::path& Path() const { return _temporary; }
    // Replaces whatever is at the final place with what was written.
    void MoveIntoPlace();

private:
    std::filesystem::path _final;
    std::filesystem::path _temporary;
    bool _placed = false;
};

}
