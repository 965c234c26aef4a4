/*
 * Fills the name and the hero picker of a request and leaves opening, closing and animation to the
 * PopupController on the same object, which is looked up at each use. Moving guards the two
 * clicks, IsShown answers the match glue, and Hide passes the glue's onHidden on.
 */
#include "screens/social/FriendlyBattleRequestPopup.h"

#include <utility>

#include "app/popups/PopupController.h"
#include "balance/constants/UIConstants.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/ui/ClickBindings.h"
#include "engine/ui/UIItem.h"
#include "screens/league/UITrophyRoadCharacterSelect.h"

namespace Quenthal {

void FriendlyBattleRequestPopup::OnEnable() { BindButtons(true); }

void FriendlyBattleRequestPopup::OnDisable() { BindButtons(false); }

void FriendlyBattleRequestPopup::BindButtons(bool bind) {
  using Method = void (FriendlyBattleRequestPopup::*)();
  const std::pair<::Engine::Handle<::Engine::UIItem>*, Method> buttons[] = {
      {&buttonConfirmation, &FriendlyBattleRequestPopup::ClickFight},
      {&buttonCancel, &FriendlyBattleRequestPopup::ClickCancel}};
  ::Engine::BindClicks(this, buttons, bind);
}

PopupController* FriendlyBattleRequestPopup::Popup() const { return GetComponent<PopupController>(); }

bool FriendlyBattleRequestPopup::Moving() const {
  // Without a PopupController this counts as moving, so the clicks do nothing.
  const PopupController* popup = Popup();
  return !popup || popup->IsWhileAnimation() || popup->IsWhileHiding;
}

bool FriendlyBattleRequestPopup::IsShown() const {
  const PopupController* popup = Popup();
  // The entrance counts as shown, the way out does not. Moving and IsShown can therefore both be
  // true while the popup comes in.
  return popup && !popup->IsWhileHiding;
}

void FriendlyBattleRequestPopup::Show(const std::string& nickname, Action accept) {
  if (auto* label = labelNickName.Get()) label->SetTextDirectly(nickname);
  // The picker opens on the hero the player fights PvP with.
  if (UITrophyRoadCharacterSelect* picker = characterSelect.Get()) picker->PrepareSelectedCharacter();
  // Only stored for ClickFight; opening the popup is not part of Show.
  acceptChallenge = std::move(accept);
}

// A double tap would otherwise invite twice.
void FriendlyBattleRequestPopup::ClickFight() {
  if (Moving()) return;
  acceptChallenge.InvokeIfSet();
  if (PopupController* popup = Popup()) popup->HideClick();
}

void FriendlyBattleRequestPopup::ClickCancel() {
  if (Moving()) return;
  if (PopupController* popup = Popup()) popup->HideClick();
}

void FriendlyBattleRequestPopup::Hide(Zuli2Matchmaking::Action onHidden) {
  PopupController* popup = Popup();
  // With no popup, or one already on its way out, no new hide is started and onHidden runs at
  // once.
  if (!popup || !IsShown()) {
    if (onHidden) onHidden();
    return;
  }
  // Forced: the match glue's answer waits for the hide even mid-entrance.
  popup->Hide(Action([onHidden = std::move(onHidden)] {
                if (onHidden) onHidden();
              }),
              true, UIConstants::tweenEaseOut, 0.35f, true);
}

}  // namespace Quenthal
