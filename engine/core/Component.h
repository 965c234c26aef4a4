#pragma once
#include <string>

#include "engine/core/Object.h"

namespace Engine {

class GameObject;
class Transform;

// Something attached to a game object. Components are created only through
// GameObject::AddComponent and owned by their game object.
class Component : public Object {
 public:
  GameObject* GetGameObject() const { return gameObject_; }
  Transform* GetTransform() const;
  const std::string& Name() const;
  bool CompareTag(const std::string& tag) const;

  template <class T>
  T* GetComponent() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const;

 protected:
  Component() = default;

 private:
  friend class GameObject;
  GameObject* gameObject_ = nullptr;
};

}  // namespace Engine
