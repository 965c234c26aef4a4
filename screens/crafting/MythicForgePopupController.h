#pragma once
// The mythic forge: its controller and its entry animation. For now the
// set-up hooks the back action and the forge shows its item list
// (mythicItemsController, set by its template) to the item details; the
// legendary items ready for the forge, the top-bar currencies and the
// collected resources come with the forge.
// Main thread; Instance is set when created and cleared when destroyed.

#include "engine/core/Handle.h"
#include "engine/core/SceneSingleton.h"
#include "screens/ScreenStandIn.h"
#include "screens/crafting/UIMythicItemsController.h"

namespace Quenthal {

class MythicForgePopupTweens final : public ScreenTweens {
 public:
  // In ends with one back-key unlock.
  void TweenScreen(EnumTweenDirection direction);
};

class MythicForgePopupController final : public ScreenController<MythicForgePopupTweens>,
                                         public ::Engine::SceneSingleton<MythicForgePopupController> {
 public:
  static MythicForgePopupController* instance() { return Instance(); }
  ::Engine::Handle<UIMythicItemsController> mythicItemsController;
};

}  // namespace Quenthal
