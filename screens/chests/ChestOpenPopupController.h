#pragma once
// The chest opening screen: its controller and its entry animation. For now
// the chest is recorded and, once the entrance is over, the screen is ready
// to open and the caller's callback runs; rolling, saving and granting the
// contents come with the chests. Main thread; instance is set when created
// and cleared when destroyed.

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "app/widgets/icons/ChestOpenGains.h"
#include "balance/types/EnumChestType.h"
#include "combat/records/JsonEntity_Item.h"
#include "engine/core/OwnedLock.h"
#include "screens/ScreenStandIn.h"
#include "engine/core/SceneSingleton.h"

namespace Quenthal {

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
  // chest is always of that kind. The callback runs once, when the chest is
  // ready to open.
  void PrepareChest(EnumChestType chest, Callback callback, bool bought, bool fromGame, bool championsChest,
                    int32_t level);
  void Setup();
  // The end of the entrance, where the contents are rolled: ready to open,
  // a bought chest's pending entry removed, then the caller's callback.
  void PopupInFinished();

  std::optional<int64_t> GainedParts(const std::shared_ptr<JsonEntity_Item>& item) const override;

  EnumChestType chestType = EnumChestType::Regular;
  bool isBought = false;
  bool isFromGame = false;
  bool isChampionsChest = false;
  int32_t arenaLevel = 0;
  // The banner's text key; empty for a chest without a banner.
  std::string bannerName;
  bool readyToOpen = false;
  // The parts the chest grants each item, keyed by the inventory's own
  // record (the object, not its value).
  std::map<std::shared_ptr<JsonEntity_Item>, int64_t> quantityPerItem;

 protected:
  void OnDestroy() override;

 private:
  Callback callback_;
};

}  // namespace Quenthal
