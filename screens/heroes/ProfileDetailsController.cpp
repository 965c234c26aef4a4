#include "screens/heroes/ProfileDetailsController.h"

#include <utility>

#include "app/popups/VARNBackButtonManager.h"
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
  isWhileAnimation = false;
  if (auto* back = VARNBackButtonManager::Instance(); back && backAction_) back->RemoveAction(backAction_);
}

void ProfileDetailsController::Show(const std::string& playerId, const std::string& nickname, Action callback,
                                    Action hideCallback, const ClanMember* /*clanMember*/, const OPLUX::Clan* /*clan*/,
                                    int32_t nickColorId, bool /*membersView*/) {
  if (isWhileAnimation) return;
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
  isVisible = true;
  // The profile request comes with the card itself.
  callback.InvokeIfSet();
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
