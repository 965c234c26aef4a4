#pragma once
// The calculator's components all live on one scene object,
// "GameMechanicsCalculator". Each calculator class reaches its instance
// through CalculatorComponent: the cached one while it lives, else the
// object's component of that class, added (and the object created) when
// missing.

#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace Quenthal {

inline constexpr std::string_view kCalculatorObjectName = "GameMechanicsCalculator";

template <class T>
T* CalculatorComponent(Engine::Handle<T>& cached) {
  if (T* held = cached.Get()) return held;
  Engine::GameObject* carrier = Engine::GameObject::FindOrCreate(kCalculatorObjectName);
  T* component = carrier->GetComponent<T>();
  if (!component) component = carrier->AddComponent<T>();
  cached = component;
  return component;
}

}  // namespace Quenthal
