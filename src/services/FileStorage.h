#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace korvel {

// Files under one root folder: the package folder (read-only, packaged files) or the
// persistent folder (working copies, Cards/, Faces/). Names are relative to the root and
// may not climb out of it.
class FileStorage {
public:
    explicit FileStorage(std::filesystem::path root);

    const std::filesystem::path& Root() const { return _root; }
    // The full path of a name under the root; throws std::invalid_argument for a name that
    // is absolute or contains "..".
    std::filesystem::path PathOf(std::string_view relative) const;

    bool Exists(std::string_view relative) const;
    // Writes through a temporary file, flushed to the disk, and a rename, so a crash leaves the
    // old file or the new one, never half of it. Files are the user's own (0600).
    void WriteBytes(std::string_view relative, const std::vector<std::uint8_t>& bytes) const;
    void CopyFrom(const std::filesystem::path& source, std::string_view relative) const;
    void CreateFolder(std::string_view relative) const;
    // Makes the root this user's own (folders 0700, files 0600) and removes the temporary
    // files of writes a crash cut short. Called once at start, before anything is read.
    void PrepareOwnFolder() const;
    // File names (not paths) in a folder, top level only, with the given extension, in
    // name order.
    std::vector<std::string> ListFiles(std::string_view folder, std::string_view extension) const;

    // Whether a name from outside is a plain file name: not empty, no separators, not "." or
    // "..", printable ASCII letters, digits and ._- only.
    static bool IsPlainFileName(std::string_view name);

private:
    std::filesystem::path _root;
};

}
