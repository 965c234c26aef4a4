#pragma once
// The collected-resources panel of the cauldron and forge screens: the
// fifteen crafting resources in a row of slots, each a picture with its
// count on a badge in its tier's colours, a dimmer over the screen behind
// the open panel and the resources' tooltip. One builder for both screens;
// each passes its own look (atlas, slot sizes, where the count sits).

#include "engine/math/Vector3.h"
#include "screens/crafting/UICollectedResources.h"

namespace Engine {
class Transform;
}  // namespace Engine

namespace Quenthal {

struct CollectedResourcesLook {
  const char* collection = "";
  const char* frameSprite = "";
  // Drawn behind the slots; none when empty.
  const char* backgroundSprite = "";
  float slotStep = 62, slotY = 0, frameSize = 56, iconSize = 44, iconY = 0;
  Engine::Vector3 countAt{0, -24, -0.2f};
  int countPixels = 15;
  float countWidth = 56, countHeight = 18;
  UICollectedResources::Location location = UICollectedResources::Location::PotionsCreation;
};

// A panel under `parent`, its row of slots at `at` (the dimmer covers the
// screen around the parent's origin).
UICollectedResources* AttachCollectedResourcesPanel(Engine::Transform* parent, Engine::Vector3 at,
                                                    const CollectedResourcesLook& look);

}  // namespace Quenthal
