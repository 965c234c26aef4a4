/*
 * Runs a profile card through opening, filling and closing, with isWhileAnimation as the gate:
 * Show and Hide return early while it is set, and the end of a fade clears it. Show stores whose
 * card it is, starts the fade and the rise, then fills the card from a given member or from a
 * server request whose answer must still match playerId_. Hide reverses the motion, while a card
 * inside a popup leaves its closing to ClosePopup. The back key's lock, fadeLock_, is handed from
 * fade to fade and outlasts the closing fade until the panel has sunk.
 */
#include "screens/heroes/ProfileDetailsController.h"

#include <utility>

#include "app/popups/PopupController.h"
#include "app/popups/VARNBackButtonManager.h"
#include "app/save/VARNSaveLoadManager.h"
#include "net/server/OPLUXRequests.h"
#include "balance/constants/UIConstants.h"
#include "core/logging/Log.h"
#include "engine/core/TransformAxes.h"
#include "net/server/Clan.h"
#include "net/server/models/ProfileArgs.h"
#include "screens/clans/RequestManager.h"
#include "engine/core/Handle.h"
#include "engine/tween/Tweens.h"
#include "app/widgets/SpriteTweens.h"
#include "combat/fighters/PlayerUIController.h"
#include "screens/engagement/vip/VipLooks.h"
#include "state/SharedManager.h"

namespace Quenthal {
namespace {

// Also the length of the delayed call that stands in for the fade when there is no dimmer, so the
// flag and the lock last equally long either way.
constexpr float kFadeTime = 0.2f;
constexpr float kDimmerAlpha = 0.8f;
constexpr float kToggleTime = 0.1f;
// Show puts the avatar back here, and SetAvatar then raises it from y -70 to its resting y of 15.
constexpr ::Engine::Vector3 kAvatarContainerStart{-230, -70, -0.1f};

void SetShown(const ::Engine::Handle<::Engine::GameObject>& part, bool shown) {
  if (auto* p = part.Get()) p->SetActive(shown);
}

}  // namespace

ProfileDetailsController::ProfileDetailsController() = default;

ProfileDetailsController::~ProfileDetailsController() = default;

void ProfileDetailsController::OnDestroy() {
  // A fade cut short by the card's end gives its lock back.
  fadeLock_.Release();
  // The completions of fade_ and sunk_ hold a bare this, so both must be stopped before the card
  // is gone.
  fade_.Kill();
  rise_.Kill();
  riseScale_.Kill();
  sunk_.Kill();
  confirmation_.Kill();
  reportChoice_.Kill();
  isWhileAnimation = false;
  // The manager holds its own reference to the action, which would otherwise stay in its list
  // after the card.
  if (auto* back = VARNBackButtonManager::Instance(); back && backAction_) back->RemoveAction(backAction_);
}

void ProfileDetailsController::Show(const std::string& playerId, const std::string& nickname, Action callback,
                                    Action hideCallback, const OPLUX::ClanMember* clanMember, const OPLUX::Clan* clan,
                                    int32_t nickColorId, bool membersView) {
  // A dropped opening runs neither of its callbacks and leaves the shown player's data as it was.
  if (isWhileAnimation) return;
  fromMembers_ = membersView;
  playerId_ = playerId;
  nickname_ = nickname;
  nickColorId_ = nickColorId;
  ::Engine::Tweens::Kill("nickColor");
  ::Engine::Tweens::Kill("avatarContainer");
  // The two tweens SetAvatar may have left running are killed first, or the last player's would go
  // on moving the avatar and tinting the name after this reset.
  if (auto* place = avatarContainer.Get()) place->SetLocalPosition(kAvatarContainerStart);
  if (auto* note = noDataAvailableContainer.Get()) note->SetActive(false);
  onHide = std::move(hideCallback);
  // A panel still sinking from the last close gives its lock over to this fade.
  sunk_.Kill();
  // sunk_ has to be killed before this, as its delayed call releases fadeLock_ and would unlock
  // the back key in the middle of the new fade.
  fadeLock_ = VARNBackButtonManager::Hold("ProfileDetails: fade in");
  if (auto* back = VARNBackButtonManager::Instance()) {
    // Hide in the hub form leaves backAction_ set, so an action from an earlier opening is taken
    // off before the new one is pushed.
    if (backAction_) back->RemoveAction(backAction_);
    ::Engine::Handle<ProfileDetailsController> self(this);
    // The action can be called after the card is destroyed, hence the handle in place of this.
    backAction_ = Action([self] {
      if (auto* card = self.Get(); card && card->isVisible) card->Hide();
    });
    back->AddBackAction(backAction_);
  }
  isWhileAnimation = true;
  if (auto* panel = Container.Get()) panel->GetGameObject()->SetActive(true);
  fade_.Kill();
  auto faded = [this] {
    isWhileAnimation = false;
    fadeLock_.Release();
  };
  if (auto* dim = dimmer.Get()) {
    dim->GetGameObject()->SetActive(true);
    fade_ = SpriteAlphaTween(dim, kDimmerAlpha, kFadeTime).SetUpdate(true).SetTarget(this).OnComplete(faded);
  } else {
    fade_ = ::Engine::Tweens::DelayedCall(kFadeTime, faded, true).SetTarget(this);
  }
  // The panel is set to its sunk pose first, y -550 and scale 0.7, so the rise starts from the
  // same place even when it cuts a closing short.
  if (auto* panel = Container.Get()) {
    ::Engine::SetLocalY(panel, HiddenY);
    panel->SetLocalScale({HiddenScale, HiddenScale, HiddenScale});
    rise_.Kill();
    riseScale_.Kill();
    rise_ = ::Engine::Tweens::LocalMoveY(panel, 0, UIConstants::tweenTimeIn)
                .SetEase(UIConstants::tweenEaseIn)
                .SetUpdate(true);
    riseScale_ = ::Engine::Tweens::Scale(panel, 1.0f, UIConstants::tweenTimeIn)
                     .SetEase(UIConstants::tweenEaseIn)
                     .SetUpdate(true);
  }
  SetShown(ConfirmationContainer, false);
  SetShown(reportDetailsContainer, false);
  // The mark is kept per player: for the id "42" the key is "already_reported_42". A missing key
  // reads as 0, which shows the report button.
  if (auto* report = reportPlayer.Get())
    report->SetActive(VARNSaveLoadManager::Instance().GetInt(AlreadyReportedKey + playerId, 0) == 0);
  isVisible = true;
  if (auto* name = Name.Get()) {
    name->SetTextDirectly(nickname);
    // An id the colour table lacks draws the plain white name.
    name->SetColor(VipNameColour(nickColorId));
  }
  if (auto* badge = vipBadge.Get()) badge->SetActive(false);
  if (auto* icon = loadingIcon.Get()) icon->SetActive(true);
  ::Orvandel::Log::Info("Profile card: " + playerId);
  // Both are needed; a member without his clan goes the way of the request. With both, the card is
  // filled and the callback runs before Show returns.
  if (clanMember && clan) {
    SetupFromMember(*clanMember, *clan);
    callback.InvokeIfSet();
  } else {
    // Each request answers its own opening's callback, even when the card
    // has moved on to another player or is gone.
    const ::Engine::Handle<ProfileDetailsController> self(this);
    const Action loaded = callback ? callback.Once() : callback;
    RequestManager::GetPlayerProfileRequest(
        playerId,
        ::Engine::Delegate<void(const OPLUX::GetPlayerProfileArgs&)>(
            [self, loaded, playerId](const OPLUX::GetPlayerProfileArgs& reply) {
              // The captured id is this request's, playerId_ the card's current one. Open A, then
              // B: A's late reply finds B and fills nothing, yet A's callback runs. The test is by
              // player and not by opening, so a late reply also fills a card reopened for the same
              // player.
              if (auto* card = self.Get(); card && card->playerId_ == playerId) card->ProfileArrived(reply);
              loaded.InvokeIfSet();
            }),
        RequestManager::RequestFailure(
            [self, loaded, playerId](OPLUX::ErrorType, const std::string&, const OPLUX::OPLUXRequest&) {
              if (auto* card = self.Get(); card && card->playerId_ == playerId) card->ProfileFailed();
              loaded.InvokeIfSet();
            }));
  }
  // Hides both at once and kills a fold still running from the last opening, whose callback would
  // otherwise fire on the new player's card. With the confirmation inactive, the report choice
  // below takes its direct path.
  ToggleConfirmation(false, {}, true);
  ToggleReportConfirmation(false, {}, true);
}

void ProfileDetailsController::SetupFromMember(const OPLUX::ClanMember& clanMember, const OPLUX::Clan& clan) {
  Setup(clanMember, &clan, fromMembers_);
}

void ProfileDetailsController::ProfileArrived(const OPLUX::GetPlayerProfileArgs& reply) {
  // A reply without realmData is not checked for its realm and goes on to the comparison of player
  // ids.
  if (auto* note = noDataAvailableContainer.Get(); note && reply.realmData && reply.realmData->realmId != SharedManager::realmId()) {
    // Another realm's players are not shown.
    if (auto* icon = loadingIcon.Get()) icon->SetActive(false);
    note->SetActive(true);
  } else if (reply.clanMemberData.PlayerID == playerId_) {
    Setup(reply.clanMemberData, reply.clanData ? &*reply.clanData : nullptr, fromMembers_);
  }
}

void ProfileDetailsController::ProfileFailed() {
  if (auto* note = noDataAvailableContainer.Get()) note->SetActive(true);
  if (auto* icon = loadingIcon.Get()) icon->SetActive(false);
}

void ProfileDetailsController::ClearFigures() {
  for (const auto& figure : Players) {
    auto* f = figure.Get();
    if (!f) continue;
    // The children are gathered first because taking one off its parent changes the list being
    // walked.
    std::vector<::Engine::GameObject*> built;
    for (::Engine::Transform* child : f->GetTransform()->Children()) built.push_back(child->GetGameObject());
    for (::Engine::GameObject* child : built) {
      // Off the figure at once, so a figure built again next frame finds no old rig.
      child->GetTransform()->SetParent(nullptr, false);
      ::Engine::Object::Destroy(child);
    }
  }
}

void ProfileDetailsController::Hide(Action callback) {
  // The callback of a dropped Hide is not run, so a caller can't count on it as a sign that the
  // card has closed.
  if (isWhileAnimation) return;
  if (isGlobalPopup) {
    ClosePopup(std::move(callback), false);
    return;
  }
  // Held for longer than isWhileAnimation is set: the flag falls with the fade at 0.2 s, the lock
  // with sunk_. A Show in between is accepted and takes the lock over.
  fadeLock_ = VARNBackButtonManager::Hold("ProfileDetails: fade out");
  isWhileAnimation = true;
  fade_.Kill();
  if (isVisible) {
    // The state is settled before onHide and the callback run, so either of them already sees a
    // hidden card and may open it again without being dropped by isWhileAnimation.
    auto hidden = [this, callback] {
      ClearFigures();
      isVisible = false;
      if (auto* panel = Container.Get()) panel->GetGameObject()->SetActive(false);
      if (auto* dim = dimmer.Get()) dim->GetGameObject()->SetActive(false);
      isWhileAnimation = false;
      onHide.InvokeIfSet();
      callback.InvokeIfSet();
    };
    if (auto* dim = dimmer.Get())
      fade_ = SpriteAlphaTween(dim, 0, kFadeTime).SetUpdate(true).SetTarget(this).OnComplete(hidden);
    else
      fade_ = ::Engine::Tweens::DelayedCall(kFadeTime, hidden, true).SetTarget(this);
  } else {
    // With nothing to fade, the flag is lowered right away. The sinking below still runs, as its
    // delayed call is what gives the lock back.
    isWhileAnimation = false;
    callback.InvokeIfSet();
  }
  // The panel sinks for 0.3 s, past the fade; the back key waits for it.
  rise_.Kill();
  riseScale_.Kill();
  sunk_.Kill();
  sunk_ = ::Engine::Tweens::DelayedCall(UIConstants::tweenTimeOut, [this] { fadeLock_.Release(); }, true).SetTarget(this);
  if (auto* panel = Container.Get()) {
    rise_ = ::Engine::Tweens::LocalMoveY(panel, HiddenY, UIConstants::tweenTimeOut)
                .SetEase(UIConstants::tweenEaseOut)
                .SetUpdate(true);
    riseScale_ = ::Engine::Tweens::Scale(panel, HiddenScale, UIConstants::tweenTimeOut)
                     .SetEase(UIConstants::tweenEaseIn)
                     .SetUpdate(true);
  }
}

void ProfileDetailsController::HideClick() {
  // Hide makes the same test, but without this one a tap dropped during a fade would still take
  // the back action off a card that stays open.
  if (isWhileAnimation) return;
  Hide();
  // In the popup form ClosePopup has already cleared backAction_ by now, and this is skipped.
  if (auto* back = VARNBackButtonManager::Instance(); back && backAction_) {
    back->RemoveAction(backAction_);
    backAction_ = {};
  }
}

void ProfileDetailsController::ClosePopup(Action callback, bool instant) {
  if (auto* back = VARNBackButtonManager::Instance(); back && backAction_) back->RemoveAction(backAction_);
  backAction_ = {};
  const bool wasVisible = isVisible;
  // Lowered before the callbacks, so a close called from inside them finds wasVisible false: it
  // runs its own callback but neither onHide nor the popup's closing a second time.
  isVisible = false;
  if (wasVisible) onHide.InvokeIfSet();
  callback.InvokeIfSet();
  if (!wasVisible) return;
  if (auto* popup = GetComponent<PopupController>()) instant ? popup->HideClickInstant() : popup->HideClick();
}

// The hub form does not run onHide, while the popup form does through ClosePopup. backAction_ is
// kept in the hub form and replaced by the next Show.
void ProfileDetailsController::InstantHide() {
  if (isGlobalPopup) {
    ClosePopup({}, true);
    return;
  }
  isVisible = false;
  // The fade killed below never reaches the completion that clears this flag; left set, it would
  // make later calls of Show and Hide return at once.
  isWhileAnimation = false;
  fade_.Kill();
  rise_.Kill();
  riseScale_.Kill();
  sunk_.Kill();
  // The lock a cut fade held is the fade's own, not the back key's state.
  fadeLock_.Release();
  ClearFigures();
  if (auto* panel = Container.Get()) panel->GetGameObject()->SetActive(false);
  if (auto* dim = dimmer.Get()) dim->GetGameObject()->SetActive(false);
}

// Shared by the confirmation and the report choice, each with its own tween, so one can move
// without cutting the other. A new toggle replaces a running one, whose callback is then lost.
void ProfileDetailsController::Toggle(::Engine::GameObject* container, ::Engine::Tween& tween, bool show,
                                      Action callback, bool instant) {
  tween.Kill();
  // A missing container still runs the callback, so a chain of toggles goes on past it.
  if (!container) {
    callback.InvokeIfSet();
    return;
  }
  ::Engine::Transform* t = container->GetTransform();
  if (show) {
    container->SetActive(true);
    if (instant) {
      t->SetLocalScale({1, 1, 1});
      callback.InvokeIfSet();
      return;
    }
    // Unfolds downwards from a flat line: only y grows, from 0 to 1. A fold leaves y at 0, which
    // is why the instant path above sets the full scale too.
    t->SetLocalScale({1, 0, 1});
    tween = ::Engine::Tweens::Scale(t, ::Engine::Vector3{1, 1, 1}, kToggleTime)
                .SetUpdate(true)
                .SetTarget(this)
                .OnComplete([callback] { callback.InvokeIfSet(); });
    return;
  }
  if (instant) {
    container->SetActive(false);
    callback.InvokeIfSet();
    return;
  }
  // The container may be destroyed during the fold, so its completion looks it up again.
  const ::Engine::Handle<::Engine::GameObject> held(container);
  tween = ::Engine::Tweens::Scale(t, ::Engine::Vector3{1, 0, 1}, kToggleTime)
              .SetUpdate(true)
              .SetTarget(this)
              .OnComplete([held, callback] {
                if (auto* c = held.Get()) c->SetActive(false);
                callback.InvokeIfSet();
              });
}

void ProfileDetailsController::ToggleConfirmation(bool show, Action callback, bool instant) {
  Toggle(ConfirmationContainer.Get(), confirmation_, show, std::move(callback), instant);
}

void ProfileDetailsController::ToggleReportConfirmation(bool show, Action callback, bool instant) {
  ::Engine::GameObject* confirmation = ConfirmationContainer.Get();
  if (confirmation && confirmation->ActiveSelf()) {
    const ::Engine::Handle<ProfileDetailsController> self(this);
    // The report choice moves only once the confirmation has folded, which makes 0.1 s and 0.1 s
    // when animated; with instant both happen within this call. Calling Toggle directly avoids a
    // second look at the confirmation.
    ToggleConfirmation(false, Action([self, show, callback, instant] {
                         if (auto* card = self.Get())
                           card->Toggle(card->reportDetailsContainer.Get(), card->reportChoice_, show, callback, instant);
                       }));
    return;
  }
  Toggle(reportDetailsContainer.Get(), reportChoice_, show, std::move(callback), instant);
}

// The card the central state holds, while visible, keeps the back key's action.
bool VARNBackButtonManager::ProfileCardVisible() {
  SharedManager* shared = SharedManager::Instance();
  // A missing shared state or card counts as not visible.
  ProfileDetailsController* card = shared ? shared->ProfileDetails.Get() : nullptr;
  return card && card->isVisible;
}

}  // namespace Quenthal
