#pragma once
// The fight's auto-battle switch on the keyboard: B hands the hero to the
// computer or back to the keys, as a tap on the fight's auto-battle button
// does (the choice is remembered on the device). Lives on the fight
// manager's object.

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
