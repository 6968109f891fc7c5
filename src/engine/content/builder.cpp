/*
 * Turns scene entries into objects in two passes. addObjects() walks the entries depth first,
 * expands conditions, loops, includes and templates, creates the objects and sets their own
 * properties, but for components it only gathers the written values in loading_. finish() then
 * loads those values and completes the components, so it has to come after the last entry, and the
 * components must live until then. Includes and templates count together in depth_ while open,
 * which ends a file that contains itself.
 */
#include "engine/content/builder.h"

#include <fmt/format.h>

#include "engine/base/assets.h"
#include "engine/render/model.h"
#include "engine/world/layers.h"
#include "engine/world/links.h"
#include "engine/world/world.h"

namespace engine {
namespace {

constexpr int kDeepestFile = 32;

/// False when the key is none of an object's own properties.
bool applyProperty(Object& object, const Node& value) {
    const std::string& key = value.key;
    if (key == "name") {
        object.setName(value.asText());
    } else if (key == "tag") {
        object.setTag(value.asText());
    } else if (key == "layer") {
        object.setLayer(readLayer(value));
    } else if (key == "active") {
        object.setActive(readAs<bool>(value));
    } else if (key == "static") {
        object.setStatic(readAs<bool>(value));
    } else if (key == "position") {
        object.setLocalPosition(readAs<Vec3>(value));
    } else if (key == "rotation") {
        object.setLocalRotation(readAs<Quat>(value));
    } else if (key == "scale") {
        object.setLocalScale(readAs<Vec3>(value));
    } else if (key == "model") {
        buildModel(object, *readAs<std::shared_ptr<Model>>(value));
    } else {
        return false;
    }
    return true;
}

const Node& openFile(std::string_view kind, const Node& path, int depth) {
    if (depth > kDeepestFile) path.fail(fmt::format("'{}' contains itself", path.text));
    const Node* file = assets().data(kind, path.asText());
    if (!file) path.fail(fmt::format("there is no '{}' in {}", path.text, kind));
    return *file;
}

Node argumentsOf(const Node& entry, const Parameters& parameters) {
    // Filled with the caller's parameters, since the arguments are written in the caller's file.
    const Node* with = entry.find("with");
    return with ? parameters.fill(*with) : Node{};
}

Object* findAmong(std::span<Object* const> tops, std::string_view path) {
    const size_t slash = path.find('/');
    for (Object* top : tops) {
        // For "door/handle" the first top named "door" decides: whatever its findChild() gives is
        // the answer, and neither later tops nor the loop below are tried.
        if (top->name() != path.substr(0, slash)) continue;
        return slash == path.npos ? top : top->findChild(path.substr(slash + 1));
    }
    // No top bears the first name, so the whole path is looked for below each in turn.
    for (const Object* top : tops) {
        if (Object* below = top->findChild(path)) return below;
    }
    return nullptr;
}

}  // namespace

void allowOnly(const Node& map, std::initializer_list<std::string_view> allowed) {
    for (const Node& value : map.asMap()) {
        if (std::ranges::find(allowed, value.key) == allowed.end()) {
            value.fail(fmt::format("unknown key '{}' (known here: {})", value.key,
                                   fmt::join(allowed, ", ")));
        }
    }
}

void Builder::addObjects(const Node& entries, const Parameters& parameters, Object* parent,
                         std::vector<Object*>& made) {
    const Node& resolved = parameters.resolve(entries);
    // Lists within lists are flattened into `made`, and an empty node adds nothing.
    if (resolved.isMap()) return addEntry(resolved, parameters, parent, made);
    for (const Node& entry : resolved.asList()) addObjects(entry, parameters, parent, made);
}

void Builder::addEntry(const Node& entry, const Parameters& parameters, Object* parent,
                       std::vector<Object*>& made) {
    const Node* condition = entry.find("if");
    // Comes before all else, so a skipped entry creates nothing and its other keys go unchecked.
    // On a loop it is asked once, with the outer parameters; an 'if' inside 'make' is asked in
    // each round.
    if (condition && !readAs<bool>(parameters.fill(*condition))) return;

    if (const Node* loop = entry.find("for")) {
        allowOnly(entry, {"for", "make", "if"});
        const Node* body = entry.find("make");
        if (!body) loop->fail("'for' needs 'make'");
        for (const Parameters& round : parameters.rounds(*loop)) {
            addObjects(*body, round, parent, made);
        }
    } else if (entry.find("include")) {
        addInclude(entry, parameters, parent, made);
    } else {
        Object& object = world().create("", parent);
        made.push_back(&object);
        apply(object, entry, parameters);
    }
}

void Builder::addInclude(const Node& entry, const Parameters& parameters, Object* parent,
                         std::vector<Object*>& made) {
    allowOnly(entry, {"include", "with", "override", "if"});
    const Node path = parameters.fill(*entry.find("include"));
    const Node& file = openFile("includes", path, ++depth_);
    allowOnly(file, {"params", "objects"});
    const Node arguments = argumentsOf(entry, parameters);
    const Parameters inner = Parameters::forFile(file.find("params"), &arguments, path);

    // `made` may already hold objects of earlier entries: with 3 there and 2 added here, the
    // overrides see only items 3 and 4. The span stays valid because applying overrides does not
    // append to `made`.
    const size_t first = made.size();
    if (const Node* objects = file.find("objects")) addObjects(*objects, inner, parent, made);
    if (const Node* overrides = entry.find("override")) {
        applyOverrides(std::span(made).subspan(first), *overrides, parameters);
    }
    --depth_;
}

void Builder::applyTemplate(Object& object, const Node& path, const Node* arguments) {
    const Node& file = openFile("templates", path, ++depth_);
    apply(object, file, Parameters::forFile(file.find("params"), arguments, path));
    // "props/barrel" gives the name "barrel". Without a slash rfind() returns npos, and npos + 1
    // is 0, so the whole text is used. A name in the entry that uses the template is set later and
    // wins.
    if (!file.find("name")) object.setName(path.text.substr(path.text.rfind('/') + 1));
    --depth_;
}

void Builder::apply(Object& object, const Node& entry, const Parameters& parameters) {
    // The template goes first wherever its key stands, so that the entry's own values are laid
    // over it.
    if (const Node* path = entry.find("template")) {
        const Node arguments = argumentsOf(entry, parameters);
        applyTemplate(object, parameters.fill(*path), &arguments);
    }
    for (const Node& value : entry.asMap()) {
        const std::string& key = value.key;
        if (key == "template" || key == "with" || key == "params" || key == "if") continue;
        if (key == "children") {
            std::vector<Object*> made;
            addObjects(value, parameters, &object, made);
        } else if (key == "override") {
            // Reaches the children there are by now: those of the template and of a 'children' key
            // written above this one.
            applyOverrides(std::vector(object.children()), value, parameters);
        } else if (const Node filled = parameters.fill(value); !applyProperty(object, filled)) {
            applyComponents(object, filled);
        }
    }
}

void Builder::applyOverrides(std::span<Object* const> tops, const Node& overrides,
                             const Parameters& parameters) {
    for (const Node& changes : parameters.resolve(overrides).asMap()) {
        Object* target = findAmong(tops, changes.key);
        if (!target) changes.fail(fmt::format("there is no object '{}' to override", changes.key));
        // The target is treated like any entry, so an override can also add children and
        // components.
        apply(*target, parameters.resolve(changes), parameters);
    }
}

void Builder::applyComponents(Object& object, const Node& values) {
    const ComponentType* type = findComponentType(values.key);
    if (!type) values.fail(fmt::format("unknown component '{}'", values.key));

    // A list of maps makes a new component for each item, even if the object has one of that type.
    // A list such as [1, 2, 3] is instead one value, for the component's first field.
    const bool isSeveral = values.isList() && !values.items.empty() && values.items[0].isMap();
    if (isSeveral) {
        for (const Node& each : values.items) load(object.beginAdding(*type), each);
        return;
    }
    for (const auto& existing : object.components()) {
        const Component& component = *existing;
        // A component of exactly this type, say from a template, takes the values on top of its
        // earlier ones instead of gaining a twin.
        if (typeid(component) == type->info) return load(*existing, values);
    }
    load(object.beginAdding(*type), values);
}

void Builder::load(Component& component, const Node& values) {
    // The size of loading_ is the index a new component is about to get, so the push_back must
    // follow at once.
    const auto [index, isNew] = loadingIndex_.try_emplace(&component, loading_.size());
    if (isNew) loading_.push_back({&component, {}});
    loading_[index->second].values.push_back(values);
}

void Builder::finish() {
    for (const auto& [component, layers] : loading_) {
        const LinkOrigin origin(component->object());
        bool enabled = component->enabled();
        // Later layers win field by field: if a template gives speed 2 and the entry speed 5, it
        // ends at 5, and a field the entry leaves out keeps the template's value.
        for (const Node& values : layers) {
            Schema schema(values);
            component->describe(schema);
            // Asked for after describe(), so a lone value goes to the component's own first field,
            // and to `enabled` only if it has none.
            schema.field("enabled", enabled);
            schema.rejectUnknownFields();
        }
        component->setEnabled(enabled);
    }
    // A loop of its own, so that every component gathered here has its fields before the first one
    // is finished.
    for (const Loading& entry : loading_) Object::finishAdding(*entry.component);
}

}  // namespace engine
