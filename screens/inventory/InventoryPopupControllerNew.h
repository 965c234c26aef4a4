#pragma once
// The hero inventory screen: for the hero of one hub slot at a time, the row
// of class slots, the four worn items, the list of the class's items, the
// statistics panel, the ingot balance and the class's talisman, with the
// evolve-all, talisman, hero-selection and swap buttons. The hub hero model
// stands alone on the hub background while it is open.
//
// It lives as long as the hub scene: when made it becomes the static
// instance, registers its popup as the popup manager's kept Inventory and
// hides until a set-up shows it. It counts as open while active and
// enabled; it listens to its buttons and the ingot balance only then, and
// answers the state's inventory-screen entries while it lives.
//
// Closing to the hub saves the hero records once and brings the hub heroes
// back; closing towards another popup (Hide) leaves them to that popup.
// Every part of the template may be missing; what is missing is skipped.
//
// The screen's files:
//   set-up, hero, equipment, statistics, equipping ..... InventoryPopupControllerNew.cpp
//   ingots and the talisman view ....................... InventoryPopupControllerNewTalisman.cpp
//   buttons and closing ................................ InventoryPopupControllerNewClosing.cpp
// Main thread; Instance is set when created and cleared when destroyed.

#include <cstdint>
#include <string>

#include "balance/types/EnumClass.h"
#include "balance/types/ItemStatEnums.h"
#include "combat/fighters/PlayerUIController.h"
#include "combat/records/JsonEntity_Item.h"
#include "engine/core/Delegate.h"
#include "engine/core/Handle.h"
#include "engine/core/OwnedLock.h"
#include "engine/core/Routine.h"
#include "engine/core/RunWide.h"
#include "engine/core/SceneSingleton.h"
#include "engine/math/Color.h"
#include "engine/tween/Tween.h"
#include "screens/ScreenStandIn.h"
#include "screens/inventory/InventoryPopupTweens.h"
#include "state/SharedManagerNeighbours.h"

namespace Engine {
class GameObject;
class ParticleSystem;
class SlicedSprite;
class Sprite;
class Transform;
class UIItem;
}  // namespace Engine

namespace Orvandel::Localization {
class LocalizedTextMesh;
}  // namespace Orvandel::Localization

namespace Quenthal {

class InventoryClassSlotsController;
class InventoryItemScrollManager;
class ItemIcon;
class PopupController;
class UIHeroStatisticsController;

class InventoryPopupControllerNew : public ScreenController<InventoryPopupTweens>,
                                    public ::Engine::SceneSingleton<InventoryPopupControllerNew> {
 public:
  using Label = ::Orvandel::Localization::LocalizedTextMesh;
  using Button = ::Engine::Handle<::Engine::UIItem>;
  using Object = ::Engine::Handle<::Engine::GameObject>;

  // The talisman area's inner background: locked, and with a talisman view.
  static constexpr float TalismanInsideHeightLocked = 414;
  static constexpr float TalismanInsideHeightUnlocked = 320;
  // The level the first talisman's hint names, in its colour.
  static constexpr const char* FirstTalismanLevelText = "<color=#FFBC28FF>20</color>";
  static constexpr float EquipmentIconScale = 0.77f;
  // The hero model on its container while the screen shows it.
  static constexpr float HeroContainerScale = 0.9f;
  static constexpr float IngotsCountDelay = 1;
  static constexpr float IngotsCountSeconds = 1;
  static constexpr float TalismanParticlesDelay = 0.1f;

  InventoryPopupControllerNew() = default;
  ~InventoryPopupControllerNew() override;

  static bool IsOpen() { return Instance() && Instance()->IsActiveAndEnabled(); }

  // The hub slot (0 to 2) the inventory and the hero selection work on; the
  // hub's choose-hero buttons write it too.
  static inline int32_t currentCharacterSlot = 0;

  // ---- Template parts ----
  // The template of the four worn-item icons (made once, at the first set-up).
  std::string itemIconTemplate;
  Button buttonBack;
  Button buttonEvolveAll;
  Button buttonSwapInventory;
  Button buttonSelectCharacters;
  Button buttonSelectTalisman;
  ::Engine::Handle<::Engine::Transform> itemIconSlotPlaceHelmet;
  ::Engine::Handle<::Engine::Transform> itemIconSlotPlaceArmor;
  ::Engine::Handle<::Engine::Transform> itemIconSlotPlaceWeapon;
  ::Engine::Handle<::Engine::Transform> itemIconSlotPlaceAdditionalGear;
  // Where flying ingots land after a smelt.
  ::Engine::Handle<::Engine::Transform> ingotsAnimationPlace;
  ::Engine::Handle<Label> labelCurrencyIngots;
  ::Engine::Handle<ItemIcon> itemIconEquipmentSlotHelmet;
  ::Engine::Handle<ItemIcon> itemIconEquipmentSlotArmor;
  ::Engine::Handle<ItemIcon> itemIconEquipmentSlotWeapon;
  ::Engine::Handle<ItemIcon> itemIconEquipmentSlotAdditionalGear;
  Object containerTalisman;
  ::Engine::Handle<Label> labelTalismanName;
  Object containerTalismansLocked;
  ::Engine::Handle<Label> labelTextTalismanUnlock;
  Object containerSelectedTalisman;
  Object containerNoTalismanSelected;
  ::Engine::Handle<::Engine::SlicedSprite> spriteContainerSelectedTalismanBgInside;
  ::Engine::Handle<::Engine::Sprite> spriteTalismanBackground;
  ::Engine::Handle<::Engine::Sprite> spriteTalisman;
  ::Engine::Handle<::Engine::Sprite> spriteTalismanSkill;
  ::Engine::Handle<Label> labelTalismanLevel;
  ::Engine::Handle<::Engine::Sprite> spriteUpgradeArrow;
  ::Engine::Handle<::Engine::ParticleSystem> psTalismanUpgradeReady;
  ::Engine::Handle<InventoryItemScrollManager> scrollManager;
  ::Engine::Handle<PopupController> popupController;
  ::Engine::Handle<InventoryClassSlotsController> slotsController;
  ::Engine::Handle<UIHeroStatisticsController> heroStatisticsController;

  // ---- State ----
  ::Engine::Handle<PlayerUIController> referencedCharacter;
  EnumClass currentlySelectedClass = EnumClass::Count;
  bool isTalismanUpgradeAvailable = false;
  // From a tap on the hero-selection or swap button until the next popup is asked for.
  bool goToCharactersSelection = false;
  // The ingots last shown; -1 before the first display.
  int64_t lastIngots = -1;

  // ---- Opening and the selected hero ----
  // characterToShow may be empty (the class of the slot's hub hero is shown then).
  void Setup(PlayerUIController* characterToShow, int32_t slotId);
  // The hero given to the last set-up; empty once it is gone.
  PlayerUIController* CharacterToShow() const { return characterToShow_.Get(); }
  void SetCurrentClass(EnumClass characterClass);
  // The hub heroes off screen, the slot's hero alone in the middle.
  void SetPositionCharacters();
  void SetupEquipedItems();
  void SetHeroStatistics();

  // ---- Equipping (the item details' use button) ----
  // Puts the item on its class's hub hero; the two flags have no effect.
  void EquipCurrentItem(const JsonEntity_Item& item, bool addToInventoryLastequiped = false,
                        bool ignoreSetupEquiped = false);
  void EvolveAll();
  // The change of HP (stat HP) or damage (Damage) of the hero against
  // statBefore floats over its hub badge after delay seconds.
  void SpawnFloatingText(PlayerUIController* hero, float statBefore, EnumItemStat stat, float delay);

  // ---- Ingots and the talisman (InventoryPopupControllerNewTalisman.cpp) ----
  void SetIngots();
  void SetupTalismanView();
  void SetCurrentlySelectedTalisman();
  // The upgrade-ready particles, 0.1 s later.
  void PlayParticlesTalismanUpgradeReady();
  void TweenTalismanUpgradeArrow();
  std::string TalismanArrowTweenId() const;
  // A talisman type's row: name key, background sprite and colour, pictures.
  struct TalismanLook {
    const char* nameKey;
    const char* backgroundSprite;
    ::Engine::Color backgroundColor;
    const char* talismanSprite;
    const char* skillSprite;
  };
  // Null for a value outside the eight.
  static const TalismanLook* TalismanLookOf(int32_t talismanType);

  // The list's count of new items of the class; 0 without a list or for a
  // value outside the classes.
  int32_t GetNewItemCountClass(EnumClass characterClass) const;

  // ---- Buttons and closing (InventoryPopupControllerNewClosing.cpp) ----
  void ShowSelectTalisman();
  void ShowSelectCharacters();
  void ShowSwapInventory();
  // The back button and key: the exit, the hero records saved, then HidePopup.
  void InitiateHidePopup();
  // The exit, then the popup hides and actionOnComplete (may be empty) runs;
  // the hub is left to the popup that opens next.
  void Hide(::Engine::Delegate<void()> actionOnComplete);
  // The end of InitiateHidePopup's exit: the popup hides, the hub comes back.
  void HidePopup();
  // The popup's on-hide step: the hub heroes back unless another popup follows.
  void OnHide();
  // Run by the popup once its back action is pushed.
  void SetupBack();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  ::Engine::Routine SetInitClass(::Engine::Handle<PlayerUIController> character);
  ::Engine::Routine PlayParticlesTalismanUpgradeReadyDelayed();
  void MakeEquipmentIcons();
  void BindHandlers(bool bind);
  // The hero selection and the swap may be offered.
  static bool HeroChoiceTutorialOver();
  // The hub hero of a hub slot (0 to 2), when it has a menu figure.
  static PlayerUIController* PartyHero(int32_t heroSlot);
  // The ingot label's count-up step.
  void ShowIngots(int64_t value);
  // The popup's hide with the usual close ease and time.
  void HideFrame(::Engine::Delegate<void()> callback);
  void LogShownHero() const;

  ::Engine::Handle<PlayerUIController> characterToShow_;
  ::Engine::RoutineHandle initClass_;
  ::Engine::RoutineHandle talismanParticles_;
  ::Engine::Tween ingotsCount_;
  // The back key stays locked from a close until the hub has come back.
  ::Engine::LockToken closingLock_;

  static inline ::Engine::RunWide runWide_{currentCharacterSlot};
  NeighbourEntry<bool()> activeEntry_{SharedManagerNeighbours::InventoryScreenActive,
                                      [this] { return IsActiveAndEnabled(); }};
  NeighbourEntry<void()> statisticsEntry_{SharedManagerNeighbours::InventorySetHeroStatistics,
                                          [this] { SetHeroStatistics(); }};
  NeighbourEntry<void(int32_t, float, int32_t, float)> floatingEntry_{
      SharedManagerNeighbours::InventorySpawnFloatingText,
      [this](int32_t heroSlot, float statBefore, int32_t itemStat, float delay) {
        SpawnFloatingText(PartyHero(heroSlot), statBefore, static_cast<EnumItemStat>(itemStat), delay);
      }};
  NeighbourEntry<void()> evolveAllEntry_{SharedManagerNeighbours::InventoryOutButtonEvolveAll, [this] {
    if (auto* tweens = tweensController.Get()) tweens->OutButtonEvolveAll();
  }};
};

}  // namespace Quenthal
