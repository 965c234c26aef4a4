#pragma once
// The mythic forge: the list of unforged mythic entries, the anvil with the
// selected entry's price and requirement, the forge button, the collected
// resources panel and the bubbling background. Its set-up takes the top bar
// as the crafting panels do (MaskedPanelController) and fills the list;
// closing is the panels' too, and what the forge gives back on top (the
// bubbles stopped, the borrowed icons back in their pool) goes with the top
// bar, also when the screen goes mid-entrance or mid-exit.
// Main thread; `instance` names the newest forge.

#include "engine/core/Handle.h"
#include "engine/core/SceneSingleton.h"
#include "screens/crafting/MaskedPanelController.h"
#include "screens/crafting/MythicForgePopupTweens.h"
#include "screens/crafting/UIMythicItemsController.h"

namespace Engine {
class UIItem;
}  // namespace Engine

namespace Quenthal {

class UICollectedResources;

class MythicForgePopupController final : public MaskedPanelController,
                                         public ::Engine::SceneSingleton<MythicForgePopupController> {
 public:
  MythicForgePopupController() : MaskedPanelController("popup MythicForge: closing") {}

  static MythicForgePopupController* instance() { return Instance(); }

  // ---- Set by the template ----
  ::Engine::Handle<MythicForgePopupTweens> tweensController;
  ::Engine::Handle<UIMythicItemsController> mythicItemsController;
  ::Engine::Handle<UICollectedResources> collectedResources;
  ::Engine::Handle<::Engine::UIItem> buttonClose, buttonCollectedResources;

  void Setup();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  MaskedPanelTweens* PanelTweens() const override { return tweensController.Get(); }
  // The bubbles stopped, the icons given back.
  void ReleaseScreen() override;

 private:
  void BindButtons(bool bind);
  void ToggleResources();
};

}  // namespace Quenthal
