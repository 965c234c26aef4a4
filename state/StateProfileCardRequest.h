#pragma once
// Another player's profile card as the state asks for it: the player, the
// nick colour, what runs once the card has loaded and once it has hidden,
// and the clan context it was opened from. With a member record, the
// member's own player id and name stand for the player's.

#include <cstdint>
#include <string>

#include "engine/core/Delegate.h"

namespace OPLUX {
class Clan;
class ClanMember;
}

namespace Quenthal {

class ProfileDetailsController;

struct StateProfileCardRequest {
  std::string playerId;
  std::string nickname;
  int32_t nickColorId = 0;
  ::Engine::Delegate<void()> loadingFinished;
  ::Engine::Delegate<void()> onHide;
  const OPLUX::ClanMember* clanMember = nullptr;
  const OPLUX::Clan* clan = nullptr;
  bool membersView = false;
};

}  // namespace Quenthal
