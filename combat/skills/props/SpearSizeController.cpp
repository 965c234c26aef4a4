/*
 * Fits a spear's shaft and head to one size factor, at start and whenever Resize is called.
 */
#include "combat/skills/props/SpearSizeController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/SlicedSprite.h"

namespace Quenthal {

void SpearSizeController::Start() { Resize(Size); }

void SpearSizeController::Resize(float size) {
  Size = size;
  const float shaft = FillStartYSize * size;
  if (Engine::SlicedSprite* fill = Fill.Get()) fill->SetDimensions({fill->Dimensions().x, shaft});
  if (Engine::GameObject* pike = Pike.Get()) {
    Engine::Transform* t = pike->GetTransform();
    Engine::Vector3 local = t->LocalPosition();
    // Measured from the initial height, so repeated calls do not add up. Size 2 gives a shaft of
    // 54 and lifts the head by 27.
    local.y = PikeInitialY + (shaft - FillStartYSize);
    t->SetLocalPosition(local);
  }
}

}  // namespace Quenthal
