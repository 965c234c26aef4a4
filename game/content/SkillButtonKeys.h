#pragma once
// The fight's skill buttons on the keyboard: 1, 2 and 3 tap skill buttons
// 1, 2 and 3, so a key obeys what the button does (nothing in auto battle,
// on a locked button or before the button is bound). Lives on the fight
// manager's object.

#include <array>

#include "engine/core/Behaviour.h"
#include "engine/input/KeyCode.h"

namespace Quenthal {

class SkillButtonKeys : public Engine::Behaviour {
 public:
  static constexpr std::array<Engine::KeyCode, 3> Keys{Engine::KeyCode::Alpha1, Engine::KeyCode::Alpha2,
                                                       Engine::KeyCode::Alpha3};

 protected:
  void Update() override;
};

}  // namespace Quenthal
