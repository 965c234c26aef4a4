#pragma once
// The skins screen: its controller and its entry animation. The set-up
// notes that the player has visited the skins ("NewSkinsVisited" 1), and
// the hub slides back in when the screen has closed; the hero carousel and
// the outfits come with the skins collection. Main thread.

#include "screens/ScreenStandIn.h"

namespace Quenthal {

class SkinsSelectionPopupTweens final : public ScreenTweens {
 public:
  // In ends with one back-key unlock.
  void TweenScreen(EnumTweenDirection direction);
};

class SkinsSelectionPopupController final : public ScreenController<SkinsSelectionPopupTweens> {
 public:
  void Setup();
};

}  // namespace Quenthal
