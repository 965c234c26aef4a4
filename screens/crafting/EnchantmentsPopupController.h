#pragma once
// The enchanting screen: its controller and its entry animation. For now the
// set-up hooks the back action, makes the mini hero selector's row and fills
// the item list for the selected hero, and the screen shows its item list
// and books' table (set by its template) to the screens that reach them; the
// books, the top-bar currencies and the enchanting itself come with the
// screen.
// Main thread; Instance is set when created and cleared when destroyed.

#include "engine/core/Handle.h"
#include "engine/core/SceneSingleton.h"
#include "screens/ScreenStandIn.h"
#include "screens/crafting/UIEnchantedItemsController.h"

namespace Quenthal {

class UIMiniCharacterSelectorController;

class EnchantmentsPopupTweens final : public ScreenTweens {
 public:
  // In ends with one back-key unlock.
  void TweenScreen(EnumTweenDirection direction);
};

class EnchantmentsPopupController final : public ScreenController<EnchantmentsPopupTweens>,
                                          public ::Engine::SceneSingleton<EnchantmentsPopupController> {
 public:
  ::Engine::Handle<UIEnchantedItemsController> enchantedItemsController;
  ::Engine::Handle<UIEnchantmentController> enchantmentController;
  ::Engine::Handle<UIMiniCharacterSelectorController> miniCharacterSelectorController;

  // The back action hooked, then the hero row made before the list's first fill.
  void Setup();
};

}  // namespace Quenthal
