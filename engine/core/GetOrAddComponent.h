#pragma once
// The component of that type on an object, added when it has none: for
// effects that lay their own look over whatever the scene already gave the
// object.

#include <concepts>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace Engine {

template <std::derived_from<Component> T>
T* GetOrAddComponent(GameObject& object) {
  if (T* found = object.GetComponent<T>()) return found;
  return object.AddComponent<T>();
}

}  // namespace Engine
