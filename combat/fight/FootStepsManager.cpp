/*
 * Footprints cycle through a pool: GetFootStep wakes an idle object and restarts it, and the
 * footprint's own Update deactivates it, which marks it free for a later call.
 */
#include "combat/fight/FootStepsManager.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/random/Random.h"
#include "engine/ui/Sprite.h"

namespace Quenthal {

void FootStep::Begin() {
  visibleTime_ = Engine::PresentationRandom::Range(MinVisibleTime, MaxVisibleTime);
  elapsed_ = 0;
  if (auto* sprite = GetComponent<Engine::Sprite>()) sprite->SetAlpha(1);
}

void FootStep::Update() {
  elapsed_ += Engine::Time::DeltaTime();
  if (elapsed_ < visibleTime_) return;
  // With 2 s visible, 2.25 s elapsed gives 0.25 / 0.5 = 0.5; the cap keeps a long frame from
  // driving alpha below 0.
  const float faded = std::min((elapsed_ - visibleTime_) / FadeTime, 1.0f);
  if (auto* sprite = GetComponent<Engine::Sprite>()) sprite->SetAlpha(1 - faded);
  if (faded >= 1) GetGameObject()->SetActive(false);
}

Engine::GameObject* FootStepsManager::GetFootStep() {
  // Prints destroyed with their scene leave the pool.
  std::erase_if(pool_, [](const Engine::Handle<Engine::GameObject>& h) { return !h; });
  Engine::GameObject* print = nullptr;
  for (const auto& h : pool_)
    if (!h->ActiveSelf()) {
      print = h.Get();
      break;
    }
  if (!print) {
    print = Engine::GameObject::Create("FootStep", GetTransform());
    print->AddComponent<Engine::Sprite>();
    print->AddComponent<FootStep>();
    pool_.emplace_back(print);
  }
  print->SetActive(true);
  // A reused print still holds its spent timer and zero alpha, so it must begin again.
  print->GetComponent<FootStep>()->Begin();
  return print;
}

}  // namespace Quenthal
