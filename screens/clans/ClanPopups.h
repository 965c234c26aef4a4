#pragma once
// The arguments of the clans' popups that take any (their openers are in
// ClanPopups.cpp).

#include <memory>
#include <string>

#include "app/popups/PopupAction.h"
#include "engine/core/Handle.h"
#include "net/server/Clan.h"
#include "screens/clans/ClanWarsEntryController.h"

namespace Quenthal {

struct ClanInfoPopupRequest {
  std::shared_ptr<OPLUX::Clan> clan;
  PopupAction::Action joinAction;
  bool joinButton = false;
};

struct ClanLeavePopupRequest {
  PopupAction::Action okAction;
};

struct ClanWarsCharacterSelectRequest {
  Engine::Handle<ClanWarsEntryController> clanWarsEntryController;
};

struct ClanWarsInfoRequest {
  std::string category;
};

}  // namespace Quenthal
