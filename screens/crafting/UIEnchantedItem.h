#pragma once
// One row of the enchanting screen's item list: the item's card, its name
// (with the element's name once enchanted), the element's icon and level,
// the effect texts at that level in the element's colours, and the select
// button. After an enchant or a disenchant the row flashes its element's
// mask (or the dark one), shows what happened, sets itself up again and
// then refreshes the item platform's card and writes the save.
//
// Rules it keeps:
//   - A row the player can use is one whose item is owned or carries an
//     element; any other is Unavailable: its tap only toasts.
//   - Taps while a platform moves do nothing; at most one row of the list
//     is selected.
//   - The select button answers only while the row is active; activating
//     hides what the last operation's animation showed.
//   - Animations carry ids private to this row and stop when it goes.
// Main thread.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "balance/types/EnumClass.h"
#include "balance/types/ItemEnums.h"
#include "balance/types/ItemStatEnums.h"
#include "combat/records/JsonEntity_Item.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "engine/tween/Sequence.h"

namespace Engine {
class GameObject;
class SlicedSprite;
class Sprite;
class UIItem;
}  // namespace Engine

namespace Orvandel::Localization {
class TextMeshOutline;
}

namespace Quenthal {

class ItemIcon;
class UIEnchantedItemsController;
class UIEnchantmentController;

class UIEnchantedItem final : public ::Engine::Behaviour {
 public:
  using Label = ::Orvandel::Localization::TextMeshOutline;
  enum class SlotState : int32_t { Selected = 0, Unselected = 1, Unavailable = 2 };

  static constexpr float IconScale = 0.6f;
  static constexpr float PlatformIconScale = 0.55f;
  static constexpr float UnavailableMessageSeconds = 2.5f;
  static constexpr const char* UnavailableMessage = "ID_ITEM_UNAVAILABLE";
  // Colour tags of the texts.
  static constexpr const char* ValueColour = "<color=#95EE00FF>";
  static constexpr const char* LimitColour = "<color=#FCC24EFF>";
  static constexpr const char* CloseColour = "</color>";
  // The masks flashed after an operation.
  static constexpr ::Engine::Color MaskLightning = ::Engine::Color::FromBytes(241, 206, 11, 255);
  static constexpr ::Engine::Color MaskPoison = ::Engine::Color::FromBytes(94, 223, 10, 255);
  static constexpr ::Engine::Color MaskFire = ::Engine::Color::FromBytes(221, 51, 34, 255);
  static constexpr ::Engine::Color MaskIce = ::Engine::Color::FromBytes(54, 205, 253, 255);
  static constexpr ::Engine::Color MaskDisenchanted = ::Engine::Color::FromBytes(22, 39, 51, 255);
  // When the animations after an operation set the row up again and when
  // they end (the platform's card and the save), from their start.
  static constexpr float EnchantedSetupAt = 0.55f;
  static constexpr float EnchantedHideLasts = 1.0f;
  static constexpr float DisenchantedSetupAt = 0.4f;
  static constexpr float DisenchantedEndAt = 1.3f;

  // ---- Set by the template ----
  ::Engine::Handle<ItemIcon> itemIcon;
  ::Engine::Handle<::Engine::SlicedSprite> spriteBackground;
  ::Engine::Handle<::Engine::SlicedSprite> spriteMask;
  ::Engine::Handle<Label> labelNotEnchanted;
  ::Engine::Handle<::Engine::Sprite> spriteEnchantmentEmpty;
  ::Engine::Handle<::Engine::GameObject> containerEnchantmentInfo;
  ::Engine::Handle<Label> labelItemName, labelDescription, labelEffectCaption;
  ::Engine::Handle<Label> labelEffect1, labelEffect2, labelEffectTwoLines;
  ::Engine::Handle<::Engine::Sprite> spriteEnchantment;
  ::Engine::Handle<::Engine::GameObject> containerLevel;
  ::Engine::Handle<Label> labelElementName, labelLevel;
  ::Engine::Handle<::Engine::SlicedSprite> spritePlatform, spriteSelectionOutline;
  // The details button has no action on this screen; a template may leave it out.
  ::Engine::Handle<::Engine::UIItem> buttonSelect, buttonDetails;
  ::Engine::Handle<::Engine::SlicedSprite> spriteButtonSelect;
  ::Engine::Handle<Label> labelButtonSelect;
  ::Engine::Handle<::Engine::GameObject> containerEnchantedWith;
  ::Engine::Handle<Label> labelEnchantedWithCaption, labelEnchantedWithName;
  ::Engine::Handle<::Engine::Sprite> spriteEnchantedWith;
  ::Engine::Handle<Label> labelDisenchanted;
  // The list and the panel the row belongs to.
  ::Engine::Handle<UIEnchantedItemsController> enchantedItemsController;
  ::Engine::Handle<UIEnchantmentController> enchantmentController;

  // ---- State ----
  JsonEntity_Item itemData;
  EnchantmentType currentEnchantmentType = EnchantmentType::None;
  int32_t currentEnchantmentLevel = 0;
  SlotState currentSlotState = SlotState::Unselected;
  // The player owns the item (its card is not locked or unavailable).
  bool isOwned = false;

  void Setup(const JsonEntity_Item& record, bool refresh);
  void TryToSelect();
  void SetAsSelected();
  void SetAsDeselected(bool updatePanel);
  void OnCharacterChange();
  void ItemRefreshEnchanted(EnchantmentType enchantment);
  void ItemRefreshDisenchanted();
  // An operation's flash is still running (the row shows the old level).
  bool IsRefreshing() const;

  static std::string GetItemName(EnumClass heroClass, EnumItemType itemType);
  void SetItemAsEnchanted();
  void SetItemAsNotEnchanted();
  void SetItemEnchantmentParameters();
  void PrepareItemEnchantedElements(EnchantmentType enchantment, bool refresh);
  void PrepareItemDisechantedElements(bool refresh);
  using Completion = std::function<void()>;
  // The overlays after an operation; each calls its completion at its end.
  void ShowEnchantedInformations(EnchantmentType enchantment, Completion onComplete);
  void HideEnchantedInformations(Completion onComplete);
  void ShowDisenchantedInformations(Completion onComplete);
  void HideDisenchantedInformations(Completion onComplete);

  // ---- The texts, also read by the panel ----
  // The element's icon sprite, name key and rich-text colour ("" for None).
  static std::string ElementSprite(EnchantmentType type);
  static std::string ElementNameKey(EnchantmentType type);
  static std::string ElementColourHex(EnchantmentType type);
  static ::Engine::Color ElementMask(EnchantmentType type);
  // "<color=#95EE00FF>" + value + "%</color>" (the fraction times 100) or
  // without the "%" for a plain number; values in "0.###".
  static std::string PercentValue(float fraction);
  static std::string PlainValue(float value);
  // The level label: the level's colour, "ID_LVL", the level.
  static std::string LevelText(EnumItemType itemType, int32_t level);
  // The id of this row's animations.
  std::string TweenId() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void BindButtons(bool bind);
  void SetLabelKey(const ::Engine::Handle<Label>& label, const std::string& key, std::vector<std::string> parameters);
  void SetupPlatformIcon(bool afterEnchant);
  void HidePlatform();
  void FinishOperation();
  void SetButtonLook(bool selectable);

  ::Engine::Sequence show_;
  ::Engine::Sequence hide_;
};

}  // namespace Quenthal
