#pragma once

#include <any>
#include <type_traits>

#include "engine/base/read.h"

namespace engine {

/// The one place where a class names what the outside may reach by name:
///
///     void describe(Schema& schema) override {
///         schema.field("speed", speed);                                    // set by scene files
///         schema.method("Pause", [this] { Pause(); });                     // called by name
///         schema.method<int>("Checksound", [this](int n) { Checksound(n); });
///     }
///
/// describe() is run once to load the fields and once for every call by name, so it does nothing
/// else.
class Schema {
public:
    /// Loads fields from a map. Any other value is short for the first field.
    explicit Schema(const Node& values) : values_(&values) {}
    /// Calls the method of that name, or only looks for it when `argument` is null.
    Schema(std::string_view method, const std::any* argument)
        : method_(method), argument_(argument) {}

    template <class T>
    void field(std::string_view name, T& value) {
        if (const Node* node = take(name)) read(*node, value);
    }

    template <class Argument = void, class Function>
    void method(std::string_view name, const Function& function) {
        if (foundMethod_ || name != method_) return;
        foundMethod_ = true;
        if (!argument_) return;
        if constexpr (std::is_void_v<Argument>) {
            function();
        } else {
            function(std::any_cast<Argument>(*argument_));
        }
    }

    bool foundMethod() const { return foundMethod_; }
    /// Fails at the first value that no field took.
    void rejectUnknownFields() const;

private:
    const Node* take(std::string_view name);

    const Node* values_ = nullptr;
    std::vector<std::string_view> fields_;
    std::string_view method_;
    const std::any* argument_ = nullptr;
    bool foundMethod_ = false;
};

template <class T>
requires requires(T& value, Schema& schema) {
    value.describe(schema);
}
void read(const Node& node, T& value) {
    Schema schema(node);
    value.describe(schema);
    schema.rejectUnknownFields();
}

}  // namespace engine
