/*
 * Turns request paths into files below one canonical root folder. Find does the checking, first on
 * the text and then on the resolved path, and both Read and CardNames go through it, so its rules
 * hold for them too. A path that fails a check gives an empty optional, without saying which check
 * refused it.
 */
#include "ContentRoot.h"

#include <algorithm>
#include <fstream>
#include <iterator>

namespace korvel {

namespace fs = std::filesystem;

// Throws if the folder does not exist. IsInside needs the root already free of links and dot
// parts, since it compares names only.
ContentRoot::ContentRoot(const fs::path& root) : _root(fs::canonical(root)) { }

std::optional<fs::path> ContentRoot::Find(std::string_view relative) const
{
    // Joining an absolute path would discard the root, and an embedded NUL would cut the name
    // short when it reaches the system.
    if (relative.empty() || relative.front() == '/' || relative.find('\0') != std::string_view::npos) {
        return std::nullopt;
    }
    fs::path path(relative);
    for (const fs::path& part : path) {
        if (part == "..") {
            return std::nullopt;
        }
    }
    // The lexical checks stop the plain escapes; following the links catches the rest.
    std::error_code error;
    fs::path canonical = fs::canonical(_root / path, error);
    if (error || !IsInside(canonical) || !fs::is_regular_file(canonical, error)) {
        return std::nullopt;
    }
    return canonical;
}

std::optional<std::string> ContentRoot::Read(std::string_view relative) const
{
    std::optional<fs::path> path = Find(relative);
    if (!path) {
        return std::nullopt;
    }
    std::ifstream file(*path, std::ios::binary);
    if (!file) {
        return std::nullopt;
    }
    std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (file.bad()) {
        return std::nullopt;
    }
    return bytes;
}

std::vector<std::string> ContentRoot::CardNames() const
{
    std::vector<std::string> names;
    std::error_code error;
    // A missing folder gives an empty list, and an error part way ends the loop with the names
    // found so far.
    for (fs::directory_iterator it(_root / "Cards", error), end; !error && it != end; it.increment(error)) {
        fs::path file = it->path().filename();
        if (file.extension() == ".png" && Find("Cards/" + file.string())) {
            names.push_back(file.stem().string());
        }
    }
    std::sort(names.begin(), names.end());
    return names;
}

bool ContentRoot::IsInside(const fs::path& canonical) const
{
    // Compared part by part, so that a sibling folder whose name starts like the root's
    // ("/srv/root2" beside "/srv/root") is not taken for a subfolder.
    auto [rootEnd, pathEnd] = std::mismatch(_root.begin(), _root.end(), canonical.begin(), canonical.end());
    // The whole root must match and at least one part must remain, so the root itself does not
    // count as inside.
    return rootEnd == _root.end() && pathEnd != canonical.end();
}

}
