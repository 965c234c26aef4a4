#pragma once
// The friendly fight's request as a popup of its own, for a challenge made
// over another popup (a clan member's card on the clan screen), where the
// hub's friendly battle popup would stand behind: the member's name, the
// PvP hero picker, cancel and invite. Invite runs the caller's accept, then
// the popup closes; cancel, a tap beside the body and the back key only
// close it. Taps while the popup comes or goes are ignored. While it lives
// it answers the match glue's popup slots in place of the hub's popup. Main
// thread.

#include <string>

#include "config/NeighbourSlot.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/Handle.h"
#include "net/realtime/Zuli2Matchmaking.h"

namespace Engine {
class UIItem;
}  // namespace Engine

namespace Orvandel::Localization {
class TextMeshOutline;
}

namespace Quenthal {

class PopupController;
class UITrophyRoadCharacterSelect;

class FriendlyBattleRequestPopup final : public ::Engine::Behaviour {
 public:
  using Action = ::Engine::Delegate<void()>;

  ::Engine::Handle<UITrophyRoadCharacterSelect> characterSelect;
  ::Engine::Handle<::Engine::UIItem> buttonCancel, buttonConfirmation;
  ::Engine::Handle<Orvandel::Localization::TextMeshOutline> labelNickName;
  Action acceptChallenge;

  void Show(const std::string& nickname, Action accept);
  void ClickFight();
  void ClickCancel();
  // Shown and not on its way out.
  bool IsShown() const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  void BindButtons(bool bind);
  PopupController* Popup() const;
  // Its popup is coming or going.
  bool Moving() const;

  NeighbourEntry<bool()> visibleEntry_{Zuli2Matchmaking::FriendlyBattlePopupVisible, [this] { return IsShown(); }};
  NeighbourEntry<void(Zuli2Matchmaking::Action)> hideEntry_{Zuli2Matchmaking::HideFriendlyBattlePopup,
                                                              [this](Zuli2Matchmaking::Action onHidden) {
                                                                Hide(std::move(onHidden));
                                                              }};
  void Hide(Zuli2Matchmaking::Action onHidden);
};

}  // namespace Quenthal
