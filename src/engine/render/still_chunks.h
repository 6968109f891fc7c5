#pragma once

#include <map>
#include <tuple>

#include "engine/render/draw_list.h"

namespace engine {

/// Merges small still things that stand near each other and share a material into one mesh. A chunk
/// is made anew whenever its members differ from the last picture's, so they may come and go.
class StillChunks {
public:
    /// The items with the chunks in place of their members; good until the next call.
    const std::vector<DrawItem>& merge(const std::vector<DrawItem>& items);

private:
    struct Chunk {
        std::vector<const DrawItem*> members;
        size_t fingerprint = 0;
        Mesh mesh;
    };
    using Key = std::tuple<int, int, int, const Material*, bool>;

    static void refresh(Chunk& chunk);

    std::map<Key, Chunk> chunks_;
    std::vector<DrawItem> merged_;
};

}  // namespace engine
