#pragma once
// Cuts what lies under a container, when drawn, to the world bounds of a hit
// area, as a scroll area cuts its content to its background's. For what must
// stay inside a list's frame without scrolling with the list (a shop's
// section banners): the area is usually the list's own background, so both
// are cut alike and no extra area takes a press. Only drawing is cut; taps
// are not. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"

namespace Engine {

class UIHitArea;

class UIClipArea final : public Behaviour {
 public:
  Handle<Transform> contentContainer;
  Handle<UIHitArea> bounds;
};

}  // namespace Engine
