#pragma once
// The clan-wars hero selection: its controller and its entry animation. For
// now the set-up keeps the clan-wars line it was opened for (empty stays
// empty), hooks the back action and sets up the hero row, which picks the
// line's hero (or the first free one) and says whether a fight may start;
// the fight button and the hero counter come with clan wars.
// The newest picker is the instance while it lives. Main thread.

#include "engine/core/Handle.h"
#include "engine/core/SceneSingleton.h"
#include "screens/ScreenStandIn.h"
#include "screens/fight_entry/UIPartyFormationHost.h"

namespace Quenthal {

class ClanWarsEntryController;

class ClanWarsCharacterSelectPopupTweens final : public ScreenTweens {
 public:
  // In gives back the levels its request held.
  void TweenScreen(EnumTweenDirection direction);
};

class ClanWarsCharacterSelectPopupController final
    : public ScreenController<ClanWarsCharacterSelectPopupTweens>,
      public UIPartyFormationHost,
      public ::Engine::SceneSingleton<ClanWarsCharacterSelectPopupController> {
 public:
  static ClanWarsCharacterSelectPopupController* instance() { return Instance(); }

  void Setup(::Engine::Handle<ClanWarsEntryController> entry);

  // The line being filled.
  ::Engine::Handle<ClanWarsEntryController> clanWarsEntryController;
};

}  // namespace Quenthal
