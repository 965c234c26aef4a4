#include "screens/heroes/ProfileDetailsController.h"

#include <utility>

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
#include "state/SharedManager.h"

namespace Quenthal {
namespace {

constexpr float kFadeTime = 0.2f;

}  // namespace

ProfileDetailsController::ProfileDetailsController() = default;

ProfileDetailsController::~ProfileDetailsController() = default;

void ProfileDetailsController::OnDestroy() {
  // A fade cut short by the card's end gives its lock back.
  fadeLock_.Release();
  fade_.Kill();
  rise_.Kill();
  riseScale_.Kill();
  isWhileAnimation = false;
  if (auto* back = VARNBackButtonManager::Instance(); back && backAction_) back->RemoveAction(backAction_);
}

void ProfileDetailsController::Show(const std::string& playerId, const std::string& nickname, Action callback,
                                    Action hideCallback, const ClanMember* clanMember, const OPLUX::Clan* clan,
                                    int32_t nickColorId, bool membersView) {
  if (isWhileAnimation) return;
  fromMembers_ = membersView;
  playerId_ = playerId;
  nickname_ = nickname;
  nickColorId_ = nickColorId;
  onHide = std::move(hideCallback);
  fadeLock_ = VARNBackButtonManager::Hold("ProfileDetails: fade in");
  if (auto* back = VARNBackButtonManager::Instance()) {
    ::Engine::Handle<ProfileDetailsController> self(this);
    backAction_ = Action([self] {
      if (auto* card = self.Get(); card && card->isVisible) card->Hide();
    });
    back->AddBackAction(backAction_);
  }
  isWhileAnimation = true;
  fade_ = ::Engine::Tweens::DelayedCall(
              kFadeTime,
              [this] {
                isWhileAnimation = false;
                fadeLock_.Release();
              },
              true)
              .SetTarget(this);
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
  if (auto* note = noDataAvailableContainer.Get()) note->SetActive(false);
  if (auto* report = reportPlayer.Get())
    report->SetActive(VARNSaveLoadManager::Instance().GetInt(AlreadyReportedKey + playerId, 0) == 0);
  if (auto* badge = vipBadge.Get()) badge->SetActive(false);
  if (auto* icon = loadingIcon.Get()) icon->SetActive(true);
  isVisible = true;
  ::Orvandel::Log::Info("Profile card: " + playerId);
  if (clanMember && clan) {
    callback.InvokeIfSet();
    return;
  }
  loaded_ = std::move(callback);
  const ::Engine::Handle<ProfileDetailsController> self(this);
  RequestManager::GetPlayerProfileRequest(
      playerId,
      ::Engine::Delegate<void(const OPLUX::GetPlayerProfileArgs&)>([self](const OPLUX::GetPlayerProfileArgs& reply) {
        if (auto* card = self.Get()) card->ProfileArrived(reply);
      }),
      RequestManager::RequestFailure([self](OPLUX::ErrorType, const std::string&, const OPLUX::OPLUXRequest&) {
        if (auto* card = self.Get()) card->ProfileFailed();
      }));
}

void ProfileDetailsController::ProfileArrived(const OPLUX::GetPlayerProfileArgs& reply) {
  Action loaded = std::move(loaded_);
  loaded_ = {};
  if (auto* note = noDataAvailableContainer.Get(); note && reply.realmData && reply.realmData->realmId != SharedManager::realmId()) {
    // Another realm's players are not shown.
    if (auto* icon = loadingIcon.Get()) icon->SetActive(false);
    note->SetActive(true);
  } else if (reply.clanMemberData.PlayerID == playerId_) {
    Setup(reply.clanMemberData, reply.clanData ? &*reply.clanData : nullptr, fromMembers_);
  }
  loaded.InvokeIfSet();
}

void ProfileDetailsController::ProfileFailed() {
  Action loaded = std::move(loaded_);
  loaded_ = {};
  if (auto* note = noDataAvailableContainer.Get()) note->SetActive(true);
  if (auto* icon = loadingIcon.Get()) icon->SetActive(false);
  loaded.InvokeIfSet();
}

void ProfileDetailsController::Hide(Action callback) {
  if (isWhileAnimation) return;
  if (!isVisible) {
    callback.InvokeIfSet();
    return;
  }
  fadeLock_ = VARNBackButtonManager::Hold("ProfileDetails: fade out");
  isWhileAnimation = true;
  fade_ = ::Engine::Tweens::DelayedCall(
              kFadeTime,
              [this, callback] {
                isVisible = false;
                isWhileAnimation = false;
                fadeLock_.Release();
                onHide.InvokeIfSet();
                callback.InvokeIfSet();
              },
              true)
              .SetTarget(this);
}

// The card the central state holds, while visible, keeps the back key's action.
bool VARNBackButtonManager::ProfileCardVisible() {
  SharedManager* shared = SharedManager::Instance();
  ProfileDetailsController* card = shared ? shared->ProfileDetails.Get() : nullptr;
  return card && card->isVisible;
}

}  // namespace Quenthal
