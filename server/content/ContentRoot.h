#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korvel {

// The folder the server publishes. Every file it hands out is looked up here, and nothing
// outside the folder is ever read, whatever the request path or the links inside the folder.
class ContentRoot {
public:
    explicit ContentRoot(const std::filesystem::path& root);

    // The file at `relative` (a "/"-separated path below the root), if it is a regular file
    // that lies inside the root once every link is followed.
    std::optional<std::filesystem::path> Find(std::string_view relative) const;

    // The whole file at `relative`, on the same terms as Find.
    std::optional<std::string> Read(std::string_view relative) const;

    // Names without ".png" of the card images in Cards/ that Find would hand out, sorted.
    std::vector<std::string> CardNames() const;

private:
    bool IsInside(const std::filesystem::path& canonical) const;

    std::filesystem::path _root;
};

}
