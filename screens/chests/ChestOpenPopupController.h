#pragma once
// The chest opening screen: its controller and its entry animation. The
// controller is prepared for one chest (its kind, level, flags and the
// caller's callback), shows the four boosts of the item roll and, once the
// entrance is over, rolls, grants, reports and saves the whole contents at
// once, before the player taps anything; what follows only shows what was
// granted. The roll and grant live in ChestOpenPopupControllerRoll.cpp.
// Main thread; instance is set when created and cleared when destroyed.

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/widgets/icons/ChestOpenGains.h"
#include "balance/types/EnumChestType.h"
#include "balance/types/EnumSkeleton.h"
#include "balance/types/ItemStatEnums.h"
#include "combat/records/JsonEntity_Item.h"
#include "engine/core/OwnedLock.h"
#include "screens/ScreenStandIn.h"
#include "engine/core/SceneSingleton.h"

namespace Quenthal {

class ItemStats;

class ChestOpenPopupTweens final : public ScreenTweens {
 public:
  // Switches touch input off. In reads the quick-chests setting; at its end
  // it releases one back-key lock (and one more while the key is still
  // locked), switches input on and runs the controller's PopupInFinished.
  void TweenPopup(EnumTweenDirection direction);

  // The quick-chests setting as the last entrance read it.
  bool quickChests = false;

 private:
  ::Engine::LockToken inputOff_;
};

class ChestOpenPopupController final : public ScreenController<ChestOpenPopupTweens>,
                                       public ::Engine::SceneSingleton<ChestOpenPopupController>,
                                       public IChestOpenGains {
 public:
  using Callback = ::Engine::Delegate<void()>;

  static ChestOpenPopupController* instance() { return Instance(); }

  ChestOpenPopupController();
  ~ChestOpenPopupController() override;

  // An arena level of 0 means the story level for rewards; a champions
  // chest is always of that kind. The callback runs once, right after the
  // contents are granted.
  void PrepareChest(EnumChestType chest, Callback callback, bool bought, bool fromGame, bool championsChest,
                    int32_t level);
  // The back action and the four boosts.
  void Setup();
  // The end of the entrance: the roll, grant and save, then ready to open.
  void PopupInFinished();
  // Rolls the contents (the bought roll for a bought chest), grants them,
  // reports every item, runs the callback, then saves.
  void EnqueueAndSaveItems();

  std::optional<int64_t> GainedParts(const std::shared_ptr<JsonEntity_Item>& item) const override;

  // One of the boosts the item roll applies, as the screen shows it.
  struct Boost {
    bool shown = false;
    // The label's localized text with parameter 0 filled in ("+15%").
    std::string labelKey;
    std::string parameter;
  };

  EnumChestType currentChestType = EnumChestType::Regular;
  int32_t currentArenaLevel = 0;
  bool isBought = false;
  bool isFromGame = true;
  bool isChampionsChest = false;
  bool chestWasOpen = false;
  // The banner's text key; empty leaves the template's banner.
  std::string bannerName;
  bool readyToOpen = false;

  int32_t goldInChest = 0;
  int32_t diamondsInChest = 0;
  int32_t skipTokensInChest = 0;
  int32_t skinsInChest = 0;
  int32_t resourceInChest = 0;
  int32_t booksInChest = 0;
  EnumSkeleton skinTypeInChest = EnumSkeleton::HumanMale;
  ItemResourceType resourceTypeInChest = ItemResourceType::None;
  EnchantmentType enchantmentBookTypeInChest = EnchantmentType::None;
  // One new record per rolled item, in roll order.
  std::deque<std::shared_ptr<JsonEntity_Item>> gainedItems;
  // The parts the chest grants each entry, keyed by the inventory's own
  // record (the object, not its value).
  std::map<std::shared_ptr<JsonEntity_Item>, int64_t> quantityPerItem;
  // Icons the reveal will show.
  int32_t allItemsCount = 0;

  // The boosts: league and subscription as fractions, heroes and master
  // level in percent (heroes may be negative).
  float boostLeague = 0;
  int32_t boostCharacters = 0;
  float boostSubscribtion = 0;
  float boostMasterLevel = 0;
  Boost league, characters, subscription, masterLevel;
  // The league badge's sprite: "badge" and the best league + 1.
  std::string leagueBadgeSprite;

 protected:
  void OnDestroy() override;

 private:
  // One rolled item: a new record queued, reported and counted for its entry.
  void ItemStep(const ItemStats& stats, bool bought);
  void ComputeBoosts();

  Callback callback_;
};

}  // namespace Quenthal
