#pragma once
// A first-fight tutorial marker that sits on one of the fight's touch
// buttons: SetupPosition moves it onto the button, at the marker's own depth,
// plus its offset. Nothing calls it on its own: the overlay's content binds
// it where a marker must follow its button.

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

namespace Quenthal {

// The touch buttons, in the order of the fight's referenced elements.
enum class ReferencedInputItem : int32_t { ButtonSkill1 = 0, ButtonSkill2, ButtonJump, ButtonAttack, ButtonMove };

class Operation_Position_TutorialItem : public ::Engine::Behaviour {
 public:
  ReferencedInputItem ReferencedItem = ReferencedInputItem::ButtonSkill1;
  ::Engine::Vector3 ItemOffset{};

  // Without the fight or its button the marker stays where it is.
  void SetupPosition();
};

}  // namespace Quenthal
