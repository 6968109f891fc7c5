/*
 * Creates a uniquely named directory, writes files into it on request and deletes the whole tree
 * on destruction.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>

/// A new folder that goes, with all in it, when this object does.
class TemporaryFolder {
public:
    TemporaryFolder() : path_(std::filesystem::temp_directory_path() / "vantorel-test-XXXXXX") {
        // mkdtemp overwrites the X's in place, so path_ then holds the real name.
        if (!mkdtemp(path_.data())) std::abort();
    }
    ~TemporaryFolder() { std::filesystem::remove_all(path_); }
    // A copy's destructor would delete the folder while the original still uses it.
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::string& path() const { return path_; }

    void write(const std::string& name, const std::string& contents) const {
        const std::filesystem::path file = std::filesystem::path(path_) / name;
        // For "a/b.txt" this makes "a" first, as ofstream creates no directories.
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << contents;
    }

private:
    std::string path_;
};
