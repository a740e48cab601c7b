/*
 * Opens or creates the lock file and takes an exclusive flock on it without waiting. The open
 * descriptor is the lock, so it stays open until the destructor.
 */
#include "services/FolderLock.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <system_error>
#include <unistd.h>

namespace korvel {

FolderLock::FolderLock(const std::filesystem::path& folder)
    : _fd(::open((folder / FILE_NAME).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600))
{
    if (_fd < 0)
        throw std::system_error(errno, std::generic_category(), "cannot open " + (folder / FILE_NAME).string());
    if (::flock(_fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved first because close may change errno; no destructor runs after a throwing
        // constructor.
        const int error = errno;
        ::close(_fd);
        if (error == EWOULDBLOCK)
            throw Held("Korvel 23 is already running on the data folder " + folder.string());
        throw std::system_error(error, std::generic_category(), "cannot lock " + (folder / FILE_NAME).string());
    }
}

FolderLock::~FolderLock()
{
    // Closing the file releases the lock.
    ::close(_fd);
}

}
