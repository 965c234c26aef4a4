#pragma once
// The hub's card of another player's profile, opened from friends, mailbox,
// chat, rankings and clan members. For now Show records who is shown, marks
// the card visible and calls back; its animation, hiding, back-key lock and
// server request come with the card itself. Main thread.

#include <cstdint>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"

namespace Quenthal {

class Clan;
class ClanMember;

class ProfileDetailsController : public ::Engine::Behaviour {
 public:
  // The card is shown.
  bool isVisible = false;

  // clanMember and clan may be absent (then the card asks the server).
  void Show(const std::string& playerId, const std::string& nickname, ::Engine::Delegate<void()> callback = {},
            ::Engine::Delegate<void()> hideCallback = {}, const ClanMember* clanMember = nullptr,
            const Clan* clan = nullptr, int32_t nickColorId = 0, bool membersView = false);

  const std::string& PlayerId() const { return playerId_; }
  const std::string& Nickname() const { return nickname_; }

 private:
  std::string playerId_;
  std::string nickname_;
};

}  // namespace Quenthal
