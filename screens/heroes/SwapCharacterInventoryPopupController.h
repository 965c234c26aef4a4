#pragma once
// The swap of two heroes' inventories: its controller and its entry
// animation. The set-up clears both hero choices; the price, the swap
// button and the enchantment option come with the heroes collection.
// Main thread.

#include "balance/types/EnumClass.h"
#include "screens/ScreenStandIn.h"

namespace Quenthal {

class SwapCharacterInventoryPopupTweens final : public ScreenTweens {
 public:
  // In ends with one back-key unlock.
  void TweenScreen(EnumTweenDirection direction);
};

class SwapCharacterInventoryPopupController final : public ScreenController<SwapCharacterInventoryPopupTweens> {
 public:
  void Setup();

  EnumClass firstCharacter = EnumClass::Count;
  EnumClass secondCharacter = EnumClass::Count;
};

}  // namespace Quenthal
