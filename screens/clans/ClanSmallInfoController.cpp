/*
 * Shows one clan on a sliding card and carries a tap on its join button through to the server's
 * answer. Showing and hiding share one slide routine, and a moving flag together with a back-key
 * hold covers the time between its start and its end. A join closes the card first, so the
 * requests run on static functions that carry a copy of the clan and a handle to the card and do
 * not need the card to survive. A player who already has a clan goes through a leave request,
 * whose success sends the join.
 */
#include "screens/clans/ClanSmallInfoController.h"

#include <string>
#include <utility>

#include "app/popups/PopupController.h"
#include "app/popups/VARNBackButtonManager.h"
#include "app/popups/VARNPopupManager.h"
#include "config/analytics/ExponeaManager.h"
#include "core/localization/TextMeshOutline.h"
#include "core/logging/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/ClickBindings.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIItem.h"
#include "screens/clans/ClanBadgeEntryController.h"
#include "screens/clans/ClanManager.h"
#include "screens/clans/ClanUtils.h"
#include "screens/clans/RequestManager.h"
#include "screens/heroes/ProfileDetailsController.h"
#include "state/SharedManager.h"

namespace Quenthal {
namespace {

using Card = ::Engine::Handle<ClanSmallInfoController>;
using Action = ClanSmallInfoController::Action;

// A part that is not wired or is already gone is skipped, so a card variant may lack it.
void SetShown(const ::Engine::Handle<::Engine::GameObject>& part, bool shown) {
  if (::Engine::GameObject* p = part.Get()) p->SetActive(shown);
}

void HideClanLoading() {
  if (SharedManager* shared = SharedManager::Instance()) shared->HideClanLoading();
}

// A join or the leave before it failed: the clan loading goes.
RequestManager::RequestFailure Failed() {
  // Both the leave and the join use this handler, as either can be the last step of the chain. It
  // captures nothing of the card, which may be gone by then.
  return RequestManager::RequestFailure(
      [](OPLUX::ErrorType type, const std::string& message, const OPLUX::OPLUXRequest& request) {
        HideClanLoading();
        ClanJoining::Failed(type, message, request);
      });
}

}  // namespace

// ---- life ------------------------------------------------------------------------------

void ClanSmallInfoController::OnEnable() { Bind(true); }

void ClanSmallInfoController::OnDisable() { Bind(false); }

void ClanSmallInfoController::Bind(bool bind) {
  using Method = void (ClanSmallInfoController::*)();
  // Three different parts close the card and both join buttons lead to the same tap handler;
  // whether a bribe is involved makes no difference here.
  const std::pair<H<::Engine::UIItem>*, Method> buttons[] = {
      {&buttonClose, &ClanSmallInfoController::ButtonCloseClick},
      {&buttonClanLeaveDimmer, &ClanSmallInfoController::ButtonCloseClick},
      {&backgroundButtonClose, &ClanSmallInfoController::ButtonCloseClick},
      {&buttonJoin, &ClanSmallInfoController::ClickJoin},
      {&buttonJoinBribe, &ClanSmallInfoController::ClickJoin}};
  ::Engine::BindClicks(this, buttons, bind);
  const Action refresh =
      Action::Bind(this, static_cast<void (ClanSmallInfoController::*)()>(&ClanSmallInfoController::SetJoinButton));
  // Removing before adding keeps a single subscription even if the card is enabled twice in a row.
  // With bind false only the removal remains.
  RequestManager::RefreshClanReward -= refresh;
  if (bind) RequestManager::RefreshClanReward += refresh;
}

// A card destroyed in mid-slide may not reach the end of that slide, where the hold is normally
// released, so it is given back here. The back action is bound to this object and must not outlast
// it.
void ClanSmallInfoController::OnDestroy() {
  slideLock_.Release();
  RemoveBackAction();
}

void ClanSmallInfoController::RemoveBackAction() {
  // Its own action, wherever it stands: another may have been pushed over it.
  if (auto* back = VARNBackButtonManager::Instance(); back && backAction_) back->RemoveAction(backAction_);
}

void ClanSmallInfoController::SetContainerY(float y) {
  if (::Engine::Transform* c = Container.Get()) {
    ::Engine::Vector3 p = c->LocalPosition();
    p.y = y;
    c->SetLocalPosition(p);
  }
}

// ---- showing ---------------------------------------------------------------------------

void ClanSmallInfoController::Show(std::shared_ptr<OPLUX::Clan> clan, bool joinButton, Action callback,
                                   Action success) {
  if (isWhileAnimation) return;
  joinCallback = std::move(success);
  if (isVisible) return;
  if (::Engine::Transform* c = Container.Get()) c->GetGameObject()->SetActive(true);
  isVisible = true;
  slideLock_ = VARNBackButtonManager::Hold("ClanSmallInfo: slide");
  if (auto* back = VARNBackButtonManager::Instance()) {
    // The action is made once and kept, because RemoveBackAction has to hand over the same one
    // that was pushed.
    if (!backAction_) backAction_ = Action::Bind(this, &ClanSmallInfoController::BackKey);
    back->AddBackAction(backAction_);
  }
  isWhileAnimation = true;
  // The texts and buttons are filled while the card is still out of view, before it is placed at
  // its starting height.
  Setup(std::move(clan), joinButton);
  SetContainerY(kHiddenY);
  if (::Engine::Sprite* dimmer = Dimmer.Get()) {
    dimmer->GetGameObject()->SetActive(true);
    dimmer->SetAlpha(0);
  }
  const Card self(this);
  // The handle guards only the card's own state. The caller's callback runs in either case, after
  // the flag and the hold are cleared, so it may hide the card at once.
  Slide(0, kDimmedAlpha, {}, [self, callback] {
    if (ClanSmallInfoController* card = self.Get()) {
      card->slideLock_.Release();
      card->isWhileAnimation = false;
    }
    callback.InvokeIfSet();
  });
}

void ClanSmallInfoController::Slide(float y, float alpha, std::function<void()> faded, std::function<void()> done) {
  // Without a dimmer `faded` is dropped, so nothing the card depends on may hang on it; hiding
  // uses it only to switch the dimmer off.
  if (::Engine::Sprite* dimmer = Dimmer.Get()) {
    dim_.Kill();
    dim_ = ::Engine::Tweens::ToAlpha([dimmer] { return dimmer->GetColor(); },
                                     [dimmer](::Engine::Color c) { dimmer->SetColor(c); }, alpha, kSlideSeconds)
               .SetUpdate(true)
               .SetTarget(dimmer)
               .OnComplete(std::move(faded));
  }
  slide_.Kill();
  ::Engine::Transform* c = Container.Get();
  if (!c) {
    // The callers clear the moving flag and release the back key in `done`. If it did not run
    // here, a card without a container would stay locked.
    if (done) done();
    return;
  }
  slide_ =
      ::Engine::Tweens::LocalMoveY(c, y, kSlideSeconds).SetUpdate(true).SetTarget(this).OnComplete(std::move(done));
}

void ClanSmallInfoController::Setup(std::shared_ptr<OPLUX::Clan> clan, bool joinButton) {
  _clan = std::move(clan);
  // A null clan is stored but leaves the labels as they were. ClickJoin and the refresh of the
  // buttons then do nothing.
  if (!_clan) return;
  const OPLUX::Clan& c = *_clan;
  if (Label* name = ClanName.Get()) {
    // The label itself lays out right-to-left text.
    ClanJoining::PlainText(name);
    name->SetTextDirectly(c.ClanName);
  }
  if (Label* members = Members.Get()) members->SetTextDirectly(ClanJoining::MembersText(c));
  if (Label* level = Level.Get()) level->SetTextDirectly(std::to_string(ClanUtils::GetClanLevel(c)));
  if (auto* badge = ClanBadge.Get()) badge->Setup(c.ClanBadge);
  ClanJoining::ShowRequiredPower(RequiredPower.Get(), c);
  const bool closed = c.ClanType == OPLUX::Clan::Type::Closed;
  SetShown(JoinNotAvailableContainer, ClanJoining::IsMyClan(c) || !joinButton || closed);
  SetShown(ClosedClan, closed);
  SetJoinButton(c);
}

void ClanSmallInfoController::SetJoinButton(const OPLUX::Clan& clan) {
  ClanJoining::SetJoinButton({JoinButton, BribeButton, JoinButtonText, BribeButtonText, BribeValueText}, clan);
}

void ClanSmallInfoController::SetJoinButton() {
  // This overload answers RefreshClanReward, which can fire before any clan was set up.
  if (_clan) SetJoinButton(*_clan);
}

// ---- hiding ----------------------------------------------------------------------------

void ClanSmallInfoController::ButtonCloseClick() {
  if (isWhileAnimation) return;
  RemoveBackAction();
  Hide();
}

// There are three ways out, and isClanPopup is tested before isGlobalPopup; as it defaults to
// true, a popup card must have it cleared to be closed by the framework. On that route the
// callback is not run. With both flags off the card slides out without asking whether it is moving
// or shown.
void ClanSmallInfoController::Hide(Action callback) {
  if (isClanPopup) {
    if (isWhileAnimation) return;
    if (!isVisible) {
      isWhileAnimation = false;
      callback.InvokeIfSet();
      return;
    }
    HideManually(std::move(callback));
    return;
  }
  if (isGlobalPopup) {
    if (isWhileAnimation) return;
    RemoveBackAction();
    if (auto* popup = GetComponent<PopupController>()) popup->HideClick();
    return;
  }
  HideManually(std::move(callback));
}

void ClanSmallInfoController::HideManually(Action callback) {
  RemoveBackAction();
  slideLock_ = VARNBackButtonManager::Hold("ClanSmallInfo: slide");
  isWhileAnimation = true;
  // The slide out starts from the resting place, wherever the card stood.
  SetContainerY(0);
  const ::Engine::Handle<::Engine::Sprite> dimmed(Dimmer);
  const Card self(this);
  Slide(
      kHiddenY, 0,
      [dimmed] {
        if (::Engine::Sprite* d = dimmed.Get()) d->GetGameObject()->SetActive(false);
      },
      [self, callback] {
        // The flags and the hold are cleared before the callback, so a callback that shows the
        // card again is not turned away by Show.
        if (ClanSmallInfoController* card = self.Get()) {
          card->isVisible = false;
          if (::Engine::Transform* c = card->Container.Get()) c->GetGameObject()->SetActive(false);
          card->isWhileAnimation = false;
          card->slideLock_.Release();
        }
        callback.InvokeIfSet();
      });
}

void ClanSmallInfoController::HideWithPlayerProfile() {
  // The card's own action goes first, so that the PopAction further down cannot take it in place
  // of the profile's.
  RemoveBackAction();
  const bool global = isGlobalPopup;
  // The card this one opened from: a popup card's own, else the hub's.
  ProfileDetailsController* owner = GetComponentInParent<ProfileDetailsController>();
  const bool inPopupCard = owner && owner->isGlobalPopup;
  const ::Engine::Handle<ProfileDetailsController> popupCard(inPopupCard ? owner : nullptr);
  // The closure captures plain values and a handle but not the card, as it runs at the end of the
  // slide. A profile inside a popup hides by itself; for the hub's profile its back action is
  // popped here as well.
  Hide(Action([global, inPopupCard, popupCard] {
    if (global) return;
    if (inPopupCard) {
      if (ProfileDetailsController* card = popupCard.Get()) card->Hide();
      return;
    }
    SharedManager* shared = SharedManager::Instance();
    ProfileDetailsController* profile = shared ? shared->ProfileDetails.Get() : nullptr;
    if (!profile) return;
    if (auto* back = VARNBackButtonManager::Instance()) back->PopAction();
    profile->Hide();
  }));
}

// ---- joining ---------------------------------------------------------------------------

void ClanSmallInfoController::ClickJoin() {
  if (isWhileAnimation || !_clan) return;
  // The clan is copied because the card can be given another one, or be destroyed, before the
  // answer arrives.
  const OPLUX::Clan clan = *_clan;
  const Card self(this);
  if (ClanManager::myClan) {
    if (!ClanJoining::PowerCheck(clan) || !ClanJoining::MembersCheck(clan)) return;
    if (!isClanPopup) {
      LeaveThenJoin(clan, self, joinCallback);
      return;
    }
    if (VARNPopupManager* popups = VARNPopupManager::Instance())
      popups->ShowClanLeavePopup(VARNPopupManager::Action([clan, self] {
        // The join callback is read when the player confirms, not at the tap, so one replaced in
        // between is honoured. If the card has gone the leave and the join still go ahead, with no
        // callback.
        ClanSmallInfoController* card = self.Get();
        LeaveThenJoin(clan, self, card ? card->joinCallback : Action{});
      }));
    return;
  }
  // Without a clan the limit comes first: a full clan says so whatever the power.
  if (!ClanJoining::MembersCheck(clan) || !ClanJoining::PowerCheck(clan)) return;
  // This copy travels with the request, apart from the member that the answer empties.
  const Action success = joinCallback;
  HideWithPlayerProfile();
  if (SharedManager* shared = SharedManager::Instance()) shared->ShowClanLoading();
  Join(clan, self, success);
}

void ClanSmallInfoController::LeaveThenJoin(const OPLUX::Clan& clan, Card card, Action success) {
  if (ClanSmallInfoController* live = card.Get()) live->HideWithPlayerProfile();
  if (SharedManager* shared = SharedManager::Instance()) shared->ShowClanLoading();
  // The message goes out before the leave request, while the player still belongs to the old clan.
  ClanJoining::SendLeftMessage();
  const std::string current = ClanManager::myClan ? ClanManager::myClan->ClanID : std::string();
  // The join is sent only from the leave's success. A failed leave ends in Failed, and no join
  // follows.
  RequestManager::LeaveClanRequest(
      current, RequestManager::PlainCallback([clan, card, success] { Join(clan, card, success); }),
      Failed());
}

void ClanSmallInfoController::Join(const OPLUX::Clan& clan, Card card, Action success) {
  const std::string id = clan.ClanID;
  RequestManager::JoinClanRequest(
      id,
      RequestManager::Callback<OPLUX::Clan>([id, card, success](const OPLUX::Clan& joined) {
        // An answer without a clan id means the player is not in yet, so the tapped id, captured
        // beforehand, is reported as requested. With an id the clan is taken over first, the
        // loading goes after that, and the attempt counters start again from 0.
        if (joined.ClanID.empty()) {
          HideClanLoading();
          ClanJoining::Requested(id);
        } else {
          ClanJoining::Joined(joined, false);
          HideClanLoading();
          ExponeaManager::Setattempts_amount(0);
          ExponeaManager::Setattempts_amount_free(0);
          ExponeaManager::Setattempts_amount_paid(0);
        }
        // The member is emptied before the captured copy runs, so a callback set from inside
        // `success` is not wiped afterwards.
        if (ClanSmallInfoController* live = card.Get()) live->joinCallback = {};
        success.InvokeIfSet();
      }),
      Failed());
}

}  // namespace Quenthal
