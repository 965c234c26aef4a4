/*
 * Releases single creatures from a skill's template and tends the caller's list of them. EntryX
 * gives a starting x outside the arena, Launch places, grows and sets off one creature and appends
 * its handle, and Prune drops handles whose creature is gone. No state is kept here between calls.
 */
#include "combat/skills/BombardingCreatures.h"

#include <algorithm>

#include "combat/fight/GameManager.h"
#include "combat/skills/props/BombardingItemController.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace Quenthal::BombardingCreatures {

// With a left boundary of -600 and a positive sign the result is -850. A sign of 0 counts as
// negative, and without a fight the result is 0.
float EntryX(float sign) {
  const GameManager* fight = GameManager::Instance();
  if (!fight) return 0;
  return sign > 0 ? fight->LeftBoundary - EntryMargin : fight->RightBoundary + EntryMargin;
}

BombardingItemController* Launch(const Template& creature, const Release& release, Creatures& released) {
  // An empty function and one that returns null are handled alike: logged, with nothing added to
  // the list.
  BombardingItemController* item = creature ? creature() : nullptr;
  if (!item) {
    Engine::Debug::LogError("The skill has no creature template; it releases nothing.");
    return nullptr;
  }
  Engine::Transform* t = item->GetTransform();
  // Detached first, so that no parent's transform affects the values set next.
  t->SetParent(nullptr, false);
  t->SetPosition(release.at);
  t->SetEulerZ(0);
  t->SetLocalScale({1, 1, 1});
  item->GetGameObject()->SetActive(true);
  if (release.shadowScale)
    if (Engine::GameObject* shadow = item->Shadow.Get()) {
      Engine::Transform* st = shadow->GetTransform();
      const Engine::Vector3 p = st->Position();
      st->SetPosition({p.x, ShadowY, p.z});
      st->SetLocalScale({*release.shadowScale, *release.shadowScale, 1});
    }
  // Placed at full size first: a world place under a zero scale has no
  // local one.
  t->SetLocalScale({0, 0, 1});
  Engine::Tweens::Scale(t, Engine::Vector3{release.scale, release.scale, 1}, GrowTime);
  item->Setup(release.skill, release.damage, release.distance, release.velocity, release.sign, release.owner,
              release.target);
  released.emplace_back(item);
  return item;
}

void Prune(Creatures& released) {
  std::erase_if(released, [](const Engine::Handle<BombardingItemController>& h) { return h.Get() == nullptr; });
}

}  // namespace Quenthal::BombardingCreatures
