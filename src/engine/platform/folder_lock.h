#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace engine {

/// Keeps other copies of a program out of a folder. The system frees it however the program ends.
/// Programs that hold locks of different names share the folder.
class FolderLock {
public:
    /// A folder that cannot be made, or its lock file not made or opened.
    struct Unusable : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    /// Makes the folder if need be. One whose lock of that name is held is a FatalError.
    FolderLock(const std::filesystem::path& folder, const std::string& name);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int descriptor_;
};

}  // namespace engine
