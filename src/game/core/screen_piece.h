#pragma once

#include "game/core/game.h"

namespace game {

/// What a row of a table is about: an object, given by its name, by itself or by a component of it.
class ScreenPiece {
public:
    ScreenPiece(const char* name) : name_(name) {}
    ScreenPiece(std::string name) : name_(std::move(name)) {}
    ScreenPiece(std::string_view name) : name_(name) {}
    ScreenPiece(Object& object) : object_(object) {}
    ScreenPiece(const Ref<Object>& object) : object_(object) {}
    template <std::derived_from<Component> T>
    ScreenPiece(const Ref<T>& component) : object_(component ? &component->object() : nullptr) {}

    /// Null when there is no such object.
    Object* find() const { return name_.empty() ? object_.get() : findNamed(name_); }
    /// A missing one is a Fault.
    Object& get() const { return name_.empty() ? *object_ : named(name_); }

private:
    std::string name_;
    Ref<Object> object_;
};

}  // namespace game
