#pragma once
// Invisible host objects that native plug-ins address by name: each proxy is
// a component on its own object under "NativeProxyParent", an object that
// survives scene loads.

#include <map>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/StdFunction.h"

namespace Orvandel::Native {

class NativeProxyUtility {
 public:
  static constexpr const char* NativeProxyParentName = "NativeProxyParent";
  using Initializer = std::function<void(Engine::Component* proxy, const std::vector<Engine::Component*>& all)>;

  // The existing proxy of type T under that name, or a new one: an inactive
  // object with T and then each of the Extra components, under the parent at
  // its origin, passed to the initializer, then activated.
  template <class T, class... Extra>
  static T* GetOrAddNativeProxy(const std::string& objectName, const Initializer& initializer = {}) {
    if (T* existing = GetNativeProxy<T>(objectName)) return existing;
    Engine::GameObject* object = Engine::GameObject::Create(objectName);
    object->SetActive(false);
    T* proxy = object->AddComponent<T>();
    (object->AddComponent<Extra>(), ...);
    object->GetTransform()->SetParent(NativeProxyParent()->GetTransform(), false);
    object->GetTransform()->SetLocalPosition({0, 0, 0});
    Proxies()[std::type_index(typeid(T))][objectName] = Engine::Handle<Engine::Component>(proxy);
    if (initializer) initializer(proxy, object->GetComponents<Engine::Component>());
    object->SetActive(true);
    return proxy;
  }

  template <class T>
  static T* GetNativeProxy(const std::string& objectName) {
    auto& byName = Proxies()[std::type_index(typeid(T))];
    auto it = byName.find(objectName);
    if (it == byName.end()) return nullptr;
    Engine::Component* component = it->second.Get();
    if (!component || component->IsBeingDestroyed()) {
      byName.erase(it);
      return nullptr;
    }
    return static_cast<T*>(component);
  }

  // Forgets the proxy and destroys its object; false when there is none.
  template <class T>
  static bool RemoveNativeProxy(const std::string& objectName) {
    auto& byName = Proxies()[std::type_index(typeid(T))];
    auto it = byName.find(objectName);
    if (it == byName.end()) return false;
    Engine::Component* component = it->second.Get();
    byName.erase(it);
    if (!component) return false;
    Engine::Object::Destroy(component->GetGameObject());
    return true;
  }

  // Made on first use (and again if it was destroyed).
  static Engine::GameObject* NativeProxyParent();

 private:
  static std::map<std::type_index, std::map<std::string, Engine::Handle<Engine::Component>>>& Proxies();
};

}  // namespace Orvandel::Native
