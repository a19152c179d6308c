#pragma once
// A weak reference to a View (or a class derived from it) that is safe to keep in a callback:
// after the object dies, Get() returns nullptr instead of a dangling pointer.
//   Handle<EnergyBall> ball = ballView;      ...later...   if (auto* b = ball.Get()) b->Fly();
#include <cstddef>
#include <type_traits>

#include "engine/HandleTable.h"

namespace hm {

class View;

template <typename T>
class Handle final {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* object) : id(object ? object->GetHandleId() : HandleId{}) {}
    Handle(T& object) : id(object.GetHandleId()) {}
    template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Handle(const Handle<U>& other) : id(other.Id()) {}

    // Views register themselves as View*, so the downcast goes through View.
    T* Get() const { return static_cast<T*>(static_cast<View*>(HandleTable::Lookup(id))); }
    T* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool IsAlive() const { return Get() != nullptr; }
    void Reset() { id = {}; }
    HandleId Id() const { return id; }
    bool operator==(const Handle& o) const { return id == o.id; }

private:
    HandleId id;
};

}  // namespace hm
