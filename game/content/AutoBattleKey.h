#pragma once
// The fight's auto-battle switch on the keyboard: B hands the hero to the
// computer or back to the keys, through the fight manager's own switch (so
// the choice is remembered on the device as the fight's button would).
// Lives on the fight manager's object; the fight HUD has no auto-battle
// button yet.

#include "engine/core/Behaviour.h"
#include "engine/input/KeyCode.h"

namespace Quenthal {

class AutoBattleKey : public Engine::Behaviour {
 public:
  static constexpr Engine::KeyCode Key = Engine::KeyCode::B;

 protected:
  void Update() override;
};

}  // namespace Quenthal
