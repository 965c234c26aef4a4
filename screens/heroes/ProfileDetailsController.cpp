#include "screens/heroes/ProfileDetailsController.h"

namespace Quenthal {

void ProfileDetailsController::Show(const std::string& playerId, const std::string& nickname,
                                    ::Engine::Delegate<void()> callback, ::Engine::Delegate<void()> /*hideCallback*/,
                                    const ClanMember* /*clanMember*/, const Clan* /*clan*/, int32_t /*nickColorId*/,
                                    bool /*membersView*/) {
  playerId_ = playerId;
  nickname_ = nickname;
  isVisible = true;
  // The card's back-key lock comes with the card itself.
  callback.InvokeIfSet();
}

}  // namespace Quenthal
