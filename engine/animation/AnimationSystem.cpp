#include "engine/animation/AnimationSystem.h"

#include <algorithm>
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
  const TimeState& time = runtime_.GetTime();
  const size_t count = entries_.size();  // later additions wait for the next frame
  // Most players sit on objects that are switched off, each read costing a
  // trip to memory: the ones a few places ahead are asked for early.
  constexpr size_t kAhead = 4;
  for (size_t i = 0; i < std::min(count, kAhead); ++i) entries_[i].owner.Prefetch(sizeof(Behaviour));
  bool gone = false;
  for (size_t i = 0; i < count; ++i) {
    if (i + kAhead < count) entries_[i + kAhead].owner.Prefetch(sizeof(Behaviour));
    // Plain pointers, read before the call: the list may grow (and move)
    // during it, and copying the entry's handle would cost a shared count.
    Behaviour* owner = entries_[i].owner.Get();
    AnimationTicker* ticker = entries_[i].ticker;
    if (!owner) {
      gone = true;
      continue;
    }
    if (!owner->IsActiveAndEnabled() || owner->IsBeingDestroyed()) continue;
    if (ticker->Idle()) continue;
    const float dt = ticker->UsesUnscaledTime() ? time.unscaledDeltaTime : time.deltaTime;
    Guarded("animation", [&] { ticker->AdvanceAnimation(dt); });
  }
  // Objects go at the end of a frame: what went before this one leaves now.
  if (gone) std::erase_if(entries_, [](const Entry& e) { return !e.owner; });
}

}  // namespace Engine
