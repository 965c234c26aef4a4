#pragma once
// A weak reference to an engine object: it reads as null once the object has
// been destroyed.

#include <cassert>
#include <cstddef>
#include <memory>
#include <type_traits>

#include "engine/core/Object.h"
#include "engine/core/Prefetch.h"

namespace Engine {

template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* object) : object_(object) {
    if (object) life_ = object->LifetimeToken();
  }
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Handle(const Handle<U>& other) : Handle(other.Get()) {}

  T* Get() const { return (life_ && life_->alive) ? object_ : nullptr; }
  T* operator->() const {
    T* p = Get();
    assert(p && "dereferencing a handle to a destroyed object");
    return p;
  }
  T& operator*() const { return *operator->(); }
  explicit operator bool() const { return Get() != nullptr; }

  // Handles compare by the object they point at; every handle to a
  // destroyed object equals null.
  friend bool operator==(const Handle& a, const Handle& b) { return a.Get() == b.Get(); }
  friend bool operator==(const Handle& a, std::nullptr_t) { return a.Get() == nullptr; }
  void Reset() { object_ = nullptr; life_.reset(); }

  // Starts loading what Get() reads and the object's first `bytes` into the
  // cache, without waiting for them or reading anything: a hint for loops
  // over many handles that are bound by memory. Safe on a dead handle.
  void Prefetch(size_t bytes = 64) const {
    Engine::Prefetch(life_.get());
    Engine::Prefetch(object_, bytes);
  }

 private:
  T* object_ = nullptr;
  std::shared_ptr<const Lifetime> life_;
};

}  // namespace Engine
