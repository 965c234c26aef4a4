#pragma once
// The enchanting screen's parts that other screens reach before the screen
// itself arrives: the item list, one listed item, and the books' table. For
// now they keep what callers set and count what callers ask; the items,
// books and platforms come with the enchanting screen. Main thread.

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/tween/Tween.h"

namespace Engine {
class Sprite;
}  // namespace Engine

namespace Quenthal {

class UIEnchantedItem final : public ::Engine::Behaviour {
 public:
  bool isSelected = false;
  // Another hero was chosen: the item is deselected and its platform cleared.
  void OnCharacterChange();
  int32_t CharacterChanges() const { return characterChanges_; }

 private:
  int32_t characterChanges_ = 0;
};

class UIEnchantedItemsController final : public ::Engine::Behaviour {
 public:
  static constexpr float DimmerFadeSeconds = 0.2f;

  // True once the list is built.
  bool isScrollPopulated = false;
  ::Engine::Handle<UIEnchantedItem> currentlySelectedItem;
  // The screen's mini hero selector; set by its screen.
  ::Engine::Handle<::Engine::Behaviour> miniCharacterSelectorController;
  // Shown and faded in while the list is rebuilt; may be empty.
  ::Engine::Handle<::Engine::Sprite> dimmer;

  // The list is rebuilt for the selected hero behind the dimmer.
  void RefreshItems();
  int32_t Rebuilds() const { return rebuilds_; }

 private:
  int32_t rebuilds_ = 0;
  ::Engine::Tween fade_;
};

class UIEnchantmentController final : public ::Engine::Behaviour {
 public:
  // Whether a book platform, or the item platform, is in its activate or
  // deactivate animation; set by the platforms.
  bool anyStonePlatformBookTweening = false;
  bool stonePlatformItemTweening = false;

  // With no next item every active book platform deselects its book.
  void DeactivateBookPlatforms(UIEnchantedItem* nextItem);
  bool IsAnyStonePlatformBookTweening() const { return anyStonePlatformBookTweening; }
  bool IsStonePlatformItemTweening() const { return stonePlatformItemTweening; }
  // The information panel for the selected item.
  void SetupInformations();
  int32_t PlatformDeactivations() const { return platformDeactivations_; }
  int32_t InformationRefreshes() const { return informationRefreshes_; }

 private:
  int32_t platformDeactivations_ = 0;
  int32_t informationRefreshes_ = 0;
};

}  // namespace Quenthal
