/*
 * Runs one popup through a show and a hide, each guarded by isWhileAnimation and a back-key hold.
 * Show picks the look and the name for the use, starts a dimmer fade beside a rise of the body and
 * keeps the caller's two actions. The fade's end, not the body's tweens, drops the hold and frees
 * the buttons. The click handlers and the back key run a stored action first and then go through
 * Hide, whose end switches the objects off and calls onHidden.
 */
#include "screens/social/FriendlyBattlePopupNew.h"

#include <utility>

#include "app/popups/VARNBackButtonManager.h"
#include "app/widgets/SpriteTweens.h"
#include "balance/constants/UIConstants.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/Debug.h"
#include "engine/core/Transform.h"
#include "engine/core/TransformAxes.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIItem.h"
#include "screens/ScreenParts.h"
#include "screens/league/UITrophyRoadCharacterSelect.h"

namespace Quenthal {

namespace {

constexpr float kFadeTime = 0.2f;
constexpr float kDimmerAlpha = 0.8f;

// What differs between the two uses, so that Show needs no further branch but the one for the
// name.
struct LocationLook {
  float confirmY;
  bool infoLine;
  const char* bodyKey;
  const char* confirmKey;
};

constexpr LocationLook kInvitation{FriendlyBattlePopupNew::InvitationConfirmY, true, "ID_YOU_HAVE_BEEN_CHALLENGED",
                                   "ID_FIGHT"};
constexpr LocationLook kRequest{FriendlyBattlePopupNew::RequestConfirmY, false, "ID_CHALLENGE_INVITATION",
                                "ID_CLAN_INVITE"};

}  // namespace

FriendlyBattlePopupNew::~FriendlyBattlePopupNew() = default;

void FriendlyBattlePopupNew::OnEnable() { BindButtons(true); }

void FriendlyBattlePopupNew::OnDisable() { BindButtons(false); }

// Each handler is taken off before it is added, so enabling twice still leaves one handler per
// button and one tap runs it once.
void FriendlyBattlePopupNew::BindButtons(bool bind) {
  const auto fight = Action::Bind(this, &FriendlyBattlePopupNew::ClickFight);
  const auto cancel = Action::Bind(this, &FriendlyBattlePopupNew::ClickCancel);
  if (::Engine::UIItem* button = buttonConfirmation.Get()) {
    button->OnClick.Remove(fight);
    if (bind) button->OnClick.Add(fight);
  }
  if (::Engine::UIItem* button = buttonCancel.Get()) {
    button->OnClick.Remove(cancel);
    if (bind) button->OnClick.Add(cancel);
  }
}

// The fade's end callbacks capture this and the back action is bound to it, so both must be gone
// before the object is.
void FriendlyBattlePopupNew::OnDestroy() {
  fade_.Kill();
  rise_.Kill();
  riseScale_.Kill();
  fadeLock_.Release();
  if (auto* back = VARNBackButtonManager::Instance(); back && backAction_) back->RemoveAction(backAction_);
}

void FriendlyBattlePopupNew::Show(const TarvoskCloud::Matchmaking::UserMatchData* opponent, Action accept,
                                  Action cancel, EnumLocation location, const std::optional<std::string>& nickname) {
  if (isWhileAnimation || isVisible) return;
  if (auto* back = VARNBackButtonManager::Instance()) {
    // An action left from an earlier showing goes first, so this popup keeps one entry on the
    // back-key stack.
    if (backAction_) back->RemoveAction(backAction_);
    backAction_ = Action::Bind(this, &FriendlyBattlePopupNew::HideFromBack);
    back->AddBackAction(backAction_);
  }
  fadeLock_ = VARNBackButtonManager::Hold("FriendlyBattlePopup: fade in");

  const LocationLook& look = location == EnumLocation::Invitation ? kInvitation : kRequest;
  if (::Engine::UIItem* confirm = buttonConfirmation.Get()) ::Engine::SetLocalY(confirm->GetTransform(), look.confirmY);
  ScreenParts::Show(labelInvitationInfo, look.infoLine);
  if (auto* body = labelInvitationBody.Get()) body->SetText(look.bodyKey);
  if (auto* caption = labelButtonConfirmation.Get()) caption->SetText(look.confirmKey);
  // A null opponent or an absent nickname gives an empty name, so the label does not keep the name
  // of an earlier showing.
  const std::string name = location == EnumLocation::Invitation ? (opponent ? opponent->name : std::string())
                                                                : nickname.value_or(std::string());
  if (auto* label = labelNickName.Get()) label->SetTextDirectly(name);

  // The picker opens on the hero the player fights PvP with.
  if (UITrophyRoadCharacterSelect* picker = characterSelect.Get()) picker->PrepareSelectedCharacter();

  isVisible = true;
  isWhileAnimation = true;
  if (::Engine::GameObject* body = container.Get()) body->SetActive(true);
  fade_.Kill();
  // The end of the fade for both branches below. If the dimmer is missing, a delayed call of the
  // same 0.2 s runs it; otherwise isWhileAnimation would stay set and block later shows, hides and
  // taps.
  const auto faded = [this] {
    fadeLock_.Release();
    isWhileAnimation = false;
  };
  if (::Engine::Sprite* dim = dimmer.Get()) {
    dim->GetGameObject()->SetActive(true);
    fade_ = SpriteAlphaTween(dim, kDimmerAlpha, kFadeTime).SetUpdate(true).SetTarget(this).OnComplete(faded);
  } else {
    fade_ = ::Engine::Tweens::DelayedCall(kFadeTime, faded, true).SetTarget(this);
  }
  if (::Engine::GameObject* body = container.Get()) {
    ::Engine::Transform* t = body->GetTransform();
    // Put back to the hidden pose before the rise, so the entrance runs from y -550 to 0 and from
    // scale 0.7 to 1 wherever the last tween left the body.
    t->SetLocalScale({HiddenBodyScale, HiddenBodyScale, HiddenBodyScale});
    ::Engine::SetLocalY(t, HiddenBodyY);
    rise_.Kill();
    riseScale_.Kill();
    rise_ =
        ::Engine::Tweens::LocalMoveY(t, 0, UIConstants::tweenTimeIn).SetEase(UIConstants::tweenEaseIn).SetUpdate(true);
    riseScale_ =
        ::Engine::Tweens::Scale(t, 1.0f, UIConstants::tweenTimeIn).SetEase(UIConstants::tweenEaseIn).SetUpdate(true);
  }
  acceptChallenge = std::move(accept);
  cancelChallenge = std::move(cancel);
}

void FriendlyBattlePopupNew::Hide(std::function<void()> onHidden) {
  if (isWhileAnimation) return;
  fadeLock_ = VARNBackButtonManager::Hold("FriendlyBattlePopup: fade out");
  isWhileAnimation = true;
  fade_.Kill();
  if (isVisible) {
    // Both flags are down before onHidden runs, so that action may call Show at once and not be
    // turned away by the guard at its top.
    const auto hidden = [this, onHidden = std::move(onHidden)] {
      fadeLock_.Release();
      isVisible = false;
      if (::Engine::GameObject* body = container.Get()) body->SetActive(false);
      if (::Engine::Sprite* dim = dimmer.Get()) dim->GetGameObject()->SetActive(false);
      isWhileAnimation = false;
      if (onHidden) onHidden();
    };
    if (::Engine::Sprite* dim = dimmer.Get())
      fade_ = SpriteAlphaTween(dim, 0, kFadeTime).SetUpdate(true).SetTarget(this).OnComplete(hidden);
    else
      fade_ = ::Engine::Tweens::DelayedCall(kFadeTime, hidden, true).SetTarget(this);
  } else {
    // Nothing was shown, so there is no fade to wait for: the hold goes back and onHidden runs
    // within this call.
    fadeLock_.Release();
    isWhileAnimation = false;
    if (onHidden) onHidden();
  }
  if (::Engine::GameObject* body = container.Get()) {
    ::Engine::Transform* t = body->GetTransform();
    rise_.Kill();
    riseScale_.Kill();
    rise_ = ::Engine::Tweens::LocalMoveY(t, HiddenBodyY, UIConstants::tweenTimeOut)
                .SetEase(UIConstants::tweenEaseOut)
                .SetUpdate(true);
    riseScale_ = ::Engine::Tweens::Scale(t, HiddenBodyScale, UIConstants::tweenTimeOut)
                     .SetEase(UIConstants::tweenEaseIn)
                     .SetUpdate(true);
  }
}

// A tap while the popup comes or goes is ignored: a double tap would
// otherwise accept (and invite) twice.
void FriendlyBattlePopupNew::ClickFight() {
  if (isWhileAnimation) return;
  acceptChallenge.InvokeIfSet();
  HideClick();
}

void FriendlyBattlePopupNew::ClickCancel() {
  if (isWhileAnimation) return;
  cancelChallenge.InvokeIfSet();
  HideClick();
}

void FriendlyBattlePopupNew::HideClick() {
  if (isWhileAnimation) return;
  if (auto* back = VARNBackButtonManager::Instance()) back->PopAction();
  // The action is off the stack now; emptying backAction_ keeps a later Show or OnDestroy from
  // removing it a second time.
  backAction_ = {};
  Hide();
}

void FriendlyBattlePopupNew::HideFromBack() {
  ::Engine::Debug::LogError("HIDE FROM BACK");
  // The back key has taken this action off the stack already.
  backAction_ = {};
  if (isWhileAnimation) return;
  cancelChallenge.InvokeIfSet();
  Hide();
}

}  // namespace Quenthal
