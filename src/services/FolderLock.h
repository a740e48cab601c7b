#pragma once
#include <filesystem>
#include <stdexcept>

namespace korvel {

// An exclusive lock on a data folder, held while the object lives: two games on one folder
// would each keep the balance in memory and sell two packs for the price of one.
class FolderLock {
public:
    static constexpr const char* FILE_NAME = ".lock";

    // Thrown when another process holds the folder.
    class Held : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    // Takes the lock on a lock file in the folder; throws Held if another process has it, and
    // std::system_error if the file cannot be opened.
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int _fd = -1;
};

}
