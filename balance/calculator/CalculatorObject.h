#pragma once
// The calculator's components all live on one scene object,
// "GameMechanicsCalculator", which outlives scene changes. Each calculator
// class reaches its instance through CalculatorComponent: the cached one
// (registered) while it lives, else the object's component of that class, added (and the
// object created, marked to survive scene loads) when missing.

#include <string>
#include <string_view>

#include "engine/core/GameObject.h"

namespace Quenthal {

inline constexpr std::string_view kCalculatorObjectName = "GameMechanicsCalculator";

template <class T>
T* CalculatorComponent() {
  return T::FindOrCreate([] {
    Engine::GameObject* carrier = Engine::GameObject::Find(kCalculatorObjectName);
    if (!carrier) {
      carrier = Engine::GameObject::Create(std::string(kCalculatorObjectName));
      // The tables are filled once per session; a scene change must not lose them.
      Engine::GameObject::DontDestroyOnLoad(carrier);
    }
    T* component = carrier->GetComponent<T>();
    return component ? component : carrier->AddComponent<T>();
  });
}

}  // namespace Quenthal
