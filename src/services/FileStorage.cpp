/*
 * Keeps files under one root folder, which PathOf enforces for relative paths. WriteBytes and
 * CopyFrom share one path: fill a ".part" file beside the target, flush it, then let Publish
 * rename it over the target. A reader therefore sees the old file or the whole new one.
 * PrepareOwnFolder clears the ".part" files that an interrupted write left behind. System failures
 * in writing are thrown as exceptions.
 */
#include "services/FileStorage.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <stdexcept>
#include <system_error>
#include <unistd.h>

namespace korvel {

namespace fs = std::filesystem;

namespace {
constexpr const char* PART_SUFFIX = ".part";
constexpr fs::perms OWNER_FILE = fs::perms::owner_read | fs::perms::owner_write;

// Call it straight after the failed system call, before another call can change errno.
[[noreturn]] void ThrowErrno(const std::string& what, const fs::path& path)
{
    throw std::system_error(errno, std::generic_category(), what + " " + path.string());
}

// A descriptor closed on every way out.
class FileHandle {
public:
    // When opening fails the constructor throws, so the destructor does not run and close never
    // gets a negative descriptor. `mode` counts only with O_CREAT.
    FileHandle(const fs::path& path, int flags, mode_t mode = 0) : _fd(::open(path.c_str(), flags | O_CLOEXEC, mode))
    {
        if (_fd < 0)
            ThrowErrno("cannot open", path);
    }
    ~FileHandle() { ::close(_fd); }
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    int Fd() const { return _fd; }

private:
    int _fd;
};

void WriteAll(const FileHandle& file, const std::uint8_t* data, std::size_t size, const fs::path& path)
{
    // write may take fewer bytes than asked: of 10 bytes it may take 6, and the next round writes
    // the other 4. EINTR means a signal came before anything was written, so the same bytes are
    // tried again.
    while (size > 0) {
        const ssize_t written = ::write(file.Fd(), data, size);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            ThrowErrno("cannot write", path);
        data += written;
        size -= static_cast<std::size_t>(written);
    }
}

void Sync(const FileHandle& file, const fs::path& path)
{
    if (::fsync(file.Fd()) != 0)
        ThrowErrno("cannot flush", path);
}

// The new file under its real name, durably: its bytes reach the disk before the rename and
// the folder entry after it, so a crash never leaves an empty file under the real name.
void Publish(const fs::path& temporary, const fs::path& target)
{
    // Both names are in the same folder and so on one file system, where rename replaces an
    // existing target in a single step.
    fs::rename(temporary, target);
    const FileHandle folder(target.parent_path(), O_RDONLY | O_DIRECTORY);
    Sync(folder, target.parent_path());
}

void CreateOwnFolders(const fs::path& folder)
{
    fs::create_directories(folder);
    // Set for a folder that already existed as well, so one with wider permissions is narrowed to
    // its owner.
    fs::permissions(folder, fs::perms::owner_all, fs::perm_options::replace);
}
}

FileStorage::FileStorage(fs::path root) : _root(std::move(root)) { }

fs::path FileStorage::PathOf(std::string_view relative) const
{
    const fs::path path(relative);
    // Joining an absolute path with operator/ would drop _root altogether, so it is refused first.
    if (path.is_absolute())
        throw std::invalid_argument("absolute path where a relative one is expected: " + std::string(relative));
    // Compares whole parts: "a/../b" is refused even though it would end inside the root, while a
    // name such as "a..b" passes.
    for (const auto& part : path)
        if (part == "..")
            throw std::invalid_argument("path climbs out of its folder: " + std::string(relative));
    return _root / path;
}

bool FileStorage::Exists(std::string_view relative) const
{
    // With the error code a missing or unreachable file gives false instead of an exception, and
    // so does a folder. PathOf still throws for a path it refuses.
    std::error_code error;
    return fs::is_regular_file(PathOf(relative), error);
}

void FileStorage::WriteBytes(std::string_view relative, const std::vector<std::uint8_t>& bytes) const
{
    const auto target = PathOf(relative);
    CreateOwnFolders(target.parent_path());
    auto temporary = target;
    temporary += PART_SUFFIX;
    {
        // The braces close the file before Publish renames it. O_TRUNC drops what an earlier
        // interrupted write left in the same ".part" file.
        const FileHandle out(temporary, O_WRONLY | O_CREAT | O_TRUNC, 0600);
        WriteAll(out, bytes.data(), bytes.size(), temporary);
        Sync(out, temporary);
    }
    Publish(temporary, target);
}

void FileStorage::CopyFrom(const fs::path& source, std::string_view relative) const
{
    const auto target = PathOf(relative);
    CreateOwnFolders(target.parent_path());
    auto temporary = target;
    temporary += PART_SUFFIX;
    // Overwriting lets the copy go ahead when a ".part" file is left from an earlier try.
    fs::copy_file(source, temporary, fs::copy_options::overwrite_existing);
    // A packaged file may be read-only or readable by all; the copy is the player's own.
    fs::permissions(temporary, OWNER_FILE, fs::perm_options::replace);
    {
        // Opened without O_TRUNC, so the copied bytes stay. fsync flushes the file itself,
        // whichever descriptor wrote it. Opening for writing needs the owner's write permission
        // set just above.
        const FileHandle out(temporary, O_WRONLY);
        Sync(out, temporary);
    }
    Publish(temporary, target);
}

void FileStorage::CreateFolder(std::string_view relative) const
{
    CreateOwnFolders(PathOf(relative));
}

// Run it before writes begin: it cannot tell a leftover ".part" file from one being written and
// would remove both.
void FileStorage::PrepareOwnFolder() const
{
    CreateOwnFolders(_root);
    std::error_code error;
    // An error of the walk ends it quietly, and one on a single entry is passed over; a root that
    // cannot be made or given its permissions still throws.
    for (fs::recursive_directory_iterator it(_root, error), end; !error && it != end; it.increment(error)) {
        std::error_code ignored;
        if (it->is_directory(ignored))
            fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::replace, ignored);
        else if (it->is_regular_file(ignored)) {
            // extension() gives the last suffix alone, so "save.db.part" matches here and
            // "save.db" does not.
            if (it->path().extension() == PART_SUFFIX)
                fs::remove(it->path(), ignored);
            else
                fs::permissions(it->path(), OWNER_FILE, fs::perm_options::replace, ignored);
        }
    }
}

// `extension` includes its dot, as in ".json". A folder that is missing gives an empty list, and
// subfolders are not searched.
std::vector<std::string> FileStorage::ListFiles(std::string_view folder, std::string_view extension) const
{
    std::vector<std::string> names;
    std::error_code error;
    for (fs::directory_iterator it(PathOf(folder), error), end; !error && it != end; it.increment(error)) {
        if (it->is_regular_file() && it->path().extension() == extension)
            names.push_back(it->path().filename().string());
    }
    // A directory is read in no particular order, so sorting gives callers the same order each
    // time.
    std::sort(names.begin(), names.end());
    return names;
}

bool FileStorage::IsPlainFileName(std::string_view name)
{
    // Stricter than PathOf: two dots in a row are refused anywhere, so "a..b" fails here.
    if (name.empty() || name == "." || name == ".." || name.find("..") != std::string_view::npos)
        return false;
    // Plain ranges, unlike isalnum, do not depend on the locale. "squad-1.json" passes; "a/b", "a
    // b" and names with accented letters do not.
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '_' || c == '-';
    });
}

}
