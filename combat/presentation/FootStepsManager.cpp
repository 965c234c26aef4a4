/*
 * Keeps a pool of footprint objects in which the active flag alone tells a busy footprint from an
 * idle one. Start fills the pool with inactive footprints; GetFootStep activates one, restores its
 * alpha and starts its fade, whose end deactivates it again. The pool holds handles, so a
 * footprint destroyed elsewhere reads as null and is dropped during a later request.
 */
#include "combat/presentation/FootStepsManager.h"

#include <fmt/format.h>

#include <algorithm>

#include "app/widgets/behaviours/OperationFade.h"
#include "engine/core/Debug.h"
#include "engine/random/Random.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Sprite.h"

namespace Quenthal {

void FootStepsManager::Start() {
  // Stops at the first failure, so a bad template is not tried again for each remaining item.
  for (int32_t i = 0; i < BeginningAmountOfItems; ++i)
    if (!AddFootStep()) return;
}

Operation_Sprite_RemoveWithAlpha* FootStepsManager::AddFootStep() {
  Engine::GameObject* container = FootsContainer.Get();
  Engine::GameObject* object =
      Engine::Templates::Instantiate(FootStepPrefab, container ? container->GetTransform() : GetTransform());
  if (!object) return nullptr;
  auto* print = object->GetComponent<Operation_Sprite_RemoveWithAlpha>();
  if (!print) {
    Engine::Debug::LogError(
        fmt::format("FootStepsManager: the template \"{}\" has no fading sprite; no footprint is made.", FootStepPrefab));
    Engine::Object::Destroy(object);
    return nullptr;
  }
  // Read once, from a footprint that has not faded yet; a reused one would give the alpha its last
  // fade left.
  if (!templateAlphaKnown_)
    if (const Engine::Sprite* sprite = print->TargetSprite.Get()) {
      templateAlpha_ = sprite->Alpha();
      templateAlphaKnown_ = true;
    }
  object->SetActive(false);
  Pool.emplace_back(print);
  return print;
}

Operation_Sprite_RemoveWithAlpha* FootStepsManager::GetFootStep() {
  Operation_Sprite_RemoveWithAlpha* print = nullptr;
  bool gone = false;
  // The search ends at the first idle footprint, so empty entries behind it stay until a later
  // search meets one.
  for (const auto& entry : Pool) {
    Operation_Sprite_RemoveWithAlpha* candidate = entry.Get();
    if (!candidate) {
      gone = true;
      continue;
    }
    if (!candidate->GetGameObject()->ActiveSelf()) {
      print = candidate;
      break;
    }
  }
  // Footprints destroyed with something else leave the pool.
  if (gone) std::erase_if(Pool, [](const auto& entry) { return !entry; });
  if (!print) print = AddFootStep();
  if (!print) return nullptr;

  Engine::GameObject* object = print->GetGameObject();
  object->SetActive(true);
  if (Engine::Sprite* sprite = print->TargetSprite.Get()) sprite->SetColor(sprite->GetColor().WithAlpha(templateAlpha_));
  const float time = Engine::PresentationRandom::Range(MinTimeToHideItem, MaxTimeToHideItem);
  // A handle, because the footprint may be destroyed before its fade ends.
  Engine::Handle<Engine::GameObject> faded(object);
  print->Play(
      time,
      [faded] {
        if (Engine::GameObject* o = faded.Get()) o->SetActive(false);
      },
      false);
  return print;
}

}  // namespace Quenthal
