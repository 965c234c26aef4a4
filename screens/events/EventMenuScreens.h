#pragma once
// The six screens of the event menu that share one entry animation: start,
// hero selection, hero statistics, hero upgrade, event currency shop and
// bonuses shop, each a controller and its animation class. The entry locks
// the back key once and switches touch input off for its run, and gives both
// back at its end. For now each set-up hooks the back action; the screens'
// contents come with the events. Main thread.

#include "engine/core/OwnedLock.h"
#include "screens/ScreenStandIn.h"

namespace Quenthal {

// The entry the event menu's screens share.
class EventScreenTweens : public ScreenTweens {
 public:
  // The entrance holds the back key and the input off for its run.
  void TweenScreen(EnumTweenDirection direction);

 private:
  ::Engine::LockToken entryLock_;
  ::Engine::LockToken entryInputOff_;
};

class EventStartPopupTweens final : public EventScreenTweens {};
class EventStartPopupController final : public ScreenController<EventStartPopupTweens> {};

class EventCharacterSelectPopupTweens final : public EventScreenTweens {};
class EventCharacterSelectPopupController final : public ScreenController<EventCharacterSelectPopupTweens> {};

class EventCharacterStatsPopupTweens final : public EventScreenTweens {};
class EventCharacterStatsPopupController final : public ScreenController<EventCharacterStatsPopupTweens> {};

class EventCharacterUpgradePopupTweens final : public EventScreenTweens {};
class EventCharacterUpgradePopupController final : public ScreenController<EventCharacterUpgradePopupTweens> {};

class EventCurrencyShopPopupTweens final : public EventScreenTweens {};
class EventCurrencyShopPopupController final : public ScreenController<EventCurrencyShopPopupTweens> {};

class EventBonusesShopPopupTweens final : public EventScreenTweens {};
class EventBonusesShopPopupController final : public ScreenController<EventBonusesShopPopupTweens> {};

}  // namespace Quenthal
