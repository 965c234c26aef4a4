#pragma once
// Base of every engine object (game objects and their components). An object
// is owned by the runtime; code that does not own it keeps a Handle, which
// knows when the object is gone.

#include <memory>

namespace Engine {

// Shared between an object and the handles that point at it.
struct Lifetime {
  bool alive = true;
};

class Object {
 public:
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  int GetInstanceID() const { return instanceId_; }
  // True from the moment Destroy is called until the object is gone at the
  // end of the frame.
  bool IsBeingDestroyed() const { return destroying_; }
  const std::shared_ptr<const Lifetime>& LifetimeToken() const { return token_; }

  // Destroys the object at the end of the current frame (or after the delay,
  // in scaled time). Destroying a game object destroys its children and
  // components.
  static void Destroy(Object* object, float delaySeconds = 0.0f);

 protected:
  Object();

 private:
  friend class Runtime;
  void MarkGone();
  void MarkDestroying() {
    destroying_ = true;
    runnable_ = false;
  }

  int instanceId_;
  bool destroying_ = false;
  // Behaviours only: started, enabled and not being destroyed, i.e. the frame
  // loop calls it. The runtime keeps it up to date at each of those changes.
  // It sits beside the vtable pointer, so the loop's check reads the cache
  // line the call reads anyway.
  bool runnable_ = false;
  // Set when a behaviour is attached: the activation walk and teardown ask
  // it of every component, and this byte shares the vtable's cache line.
  bool isBehaviour_ = false;
  std::shared_ptr<Lifetime> life_;
  std::shared_ptr<const Lifetime> token_;
};

}  // namespace Engine
