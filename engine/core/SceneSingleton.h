#pragma once
// The one registration of a manager the game keeps one of. A class derives
// from SceneSingleton<T> beside its component base. By default constructing
// it registers it (the newest one wins); with Registration::WhenFound only
// FindOrCreate or ClaimInstance (an Awake) does. Destruction clears the
// registration only while it is still its own, so an older copy dying late
// never clears a newer one.

#include <utility>

namespace Engine {

enum class Registration { OnConstruction, WhenFound };

template <class T, Registration R = Registration::OnConstruction>
class SceneSingleton {
 public:
  // The registered instance, or null.
  static T* Instance() { return registered_ ? static_cast<T*>(registered_) : nullptr; }

  // The registered instance, else the one make() finds or creates (a T*),
  // which becomes the registered one: the find-or-create form.
  template <class Make>
  static T* FindOrCreate(Make&& make) {
    if (T* held = Instance()) return held;
    T* made = std::forward<Make>(make)();
    if (made) registered_ = made;
    return made;
  }

  SceneSingleton(const SceneSingleton&) = delete;
  SceneSingleton& operator=(const SceneSingleton&) = delete;

 protected:
  SceneSingleton() {
    if constexpr (R == Registration::OnConstruction) registered_ = this;
  }
  ~SceneSingleton() { ReleaseInstance(); }

  bool IsInstance() const { return registered_ == this; }
  // Registers this one (an Awake, or after another instance took over).
  void ClaimInstance() { registered_ = this; }
  // Clears the registration ahead of destruction (OnDestroy, quit), only if
  // it is this one's.
  void ReleaseInstance() {
    if (registered_ == this) registered_ = nullptr;
  }

 private:
  // Held as the base so that no cast to T happens while T is not yet built.
  static inline SceneSingleton* registered_ = nullptr;
};

}  // namespace Engine
