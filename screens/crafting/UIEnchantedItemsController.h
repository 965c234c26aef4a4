#pragma once
// The enchanting screen's item list: one row per enchantable item of the
// hero the mini hero selector picked (owned items first, then the others,
// each group in the inventory's order), laid out in columns from the row
// template, and the item platform the selected row stands on. A rebuild
// asked with the dimmer shows it over the new rows and fades it out; the
// list counts as filled once it is gone.
// Main thread.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/tween/Tween.h"
#include "screens/crafting/UIEnchantedItem.h"
#include "screens/crafting/UIEnchantmentController.h"

namespace Engine {
class Sprite;
class Transform;
}  // namespace Engine

namespace Quenthal {

class UIMiniCharacterSelectorController;
class UIStonePlatform;

class UIEnchantedItemsController final : public ::Engine::Behaviour {
 public:
  static constexpr float DimmerFadeSeconds = 0.2f;

  // ---- Set by the template ----
  // The row template's path; copies go under container (the list itself when unset).
  std::string templateItem;
  ::Engine::Handle<::Engine::Transform> container;
  int32_t columns = 2;
  float spacingX = 310;
  float spacingY = 100;
  ::Engine::Handle<UIStonePlatform> itemStonePlatform;
  ::Engine::Handle<UIEnchantmentController> enchantmentController;
  // The screen's mini hero selector; set by its screen.
  ::Engine::Handle<UIMiniCharacterSelectorController> miniCharacterSelectorController;
  // Shown over a rebuild and faded out; may be empty.
  ::Engine::Handle<::Engine::Sprite> dimmer;

  // ---- State ----
  // True once the list is built (and its dimmer gone).
  bool isScrollPopulated = false;
  ::Engine::Handle<UIEnchantedItem> currentlySelectedItem;
  std::vector<::Engine::Handle<UIEnchantedItem>> items;

  // The rows rebuilt for the picked hero, with the dimmer's fade when asked.
  void PopulateScroll(bool useDimmer);
  // The hero picker's rebuild: with the dimmer.
  void RefreshItems() { PopulateScroll(true); }
  // How often the rows were rebuilt; the hero picker's tests read it.
  int32_t Rebuilds() const { return rebuilds_; }

 private:
  void ClearRows();
  int32_t rebuilds_ = 0;
  ::Engine::Tween fade_;
};

}  // namespace Quenthal
