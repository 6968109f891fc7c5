/*
 * Writes small scene, template and include files to a temporary folder, loads them through the
 * real services and looks at the objects that result. A component made for these tests records
 * when and where it was created. The cases cover overrides, repeated and computed objects, and the
 * file and line that a mistake is reported with.
 */
#include <gmock/gmock.h>

#include "engine/base/assets.h"
#include "engine/content/scenes.h"
#include "engine/content/templates.h"
#include "engine/render/graphics.h"
#include "engine/world/behaviour.h"
#include "engine/world/layers.h"
#include "engine/world/world.h"
#include "support/temporary_folder.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Filled by Marker::onCreate and not emptied between tests, so a test that compares the whole list
// has to be the first in its process to make Markers.
std::vector<std::string> created;

// Has one field of each kind that the tests set from text: a number, a reference to an object and
// a template.
class Marker : public Component {
public:
    float speed = 1;
    Ref<Object> target;
    Template effect;
    // Left out of describe, so no file can set it. It shows that an object is in its place before
    // onCreate runs.
    Vec3 createdAt{};

    void describe(Schema& schema) override {
        schema.field("speed", speed);
        schema.field("target", target);
        schema.field("effect", effect);
    }
    void onCreate() override {
        created.push_back(object().name());
        createdAt = object().position();
    }
};
ENGINE_COMPONENT(Marker);

struct Files : TemporaryFolder {
    explicit Files(const std::string& objects) {
        write("scenes/test.yaml", "scene: Test\nobjects:\n" + objects);
        // top follows from height: 2 gives 3, and 5 gives 6. "Marker: 3" is the short form, which
        // sets the speed.
        write("templates/lamp.yaml", R"(
params: {height: 2, top: $(height + 1)}
Marker: {speed: 5, target: Bulb}
children: [{name: Bulb, position: [0, $top], Marker: 3}])");
        write("templates/loop.yaml", "children: [{template: loop}]");
        // count has no default and has to be given. index starts at 0, so Post4 has index 3 and
        // stands at x 2 * (3 % 2) = 2, y -floor(3 / 2) = -1.
        write("includes/row.yaml", R"(
params: {count: , lit: false}
objects:
  - for: {n: 1..$count}
    make: {name: Post$n, position: [$(2 * (index % 2)), $(-floor(index / 2))]}
  - {if: $lit, name: Light})");
    }
};

// files comes first because index takes its path, and the services have to exist before the body
// loads. loadScene makes a request, which openRequested carries out.
struct Loaded {
    explicit Loaded(const std::string& objects) : files(objects) {
        loadScene("Test");
        catalogue.openRequested();
    }

    Files files;
    Assets index{{files.path()}};
    Layers layerRule;
    Graphics drawing;
    Scenes catalogue{{""}};
    World objects;
};

TEST(Content, EachCopyOfATemplateHasItsOwnPiecesAndOverrides) {
    const Loaded scene(R"(
  - {name: First, Marker: {target: Last/Bulb}}
  - {template: Lamp}
  - name: Last
    template: lamp
    with: {height: 5}
    Marker: {enabled: false}
    override: {Bulb: {Marker: {speed: 9}}})");
    // Objects are created in the order listed, a parent before its children, and a disabled Marker
    // is told too. The unnamed copy is called Lamp, as its template was written.
    EXPECT_THAT(created, ElementsAre("First", "Lamp", "Bulb", "Last", "Bulb"));

    const Marker& last = named<Marker>("Last");
    EXPECT_FALSE(last.enabled());
    // An override replaces just the fields it gives, so the template's speed stays.
    EXPECT_EQ(last.speed, 5);
    // "Bulb" in the template means the Bulb of the same copy, not the one that Lamp made before.
    EXPECT_EQ(last.target->parent(), &last.object());
    EXPECT_EQ(last.target->position().y, 6);
    EXPECT_EQ(last.target->get<Marker>().speed, 9);
    // A path can point at an object that stands later in the file.
    EXPECT_EQ(named<Marker>("First").target, last.target);
    EXPECT_EQ(named<Marker>("Lamp").target->get<Marker>().speed, 3);

    const Object& copy = instantiate("lamp", {.position = Vec3(7, 0, 0)});
    EXPECT_EQ(copy.get<Marker>().target->get<Marker>().createdAt, Vec3(7, 3, 0));
    EXPECT_THROW(instantiate("nothing"), Fault);
    // A scene goes by the name written in it, "Test", with its case; the file's name does not
    // count.
    EXPECT_THROW(loadScene("test"), Fault);
}

TEST(Content, IncludesRepeatAndComputeTheirObjects) {
    const Loaded scene("  - {include: row, with: {count: 4}, override: {Post1: {tag: Odd}}}");
    EXPECT_EQ(named("Post4").position(), Vec3(2, -1, 0));
    EXPECT_EQ(tagged("Odd").name(), "Post1");
    EXPECT_FALSE(findNamed("Post5"));
    EXPECT_FALSE(findNamed("Light"));
}

TEST(Content, AMistakeIsNamedWithFileAndLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"{Markr: }", "test.yaml:4: unknown component 'Markr'"},
        {"{Marker: {sped: 1}}", "test.yaml:4: unknown field 'sped'"},
        {"{Marker: {speed: fast}}", "test.yaml:4: 'fast' is not a number"},
        {"{Marker: {target: Nobody}}", "test.yaml:4: there is no object 'Nobody'"},
        {"{Marker: {effect: boom}}", "test.yaml:4: there is no template 'boom'"},
        {"{position: [1, 2, 3, 4]}", "test.yaml:4: expected a list of 3 numbers"},
        {"{layer: Attic}", "test.yaml:4: there is no layer 'Attic'"},
        {"{name: a, name: b}", "test.yaml:4: 'name' is given twice"},
        {"{name: $(1 / 0)}", "test.yaml:4: cannot work out"},
        {"{name: $who}", "test.yaml:4: unknown parameter 'who'"},
        {"{include: row}", "test.yaml:4: 'row' needs the parameter 'count'"},
        {"{template: lamp, with: {width: 1}}", "test.yaml:4: 'lamp' has no parameter 'width'"},
        {"{template: lamp, override: {Shade: {}}}", "test.yaml:4: there is no object 'Shade'"},
        {"{template: loop}", "loop.yaml:1: 'loop' contains itself"},
        {"{name: [}", "test.yaml:4: "},
    };
    for (const auto& [entry, message] : cases) {
        try {
            const Loaded scene(std::string("  - name: Fine\n  - ") + entry);
            ADD_FAILURE() << entry << " was accepted";
        } catch (const FatalError& error) {
            EXPECT_THAT(error.what(), HasSubstr(message));
        }
    }
}

}  // namespace
}  // namespace engine
