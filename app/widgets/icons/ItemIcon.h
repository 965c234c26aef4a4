#pragma once
// The card of one equipment item: picture by class, type and rarity, rarity
// frame and colours, level, base statistic, enchantment badge, the parts
// owned against the next upgrade's cost, and a look for its state (locked,
// not found yet, owned, ready for an upgrade, upgradable with ingots). A
// touch opens the item's details. The card also plays the animations the
// screens ask of it (ItemIconAnimations.cpp): gains of parts, the ready
// switch, upgrade and evolve effects, the new-item badge, glows and fades.
//
// Rules it keeps:
//   - It always shows the inventory's own record of the item's class, type
//     and rarity, so an upgrade made elsewhere shows on the next Refresh.
//     Without such a record it shows a copy of the caller's and warns.
//   - Setup redraws everything it owns; SetupSimple and SetQuantity touch
//     only the picture, frame and level flag (the card is pooled and reused).
//   - Template parts marked optional may be missing; their steps are skipped.
//   - Only enabled icons answer touches and the game-wide refresh.
//   - Ids without the instance id are shared by every icon: stopping one
//     stops that animation everywhere.
// Main thread.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "balance/types/EnumClass.h"
#include "balance/types/ItemEnums.h"
#include "combat/records/ItemStats.h"
#include "combat/records/JsonEntity_Item.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"

namespace Engine {
class ParticleSystem;
class SlicedSprite;
class Sprite;
class UIHitArea;
class UIItem;
class UIProgressBar;
}  // namespace Engine

namespace Orvandel::Localization {
class LocalizedTextMesh;
class TextMeshOutline;
}  // namespace Orvandel::Localization

namespace Quenthal {

class ItemIconGrayscale;
class ItemIconParticlesController;
class SpriteBlink;
class UIEffectFadeTransition;

class ItemIcon : public ::Engine::Behaviour {
 public:
  using Label = ::Orvandel::Localization::LocalizedTextMesh;
  using OutlinedLabel = ::Orvandel::Localization::TextMeshOutline;
  template <class T>
  using Ref = ::Engine::Handle<T>;

  enum class EnumIconState : int32_t { Locked = 0, Unavailable = 1, Normal = 2, Upgrade = 3, UpgradeByIngots = 4 };

  // Other screens compare these to find cards of the same class and type.
  struct ItemBasicInfo {
    EnumClass itemClass = EnumClass::Archer;
    EnumItemType itemType = EnumItemType::Armor;
    bool operator==(const ItemBasicInfo&) const = default;
  };

  // What a card shows of a record's statistics.
  struct ShownStats {
    EnumItemRarity rarity = EnumItemRarity::Basic;
    EnumClass pictureClass = EnumClass::WeaponShield;
    float damage = 0;
    float hp = 0;
  };

  // Tween ids; the ones taking the instance id are private to one card.
  static constexpr const char* TweenIndicatorId = "TweenIndicator";
  static constexpr const char* TweenProgressBarToUpgradeId = "TweenProgressBarToUpgrade";
  static constexpr const char* TweenAlphaOuterGlowId = "TweenAlphaOuterGlow";
  static constexpr const char* TweenItemIconMaskId = "TweenItemIconMask";
  static constexpr const char* ShakeItemIconId = "ShakeItemIcon";
  static constexpr const char* NewItemBadgeShowId = "NewItemBadgeShow";
  static constexpr const char* HighlightNewItemBadgeId = "HighlightNewItemBadge";
  static constexpr const char* ShowGainedItemsQuantityId = "ShowGainedItemsQuantity";
  // The fade-out of TweenHide, with the instance id: a show stops it.
  static constexpr const char* TweenHideId = "TweenHide";

  // ---- State ------------------------------------------------------------------------
  ItemBasicInfo itemBasicInfo;
  // The inventory's record shown; none before the first Setup.
  std::shared_ptr<JsonEntity_Item> jsonEntity;
  // The last state look showed the bar.
  bool progressBarIsActive = false;
  EnumClass itemClass = EnumClass::Archer;
  EnumItemType itemType = EnumItemType::Armor;
  EnumItemRarity itemRarity = EnumItemRarity::Common;
  int32_t upgradeCost = 0;
  // Parts owned before the gain shown, and the gain (chest opening only;
  // elsewhere an earlier gain stays).
  int64_t startItemQuantity = 0;
  int64_t gainedItemQuantity = 0;
  bool isReadyForUpgrade = false;
  // Consumed by the gain animation.
  bool willBeReadyForUpgrade = false;
  bool itemDetailsVariant = false;
  // Offered in the mythic forge: never locked or grey; a touch selects.
  bool mythicForgeReady = false;

  // ---- Template parts (set by the template's builder) ------------------------------
  Ref<ItemIconParticlesController> particlesController;
  // Fetched from the icon's own object when unassigned.
  Ref<::Engine::UIItem> buttonItemIcon;
  Ref<::Engine::UIHitArea> colliderButtonItemIcon;
  Ref<::Engine::SlicedSprite> spriteOuterGlow;
  Ref<::Engine::SlicedSprite> spriteSelectionOutline;  // optional
  Ref<::Engine::Sprite> spriteIconBaseStatistic;
  Ref<OutlinedLabel> labelBaseStatistic;
  Ref<OutlinedLabel> outlineBaseStatistic;  // found on the label at set-up
  Ref<Label> labelItemLevel;
  Ref<OutlinedLabel> outlineItemLevel;  // found on the label at set-up
  Ref<Label> labelItemQuantity;
  Ref<Label> labelUnlockedAtLevel;
  Ref<::Engine::GameObject> containerGainedItems;
  Ref<Label> labelGainedItemQuantity;
  Ref<::Engine::GameObject> containerNewItemInInventory;
  Ref<::Engine::Sprite> spriteItem;
  Ref<::Engine::SlicedSprite> spriteMaskItemIcon;
  Ref<::Engine::Sprite> spriteMaskFlag;
  Ref<::Engine::SlicedSprite> spriteMaskProgressBar;
  Ref<::Engine::GameObject> containerIcon;
  Ref<::Engine::GameObject> containerIconLocked;
  Ref<::Engine::GameObject> containerFrameCommon, containerFrameRare, containerFrameEpic, containerFrameLegendary,
      containerFrameMythic;
  Ref<::Engine::GameObject> spriteLevelUpBackgroundCommon, spriteLevelUpBackgroundRare, spriteLevelUpBackgroundEpic,
      spriteLevelUpBackgroundLegendary, spriteLevelUpBackgroundMythic;
  Ref<::Engine::GameObject> arrowIndicatorUp;    // optional
  Ref<::Engine::GameObject> arrowIndicatorDown;  // optional; only ever hidden
  Ref<::Engine::GameObject> containerProgressBar;
  Ref<::Engine::SlicedSprite> slicedSpriteProgressBar;
  Ref<::Engine::UIProgressBar> progressBar;
  Ref<ItemIconGrayscale> grayScaleController;
  Ref<::Engine::GameObject> containerNewItem;
  Ref<::Engine::GameObject> containerNewItemBadge;
  Ref<::Engine::SlicedSprite> spriteNewItemBackground;
  Ref<::Engine::Sprite> spriteEnchantmentType;  // optional
  Ref<::Engine::ParticleSystem> particleUpgradeReady;
  Ref<::Engine::ParticleSystem> particleProgressBarChange;
  Ref<::Engine::ParticleSystem> particleChestHoldElectricityEpic, particleChestHoldElectricityLegendary;
  Ref<::Engine::ParticleSystem> particleNewItemAppearsRare, particleNewItemAppearsEpic,
      particleNewItemAppearsLegendary, particleNewItemAppearsMythic;
  Ref<::Engine::ParticleSystem> particleNewItemAppeardRare, particleNewItemAppeardEpic,
      particleNewItemAppeardLegendary, particleNewItemAppeardMythic;
  Ref<::Engine::ParticleSystem> particleNewItemHighlight;
  std::vector<Ref<::Engine::SlicedSprite>> spritesSlicedTweenElements;
  std::vector<Ref<::Engine::Sprite>> spritesNormalTweenElements;
  Ref<UIEffectFadeTransition> effectFadeTransition;

  // ---- Set-up and look (ItemIcon.cpp) ------------------------------------------------
  // disableStats is accepted and changes nothing.
  void Setup(const JsonEntity_Item& jsonItemData, float scale, bool setActive, bool disableStats,
             ::Engine::UIItem* parent, bool disableGlow, bool disableLevelInfo, bool tweenProgressBarToUpgrade,
             bool itemDetailsVariant, bool isScrollItem, bool hideProgressBar, bool useTween, bool afterEnchant,
             bool mythicForgeReady);
  // A bare picture with its frame and a "+quantity" flag (none below 1), for
  // reward previews; no record, state look, bar or activity change.
  void SetupSimple(EnumClass itemClass, EnumItemType itemType, EnumItemRarity itemRarity, int64_t quantity);
  // Below 1 the level flag hides.
  void SetQuantity(int64_t quantity, bool usePlusSign, bool useKiloFormat);
  void SetActive(bool value);
  void SetFrame(EnumItemRarity itemRarity);
  void LevelInfoSetActive(bool active);
  EnumIconState GetCurrentState();
  void SetIconStartState(bool ignoreGrayscale, bool mythicForgeReady);
  // Only the grey look of the current state.
  void RefreshState();
  // Level, base statistic and bar of the inventory's current record.
  void Refresh();
  bool WillBeReadyForUpgrade();
  void EnableMaskDimmer();
  void DisableMaskDimmer();
  void EnableButton(bool setAsChildOfAnotherUIItem);
  void DisableButton();
  void ActivateSelectionOutline();
  void DeactivateSelectionOutline();
  void PrepareComponents();
  void OnButtonClick();

  // "<class>_<Type>_<rarity number>"; empty for a class outside the eight.
  static std::string PictureName(EnumClass itemClass, EnumItemType itemType, int32_t rarity);

  // ---- Animations and effects (ItemIconAnimations.cpp) -------------------------------
  void TweenShow();
  void TweenHide();
  void TweenArrowIndicatorUp();
  void FadeOutIndicatorUp();
  void TweenProgressBarToUpgrade(bool useUpgradeReadyParticles, bool instant);
  void FinishTweenProgressBarToUpgrade(bool useUpgradeReadyParticles);
  void ChangeItemIconVisualState(bool changeToUpgrade);
  void TweenEvolveChangeProgressValueBy(int64_t changeByValue, bool addValue);
  void TweenScaleEvolveCardsOut();
  void TweenScaleEvolveCardsIn();
  void ShakeItemIcon();
  void TweenAlphaOuterGlow(bool playOnce, bool useFrameColor);
  void PrepareOuterGlowForUpgrade(bool useFrameColor);
  void OuterGlowAlphaReset();
  void TweenItemIconMask(bool evolveVariant);
  void BumpItemIcon();
  void StartItemIconUpgradeEffects();
  void StopItemIconUpgradeEffects();
  void BlinkItemOnce();
  void ShowNewItemBadge();
  void HighlightNewItemBadge();
  void DisableNewItemBadge();
  void ShowGainedItemsQuantity();
  void EnableElectricityParticles();
  void DisableElectricityParticles();
  void DisableUpgradeParticles();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  // The inventory's record like `item`, or none (no central state or no such
  // record).
  static std::shared_ptr<JsonEntity_Item> FindInventoryRecord(const JsonEntity_Item& item);
  // The record's statistics, decoded once per content of its Data; a record
  // whose Data does not decode is shown with its own identity and no numbers
  // (logged).
  static ShownStats DecodeStats(const JsonEntity_Item& record);
  void ShowLevelAndStatistic(const ShownStats& stats);
  void SetUpgradeVariables();
  void SetUpgradeProgress();
  void PrepareUpgradeProgress();
  // The bar's ready or not-ready look for `parts`, when there is an arrow.
  void ApplyReadyLook(int64_t parts, bool popArrowIn);
  void SetGrayscale(bool on, EnumItemRarity rarity);
  bool GrayScaleIsActive() const;
  // What GrayScaleIsActive will say once this hidden icon shows.
  bool GreyOnceShown() const;
  void WriteQuantityLabel(int64_t parts);
  void SetUpgradeParticlesActive(bool active);
  void StartSweep();
  void StopSweep();
  ::Engine::GameObject* FrameOf(EnumItemRarity rarity) const;
  std::string InstanceKey(const char* id) const;
  void ShowItemDetails();
  // What the screens above answer for the details opening; their whole job
  // is theirs, so each is defined beside its screen.
  // The new-item tutorial is over; false without a tutorial.
  static bool NewItemTutorialFinished();
  // The inventory screen is open; false without one.
  static bool InventoryOpen();
};

}  // namespace Quenthal
