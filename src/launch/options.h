#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace launch {

enum class Program { Game, Driver };

/// What the command line and the file of --config ask for.
struct Options {
    std::string game = "main";
    std::string menu = "pages";
    std::string scene;
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    std::string antialias = "auto";
    std::string server;  // empty: one inside the program
    std::string dataFolder;
    std::vector<std::string> assetFolders;  // the shipped one first
    std::map<std::string, std::string> settings;
    bool verbose = false;

    // The driver's own.
    uint64_t seed = 0;
    std::string script;  // empty: standard input
};

/// Nothing when the help was asked for and printed. A mistake is a FatalError.
std::optional<Options> parseOptions(Program program, int argc, const char* const* argv);

}  // namespace launch
