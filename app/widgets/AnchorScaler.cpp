/*
 * Waits out the first frame in a routine, then optionally moves the object to the shared screen
 * bounds and scales it through the base class. Scaling does not depend on the move: it happens
 * even when SharedManager is absent.
 */
#include "app/widgets/AnchorScaler.h"

#include "engine/core/Transform.h"
#include "state/SharedManager.h"

namespace Quenthal {

void AnchorScaler::Start() { StartRoutine(AfterFirstFrame()); }

Engine::Routine AnchorScaler::AfterFirstFrame() {
  // The screen anchors have found their places by then.
  co_await Engine::WaitForEndOfFrame{};
  if (setPostitionOnStart) SetPostition();
  ScaleToRatio();
}

void AnchorScaler::SetPostition() {
  const SharedManager* shared = SharedManager::Instance();
  if (!shared) return;
  const Engine::Rect& bounds = shared->screenBounds;
  Engine::Transform* transform = GetTransform();
  Engine::Vector3 position = transform->Position();
  const AnchorSides sides = SidesOf(anchorPoint);
  // An anchor outside the enumeration leaves the position as it was, where a known centre side
  // sets that axis to 0.
  if (sides.known) {
    position.x = sides.column < 0 ? bounds.xMin() : sides.column > 0 ? bounds.xMax() : 0;
    position.y = sides.row < 0 ? bounds.yMin() : sides.row > 0 ? bounds.yMax() : 0;
  }
  transform->SetPosition(position);
}

}  // namespace Quenthal
