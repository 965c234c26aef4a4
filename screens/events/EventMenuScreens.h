#pragma once
// The six screens of the event menu that share one entry animation: start,
// hero selection, hero statistics, hero upgrade, event currency shop and
// bonuses shop, each a controller and its animation class. The entry locks
// the back key once and switches touch input off for its run, and gives both
// back at its end. For now each set-up hooks the back action; the screens'
// contents come with the events. Main thread.

#include "screens/ScreenStandIn.h"

namespace Quenthal {

// The entry the event menu's screens share.
class EventScreenTweens : public ScreenTweens {
 public:
  void TweenScreen(EnumTweenDirection direction);
};

// A controller whose set-up takes nothing.
template <class TweensT>
class EventScreenController : public ScreenController<TweensT> {
 public:
  void Setup() {
    this->RecordSetup({});
    this->HookBackButton();
  }
};

class EventStartPopupTweens final : public EventScreenTweens {};
class EventStartPopupController final : public EventScreenController<EventStartPopupTweens> {};

class EventCharacterSelectPopupTweens final : public EventScreenTweens {};
class EventCharacterSelectPopupController final : public EventScreenController<EventCharacterSelectPopupTweens> {};

class EventCharacterStatsPopupTweens final : public EventScreenTweens {};
class EventCharacterStatsPopupController final : public EventScreenController<EventCharacterStatsPopupTweens> {};

class EventCharacterUpgradePopupTweens final : public EventScreenTweens {};
class EventCharacterUpgradePopupController final
    : public EventScreenController<EventCharacterUpgradePopupTweens> {};

class EventCurrencyShopPopupTweens final : public EventScreenTweens {};
class EventCurrencyShopPopupController final : public EventScreenController<EventCurrencyShopPopupTweens> {};

class EventBonusesShopPopupTweens final : public EventScreenTweens {};
class EventBonusesShopPopupController final : public EventScreenController<EventBonusesShopPopupTweens> {};

}  // namespace Quenthal
