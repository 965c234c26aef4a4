#pragma once
// The chest-token manager as the skills see it: after a change of the
// chest-related skill bonuses it recomputes its limits. The chest rules come
// with the chests; for now it counts the recomputations asked for. Absent
// outside the scenes that create it. Instance is set when created and
// cleared when destroyed. Main thread.

#include <cstdint>

#include "engine/core/Behaviour.h"

namespace Quenthal {

class ChestManager : public ::Engine::Behaviour {
 public:
  static ChestManager* Instance() { return instance_; }

  ChestManager() { instance_ = this; }
  ~ChestManager() override {
    if (instance_ == this) instance_ = nullptr;
  }

  void RefreshOnPassiveSkills() { ++refreshesOnPassiveSkills_; }
  int32_t RefreshesOnPassiveSkills() const { return refreshesOnPassiveSkills_; }

  int32_t currentChestTokensBoost = 0;

 private:
  static inline ChestManager* instance_ = nullptr;
  int32_t refreshesOnPassiveSkills_ = 0;
};

}  // namespace Quenthal
