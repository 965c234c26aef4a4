#pragma once
// The inventory screen's row of item icons: the items of the shown class the
// hero does not wear, in the chosen order, owned ones first, then the ones
// not found yet (unlocked before locked), and per class the count of new
// items that the screen, the hub badges and the chest opening read.
//
// Rules it keeps:
//   - allItems is the central state's inventory list itself: sorting
//     reorders that list, so the next inventory save keeps the order.
//   - Icons are borrowed from the shared icon pool (ItemIconManager) and
//     every pooled icon is hidden before a rebuild; the list makes no icon,
//     and at most MaxIcons are placed, never more than the pool holds.
//   - Each order's comparer is made on its first use and kept.
//   - Holding a scroll button moves the value ever faster until released;
//     content that fits the visible area does not move, and the value stays
//     within 0 to 1.
// Main thread; Instance is set when made and cleared when destroyed.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "balance/types/EnumClass.h"
#include "balance/types/ItemEnums.h"
#include "combat/records/JsonEntity_Item.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneSingleton.h"
#include "engine/math/Vector3.h"

namespace Engine {
class Transform;
class UIItem;
class UIScrollArea;
}  // namespace Engine

namespace Quenthal {

class ItemIcon;
class SharedManager;

class InventoryItemScrollManager : public ::Engine::Behaviour,
                                   public ::Engine::SceneSingleton<InventoryItemScrollManager> {
 public:
  using ItemList = std::vector<std::shared_ptr<JsonEntity_Item>>;

  enum class EnumSortType : int32_t {
    NewestToOldest = 0,
    OldestToNewest = 1,
    PowerAscending = 2,
    PowerDescending = 3,
    RarityAscending = 4,
    RarityDescending = 5,
    TierAscending = 6,
    TierDescending = 7,
  };
  static constexpr size_t SortTypeCount = 8;

  // Layout of the row, in the container's local units.
  static constexpr int32_t MaxIcons = 100;
  static constexpr float IconScale = 0.77f;
  static constexpr float IconSpacing = 166;
  static constexpr float FirstIconX = 90;
  static constexpr float IconY = -50;
  static constexpr float ContentEndPadding = 45;
  // The visible area ends this far before the end anchor.
  static constexpr float VisibleAreaInset = 60;
  static constexpr float CalculateVisibleAreaDelay = 0.1f;
  // Held scroll buttons: half a visible length a second at first, then
  // this much faster every second.
  static constexpr float MoveStartSpeed = 0.5f;
  static constexpr float MoveAcceleration = 0.3f;

  InventoryItemScrollManager();
  ~InventoryItemScrollManager() override;

  // ---- Template parts (set by the template's builder) -----------------------------
  ::Engine::Handle<::Engine::Transform> endPointPositionVisibleArea;
  ::Engine::Handle<::Engine::UIScrollArea> scrollableArea;
  // The scroll area's content container; taken from it at InitSetup.
  ::Engine::Handle<::Engine::Transform> container;
  // The list's own button, parent button of every icon; taken from the
  // list's object at InitSetup when unassigned.
  ::Engine::Handle<::Engine::UIItem> myUIItem;
  // The scroll buttons; the template binds their presses and releases.
  ::Engine::Handle<::Engine::UIItem> buttonMoveLeft;
  ::Engine::Handle<::Engine::UIItem> buttonMoveRight;

  // ---- State ----------------------------------------------------------------------
  EnumSortType currentSort = EnumSortType::PowerDescending;
  EnumClass currentClass = EnumClass::WeaponShield;
  std::vector<EnumItemType> itemTypes;
  ItemList itemsInScroll;
  std::vector<::Engine::Handle<ItemIcon>> iconsInScroll;
  bool classFilterEnabled = false;
  ::Engine::Vector3 currentPosition;
  bool lastTimeWasTutorial = false;
  // Per class, the inventory items flagged new.
  int32_t readyForUpgradeItemsCountWarrior = 0;
  int32_t readyForUpgradeItemsCountArcher = 0;
  int32_t readyForUpgradeItemsCountMage = 0;
  int32_t readyForUpgradeItemsCountAssassin = 0;
  int32_t readyForUpgradeItemsCountSpearman = 0;
  int32_t readyForUpgradeItemsCountReaper = 0;
  int32_t readyForUpgradeItemsCountPaladin = 0;
  int32_t readyForUpgradeItemsCountShinobi = 0;

  // The central state's inventory list the list works on (taken at each
  // RefreshItemsCount); none before, or once the state is gone.
  ItemList* allItems() const;

  // ---- Building -------------------------------------------------------------------
  // When the inventory screen opens: parts, counters, PowerDescending, and
  // the visible length 0.1 s later.
  void InitSetup();
  // Takes the central state's list and recounts the new items over it.
  void RefreshItemsCount();
  // Recounts over these items only (the list itself is not taken).
  void RefreshItemsCount(const std::vector<JsonEntity_Item>& items);
  void NewItemCounter(const JsonEntity_Item& item);
  void SetSortMethod(EnumSortType sortType, bool withRefresh);
  // Sorts allItems in place; a value outside the orders sorts nothing.
  void SortBy(EnumSortType type);
  // Rebuilds the shown items and their icons; useSort has no effect.
  void RefreshScroll(bool useSort = false);
  void SetIconsInScroll();
  // |x of the list - x of the end anchor| - 60, as the visible length.
  void CalculateVisibleArea();

  // ---- Filters --------------------------------------------------------------------
  void SetClassFilter(EnumClass classType, bool enabled);
  void EnableClassFilter();
  void DisableClassFilter();
  void RefreshClassFilter() {}
  void SetIsNewOnEntities() {}
  // None of these four rebuilds the list.
  void AddItemTypeFilter(EnumItemType itemType);
  void RemoveItemTypeFilter(EnumItemType itemType);
  void SetItemTypeFilter(EnumItemType itemType);
  void AddAllItemTypes();
  // Filter toggles of the template, given the toggle's new state.
  void HelmetToggle(bool isOn);
  void ArmorToggle(bool isOn);
  void WeaponToggle(bool isOn);
  void WarriorToggle(bool isOn);
  void ArcherToggle(bool isOn);
  void MageToggle(bool isOn);

  // ---- Scroll buttons -------------------------------------------------------------
  void MoveLeftOnDown();
  void MoveLeftOnUp();
  void MoveRightOnDown();
  void MoveRightOnUp();

  // ---- Reading --------------------------------------------------------------------
  // The new items of the class; 0 for a value outside the classes.
  int32_t NewItemsCount(EnumClass characterClass) const;
  // Items of the class whose parts cover their next level's cost.
  int32_t ReadyForUpgradeCount(EnumClass characterClass) const;
  static bool IsReadyForUpgrade(const JsonEntity_Item& item);

  // The comparer kept for an order; none before its first use.
  class Comparer;
  const Comparer* ComparerOf(EnumSortType type) const;

 protected:
  void OnDisable() override;

 private:
  // The new-item counter of a class; none for a value outside the classes.
  static int32_t InventoryItemScrollManager::*CounterOf(EnumClass characterClass);
  void ClearCounters();
  ::Engine::Routine MoveLeft();
  ::Engine::Routine MoveRight();
  // Moves the value while a button is held: -1 left, +1 right.
  ::Engine::Routine Move(const char* name, float direction);
  bool Passes(const JsonEntity_Item& item) const;

  ::Engine::Handle<SharedManager> allItemsOwner_;
  std::array<std::unique_ptr<Comparer>, SortTypeCount> comparers_;
  std::array<int32_t, static_cast<size_t>(EnumClass::Count)> readyForUpgrade_{};
  // Scratch lists of a rebuild, kept so a rebuild allocates nothing.
  ItemList unlockedGroup_, lockedGroup_;
};

}  // namespace Quenthal
