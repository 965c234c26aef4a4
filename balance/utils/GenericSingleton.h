#pragma once
// A base for components of which the game wants one: Instance finds a live
// one in the loaded scenes, or else the scene object named after the type
// (T::FullTypeName), or creates that object, and adds a T to it. The
// instance is held until it is destroyed (the next use finds or makes
// another) or the application quits. T derives from GenericSingleton<T> and
// declares `static constexpr std::string_view FullTypeName`; an override of
// OnApplicationQuit calls this one.

#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneSingleton.h"

namespace Quenthal {

template <class T>
class GenericSingleton : public Engine::Behaviour, public Engine::SceneSingleton<T, Engine::Registration::WhenFound> {
 public:
  static T* Instance() {
    return GenericSingleton::FindOrCreate([] {
      if (T* found = FindLive()) return found;
      Engine::GameObject* carrier = Engine::GameObject::FindOrCreate(T::FullTypeName);
      T* found = carrier->GetComponent<T>();
      return found ? found : carrier->AddComponent<T>();
    });
  }

  // Puts this component's object under the object of that name, found or
  // created; an empty name does nothing.
  void SetParent(std::string_view parentName) {
    if (parentName.empty()) return;
    Engine::GameObject* parent = Engine::GameObject::FindOrCreate(parentName);
    GetTransform()->SetParent(parent->GetTransform());
  }

 protected:
  void OnApplicationQuit() override { this->ReleaseInstance(); }

 private:
  static T* FindLive() {
    for (Engine::GameObject* object : Engine::Runtime::Require().AllGameObjects())
      if (object->ActiveInHierarchy())
        if (T* component = object->GetComponent<T>()) return component;
    return nullptr;
  }
};

}  // namespace Quenthal
