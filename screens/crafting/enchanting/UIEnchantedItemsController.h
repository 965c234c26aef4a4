#pragma once
// The enchanting screen's item list: one row per legendary or mythic item of
// the hero the mini hero selector picked, the items the player has first,
// then those not found yet, each group in the inventory's order, stacked
// downwards in the scroll area. A rebuild for another hero covers the list
// with the dimmer first, and the hero selector waits until it is uncovered.
// It also holds what the rest of the screen shares: the selected row and
// the table's item platform.
// Main thread.

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace Engine {
class Sprite;
class Transform;
class UIScrollArea;
}  // namespace Engine

namespace Quenthal {

class UIEnchantedItem;
class UIEnchantmentController;
class UIMiniCharacterSelectorController;
class UIStonePlatform;

class UIEnchantedItemsController final : public ::Engine::Behaviour {
 public:
  static constexpr float DimmerFadeSeconds = 0.2f;

  // ---- Set by the template ----
  ::Engine::Handle<::Engine::UIScrollArea> scrollArea;
  ::Engine::Handle<UIEnchantedItem> currentlySelectedItem;
  ::Engine::Handle<UIStonePlatform> itemStonePlatform;
  ::Engine::Handle<UIMiniCharacterSelectorController> miniCharacterSelectorController;
  // Holds the rows and nothing else: a rebuild destroys every child.
  ::Engine::Handle<::Engine::Transform> containerEnchantedItemsParent;
  // The row template's path.
  std::string containerEnchantedItemTemplate;
  ::Engine::Handle<::Engine::Sprite> spriteDimmer;
  // The panel the rows report to.
  ::Engine::Handle<UIEnchantmentController> enchantmentController;

  std::vector<::Engine::Handle<UIEnchantedItem>> enchantedItemsSlots;
  float scrollElementsInitialVerticalPosition = 0;
  float scrollElementVerticalLength = 137.1f;
  float scrollElementSeparator = 4.9f;
  bool isScrollPopulated = false;

  void PopulateScroll(bool useDimmer);
  void RefreshItems();

 protected:
  void Start() override;
};

}  // namespace Quenthal
