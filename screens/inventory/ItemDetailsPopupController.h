#pragma once
// The item details screen: one item of the inventory in full (icon, rarity,
// type, level, base statistic and up to three effect rows with the upgrade
// preview, enchantment, class portrait and, for mythic items, the class's
// synergy pips and mythic skill) with its actions: use, upgrade with gold
// and parts or with ingots, evolve, smelt, or in the forge's selection mode
// one select/deselect button. Mythic items show the Red look, every other
// rarity the Default one.
//
// Rules it keeps:
//   - It works on the inventory's stored entry of the item (jsonEntity): part
//     counts, costs, states and actions read it; the record it was opened
//     with gives the icon, the level and type labels and the gold prices.
//   - Setup may run again on the same object (a popup kept alive shows the
//     next item), so it sets every part it shows.
//   - The action flags change only through the Activate/Deactivate
//     operations and the selection mode's set-up, which clears them.
//   - Every part of the template may be missing; what is missing is skipped.
//
// The screen's files:
//   set-up, looks, statistics rows, mythic panel ...... ItemDetailsPopupController.cpp
//   button states, value panels, refresh, closing ..... ItemDetailsPopupControllerStates.cpp
//   button handlers and the upgrade/evolve flows ...... ItemDetailsPopupControllerActions.cpp
// Main thread; Instance is set when created and cleared when destroyed.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/widgets/icons/ItemUpgradeEffects.h"
#include "balance/types/EnumClass.h"
#include "balance/types/ItemEnums.h"
#include "balance/types/ItemStatEnums.h"
#include "combat/records/ItemStats.h"
#include "combat/records/JsonEntity_Item.h"
#include "engine/core/Handle.h"
#include "engine/core/OwnedLock.h"
#include "engine/core/SceneSingleton.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"
#include "screens/ScreenStandIn.h"
#include "screens/inventory/ItemDetailsPopupTweens.h"
#include "state/SharedManagerNeighbours.h"

namespace Engine {
class GameObject;
class SlicedSprite;
class Sprite;
class Transform;
class UIItem;
}  // namespace Engine

namespace Orvandel::Localization {
class TextMeshOutline;
}  // namespace Orvandel::Localization

namespace Quenthal {

class ItemIcon;
class ItemStat;
class PopupController;
class SpriteGrayscale;
class UIClassAvatarSetter;
class UIMythicSynergyController;
class UIObjectPositionToTextMesh;

class ItemDetailsPopupController final : public ScreenController<ItemDetailsPopupTweens>,
                                         public ::Engine::SceneSingleton<ItemDetailsPopupController>,
                                         public IItemUpgradeEffects {
 public:
  using Label = ::Orvandel::Localization::TextMeshOutline;
  using Button = ::Engine::Handle<::Engine::UIItem>;
  using Object = ::Engine::Handle<::Engine::GameObject>;
  template <class T>
  using Ref = ::Engine::Handle<T>;

  enum class DisplayType : int32_t { Default = 0, Red = 1 };

  // The cloud-saved tutorial counter and the first-upgrade flag the states read.
  static constexpr const char* ChestOpenedKey = "ChestOpened";
  static constexpr const char* UpgradeDoneKey = "UpgradeDone";
  // Where the evolve button stands inside the more-options panel.
  static constexpr float EvolveInMoreOptionsX = -188, EvolveInMoreOptionsY = -5.8f;
  // The icon holder's x, and the evolved icon holder's scale.
  static constexpr float IconHolderX = -186.9f;
  static constexpr float EvolveIconHolderScale = 0.7f;

  ItemDetailsPopupController();
  ~ItemDetailsPopupController() override;

  // Through the animation class; nothing without one.
  void PlayUpgradeEffects(bool evolve, EnumItemRarity rarity) const override;

  // ---- Template parts (set by the template's builder) ----
  // The item icon template, made for the item and for the evolved item.
  std::string itemIconTemplate;
  Object containerBackgroundDefault, containerBackgroundRed;
  Object containerItemInformationsDefault, containerItemInformationsRed;
  Object containerCharacterBgDefault, containerCharacterBgRed;
  Ref<::Engine::SlicedSprite> spriteBannerFlagRed;
  Object containerCharacterAvatar;
  Ref<UIClassAvatarSetter> avatarSetter;
  Ref<PopupController> popupController;
  Ref<ItemIcon> itemIcon, itemIconEvolve;
  Ref<::Engine::Transform> containerItemIcon, containerItemIconEvolve;
  Ref<Label> labelCurrentItemLevel;
  Ref<Label> labelItemRarityDefault, labelItemTypeDefault, labelItemRarityRed, labelItemTypeRed;
  Ref<::Engine::Transform> containerMoreOptions;
  Ref<ItemStat> itemStatBaseDefault, itemStatEffect1Default, itemStatEffect2Default, itemStatEffect3Default;
  Ref<ItemStat> itemStatBaseRed, itemStatEffect1Red, itemStatEffect2Red, itemStatEffect3Red;

  Button buttonEvolve;
  Ref<Label> labelTextEvolve;
  Ref<::Engine::SlicedSprite> spriteButtonEvolveBackground, spriteButtonEvolveBackgroundPad;
  Object containerEvolveValues;
  Ref<::Engine::Sprite> spriteEvolveArrow, spriteEvolveCardIconFrom, spriteEvolveCardIconTo;
  Ref<Label> labelEvolveCardFrom, labelEvolveCardTo, labelMaxRarity;

  Button buttonConvert;
  Ref<Label> labelTextConvert;
  Ref<::Engine::Sprite> spriteConvertCurrencyIcon;
  Ref<Label> labelConvertPrice;
  Ref<::Engine::SlicedSprite> spriteButtonConvertBackground, spriteButtonConvertBackgroundPad;
  Object containerConvertValues;
  Ref<::Engine::Sprite> spriteConvertArrow, spriteConvertCardIconFrom, spriteConvertIngotIconTo;
  Ref<Label> labelConvertCardFrom, labelConvertIngotTo, labelConvertLocked;

  Button buttonUpgrade;
  Ref<Label> labelTextUpgrade, labelUpgradePrice;
  Ref<::Engine::Sprite> spriteUpgradeCurrencyIcon;
  Ref<::Engine::SlicedSprite> spriteButtonUpgradeBackground;

  Button buttonUpgradeExtended;
  Ref<Label> labelTextUpgradeExtended, labelUpgradeExtendedPriceGold;
  Ref<::Engine::Sprite> spriteUpgradeExtendedCurrencyIconGold;
  Ref<Label> labelUpgradeExtendedPriceIngots;
  Ref<::Engine::Sprite> spriteUpgradeExtendedCurrencyIconIngots;
  Ref<::Engine::SlicedSprite> spriteButtonUpgradeExtendedBackground;

  Button buttonUse;
  Ref<Label> labelTextUse;
  Ref<::Engine::SlicedSprite> spriteButtonUseBackground;

  Button buttonToggleSelection;
  Ref<Label> labelTextToggleSelection;

  Ref<UIMythicSynergyController> mythicSynergyController;
  Ref<::Engine::Sprite> spriteSkillMythicBonusFrame, spriteSkillMythicBonus;
  // The skill icon's grey look while the skill is inactive.
  Ref<SpriteGrayscale> spriteSkillMythicBonusGrayscale;
  Ref<Label> labelMythicBonusDesc, labelMythicBonusStatus;
  Button buttonTooltipMythicSynergy, buttonTooltipMythicBonus;
  Object containerEnchantmentInfo;
  Ref<Label> labelEnchantmentLevel;
  // Where flying ingots land when the inventory screen is absent.
  Ref<::Engine::Transform> tIngotsCurrencyAnimationBackup;
  Button buttonMoreOptionsToggle;
  Ref<Label> labelMoreOptions;
  // Found on the four price labels when created.
  Ref<UIObjectPositionToTextMesh> labelConvertPricePosToTm, labelUpgradePricePosToTm,
      labelUpgradeExtendedPriceGoldPosToTm, labelUpgradeExtendedPriceIngotsPosToTm;

  // ---- State ----
  DisplayType currentDisplayType = DisplayType::Default;
  int64_t upgradePrice = 0, upgradeExtendedPriceGold = 0, upgradeExtendedPriceIngots = 0;
  bool isActiveButtonUpgrade = false, isActiveButtonEvolve = false, isActiveButtonConvert = false,
       isActiveButtonUpgradeExtended = false;
  bool isAvailableMoreOptions = false;
  // The inventory's stored entry shown (a copy of the given record when the
  // inventory has none), and the entry one rarity up (non-mythic items).
  std::shared_ptr<JsonEntity_Item> jsonEntity;
  std::shared_ptr<JsonEntity_Item> jsonEntityHigherRarityTier;
  // The record the screen was opened with; none before the first set-up.
  std::optional<JsonEntity_Item> item;
  bool selectionMode = false;
  ItemStats itemStat;
  // The extra effects the item's class and type have at Mythic, at its level.
  std::vector<std::pair<EnumItemStat, float>> itemEffects;
  // The upgrade and evolve part costs, as last computed.
  int32_t upgradeCostParts = 0, evolveCostParts = 0;
  bool upgradeFlowIsTweening = false, evolveFlowIsTweening = false;
  int64_t convertCostsParts = 0, convertIngotsGain = 0;

  // ---- Set-up and looks (ItemDetailsPopupController.cpp) ----
  void Setup(const JsonEntity_Item& item, bool isActiveSelectionMode);
  // The evolved item's icon beside the current one, with a sound; the
  // central state's evolve calls it just before it reports success.
  void InstantiateItemIconEvolve();
  void SetDisplayElementsAsDefault();
  void SetDisplayElementsAsRed();
  void SetInfoLabelsColor();
  void SetupItemStatistics();
  void SetupUpgradeEffects(bool useFastTween);
  void RefreshUpgradeEffects();
  void PlaceEvolveButtonInMoreOptions();
  void RefreshMoreOptionsLabel(bool isActiveMoreOptions);
  void MoreOptionsToggle();
  // Run by the popup once its back action is pushed.
  void SetupBack();
  // "cardsStackCommon" … "cardsStackMythic"; empty for any other rarity.
  static std::string GetCardNameByRarity(EnumItemRarity rarity);
  // The rows of the current look: base, then the three effects.
  std::vector<ItemStat*> CurrentRows() const;

  // ---- Button states, value panels, refresh and closing (ItemDetailsPopupControllerStates.cpp) ----
  void ActivateButtonUse();
  void DeactivateButtonUse(bool locked, bool labelUseUnchanged);
  void ActivateButtonUpgrade();
  void DeactivateButtonUpgrade();
  void ActivateButtonUpgradeExtended();
  void DeactivateButtonUpgradeExtended();
  void ActivateButtonEvolve();
  void DeactivateButtonEvolve();
  void ActivateButtonConvert(bool total);
  void DeactivateButtonConvert();
  void SetupEvolveInformations();
  void SetupConvertInformations();
  // After an action: prices, costs, states and labels from jsonEntity.
  void Refresh();
  void InitiateHidePopup();
  void HidePopup();

  // Actions (ItemDetailsPopupControllerActions.cpp)
  // The buttons' handlers; each does nothing while the back key is locked.
  void TryToUse();
  void TryToUpgrade();
  void TryToUpgradeExtended();
  void TryToEvolve();
  void TryToConvert();
  void TryToToggleSelection();
  // The smelt's success: the ingots gained fly to the inventory's counter.
  void OnSuccessConvert();
  // The forge's item list takes or drops this item's slot; the screen closes.
  void SelectItem();
  void DeselectItem();
  // End a running flow at once (the back key, or a tap begun while it ran).
  void SkipUpgradeFlow();
  void SkipEvolveFlow();

 protected:
  // A release of the primary pointer skips a running evolve, then upgrade
  // flow, when its press began after the flow had started.
  void Update() override;
  // A flow cut short by the screen's end leaves no skip on the back key.
  void OnDestroy() override;

 private:
  void OnSuccessUpgrade();
  void OnSuccessUpgradeExtended();
  void OnSuccessEvolve();
  void UpgradeFlowCompleted();
  void UpgradeExtendedFlowCompleted();
  void EvolveFlowCompleted();
  // The flow's start, once the central state reports success.
  void StartUpgradeFlow(bool withTutorial);
  // What the popup's hide runs after an upgrade: the equip queue or a save.
  void SetUpgradeHideCallbacks();
  // The upgrade tutorial's end: the screen closes and the inventory's back
  // button is pointed at.
  void CloseForUpgradeTutorial();
  void ConvertAll();
  void UpgradeFlowEnded();
  void EvolveFlowEnded();
  // Frames of the last press of the primary pointer and of each flow's start.
  int64_t pressFrame_ = -1, upgradeFlowFrame_ = 0, evolveFlowFrame_ = 0;

 public:

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  // Set-up steps, in their order. PrepareOnce is the first set-up's own:
  // the icon made, the evolve values shown, the price helpers found.
  void PrepareOnce();
  void SetupMythicPanel();
  void SetupEnchantmentAndLayout();
  void SetupTypeLabels();
  void SetupSelectionMode();
  void SetupStatesAtSetup();
  void SetupMoreOptions(size_t unlockedClasses);
  // The part costs of jsonEntity; the prices of a record's level and
  // rarity, and their labels.
  void ComputeCosts();
  void ComputePrices(const JsonEntity_Item& priced);
  void WritePriceLabels();
  void SetupEvolveState();
  void SetupConvertState();
  void BindHandlers(bool bind);
  void LogOffer() const;
  // The rows of a look.
  std::vector<ItemStat*> RowsOf(DisplayType look) const;
  // A slot's base statistic (health or damage) of a player's item.
  static float BaseStatistic(EnumItemType type, EnumItemRarity rarity, int32_t level);

  bool prepared_ = false;
  // The evolve button's place in the template, for a kept screen whose
  // more options are no longer offered.
  ::Engine::Handle<::Engine::Transform> evolveHome_;
  ::Engine::Vector3 evolveHomePosition_{};
  // Use is offered (its flag-less state, for the log line).
  bool useOffered_ = false;
  // The back key stays locked from a close until the popup hides.
  ::Engine::LockToken closeLock_;
  ::Engine::Tween closeRun_;

  NeighbourEntry<void()> evolveIconEntry_{SharedManagerNeighbours::ItemDetailsInstantiateItemIconEvolve,
                                          [this] { InstantiateItemIconEvolve(); }};
};

}  // namespace Quenthal
