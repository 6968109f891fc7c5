#pragma once

#include <filesystem>

namespace engine {

/// Keeps other copies of the game out of a folder. The system frees it however the program ends.
class FolderLock {
public:
    /// Makes the folder if need be. One that is in use or cannot be written is a FatalError.
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int descriptor_;
};

}  // namespace engine
