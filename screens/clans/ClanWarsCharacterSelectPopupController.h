#pragma once
// The clan-wars hero selection's controller. For now its set-up records the
// clan-wars line it was opened for (empty stays empty) and sets the popup's
// after-back-action hook; the party formation and the hero counter come with
// clan wars. Main thread.

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace Quenthal {

class ClanWarsCharacterSelectPopupTweens;
class ClanWarsEntryController;

class ClanWarsCharacterSelectPopupController : public ::Engine::Behaviour {
 public:
  ::Engine::Handle<ClanWarsCharacterSelectPopupTweens> tweensController;

  void Setup(::Engine::Handle<ClanWarsEntryController> entry);
  void SetBackButtonAction();

  ::Engine::Handle<ClanWarsEntryController> entryController;
  int32_t setupCount = 0;
  int32_t backActionSetups = 0;
};

}  // namespace Quenthal
