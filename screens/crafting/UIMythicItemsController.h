#pragma once
// The mythic forge's item list, anvil and forge button. The list shows the
// unforged mythic entries of the unlocked heroes (icons borrowed from the
// shared icon pool), grouped by class in a fixed order and by slot inside a
// class. The item details screen selects an entry (it then lies on the
// anvil with its price and requirement) or deselects it. Forging takes two
// taps on a forgeable entry: the first raises a confirmation pad, the second
// forges under the hammer animation; a refused entry toasts why.
//
// Rules it keeps:
//   - The anvil, the price and requirement views and the forge button are
//     shown exactly while an entry is selected.
//   - From the forge until the animation's end this list holds the UI input
//     switch and a back-key level, and gives both back once, also when the
//     screen goes first.
//   - A forge that the game state refuses (its requirements changed since
//     the tap) plays nothing: input returns and the refusal is toasted.
// Main thread; on unscaled time.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/widgets/icons/ItemIcon.h"
#include "balance/calculator/ItemRows.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/OwnedLock.h"

namespace Engine {
class SlicedSprite;
class Transform;
class UIItem;
class UIScrollArea;
}  // namespace Engine

namespace Orvandel::Localization {
class TextMeshOutline;
}

namespace Quenthal {

class MythicForgePopupController;
class UICollectedResources;
class UIMythicForgeItemRequirement;
class UIMythicForgePriceController;
class UIMythicItemForgeTweens;
class JsonEntity_Item;

class UIMythicItemsController final : public ::Engine::Behaviour {
 public:
  using Label = ::Orvandel::Localization::TextMeshOutline;
  static constexpr const char* ConfirmationId = "ButtonForgeConfirmation";
  static constexpr const char* ConfirmationAlphaId = "ButtonForgeConfirmationAlpha";
  static constexpr float PadDownY = 5, PadUpY = 21;
  static constexpr float ToastSeconds = 2.5f;
  static constexpr float IconScale = 0.7f;

  // ---- Set by the template ----
  ::Engine::Handle<MythicForgePopupController> mythicForgePopupController;
  ::Engine::Handle<UIMythicForgePriceController> mythicForgePriceController;
  ::Engine::Handle<UIMythicForgeItemRequirement> mythicForgeItemRequirement;
  ::Engine::Handle<UICollectedResources> collectedResources;
  ::Engine::Handle<UIMythicItemForgeTweens> mythicItemForgeTweens;
  ::Engine::Handle<::Engine::UIScrollArea> scrollArea;
  ::Engine::Handle<::Engine::Transform> containerMythicItemsParent;
  ::Engine::Handle<ItemIcon> itemAnvil;
  ::Engine::Handle<Label> labelTextNoMythicItemAvailable;
  ::Engine::Handle<::Engine::UIItem> buttonForge;
  ::Engine::Handle<::Engine::SlicedSprite> spriteButtonForgeBackground;
  ::Engine::Handle<Label> labelButtonForge;
  ::Engine::Handle<::Engine::SlicedSprite> spriteButtonCreateBackgroundPad;
  ::Engine::Handle<Label> labelTextCreateConfirmation;
  ::Engine::Handle<::Engine::SlicedSprite> spriteButtonCreateMask;
  float scrollElementHorizontalLength = 110;
  float scrollElementSeparator = 4.9f;

  std::vector<::Engine::Handle<ItemIcon>> mythicItemsSlots;
  ::Engine::Handle<ItemIcon> currentlySelectedItem;
  MythicRequirement mythicRequirements;
  bool isForgeButtonConfirmationActive = false;
  bool inputDisabled = false;
  float scrollElementsInitialHorizontalPosition = 55;

  // The list again from the inventory; with refresh the pool's icons are
  // given back first and the scroll goes to its start.
  void PopulateScroll(bool refresh);
  void RefreshItems() { PopulateScroll(true); }
  // Called by the item details screen.
  void ItemSelect(const ItemIcon::ItemBasicInfo& itemBasicInfo);
  void ItemDeselect();
  // The forge button's click.
  void TryToForgeItem();
  void ForgeItem();
  void ForgeItemSuccess();
  void TweenButtonForgeConfirmationToActive();
  void TweenButtonForgeConfirmationToNormal();

  // The entries the forge lists, in display order.
  static std::vector<std::shared_ptr<JsonEntity_Item>> OrderedItemsToForge();
  // The scroll content's length for n entries.
  float ContentLengthFor(size_t n) const;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  // The toast of a refused status; false for a forgeable one.
  bool ToastRefusal(int32_t status) const;
  void StyleForgeButton(bool active);
  void GiveInputBack();
  std::string InstanceId(const char* id) const;
  ::Engine::LockToken inputOff_;
  ::Engine::LockToken backKey_;
};

}  // namespace Quenthal
