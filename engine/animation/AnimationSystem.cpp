#include "engine/animation/AnimationSystem.h"

#include <exception>

#include "engine/core/Guarded.h"
#include "engine/core/Runtime.h"

namespace Engine {

AnimationSystem& AnimationSystem::Install(Runtime& runtime) {
  if (AnimationSystem* existing = runtime.GetSystem<AnimationSystem>()) return *existing;
  return *runtime.AddSystem(std::make_unique<AnimationSystem>(runtime));
}

void AnimationSystem::Register(Behaviour& owner, AnimationTicker& ticker) {
  entries_.push_back({Handle<Behaviour>(&owner), &ticker});
}

void AnimationSystem::OnAnimation() {
  std::erase_if(entries_, [](const Entry& e) { return !e.owner; });
  const TimeState& time = runtime_.GetTime();
  const size_t count = entries_.size();  // later additions wait for the next frame
  for (size_t i = 0; i < count; ++i) {
    // Plain pointers, read before the call: the list may grow (and move)
    // during it, and copying the entry's handle would cost a shared count.
    Behaviour* owner = entries_[i].owner.Get();
    AnimationTicker* ticker = entries_[i].ticker;
    if (!owner || !owner->IsActiveAndEnabled() || owner->IsBeingDestroyed()) continue;
    const float dt = ticker->UsesUnscaledTime() ? time.unscaledDeltaTime : time.deltaTime;
    Guarded("animation", [&] { ticker->AdvanceAnimation(dt); });
  }
}

}  // namespace Engine
