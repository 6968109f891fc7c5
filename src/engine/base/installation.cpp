/*
 * Looks for the assets relative to the executable, not the working directory, and takes the first
 * place that holds config/settings.yaml.
 */
#include "engine/base/installation.h"

#include <filesystem>

#include "engine/base/errors.h"

namespace engine {

std::string shippedAssetFolder() {
    namespace fs = std::filesystem;
    const fs::path programFolder = fs::read_symlink("/proc/self/exe").parent_path();
    for (const char* place : {"../assets", "../../assets", "../share/vantorel/assets"}) {
        // Folds the dots by text alone: /opt/bin with ../assets becomes /opt/assets.
        const fs::path folder = (programFolder / place).lexically_normal();
        if (fs::exists(folder / "config/settings.yaml")) return folder;
    }
    throw FatalError("the game's assets are not beside " + programFolder.string());
}

}  // namespace engine
