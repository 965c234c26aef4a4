/*
 * Holds no progress of its own, so a caller may sample the times in any order; a target that is
 * gone answers false like a finished tween.
 */
#include "sdk/gui/AnimationContainersPMGUI.h"

#include "sdk/gui/EquationsPMGUI.h"

namespace PM::AnimationContainersPMGUI {

bool AnimationContainerPMGUI::MoveTo(float elapsedTime) {
  Engine::Transform* target = transform.Get();
  if (!target) return false;
  if (elapsedTime < 0) {
    Set(*target, from_);
    return false;
  }
  if (elapsedTime > animationTime) {
    Set(*target, from_ + change_);
    return false;
  }
  Set(*target, EquationsPMGUI::ChangeVector(elapsedTime, from_, change_, animationTime, ease));
  return true;
}

}  // namespace PM::AnimationContainersPMGUI
