#pragma once
#include <filesystem>
#include <string>

namespace korvel {

// One picture of all generated art of a package folder: every image in a grid under its key,
// grouped by kind, and a line per sound. For reviewing the art at a glance.
class ContactSheet {
public:
    // Reads <from>/images/<Kind>/*.png, <from>/Cards/*.png and <from>/sounds/*.wav; kind, when
    // not empty, keeps only that kind ("Cards", "Nations", ...). Throws std::runtime_error when
    // nothing is found or the sheet cannot be written.
    static void Render(const std::filesystem::path& from, const std::filesystem::path& out, const std::string& kind = {});
};

}
