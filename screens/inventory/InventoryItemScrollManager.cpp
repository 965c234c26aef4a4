/*
 * Turns the shared inventory list into a scrollable row of borrowed icons. Sorting reorders the
 * shared list itself; a refresh then filters it in that order, groups the result and places icons
 * for its front part. RefreshItemsCount() without arguments has to run first, because it stores
 * the owner of the list that sorting and refreshing read. Holding an arrow button runs a routine
 * that moves the scroll value every frame, using the content length set by a refresh and the
 * visible length measured separately.
 */
#include "screens/inventory/InventoryItemScrollManager.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "app/widgets/icons/ItemIcon.h"
#include "app/widgets/icons/ItemIconManager.h"
#include "balance/calculator/Items.h"
#include "balance/utils/GameUtils.h"
#include "balance/utils/TutorialProgress.h"
#include "combat/records/StoryManager.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/UIItem.h"
#include "engine/ui/UIScrollArea.h"
#include "state/ItemUpgradeReadiness.h"
#include "state/SharedManager.h"

namespace Quenthal {
namespace {

using SortType = InventoryItemScrollManager::EnumSortType;

constexpr size_t ClassIndex(EnumClass characterClass) { return static_cast<size_t>(characterClass); }

// Guards each use of ClassIndex() as an array index, so Count and values outside the enum never
// reach readyForUpgrade_.
bool IsClass(EnumClass characterClass) {
  return characterClass >= EnumClass::WeaponShield && characterClass < EnumClass::Count;
}

bool IsSortType(SortType type) {
  return static_cast<int32_t>(type) >= 0 &&
         static_cast<size_t>(type) < InventoryItemScrollManager::SortTypeCount;
}

}  // namespace

// ---- Comparer ------------------------------------------------------------------------

// One order of the list. Each item's key is worked out once per sort (the
// power key reads the story level and the unlock table), then the keys are
// sorted; the scratch buffer is kept, so a sort after the first allocates
// nothing.
class InventoryItemScrollManager::Comparer {
 public:
  explicit Comparer(SortType type) : type_(type) {}

  void Sort(ItemList& items) {
    // The story level is read once per sort; the other orders pass 0, which their keys ignore.
    const int32_t level = PowerOrder() ? StoryManager::LastPassedLevelMain() : 0;
    keyed_.clear();
    keyed_.reserve(items.size());
    for (auto& item : items) {
      // Empty entries get the largest key and so end up last in every order, descending ones
      // included.
      const int64_t key = item ? Key(*item, level) : std::numeric_limits<int64_t>::max();
      // The move leaves the list's own entry empty until the loop below writes the sorted items
      // back, so nothing may read the list in between.
      keyed_.emplace_back(key, std::move(item));
    }
    // std::sort is not stable: items with equal keys, such as two of one tier in a tier order, may
    // come out in either order.
    std::sort(keyed_.begin(), keyed_.end(), [](const Keyed& a, const Keyed& b) { return a.first < b.first; });
    for (size_t i = 0; i < items.size(); ++i) items[i] = std::move(keyed_[i].second);
    keyed_.clear();
  }

 private:
  using Keyed = std::pair<int64_t, std::shared_ptr<JsonEntity_Item>>;

  bool PowerOrder() const { return type_ == SortType::PowerAscending || type_ == SortType::PowerDescending; }

  // Ascending by the key gives the order; a descending order negates it.
  int64_t Key(const JsonEntity_Item& item, int32_t level) const {
    // Index 12 becomes -12 and so sorts before index 7 with -7, which puts the higher index first.
    // The descending cases widen to 64 bits before the minus, so negating the smallest 32-bit
    // value cannot overflow.
    switch (type_) {
      case SortType::NewestToOldest: return -static_cast<int64_t>(item.Index);
      case SortType::OldestToNewest: return item.Index;
      case SortType::PowerAscending: return PowerKey(item, level);
      case SortType::PowerDescending: return -PowerKey(item, level);
      case SortType::RarityAscending: return static_cast<int32_t>(item.Rarity);
      case SortType::RarityDescending: return -static_cast<int64_t>(item.Rarity);
      case SortType::TierAscending: return item.Tier;
      case SortType::TierDescending: return -static_cast<int64_t>(item.Tier);
    }
    return 0;
  }

  // GameUtils::CompareItems as one number: its key, then the rarity.
  static int64_t PowerKey(const JsonEntity_Item& item, int32_t level) {
    // The sort key fills the upper half and the rarity only breaks ties. Key 5 with rarity 2 gives
    // 21474836482, which is above key 5 with rarity 1 but below key 6 with rarity 0, 25769803776.
    return static_cast<int64_t>(GameUtils::ItemSortKey(item, level)) * (int64_t{1} << 32) +
           static_cast<int32_t>(item.Rarity);
  }

  SortType type_;
  std::vector<Keyed> keyed_;
};

// ---- Life cycle ------------------------------------------------------------------------

InventoryItemScrollManager::InventoryItemScrollManager() {
  // These strings are the names that Invoke, StartRoutine and StopRoutine are given below; a
  // changed name has to change in both places.
  RegisterInvocable("CalculateVisibleArea", &InventoryItemScrollManager::CalculateVisibleArea);
  RegisterRoutine("MoveLeft", &InventoryItemScrollManager::MoveLeft);
  RegisterRoutine("MoveRight", &InventoryItemScrollManager::MoveRight);
}

// Defined here because the comparers are held by unique_ptr, and deleting one needs the full
// Comparer type, which only this file has.
InventoryItemScrollManager::~InventoryItemScrollManager() = default;

void InventoryItemScrollManager::OnDisable() {
  // The screen closes: the borrowed icons go back to the pool, hidden.
  if (auto* icons = ItemIconManager::Instance()) {
    icons->ResetAllParents();
    icons->DisableAllIcons();
  }
}

// Null before an owner is stored or when the handle yields none; callers take that as no
// inventory.
InventoryItemScrollManager::ItemList* InventoryItemScrollManager::allItems() const {
  auto* shared = allItemsOwner_.Get();
  return shared ? &shared->allItemsInInventory : nullptr;
}

// ---- Building ------------------------------------------------------------------------

void InventoryItemScrollManager::InitSetup() {
  if (!myUIItem) myUIItem = GetGameObject()->GetComponent<::Engine::UIItem>();
  if (auto* area = scrollableArea.Get()) container = area->contentContainer;
  // Has to come before SortBy(), which returns at once while no list owner is stored.
  RefreshItemsCount();
  currentSort = EnumSortType::PowerDescending;
  // Only the order is prepared here. No icon is placed until something calls RefreshScroll().
  SortBy(EnumSortType::PowerDescending);
  Invoke("CalculateVisibleArea", CalculateVisibleAreaDelay);
}

void InventoryItemScrollManager::RefreshItemsCount() {
  allItemsOwner_ = SharedManager::Instance();
  ClearCounters();
  const ItemList* items = allItems();
  if (!items) return;
  for (const auto& item : *items) {
    if (!item) continue;
    NewItemCounter(*item);
    if (IsClass(item->ItemClass) && IsReadyForUpgrade(*item)) ++readyForUpgrade_[ClassIndex(item->ItemClass)];
  }
}

// Counts a list handed in and leaves the stored owner alone, so the counters may describe other
// items than the row shows.
void InventoryItemScrollManager::RefreshItemsCount(const std::vector<JsonEntity_Item>& items) {
  ClearCounters();
  for (const auto& item : items) {
    NewItemCounter(item);
    if (IsClass(item.ItemClass) && IsReadyForUpgrade(item)) ++readyForUpgrade_[ClassIndex(item.ItemClass)];
  }
}

void InventoryItemScrollManager::ClearCounters() {
  // Needs a CounterOf() case for every value from 0 up to Count: writing through a null member
  // pointer is undefined, so a new class must get its case there as well.
  for (int32_t c = 0; c < static_cast<int32_t>(EnumClass::Count); ++c)
    this->*CounterOf(static_cast<EnumClass>(c)) = 0;
  readyForUpgrade_.fill(0);
}

void InventoryItemScrollManager::NewItemCounter(const JsonEntity_Item& item) {
  if (!item.IsNew) return;
  if (auto counter = CounterOf(item.ItemClass)) ++(this->*counter);
}

// The members returned here hold the numbers of new items; those ready for an upgrade are counted
// in readyForUpgrade_.
int32_t InventoryItemScrollManager::*InventoryItemScrollManager::CounterOf(EnumClass characterClass) {
  using M = InventoryItemScrollManager;
  switch (characterClass) {
    case EnumClass::WeaponShield: return &M::readyForUpgradeItemsCountWarrior;
    case EnumClass::Spearman: return &M::readyForUpgradeItemsCountSpearman;
    case EnumClass::Reaper: return &M::readyForUpgradeItemsCountReaper;
    case EnumClass::Assassin: return &M::readyForUpgradeItemsCountAssassin;
    case EnumClass::Archer: return &M::readyForUpgradeItemsCountArcher;
    case EnumClass::Mage: return &M::readyForUpgradeItemsCountMage;
    case EnumClass::Paladin: return &M::readyForUpgradeItemsCountPaladin;
    case EnumClass::Shinobi: return &M::readyForUpgradeItemsCountShinobi;
    default: return nullptr;
  }
}

void InventoryItemScrollManager::SetSortMethod(EnumSortType sortType, bool withRefresh) {
  currentSort = sortType;
  SortBy(sortType);
  // Without a refresh the shared list is already in the new order while the icons still show the
  // former one.
  if (withRefresh) RefreshScroll();
}

void InventoryItemScrollManager::SortBy(EnumSortType type) {
  if (!IsSortType(type)) return;
  ItemList* items = allItems();
  if (!items) return;
  auto& comparer = comparers_[static_cast<size_t>(type)];
  // Each order gets its comparer on first use and keeps it, together with its buffer, for later
  // sorts.
  if (!comparer) comparer = std::make_unique<Comparer>(type);
  comparer->Sort(*items);
}

// Also null for an order that has not been sorted by yet.
const InventoryItemScrollManager::Comparer* InventoryItemScrollManager::ComparerOf(EnumSortType type) const {
  return IsSortType(type) ? comparers_[static_cast<size_t>(type)].get() : nullptr;
}

// Worn items are left out only while the class filter is on; with it off they are listed like the
// rest.
bool InventoryItemScrollManager::Passes(const JsonEntity_Item& item) const {
  if (classFilterEnabled && (item.ItemClass != currentClass || item.IsEquiped)) return false;
  // Three types (whichever they are) filter as little as none.
  if (itemTypes.size() == 1 || itemTypes.size() == 2)
    return std::find(itemTypes.begin(), itemTypes.end(), item.Type) != itemTypes.end();
  return true;
}

// Does not sort: items are taken in the order the last SortBy() left, and each of the three groups
// keeps that order.
void InventoryItemScrollManager::RefreshScroll(bool /*useSort*/) {
  itemsInScroll.clear();
  unlockedGroup_.clear();
  lockedGroup_.clear();
  if (const ItemList* items = allItems()) {
    const int32_t storyLevel = StoryManager::LastPassedLevelMain_ForRewards();
    const auto* unlocks = GMCalculator::Items::Instance();
    for (const auto& item : *items) {
      if (!item || !Passes(*item)) continue;
      // One copy or a non-zero level is enough for the front group, so a levelled item with
      // quantity 0 still belongs there.
      if (item->ItemQuantity >= 1 || item->ItemLevel != 0) {
        itemsInScroll.push_back(item);
        continue;
      }
      // At story level 12 an item with unlock level 12 joins the unlocked group and one with 13
      // the locked group. Without the table the unlock level counts as 0.
      const int32_t unlock = unlocks ? unlocks->GetUnlockLevel(item->ItemClass, item->Type, item->Rarity) : 0;
      (storyLevel >= unlock ? unlockedGroup_ : lockedGroup_).push_back(item);
    }
  }
  itemsInScroll.insert(itemsInScroll.end(), unlockedGroup_.begin(), unlockedGroup_.end());
  itemsInScroll.insert(itemsInScroll.end(), lockedGroup_.begin(), lockedGroup_.end());
  // Emptied so that these buffers do not keep items alive until the next refresh; their capacity
  // stays for reuse.
  unlockedGroup_.clear();
  lockedGroup_.clear();
  SetIconsInScroll();
}

void InventoryItemScrollManager::SetIconsInScroll() {
  auto* icons = ItemIconManager::Instance();
  iconsInScroll.clear();
  if (icons) {
    icons->DisableAllIcons();
    // The tutorial icon is placed by moving its parent, so that holder is switched off here too.
    if (lastTimeWasTutorial)
      if (auto* tutorial = icons->tutoriaItemIcon.Get())
        if (auto* holder = tutorial->GetTransform()->Parent()) holder->GetGameObject()->SetActive(false);
  }
  ::Engine::Transform* parent = container.Get();
  const bool tutorialIcon = TutorialProgress::NewItemStep() == EnumTutorialNewItem::Unlocked;
  // Only the icons are limited; itemsInScroll keeps the full result. With 40 items, a pool of 30
  // and the tutorial icon in use, at most 31 are placed.
  size_t count = std::min(itemsInScroll.size(), static_cast<size_t>(MaxIcons));
  // The pool lends in turn: past its size it would hand out a placed icon again.
  if (icons) count = std::min(count, icons->itemsIcon.size() + (tutorialIcon ? 1 : 0));
  // Counted apart from k because a missing icon ends the loop early, and the content length must
  // match what was really placed.
  size_t placed = 0;
  for (size_t k = 0; icons && k < count; ++k) {
    const bool useTutorial = k == 0 && tutorialIcon;
    ItemIcon* icon = useTutorial ? icons->GetTutorialItemIcon(parent) : icons->GetFreeItemIcon(parent);
    if (!icon) break;
    if (useTutorial) lastTimeWasTutorial = true;
    icon->Setup(*itemsInScroll[k], IconScale, true, false, myUIItem.Get(), true, false, false, false, true, false,
                false, false, false);
    iconsInScroll.emplace_back(icon);
    currentPosition = {(static_cast<float>(k) * IconSpacing + FirstIconX) * IconScale, IconY, 0};
    ::Engine::Transform* placedTransform = icon->GetTransform();
    // Moving the holder carries the tutorial icon along with anything else under it.
    if (useTutorial && placedTransform->Parent()) placedTransform = placedTransform->Parent();
    placedTransform->SetLocalPosition(currentPosition);
    ++placed;
  }
  // Three placed icons give two spacings plus the end padding, all times IconScale. Without an
  // icon manager nothing is placed and the length becomes 0.
  if (auto* area = scrollableArea.Get()) {
    // An empty row has nothing to scroll over.
    const float length =
        placed == 0 ? 0 : ((static_cast<float>(placed) - 1) * IconSpacing + ContentEndPadding) * IconScale;
    area->SetContentLength(length);
  }
}

void InventoryItemScrollManager::CalculateVisibleArea() {
  auto* area = scrollableArea.Get();
  auto* end = endPointPositionVisibleArea.Get();
  if (!area || !end) return;
  // The absolute value makes the result the same whichever side the end point lies on. Move()
  // relies on this length for both its step and its range.
  area->SetVisibleAreaLength(std::fabs(GetTransform()->Position().x - end->Position().x) - VisibleAreaInset);
}

// ---- Filters ---------------------------------------------------------------------------

void InventoryItemScrollManager::SetClassFilter(EnumClass classType, bool enabled) {
  // Stored even when the filter is being switched off, so EnableClassFilter() can later apply it
  // to this class.
  currentClass = classType;
  classFilterEnabled = enabled;
  RefreshScroll();
}

void InventoryItemScrollManager::EnableClassFilter() {
  if (classFilterEnabled) return;
  classFilterEnabled = true;
  RefreshScroll();
}

void InventoryItemScrollManager::DisableClassFilter() { RefreshScroll(); }

void InventoryItemScrollManager::AddItemTypeFilter(EnumItemType itemType) {
  // Duplicates must stay out because Passes() goes by the number of entries: Helmet entered three
  // times would count as three types and filter nothing.
  if (std::find(itemTypes.begin(), itemTypes.end(), itemType) == itemTypes.end()) itemTypes.push_back(itemType);
}

void InventoryItemScrollManager::RemoveItemTypeFilter(EnumItemType itemType) {
  std::erase(itemTypes, itemType);
}

// Like the other type filter calls, this leaves the icons as they are until RefreshScroll() runs;
// the toggles below call it themselves.
void InventoryItemScrollManager::SetItemTypeFilter(EnumItemType itemType) { itemTypes = {itemType}; }

// With three entries Passes() skips the type test. Switching Helmet off afterwards leaves Armor
// and Weapon, and the test applies again.
void InventoryItemScrollManager::AddAllItemTypes() {
  itemTypes = {EnumItemType::Helmet, EnumItemType::Armor, EnumItemType::Weapon};
}

// Switching off the last remaining type empties the list, which shows every type rather than none.
void InventoryItemScrollManager::HelmetToggle(bool isOn) {
  isOn ? AddItemTypeFilter(EnumItemType::Helmet) : RemoveItemTypeFilter(EnumItemType::Helmet);
  RefreshScroll();
}

void InventoryItemScrollManager::ArmorToggle(bool isOn) {
  isOn ? AddItemTypeFilter(EnumItemType::Armor) : RemoveItemTypeFilter(EnumItemType::Armor);
  RefreshScroll();
}

void InventoryItemScrollManager::WeaponToggle(bool isOn) {
  isOn ? AddItemTypeFilter(EnumItemType::Weapon) : RemoveItemTypeFilter(EnumItemType::Weapon);
  RefreshScroll();
}

// Switching off is ignored, as in the other two class toggles, so the row keeps its class until a
// different one is set.
void InventoryItemScrollManager::WarriorToggle(bool isOn) {
  if (isOn) SetClassFilter(EnumClass::WeaponShield, true);
}

void InventoryItemScrollManager::ArcherToggle(bool isOn) {
  if (isOn) SetClassFilter(EnumClass::Archer, true);
}

void InventoryItemScrollManager::MageToggle(bool isOn) {
  if (isOn) SetClassFilter(EnumClass::Mage, true);
}

// ---- Scroll buttons --------------------------------------------------------------------

void InventoryItemScrollManager::MoveLeftOnDown() { StartRoutine("MoveLeft"); }
// The loop in Move() has no end of its own, so the release has to stop it, by the same name it was
// started with.
void InventoryItemScrollManager::MoveLeftOnUp() { StopRoutine("MoveLeft"); }
void InventoryItemScrollManager::MoveRightOnDown() { StartRoutine("MoveRight"); }
void InventoryItemScrollManager::MoveRightOnUp() { StopRoutine("MoveRight"); }

::Engine::Routine InventoryItemScrollManager::MoveLeft() { return Move("MoveLeft", -1); }
::Engine::Routine InventoryItemScrollManager::MoveRight() { return Move("MoveRight", 1); }

::Engine::Routine InventoryItemScrollManager::Move(const char* name, float direction) {
  ::Engine::Debug::Log(name);
  // Local to the routine, so each new press starts again from MoveStartSpeed alone.
  float speed = 0;
  for (;;) {
    const float dt = ::Engine::Time::DeltaTime();
    if (auto* area = scrollableArea.Get()) {
      const float visible = area->VisibleAreaLength();
      // The step is a number of visible lengths per second, turned into a share of this range.
      // With 400 visible of 1200, the range is 800; a speed sum of 2 and a frame of 0.02 s move
      // the value by 0.02 * 400 * 2 / 800 = 0.02.
      const float range = area->ContentLength() - visible;
      // Content that fits has no range to move over; dividing by it would
      // throw the value to an infinite or reversed place.
      if (range > 0) area->SetValue(area->Value() + direction * dt * visible * (speed + MoveStartSpeed) / range);
    }
    // Raised after the move, and also while the content fits, so after half a second of holding
    // the added speed is half of MoveAcceleration.
    speed += dt * MoveAcceleration;
    // Gives control back until the next frame; without it the endless loop would never return.
    co_await ::Engine::NextFrame{};
  }
}

// ---- Reading ---------------------------------------------------------------------------

int32_t InventoryItemScrollManager::NewItemsCount(EnumClass characterClass) const {
  // Tells the state at the last count: items changed since then show only after another
  // RefreshItemsCount(). A class without a counter gives 0.
  const auto counter = CounterOf(characterClass);
  return counter ? this->*counter : 0;
}

int32_t InventoryItemScrollManager::ReadyForUpgradeCount(EnumClass characterClass) const {
  return IsClass(characterClass) ? readyForUpgrade_[ClassIndex(characterClass)] : 0;
}

// Both counting passes use this one test, so their numbers follow the same rule.
bool InventoryItemScrollManager::IsReadyForUpgrade(const JsonEntity_Item& item) {
  return ItemUpgradeReadiness::IsReadyForUpgrade(item);
}

}  // namespace Quenthal
