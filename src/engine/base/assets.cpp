/*
 * Walks the asset folders once and maps lower-case names without endings to paths on disk; later
 * lookups go through that map. Parsed YAML is kept by its path on disk.
 */
#include "engine/base/assets.h"

#include <filesystem>

#include <fmt/core.h>

#include "engine/base/errors.h"

namespace engine {
namespace {

// Kind "textures" and path "Helmets/Helmet3" give "textures/helmets/helmet3", the form in which
// the constructor stores its keys.
std::string indexKey(std::string_view kind, std::string_view path) {
    return lowerCase(fmt::format("{}/{}", kind, path));
}

}  // namespace

Assets::Assets(const std::vector<std::string>& folders) {
    namespace fs = std::filesystem;
    for (const std::string& folder : folders) {
        if (!fs::is_directory(folder)) throw FatalError(folder + ": no such folder of assets");
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
            if (!entry.is_regular_file()) continue;
            // Files in one folder must differ in more than case or ending, or they share a key.
            const fs::path name = entry.path().lexically_relative(folder).replace_extension();
            files_[lowerCase(name.generic_string())] = entry.path().string();
        }
    }
}

std::optional<std::string> Assets::file(std::string_view kind, std::string_view path) const {
    const auto found = files_.find(indexKey(kind, path));
    if (found == files_.end()) return {};
    return found->second;
}

std::vector<std::string> Assets::list(std::string_view kind, std::string_view prefix) const {
    const std::string start = indexKey(kind, prefix);
    std::vector<std::string> paths;
    // The keys are sorted, so the matches lie side by side and the first miss ends them. The
    // prefix is plain text: "Helmets/Helmet3" also finds "helmets/helmet30". Paths come back in
    // lower case, without the kind.
    for (auto at = files_.lower_bound(start); at != files_.end(); ++at) {
        if (!at->first.starts_with(start)) break;
        paths.push_back(at->first.substr(kind.size() + 1));
    }
    return paths;
}

const Node* Assets::data(std::string_view kind, std::string_view path) {
    const std::optional<std::string> location = file(kind, path);
    if (!location) return nullptr;
    auto found = parsed_.find(*location);
    if (found == parsed_.end()) found = parsed_.emplace(*location, readYamlFile(*location)).first;
    return &found->second;
}

}  // namespace engine
