/*
 * Turns press and stick input into held state, raising a press event only on the change from up to
 * down.
 */
#include "combat/fight/FightMoveControls.h"

#include "combat/fight/GameManager.h"
#include "engine/math/Mathf.h"

namespace Quenthal {

bool LeftRightButtonsController::IsDown() const { return (left_ || right_) && !GameManager::SimulateAI; }

void LeftRightButtonsController::SetLeft(bool down) {
  // Compared before left_ is overwritten, so repeated SetLeft(true) calls raise LeftPressed once
  // until a release.
  const bool pressed = down && !left_;
  left_ = down;
  if (pressed) LeftPressed.Raise();
}

void LeftRightButtonsController::SetRight(bool down) {
  const bool pressed = down && !right_;
  right_ = down;
  if (pressed) RightPressed.Raise();
}

void ThumbstickController::Move(float toX, float toY) {
  shown_ = true;
  x = Engine::Mathf::Clamp(toX, -1.0f, 1.0f);
  y = Engine::Mathf::Clamp(toY, -1.0f, 1.0f);
}

void ThumbstickController::Release() {
  shown_ = false;
  x = 0;
  y = 0;
}

}  // namespace Quenthal
