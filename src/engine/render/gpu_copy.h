#pragma once

#include <memory>

namespace engine {

/// What the GPU holds of a mesh or a texture. It is made at the first draw and freed with its
/// owner, so that everything else works without an OpenGL context.
struct GpuCopy {
    virtual ~GpuCopy() = default;
};

/// Where an owner keeps its GpuCopy. A copy of the owner starts without one.
class GpuSlot {
public:
    GpuSlot() = default;
    GpuSlot(const GpuSlot&) {}
    GpuSlot& operator=(const GpuSlot&) {
        copy_.reset();
        return *this;
    }

    bool filled() const { return copy_ != nullptr; }
    /// Makes a T from the arguments when the slot is empty.
    template <class T, class... Args>
    T& get(const Args&... arguments) const {
        if (!copy_) copy_ = std::make_unique<T>(arguments...);
        return static_cast<T&>(*copy_);
    }

private:
    mutable std::unique_ptr<GpuCopy> copy_;
};

}  // namespace engine
