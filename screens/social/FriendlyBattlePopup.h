#pragma once
// The small popup of friendly real-time fights, in two uses: an
// invitation received from another player ("you have been challenged",
// his name, a fight button), and a request before the player challenges a
// clan member (the member's name, an invite button). Both show the PvP hero
// picker on the current PvP hero. A button runs the caller's accept or
// cancel action, then the popup hides; the back key on an invitation runs
// its cancel, on a request only hides.
//
// Shows and hides each take 0.2 s for the dimmer (the back key is held
// meanwhile) while the body rises from y -550 at 0.7 or sinks back; presses
// and hides during an animation are ignored (a hide's action is then
// lost). Main thread.

#include <functional>
#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/OwnedLock.h"
#include "engine/tween/Tween.h"
#include "net/cloud/matchmaking/MatchData.h"

namespace Engine {
class Sprite;
class UIItem;
}  // namespace Engine

namespace Orvandel::Localization {
class TextMeshOutline;
}

namespace Quenthal {

class UITrophyRoadCharacterSelect;

class FriendlyBattlePopup : public ::Engine::Behaviour {
 public:
  using Action = ::Engine::Delegate<void()>;
  enum class EnumLocation { Invitation = 0, Request = 1 };
  // Confirm button heights of the two uses.
  static constexpr float InvitationConfirmY = -141;
  static constexpr float RequestConfirmY = -156;
  static constexpr float HiddenBodyY = -550;
  static constexpr float HiddenBodyScale = 0.7f;

  ~FriendlyBattlePopup() override;

  ::Engine::Handle<::Engine::GameObject> container;
  ::Engine::Handle<::Engine::Sprite> dimmer;
  ::Engine::Handle<UITrophyRoadCharacterSelect> characterSelect;
  bool isVisible = false;
  ::Engine::Handle<::Engine::UIItem> buttonCancel, buttonConfirmation;
  ::Engine::Handle<Orvandel::Localization::TextMeshOutline> labelInvitationInfo, labelButtonConfirmation,
      labelInvitationBody, labelNickName;
  bool isWhileAnimation = false;
  Action acceptChallenge, cancelChallenge;

  void Show(const TarvoskCloud::Matchmaking::UserMatchData* opponent, Action accept, Action cancel,
            EnumLocation location, const std::optional<std::string>& nickname = std::nullopt);
  void Hide(std::function<void()> onHidden = {});
  void ClickFight();
  void ClickCancel();
  void HideClick();
  void HideFromBack();

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void BindButtons(bool bind);
  // A fade's back-key hold; given back at its end or with the popup.
  ::Engine::LockToken fadeLock_;
  ::Engine::Tween fade_, rise_, riseScale_;
  Action backAction_;

};

}  // namespace Quenthal
