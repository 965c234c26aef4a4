#pragma once
// A callable with identity. Game code keys work by the callback itself (a
// second request with the same callback replaces the first, an event handler
// is removed by handing the same callback back), so two delegates must be
// comparable the way the design's delegates are:
//  - a delegate made from a lambda or functor gets a fresh identity that its
//    copies share;
//  - a delegate bound to (object, method) equals every other binding of the
//    same pair, and calls the method only while the object lives: an engine
//    object (or component) through its handle's liveness, any other class
//    through the LifetimeGuard it shows as `Guard()`; a call to a receiver
//    that is gone does nothing (and returns a default value);
//  - a delegate made from a free function equals any other made from it;
//  - an empty delegate stands for an omitted callback.

#include <array>
#include <concepts>
#include <cstdint>
#include <cstring>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "engine/core/LifetimeGuard.h"
#include "engine/core/StdFunction.h"
#include "engine/core/Object.h"

namespace Engine {

// A receiver Bind can tell the end of: an engine object, whose handles know
// when it is gone, or a class that owns a LifetimeGuard and shows it as
//   const Engine::LifetimeGuard& Guard() const { return guard_; }
// (the guard declared as the class's last member).
template <class T>
concept HasObjectLifetime = requires(const T& object) {
  { object.LifetimeToken() } -> std::convertible_to<std::shared_ptr<const Lifetime>>;
};
template <class T>
concept HasLifetimeGuard = requires(const T& object) {
  { object.Guard() } -> std::same_as<const LifetimeGuard&>;
};
template <class T>
concept CanBind = HasObjectLifetime<T> || HasLifetimeGuard<T>;

namespace detail {
struct DelegateIdentity {
  enum class Kind : uint8_t { None, Unique, Bound, Function };
  Kind kind = Kind::None;
  uint64_t unique = 0;                 // Unique: serial number shared by copies
  const void* object = nullptr;        // Bound: the receiver; Function: the function
  const std::type_info* type = nullptr;  // Bound: the method's class
  std::array<unsigned char, 16> method{};  // Bound: bytes of the member pointer

  friend bool operator==(const DelegateIdentity& a, const DelegateIdentity& b) {
    if (a.kind != b.kind) return false;
    switch (a.kind) {
      case Kind::None: return true;
      case Kind::Unique: return a.unique == b.unique;
      case Kind::Function: return a.object == b.object;
      case Kind::Bound:
        return a.object == b.object && *a.type == *b.type && a.method == b.method;
    }
    return false;
  }
};

uint64_t NextDelegateSerial();
}  // namespace detail

template <class Signature>
class Delegate;

template <class R, class... Args>
class Delegate<R(Args...)> {
 public:
  Delegate() = default;
  Delegate(std::nullptr_t) {}

  // From a lambda or any other callable object: a new identity.
  template <class F,
            class = std::enable_if_t<!std::is_same_v<std::decay_t<F>, Delegate> &&
                                     !std::is_pointer_v<std::decay_t<F>> &&
                                     std::is_invocable_r_v<R, F&, Args...>>>
  Delegate(F&& f) : call_(std::forward<F>(f)) {
    id_.kind = detail::DelegateIdentity::Kind::Unique;
    id_.unique = detail::NextDelegateSerial();
  }

  // From a free function: equal to every delegate of the same function.
  Delegate(R (*function)(Args...)) {
    if (!function) return;
    call_ = function;
    id_.kind = detail::DelegateIdentity::Kind::Function;
    id_.object = reinterpret_cast<const void*>(function);
  }

  // Bound to (object, method): equal to every binding of the same pair;
  // calls the method only while the object lives.
  template <class T, class M>
  static Delegate Bind(T* object, M method) {
    static_assert(std::is_member_function_pointer_v<M>);
    static_assert(sizeof(M) <= 16, "member pointer too large for delegate identity");
    static_assert(CanBind<T>,
                  "Bind needs a receiver whose end it can see: derive from Engine::Object, or own an "
                  "Engine::LifetimeGuard (as the last member) and show it as "
                  "`const Engine::LifetimeGuard& Guard() const`");
    Delegate d;
    if (object) {
      if constexpr (HasObjectLifetime<T>) {
        std::shared_ptr<const Lifetime> life = object->LifetimeToken();
        d.call_ = [object, method, life = std::move(life)](Args... args) -> R {
          if (!life->alive) return DefaultResult();
          return (object->*method)(std::forward<Args>(args)...);
        };
      } else if constexpr (HasLifetimeGuard<T>) {
        d.call_ = [object, method, life = object->Guard().Token()](Args... args) -> R {
          if (!life.IsAlive()) return DefaultResult();
          return (object->*method)(std::forward<Args>(args)...);
        };
      }
    } else {
      // A binding to no object stays a (silent) binding, so it still compares.
      d.call_ = [](Args...) -> R { return DefaultResult(); };
    }
    d.id_.kind = detail::DelegateIdentity::Kind::Bound;
    d.id_.object = static_cast<const void*>(object);
    d.id_.type = &typeid(T);
    std::memcpy(d.id_.method.data(), &method, sizeof(M));
    return d;
  }

  explicit operator bool() const { return static_cast<bool>(call_); }
  bool IsEmpty() const { return !call_; }

  R operator()(Args... args) const { return call_(std::forward<Args>(args)...); }

  // Calls the delegate when it is set; an omitted callback does nothing.
  void InvokeIfSet(Args... args) const {
    if (call_) call_(std::forward<Args>(args)...);
  }

  // A delegate with the same identity that runs its target at most once;
  // later calls do nothing (and return a default value).
  Delegate Once() const {
    Delegate d;
    d.id_ = id_;
    if (!call_) return d;
    auto fired = std::make_shared<bool>(false);
    auto target = call_;
    d.call_ = [fired, target](Args... args) -> R {
      if (*fired) return DefaultResult();
      *fired = true;
      return target(std::forward<Args>(args)...);
    };
    return d;
  }

  friend bool operator==(const Delegate& a, const Delegate& b) { return a.id_ == b.id_; }
  friend bool operator==(const Delegate& a, std::nullptr_t) { return !a.call_; }

 private:
  static R DefaultResult() {
    if constexpr (!std::is_void_v<R>) return R{};
  }

  std::function<R(Args...)> call_;
  detail::DelegateIdentity id_;
};

}  // namespace Engine
