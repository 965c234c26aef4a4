#pragma once
// The arguments of the heroes' and profiles' popups that take any (their
// openers are in HeroesPopups.cpp).

#include <cstdint>
#include <optional>
#include <string>

#include "app/popups/PopupAction.h"
#include "balance/types/EnumClass.h"
#include "net/server/Clan.h"
#include "screens/heroes/UISkinData.h"

namespace Quenthal {

struct CharactersSelectionPopupRequest {
  // Count leaves the starting hero to the screen.
  EnumClass characterSelected = EnumClass::Count;
};

struct RandomSkinPopupRequest {
  UISkinDataList skins;
  std::string price;
  // The buy button's; nothing when empty.
  PopupAction::Action okAction;
};

struct ProfileDetailsPopupRequest {
  std::string id;
  std::string nickname;
  int32_t nickColorID = 0;
  // A clan member's card fills from these, copied: the popup waits in the
  // queue while the own clan may be replaced.
  std::optional<OPLUX::ClanMember> member;
  std::optional<OPLUX::Clan> clan;
  bool membersView = false;
};

}  // namespace Quenthal
