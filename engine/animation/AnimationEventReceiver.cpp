/*
 * Keeps handlers by function name on an object and calls the one an event names.
 */
#include "engine/animation/AnimationEventReceiver.h"

#include "engine/core/GameObject.h"

namespace Engine {

AnimationEventReceiver& AnimationEventReceiver::On(GameObject& object) {
  if (auto* existing = object.GetComponent<AnimationEventReceiver>()) return *existing;
  return *object.AddComponent<AnimationEventReceiver>();
}

void AnimationEventReceiver::Register(const std::string& functionName, Handler handler) {
  // An empty handler removes the name instead of being stored, so Has and Send report it as
  // missing.
  if (!handler) {
    Unregister(functionName);
    return;
  }
  handlers_[functionName] = std::move(handler);
}

void AnimationEventReceiver::Unregister(const std::string& functionName) { handlers_.erase(functionName); }

bool AnimationEventReceiver::Send(const AnimationEvent& event) const {
  auto it = handlers_.find(event.functionName);
  if (it == handlers_.end()) return false;
  // A handler may replace itself while it runs.
  const Handler handler = it->second;
  // The iterator is not used from here on: a handler that registers or removes names may
  // invalidate it.
  handler(event);
  return true;
}

}  // namespace Engine
