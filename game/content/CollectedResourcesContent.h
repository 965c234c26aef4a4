#pragma once
// The collected-resources panel of the cauldron and forge screens: a strip
// of the fifteen crafting resources with their counts, sliding up from below
// its anchor when shown. Starts hidden (the screens show it when the player
// left it open).

#include "engine/math/Vector3.h"

namespace Engine {
class Transform;
}  // namespace Engine

namespace Quenthal {

class UICollectedResources;

// A panel under `parent`, its shown strip at `at`.
UICollectedResources* AttachCollectedResourcesPanel(Engine::Transform* parent, Engine::Vector3 at);

}  // namespace Quenthal
