/*
 * Reads the configuration, falls back to default settings when there is none, and keeps a handle
 * to the dispatcher so that stopping can find the object again.
 */
#include "core/input/InputService.h"

#include "core/Core.h"
#include "core/config/Config.h"
#include "engine/core/GameObject.h"

namespace Orvandel::Input {

void InputService::OnInitialize() {
  if (auto document = Core::Config()) config_ = document->GetDeserializedPropertyTree<InputConfig>(InputConfig::ConfigKey);
  if (!config_) config_ = std::make_shared<InputConfig>();
  if (!config_->createEventSystem) return;
  ::Engine::GameObject* object = ::Engine::GameObject::Create(EventSystemObjectName);
  ::Engine::GameObject::DontDestroyOnLoad(object);
  eventSystem_ = object->AddComponent<UIInputDispatcher>();
  object->AddComponent<StandaloneInputModule>();
}

void InputService::OnDeinitialize() {
  // The dispatcher may never have been made, or may already be on its way out; neither case calls
  // for a second destroy.
  if (UIInputDispatcher* eventSystem = eventSystem_.Get(); eventSystem && !eventSystem->IsBeingDestroyed())
    ::Engine::Object::Destroy(eventSystem->GetGameObject());
}

}  // namespace Orvandel::Input
