#pragma once
// The opponent's fighter of a fight: starts as every fighter does and runs
// the fighter's base update each frame.
//
// Debt: the least driver. The computer opponent's state machine and its
// per-frame AI come with the enemy's controller proper.
// Main thread.

#include "combat/fighters/CharacterBase.h"

namespace Quenthal {

class EnemyController : public CharacterBase {
 protected:
  void Start() override;
  void Update() override;
};

}  // namespace Quenthal
