/*
 * Holds the proxy table, keyed by component type and then object name, and the parent object that
 * new proxies are attached to.
 */
#include "core/platform/NativeProxyUtility.h"

namespace Orvandel::Native {

std::map<std::type_index, std::map<std::string, Engine::Handle<Engine::Component>>>& NativeProxyUtility::Proxies() {
  static std::map<std::type_index, std::map<std::string, Engine::Handle<Engine::Component>>> proxies;
  return proxies;
}

Engine::GameObject* NativeProxyUtility::NativeProxyParent() {
  static Engine::Handle<Engine::GameObject> parent;
  // A parent already marked for destruction is replaced, so new proxies are not attached to a
  // dying object.
  if (Engine::GameObject* existing = parent.Get(); existing && !existing->IsBeingDestroyed()) return existing;
  Engine::GameObject* made = Engine::GameObject::Create(NativeProxyParentName);
  made->GetTransform()->SetPosition({0, 0, 0});
  Engine::GameObject::DontDestroyOnLoad(made);
  parent = made;
  return made;
}

}  // namespace Orvandel::Native
