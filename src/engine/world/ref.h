#pragma once

#include <cstddef>
#include <memory>

namespace engine {

/// Base of whatever a Ref can point at.
class Referable {
public:
    Referable(const Referable&) = delete;
    Referable& operator=(const Referable&) = delete;

protected:
    Referable() = default;
    ~Referable() = default;

private:
    template <class T>
    friend class Ref;

    std::shared_ptr<char> life_ = std::make_shared<char>();
};

[[noreturn]] void throwEmptyRef();

/// A weak handle to an object or a component. Once its target is destroyed it reads as empty and
/// never equals a live one again. Using an empty handle is a Fault.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T& target) : target_(&target), life_(static_cast<const Referable&>(target).life_) {}
    Ref(T* target) : Ref(target ? Ref(*target) : Ref()) {}

    T* get() const { return life_.expired() ? nullptr : target_; }
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (life_.expired()) throwEmptyRef();
        return *target_;
    }
    bool operator==(const Ref& other) const { return get() == other.get(); }

private:
    T* target_ = nullptr;
    std::weak_ptr<char> life_;
};

}  // namespace engine
