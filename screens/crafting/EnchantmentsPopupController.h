#pragma once
// The enchanting screen: the four tome balances, the mini hero selector, the
// picked hero's enchantable items and the enchanting panel. Its set-up takes
// the top bar as the crafting panels do (MaskedPanelController), fills the
// tome counts, makes the hero row and fills the list; closing and the top
// bar's giving back are the panels' too.
// Main thread; Instance is set when created and cleared when destroyed.

#include "engine/core/Handle.h"
#include "engine/core/SceneSingleton.h"
#include "screens/crafting/EnchantmentsPopupTweens.h"
#include "screens/crafting/MaskedPanelController.h"
#include "screens/crafting/enchanting/UIEnchantedItemsController.h"

namespace Engine {
class UIItem;
}  // namespace Engine

namespace Orvandel::Localization {
class TextMeshOutline;
}

namespace Quenthal {

class UIMiniCharacterSelectorController;

class EnchantmentsPopupController final : public MaskedPanelController,
                                          public ::Engine::SceneSingleton<EnchantmentsPopupController> {
 public:
  using Label = ::Orvandel::Localization::TextMeshOutline;

  EnchantmentsPopupController() : MaskedPanelController("popup Enchantments: closing") {}

  // ---- Set by the template ----
  ::Engine::Handle<EnchantmentsPopupTweens> tweensController;
  ::Engine::Handle<UIEnchantedItemsController> enchantedItemsController;
  ::Engine::Handle<UIEnchantmentController> enchantmentController;
  ::Engine::Handle<UIMiniCharacterSelectorController> miniCharacterSelectorController;
  ::Engine::Handle<::Engine::UIItem> buttonClose;
  ::Engine::Handle<Label> labelIceTomCount, labelElectricityTomCount, labelPoisonTomCount, labelFireTomCount;

  // The popup manager's set-up of the screen.
  void Setup();
  // The four balances into their labels.
  void SetBooksAmount();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  MaskedPanelTweens* PanelTweens() const override { return tweensController.Get(); }

 private:
  void BindButtons(bool bind);
};

}  // namespace Quenthal
