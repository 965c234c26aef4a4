/*
 * Wires the mythic forge's two buttons, fills its list at set-up and cleans up what the forge
 * leaves running or borrowed. Setup takes the top bar first, because the base class calls
 * ReleaseScreen only while the bar is held. Closing therefore passes through the base class before
 * the cleanup here.
 */
#include "screens/crafting/MythicForgePopupController.h"

#include <utility>

#include "app/widgets/icons/ItemIconManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/ClickBindings.h"
#include "engine/ui/UIItem.h"
#include "screens/crafting/UICollectedResources.h"
#include "screens/crafting/UIMythicForgeBubblePop.h"
#include "screens/crafting/UIMythicForgeBubblesController.h"

namespace Quenthal {

// The same table binds and unbinds, so OnEnable and OnDisable always cover the same buttons.
void MythicForgePopupController::BindButtons(bool bind) {
  const std::pair<const ::Engine::Handle<::Engine::UIItem>*, void (MythicForgePopupController::*)()> buttons[] = {
      {&buttonClose, &MythicForgePopupController::InitiateHidePopup},
      {&buttonCollectedResources, &MythicForgePopupController::ToggleResources}};
  ::Engine::BindClicks(this, buttons, bind);
}

void MythicForgePopupController::OnEnable() { BindButtons(true); }

void MythicForgePopupController::OnDisable() { BindButtons(false); }

void MythicForgePopupController::ToggleResources() {
  if (auto* panel = collectedResources.Get()) panel->ToggleResourcesVisibility();
}

void MythicForgePopupController::Setup() {
  TakeTopBar();
  if (auto* list = mythicItemsController.Get()) list->PopulateScroll(false);
}

// The tweens are killed by id, so this needs no handle to the objects that started them.
void MythicForgePopupController::ReleaseScreen() {
  ::Engine::Tweens::Kill(UIMythicForgeBubblesController::LoopId);
  ::Engine::Tweens::Kill(UIMythicForgeBubblePop::PopSequenceId);
  // Borrowed icons go home before this screen, their parent, is destroyed.
  if (ItemIconManager* pool = ItemIconManager::Instance()) {
    // Icons leave their borrowed parents first and are then switched off, all inside the pool.
    pool->ResetAllParents();
    pool->DisableAllIcons();
  }
}

}  // namespace Quenthal
