#pragma once

#include <functional>
#include <map>

#include "engine/render/drawable.h"
#include "engine/terrain/prop.h"

namespace engine {

/// Rows and fields of props that keep clear of each other, the same for the same seed. They stand
/// on the Landscape of the same object if there is one. The object may be moved, but not turned or
/// scaled.
class Scatter : public Drawable {
public:
    struct Row : PropRow {
        float range = 250;     // metres along x; props shrink away as they near it
        bool crowded = false;  // takes no room and asks for none
        float bob = 0;         // metres by which each floats up and down

        void describe(Schema& schema);
    };

    std::vector<Row> rows;        // earlier ones get their room first
    std::optional<float> length;  // from the object along +x; without it there is no end
    int seed = 1;
    bool castShadow = true;
    /// A tag: no prop shows where, seen from above, a collider of an object with it lies, such as
    /// a pit that a level digs into endless scenery.
    std::string clearOf;

    void describe(Schema& schema) override;
    void onStart() override;
    void collect(DrawList& list) override;

    /// Every copy that it shows from x `from` to `to`, wherever the camera stands, full size.
    std::vector<Prop> propsAlong(float from, float to);

private:
    struct Placed {
        Prop prop;
        const Row* row;
        float radius;  // of the room it takes
        const std::vector<MaterialPtr>* materials;
    };

    bool hasRoom(const Placed& newcomer) const;
    /// Calls `show` with each place from x `from` to `to` at which a copy of it shows.
    void eachCopy(const Placed& placed, float from, float to,
                  const std::function<void(const Vec3&)>& show);
    bool isKeptClear(const Vec3& position, float radius);
    const std::vector<MaterialPtr>& materialsOf(const Mesh& mesh);
    void draw(DrawList& list, const Placed& placed, const Vec3& position) const;

    std::vector<Placed> placed_;
    std::optional<std::vector<Bounds>> clear_;  // found at the first look, when all have started
    std::map<const Mesh*, std::vector<MaterialPtr>> materials_;
};

}  // namespace engine
