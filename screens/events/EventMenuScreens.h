#pragma once
// The six screens of the event menu that share one entry animation: start,
// hero selection, hero statistics, hero upgrade, event currency shop and
// bonuses shop, each a controller and its animation class. The entry locks
// the back key once and switches touch input off for its run, and gives both
// back at its end. For now each set-up hooks the back action (the hero
// selection also sets up its hero row); the screens' contents come with the
// events. Main thread.

#include <cstdint>

#include "engine/core/OwnedLock.h"
#include "engine/core/SceneSingleton.h"
#include "screens/ScreenStandIn.h"
#include "screens/fight_entry/UIPartyFormationHost.h"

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
// The event's hero picker: the set-up hooks the back action and sets up the
// hero row, which lists every hero and picks the first unlocked one. The
// newest picker is the instance while it lives.
class EventCharacterSelectPopupController final : public ScreenController<EventCharacterSelectPopupTweens>,
                                                  public UIPartyFormationHost,
                                                  public ::Engine::SceneSingleton<EventCharacterSelectPopupController> {
 public:
  static EventCharacterSelectPopupController* instance() { return Instance(); }
  void Setup();
};

class EventCharacterStatsPopupTweens final : public EventScreenTweens {};
class EventCharacterStatsPopupController final : public ScreenController<EventCharacterStatsPopupTweens> {};

class EventCharacterUpgradePopupTweens final : public EventScreenTweens {};
class EventCharacterUpgradePopupController final : public ScreenController<EventCharacterUpgradePopupTweens> {};

}  // namespace Quenthal
