#pragma once
// The team fight scene with the rolls scripted, for the computer opponent:
// fighters of a given class and the frame stepping at 1/60 s. Rolls pushed
// on `rolls` come out of SharedManager::RandomFloat/RandomInt in order;
// unscripted draws come from a fixed seed.

#include <memory>

#include "balance/types/EnumClass.h"
#include "combat/fighters/CharacterBase.h"
#include "combat/rig/SkeletonController.h"
#include "engine/random/Random.h"
#include "engine/random/ScriptedRandom.h"
#include "tests/combat/fighters/TeamFightFixture.h"

namespace Quenthal::Testing {

class AIFightFixture : public TeamFightFixture {
 protected:
  // A fighter of that class standing at x.
  CharacterBase* ClassFighter(EnumClass cls, float x, bool isEnemy) {
    CharacterBase* fighter = Fighter(x, isEnemy);
    if (fighter->Skeleton) fighter->Skeleton->Type = cls;
    return fighter;
  }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) host.Step();
  }

  std::shared_ptr<Engine::ScriptedRandom> rolls = std::make_shared<Engine::ScriptedRandom>();
  Engine::ScopedRandomSource scripted{rolls};
};

}  // namespace Quenthal::Testing
