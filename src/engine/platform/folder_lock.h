#pragma once

#include <filesystem>
#include <string>

namespace engine {

/// Keeps other copies of a program out of a folder. The system frees it however the program ends.
/// Programs that hold locks of different names share the folder.
class FolderLock {
public:
    /// Makes the folder if need be. One whose lock of that name is held, or that cannot be
    /// written, is a FatalError.
    FolderLock(const std::filesystem::path& folder, const std::string& name);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int descriptor_;
};

}  // namespace engine
