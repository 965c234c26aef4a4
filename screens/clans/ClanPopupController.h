#pragma once
// The clan screen: its controller and its entry animation. For now the
// set-up hooks the back action, and SetupFinished, run at the end of the
// screen's entrance, marks the set-up finished; the clans tutorial step, the bribe
// offer, the clan-wars mark, the members or join view and the background
// light come with the clan screens. The controller is the static instance
// while it lives, so others can tell the clan screen exists. Main thread.

#include <cstdint>

#include "engine/core/SceneSingleton.h"
#include "screens/ScreenStandIn.h"

namespace Quenthal {

class ClanPopupTweens final : public ScreenTweens {
 public:
  // The clan buttons are locked while In runs; its end unlocks them, then
  // runs the callback.
  void TweenScreen(EnumTweenDirection direction, Callback callback = {});

  bool clanButtonsLocked = false;
};

class ClanPopupController final : public ScreenController<ClanPopupTweens>,
                                  public ::Engine::SceneSingleton<ClanPopupController> {
 public:
  static ClanPopupController* instance() { return Instance(); }

  // The back action hooked; the hub slides back in when the screen has closed.
  void Setup();
  void SetupFinished() { setupFinished = true; }

  bool setupFinished = false;
  // The clan screen's views; the clan-wars view hears fresh battlegrounds.
  enum class View { None, Main, Members, Raids, Upgrades, ClanWars, Chat };
  View currentView = View::None;
  // Set once the screen's exit animation starts.
  bool closing = false;
};

}  // namespace Quenthal
