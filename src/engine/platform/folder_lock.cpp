/*
 * Holds a folder by an flock on a file inside it, from construction to destruction. The lock
 * belongs to the open descriptor, so closing that is enough to free it, and the file itself stays
 * behind.
 */
#include "engine/platform/folder_lock.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include "engine/base/errors.h"

namespace engine {
namespace {

int openLockFile(const std::filesystem::path& folder, const std::string& name) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (!error) {
        // Closed on exec, or a browser opened from the game would keep holding the lock.
        const int descriptor = open((folder / name).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        if (descriptor >= 0) return descriptor;
        // Takes errno before another call can change it, so both kinds of failure share the
        // message below.
        error.assign(errno, std::generic_category());
    }
    throw FolderLock::Unusable(
        fmt::format("Cannot use the data folder {}: {}", folder.string(), error.message()));
}

}  // namespace

FolderLock::FolderLock(const std::filesystem::path& folder, const std::string& name)
    : descriptor_(openLockFile(folder, name)) {
    if (flock(descriptor_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        // The destructor does not run for an object whose constructor throws.
        close(descriptor_);
        throw FatalError(fmt::format(
            "Another copy of the game is using the data folder {}. Close that one first.",
            folder.string()));
    }
}

FolderLock::~FolderLock() {
    close(descriptor_);
}

}  // namespace engine
