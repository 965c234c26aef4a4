#pragma once
// The clan-wars hero selection: its controller and its entry animation. For
// now the set-up keeps the clan-wars line it was opened for (empty stays
// empty) and hooks the back action; the party formation and the hero counter
// come with clan wars. Main thread.

#include "engine/core/Handle.h"
#include "screens/ScreenStandIn.h"

namespace Quenthal {

class ClanWarsEntryController;

class ClanWarsCharacterSelectPopupTweens final : public ScreenTweens {
 public:
  // In ends with one back-key unlock.
  void TweenScreen(EnumTweenDirection direction);
};

class ClanWarsCharacterSelectPopupController final : public ScreenController<ClanWarsCharacterSelectPopupTweens> {
 public:
  void Setup(::Engine::Handle<ClanWarsEntryController> entry);

  ::Engine::Handle<ClanWarsEntryController> entryController;
};

}  // namespace Quenthal
