#pragma once
// The collected-resources panel of the cauldron and forge screens: a strip
// of the fifteen crafting resources with their counts, sliding up from below
// its anchor when shown. One template for both screens; each screen passes
// its own look (atlas, slot sizes, where the labels sit).

#include "engine/math/Vector3.h"

namespace Engine {
class Transform;
}  // namespace Engine

namespace Quenthal {

class UICollectedResources;

struct CollectedResourcesLook {
  const char* collection = "";
  const char* frameSprite = "";
  // Drawn behind the slots; none when empty.
  const char* backgroundSprite = "";
  float slotStep = 62, slotY = 0, frameSize = 56, iconSize = 44, iconY = 0;
  Engine::Vector3 countAt{0, -24, -0.2f};
  int countPixels = 15;
  float countWidth = 56, countHeight = 18;
  float spentY = 36;
  int spentPixels = 18;
  float spentWidth = 70, spentHeight = 22;
  // Below the shown strip by this much while hidden: off the bottom of the screen.
  float hiddenDrop = 200;
  // The forge opens with the strip away and slides it in; the cauldron opens with it up.
  bool startsShown = false;
};

// A panel under `parent`, its shown strip at `at`.
UICollectedResources* AttachCollectedResourcesPanel(Engine::Transform* parent, Engine::Vector3 at,
                                                    const CollectedResourcesLook& look);

}  // namespace Quenthal
