/*
 * Punches the arrow's scale by 0.35 on each axis over 0.7 seconds, and does nothing without an
 * arrow.
 */
#include "combat/presentation/CurrentLevelIndicatorController.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Sprite.h"

namespace Quenthal {

void CurrentLevelIndicatorController::arrowDoAnimation() {
  Engine::Sprite* arrow = ArrowSprite.Get();
  if (!arrow) return;
  Engine::Tweens::PunchScale(arrow->GetTransform(), {PunchAmount, PunchAmount, PunchAmount}, PunchTime);
}

}  // namespace Quenthal
