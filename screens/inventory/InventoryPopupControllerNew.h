#pragma once
// The hero inventory screen. It lives as long as the hub scene: when made it
// becomes the static instance, registers its own popup as the popup
// manager's kept Inventory (so the inventory opener reuses it instead of
// building a template) and hides its object until a set-up shows it. The
// screen counts as open while its component is active and enabled.
// The hero views, equipped items and statistics come with the inventory
// itself; the set-up records what it was given, and the statistics panel's
// refreshes and floating stat changes are recorded as they are asked for.
// While the screen lives it answers the state's inventory-screen entries.
// Main thread; Instance is set when created and cleared when destroyed.

#include <cstdint>
#include <vector>

#include "balance/types/EnumClass.h"
#include "balance/types/ItemStatEnums.h"
#include "combat/fighters/PlayerUIController.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/RunWide.h"
#include "engine/core/SceneSingleton.h"
#include "screens/ScreenStandIn.h"
#include "screens/inventory/InventoryPopupTweens.h"
#include "state/SharedManagerNeighbours.h"

namespace Quenthal {

class InventoryItemScrollManager;

class InventoryPopupControllerNew : public ScreenController<InventoryPopupTweens>,
                                    public ::Engine::SceneSingleton<InventoryPopupControllerNew> {
 public:
  InventoryPopupControllerNew() = default;

  static bool IsOpen() { return Instance() && Instance()->IsActiveAndEnabled(); }

  // The party slot (0 to 2) the inventory and the hero selection work on.
  static inline int32_t currentCharacterSlot = 0;

  // The screen's item scroll; may be empty.
  ::Engine::Handle<InventoryItemScrollManager> scrollManager;

  // characterToShow may be empty (the first hero is shown then). Shows the
  // object, hooks the back action and the closing step, writes the ingot
  // count, selects the hero a frame later.
  void Setup(PlayerUIController* characterToShow, int32_t slotId);

  // The item scroll's count of new items of the class; 0 without a scroll
  // or for a value outside the classes.
  int32_t GetNewItemCountClass(EnumClass characterClass) const;

  // The screen's exit, then actionOnComplete (may be empty); its popup's
  // on-hide actions run as it hides. Without a popup the action runs now.
  // Debt: saving changed hero records comes with the inventory.
  void Hide(::Engine::Delegate<void()> actionOnComplete);

  // The closing step: the floating statistics ("FloatingStatistics") stop.
  void OnPopupHide();

  // The hero statistics panel shows the selected hero's values again.
  void SetHeroStatistics();
  // The change of HP or damage floats over the hero, measured against
  // statBefore, after delay seconds.
  struct FloatingText {
    ::Engine::Handle<PlayerUIController> hero;
    float statBefore = 0;
    EnumItemStat stat = EnumItemStat::HP;
    float delay = 0;
  };
  void SpawnFloatingText(PlayerUIController* hero, float statBefore, EnumItemStat stat, float delay);
  int32_t HeroStatisticsRefreshes() const { return heroStatisticsRefreshes_; }
  const std::vector<FloatingText>& FloatingTexts() const { return floatingTexts_; }

  // What the last set-up was given and the hero selected since.
  PlayerUIController* CharacterToShow() const { return characterToShow_.Get(); }
  int32_t SlotId() const { return slotId_; }
  int32_t SelectedSlotId() const { return selectedSlotId_; }
  bool SwapButtonShown() const { return swapButtonShown_; }
  int64_t IngotsShown() const { return ingotsShown_; }

 protected:
  void Awake() override;

 private:
  ::Engine::Routine selectCharacter(int32_t slotId);

  ::Engine::Handle<PlayerUIController> characterToShow_;
  int32_t slotId_ = 0;
  int32_t selectedSlotId_ = -1;
  bool swapButtonShown_ = false;
  int64_t ingotsShown_ = 0;
  ::Engine::RoutineHandle selecting_;
  int32_t heroStatisticsRefreshes_ = 0;
  std::vector<FloatingText> floatingTexts_;

  // The hub hero of a party slot (0 to 2), when it has a menu figure.
  static PlayerUIController* PartyHero(int32_t heroSlot);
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
