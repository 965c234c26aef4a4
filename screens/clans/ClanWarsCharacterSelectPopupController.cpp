#include "screens/clans/ClanWarsCharacterSelectPopupController.h"

#include "screens/clans/ClanWarsEntryController.h"

namespace Quenthal {

void ClanWarsCharacterSelectPopupTweens::TweenScreen(EnumTweenDirection direction) {
  Play(direction, {}, [this] { ReleaseEntranceLocks(); });
}

void ClanWarsCharacterSelectPopupController::Setup(::Engine::Handle<ClanWarsEntryController> entry) {
  clanWarsEntryController = entry;
  HookBackButton();
  SetupPartyRow(EnumPartySelectionMode::ClanWars, GameType::ClanWars);
}

}  // namespace Quenthal
