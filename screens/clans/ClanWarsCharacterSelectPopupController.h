#pragma once
// The clan-wars hero selection: its controller and its entry animation. For
// now the set-up keeps the clan-wars line it was opened for (empty stays
// empty) and hooks the back action, and the hero row says whether a fight
// may start; the party formation and the hero counter come with clan wars.
// The newest picker is the instance while it lives. Main thread.

#include "engine/core/Handle.h"
#include "engine/core/SceneSingleton.h"
#include "screens/ScreenStandIn.h"

namespace Quenthal {

class ClanWarsEntryController;

class ClanWarsCharacterSelectPopupTweens final : public ScreenTweens {
 public:
  // In ends with one back-key unlock.
  void TweenScreen(EnumTweenDirection direction);
};

class ClanWarsCharacterSelectPopupController final
    : public ScreenController<ClanWarsCharacterSelectPopupTweens>,
      public ::Engine::SceneSingleton<ClanWarsCharacterSelectPopupController> {
 public:
  static ClanWarsCharacterSelectPopupController* instance() { return Instance(); }

  void Setup(::Engine::Handle<ClanWarsEntryController> entry);

  // Whether the chosen hero may start the fight; the fight button's look
  // comes with clan wars.
  void SetFightAvailability(bool isAvailable) { isFightAvailable = isAvailable; }

  // The line being filled.
  ::Engine::Handle<ClanWarsEntryController> clanWarsEntryController;
  bool isFightAvailable = false;
};

}  // namespace Quenthal
