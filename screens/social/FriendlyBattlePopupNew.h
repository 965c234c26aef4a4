#pragma once
// The hub's small popup of friendly real-time fights, in two uses: an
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
// lost). Instance is set when created and cleared when destroyed; it fills
// the match glue's popup slots while it lives. Main thread.

#include <functional>
#include <optional>
#include <string>

#include "config/NeighbourSlot.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/OwnedLock.h"
#include "engine/core/SceneSingleton.h"
#include "engine/tween/Tween.h"
#include "net/cloud/matchmaking/MatchData.h"
#include "net/realtime/Zuli2Matchmaking.h"

namespace Engine {
class Sprite;
class UIItem;
}  // namespace Engine

namespace Orvandel::Localization {
class TextMeshOutline;
}

namespace Quenthal {

class UITrophyRoadCharacterSelect;

class FriendlyBattlePopupNew final : public ::Engine::Behaviour,
                                     public ::Engine::SceneSingleton<FriendlyBattlePopupNew> {
 public:
  using Action = ::Engine::Delegate<void()>;
  enum class EnumLocation { Invitation = 0, Request = 1 };
  // Confirm button heights of the two uses.
  static constexpr float InvitationConfirmY = -141;
  static constexpr float RequestConfirmY = -156;
  static constexpr float HiddenBodyY = -550;
  static constexpr float HiddenBodyScale = 0.7f;

  ~FriendlyBattlePopupNew() override;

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

  NeighbourEntry<bool()> visibleEntry_{Zuli2Matchmaking::FriendlyBattlePopupVisible, [this] { return isVisible; }};
  NeighbourEntry<void(const TarvoskCloud::Matchmaking::UserMatchData&, Zuli2Matchmaking::Action,
                      Zuli2Matchmaking::Action)>
      invitationEntry_{Zuli2Matchmaking::ShowInvitationPopup,
                       [this](const TarvoskCloud::Matchmaking::UserMatchData& opponent, Zuli2Matchmaking::Action accept,
                              Zuli2Matchmaking::Action cancel) {
                         Show(&opponent, Action(std::move(accept)), Action(std::move(cancel)),
                              EnumLocation::Invitation);
                       }};
  NeighbourEntry<void(Zuli2Matchmaking::Action)> hideEntry_{
      Zuli2Matchmaking::HideFriendlyBattlePopup,
      [this](Zuli2Matchmaking::Action onHidden) { Hide(std::move(onHidden)); }};
};

}  // namespace Quenthal
