#include "StagedOutput.h"

namespace korvel {

StagedOutput::StagedOutput(std::filesystem::path finalPath)
    : _final(std::move(finalPath)), _temporary(_final.parent_path() / ("." + _final.filename().string() + ".partial"))
{
    // Left over from a build that was killed.
    std::filesystem::remove_all(_temporary);
}

StagedOutput::~StagedOutput()
{
    if (!_placed) {
        std::error_code ignored;
        std::filesystem::remove_all(_temporary, ignored);
    }
}

void StagedOutput::MoveIntoPlace()
{
    if (std::filesystem::is_directory(_final)) {
        // A folder cannot be renamed over a folder that has files: set the old one aside first.
        const auto old = _final.parent_path() / ("." + _final.filename().string() + ".old");
        std::filesystem::remove_all(old);
        std::filesystem::rename(_final, old);
        std::filesystem::rename(_temporary, _final);
        std::filesystem::remove_all(old);
    } else {
        std::filesystem::rename(_temporary, _final);
    }
    _placed = true;
}

}
