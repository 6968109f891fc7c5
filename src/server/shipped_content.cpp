/*
 * Reads the starter levels and the terms page from the asset folder for Protocol, which calls both
 * functions while it is being constructed. Content that is present but wrong ends in an exception,
 * so the server does not start with half of it.
 */
#include "server/shipped_content.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/base/errors.h"
#include "engine/base/node.h"
#include "levelformat/creator_name.h"
#include "levelformat/level.h"
#include "levelformat/level_code.h"

namespace server {
namespace {

std::string readFile(const std::string& file) {
    std::ostringstream content;
    // Streaming a buffer that yields no characters sets the fail bit, so an empty file is refused
    // like a missing one.
    if (!(content << std::ifstream(file, std::ios::binary).rdbuf())) {
        throw engine::FatalError("Cannot read " + file);
    }
    return content.str();
}

}  // namespace

std::vector<NewLevel> readStarterLevels(const std::string& assetFolder) {
    const std::string folder = assetFolder + "/starters/";
    const std::string listFile = folder + "creators.yaml";
    // Having no list is allowed and means no starters.
    if (!std::filesystem::exists(listFile)) return {};

    std::vector<NewLevel> levels;
    const engine::Node list = engine::readYamlFile(listFile);
    for (const engine::Node& entry : list.asMap()) {
        if (!levelformat::isLevelCode(entry.key)) entry.fail("expected a level code");
        if (!levelformat::isCreatorName(entry.asText())) entry.fail("expected a creator name");
        std::string problem;
        const auto level =
            levelformat::readLevel(readFile(folder + levelformat::fileNameOf(entry.key)), &problem);
        // fail() must not return, as the level is used right below.
        if (!level) entry.fail("in its level text, " + problem);
        // Written out again, so that the files may have line breaks and comments.
        levels.push_back({entry.key, entry.text, levelformat::writeLevel(*level)});
    }
    return levels;
}

std::string readTermsPage(const std::string& assetFolder) {
    return readFile(assetFolder + "/server/terms.html");
}

}  // namespace server
