#pragma once
// One of the case's input objects as the reaction-body library holds it: the
// caller's container's own object, shared, so that what the library stores
// reaches the caller. Through a const holder only a const object is reached,
// so whoever reads the library's state (the windows, through State()) cannot
// change the object; only the library's named operations do.

#include <cstddef>
#include <memory>
#include <utility>

namespace tarvek::reaction {

template <class T> class CaseObject {
public:
    CaseObject() = default;
    // Implicit: the library takes the container's objects as they come.
    CaseObject(std::shared_ptr<T> object) noexcept : object_(std::move(object)) {}
    CaseObject& operator=(std::shared_ptr<T> object) noexcept
    {
        object_ = std::move(object);
        return *this;
    }

    void reset() noexcept { object_.reset(); }
    explicit operator bool() const noexcept { return object_ != nullptr; }

    T* get() noexcept { return object_.get(); }
    const T* get() const noexcept { return object_.get(); }
    T& operator*() noexcept { return *object_; }
    const T& operator*() const noexcept { return *object_; }
    T* operator->() noexcept { return object_.get(); }
    const T* operator->() const noexcept { return object_.get(); }

    // The shared object, for the library to hand on (an automatic run gives
    // the pattern the sections it tried).
    const std::shared_ptr<T>& shared() noexcept { return object_; }
    std::shared_ptr<const T> shared() const noexcept { return object_; }

    friend bool operator==(const CaseObject& a, const std::shared_ptr<T>& b) noexcept { return a.object_ == b; }
    friend bool operator==(const CaseObject& a, std::nullptr_t) noexcept { return a.object_ == nullptr; }

private:
    std::shared_ptr<T> object_;
};

} // namespace tarvek::reaction
