#pragma once
// The hub's card of another player's profile, opened from friends, mailbox,
// chat, rankings and clan members. Show opens it: the back key stays locked
// while it fades in (0.2 s) and then hides it; Hide fades it out the same
// way. Shows and hides during either fade are dropped. The player's figures,
// clan block, buttons and the server request for the profile come with the
// card itself; until then the loading-finished callback runs at once.
// Main thread; Instance is set when created and cleared when destroyed.

#include <cstdint>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/OwnedLock.h"
#include "engine/tween/Tween.h"
#include "engine/core/SceneSingleton.h"

namespace OPLUX {
class Clan;
}

namespace Quenthal {

class ClanMember;

class ProfileDetailsController : public ::Engine::Behaviour, public ::Engine::SceneSingleton<ProfileDetailsController> {
 public:
  using Action = ::Engine::Delegate<void()>;

  ProfileDetailsController();
  ~ProfileDetailsController() override;

  // The card is shown.
  bool isVisible = false;
  // The in or out fade is running.
  bool isWhileAnimation = false;
  // Run each time the card has faded out.
  Action onHide;

  // clanMember and clan may be absent (then the card asks the server).
  void Show(const std::string& playerId, const std::string& nickname, Action callback = {}, Action hideCallback = {},
            const ClanMember* clanMember = nullptr, const OPLUX::Clan* clan = nullptr, int32_t nickColorId = 0,
            bool membersView = false);
  // Fades the card out, then onHide and the callback; a card not shown runs
  // the callback at once.
  void Hide(Action callback = {});

  const std::string& PlayerId() const { return playerId_; }
  const std::string& Nickname() const { return nickname_; }
  int32_t NickColorId() const { return nickColorId_; }

 protected:
  void OnDestroy() override;

 private:
  // Held while a fade runs.
  ::Engine::LockToken fadeLock_;
  std::string playerId_;
  std::string nickname_;
  int32_t nickColorId_ = 0;
  ::Engine::Tween fade_;
  // The back action Show pushed, taken off again if the card goes first.
  Action backAction_;
};

}  // namespace Quenthal
