// The openers and presenting steps of the popups that tell the player what
// was gained: the reward-claim popup, the rewards list, the info popup and
// the four received popups (diamonds, rubies, gold, skill points).
//
// A received popup holds the back key from its request to its show: the
// opener's lock, taken when it is queued (even behind other requests), is
// released when the popup has been shown, and the key is locked again for
// its exit. So several of them may wait in the queue and show in turn
// without the key slipping through between them.

#include "app/popups/generic/RewardPopups.h"

#include <memory>
#include <string>
#include <utility>

#include "app/audio/VARNAudioManager.h"
#include "app/popups/OpenerSteps.h"
#include "app/popups/PopupAction.h"
#include "app/popups/PopupController.h"
#include "app/popups/PopupHideLock.h"
#include "app/popups/VARNBackButtonManager.h"
#include "app/popups/VARNPopupManager.h"
#include "app/popups/generic/InfoPopupController.h"
#include "app/popups/generic/RewardClaimPopupController.h"
#include "app/popups/generic/RewardClaimPopupTweens.h"
#include "app/popups/generic/RewardsPopupController.h"
#include "engine/text/NumberFormat.h"
#include "state/SharedManager.h"

namespace Quenthal {
namespace {

using Action = VARNPopupManager::Action;
using PopupOpeners::ShowFreshScreen;
using PopupOpeners::ShownThenEntry;
using PopupOpeners::ShownThenTweenIn;

}  // namespace

// ---- Reward claim ---------------------------------------------------------------------------

void VARNPopupManager::ShowRewardClaimPopup(EnumRewardType rewardType, int64_t rewardQuantity,
                                            EnumClass rewardItemClass, EnumItemType rewardItemType,
                                            EnumItemRarity rewardItemRarity, EnumClass rewardSkinClass,
                                            EnumSkeleton rewardSkinType, EnumCurrencyType rewardCurrencyType,
                                            TalismanType rewardTalismanType, EnumClass rewardCharacterClass,
                                            ItemResourceType rewardResourceType, EnchantmentType rewardTomsType,
                                            EnumVipCurrencySource rewardVipPointsSource, bool isRedeemCode,
                                            bool isWheelOfFortune, Action, Action callbackHide) {
  // The callback is never run, so the request does not keep it.
  ShowRewardClaimPopup(RewardClaimPopupRequest{rewardType, rewardQuantity, rewardItemClass, rewardItemType,
                                               rewardItemRarity, rewardSkinClass, rewardSkinType, rewardCurrencyType,
                                               rewardTalismanType, rewardCharacterClass, rewardResourceType,
                                               rewardTomsType, rewardVipPointsSource, isRedeemCode, isWheelOfFortune},
                       std::move(callbackHide));
}

bool VARNPopupManager::RewardClaimWouldBeDropped() const {
  return PopupOpeners::VisibleOrAnimating(RewardClaimPopup) || IsDroppedAsDuplicate(EnumPopup::RewardClaim, false);
}

void VARNPopupManager::ShowRewardClaimPopup(const RewardClaimPopupRequest& claim, Action callbackHide) {
  // One reward at a time: a request while the last one enters or shows is dropped.
  if (PopupOpeners::VisibleOrAnimating(RewardClaimPopup)) return;
  addPopupToQueue(EnumPopup::RewardClaim,
                  request(&VARNPopupManager::showRewardClaimPopup, claim, {}, std::move(callbackHide)), false);
}

void VARNPopupManager::showRewardClaimPopup(const RewardClaimPopupRequest& r, Action, Action callbackHide) {
  // The caller's callback is accepted and never run.
  presentFreshPopup({EnumPopup::RewardClaim, newDepth(), {}, std::move(callbackHide)},
                    [&](PopupController& popup, PresentSteps& steps) {
                      auto* controller = popup.GetComponent<RewardClaimPopupController>();
                      if (controller)
                        controller->Setup(r.rewardType, r.rewardQuantity, r.rewardItemClass, r.rewardItemType,
                                          r.rewardItemRarity, r.rewardSkinClass, r.rewardSkinType,
                                          r.rewardCurrencyType, r.rewardTalismanType, r.rewardCharacterClass,
                                          r.rewardResourceType, r.rewardTomsType, r.rewardVipPointsSource,
                                          r.isRedeemCode, r.isWheelOfFortune);
                      // Kept before its show, which tells the listeners a popup is coming.
                      RewardClaimPopup = &popup;
                      steps.onShown = ShownThenEntry(*this, &popup, controller, PopupOpeners::ScreenIn);
                    });
}

// ---- Rewards list and info ----------------------------------------------------------------

void VARNPopupManager::ShowRewards(const CurrencyAmounts& currency, const ResourceAmounts& resources,
                                   Action buttonAction, Action callback, Action callbackHide,
                                   const std::string& title) {
  addPopupToQueue(EnumPopup::Rewards,
                  request(&VARNPopupManager::showRewards,
                          RewardsPopupRequest{currency, resources, std::move(buttonAction), title},
                          std::move(callback), std::move(callbackHide)),
                  false);
}

void VARNPopupManager::showRewards(const RewardsPopupRequest& request, Action, Action callbackHide) {
  ShowFreshScreen<RewardsPopupController>(
      *this, {EnumPopup::Rewards, newDepth(), {}, std::move(callbackHide)},
      [&](RewardsPopupController& c) { c.Setup(request.currency, request.resources, request.title, request.buttonAction); },
      [&](PopupController* popup, RewardsPopupController* c) { return ShownThenTweenIn(*this, popup, c); });
}

void VARNPopupManager::ShowInfo(const std::string& titleText, const std::string& bodyText,
                                const std::string& buttonText, Action buttonAction, Action callback,
                                Action callbackHide) {
  // The input switch and the lock are the popup's to give back at its
  // entrance end; a request the duplicate rule drops must take neither.
  if (IsDroppedAsDuplicate(EnumPopup::Info, false)) return;
  PopupAction made = request(&VARNPopupManager::showInfo,
                             InfoPopupRequest{titleText, bodyText, buttonText, std::move(buttonAction)},
                             std::move(callback), std::move(callbackHide));
  made.Hold(SharedManager::HoldUiInputOff("Info request"));
  made.Hold(VARNBackButtonManager::Hold("Info request", true));
  addPopupToQueue(EnumPopup::Info, std::move(made), false);
}

void VARNPopupManager::showInfo(const InfoPopupRequest& request, Action, Action callbackHide) {
  // A missing template drops the presentation, and the request's lock and
  // input switch go back with it.
  ShowFreshScreen<InfoPopupController>(
      *this, {EnumPopup::Info, newDepth(), {}, std::move(callbackHide)},
      [&](InfoPopupController& c) {
        c.Setup(request.titleText, request.bodyText, request.buttonText, request.buttonAction);
      },
      [&](PopupController* popup, InfoPopupController* c) { return ShownThenTweenIn(*this, popup, c); });
}

// ---- Received popups ----------------------------------------------------------------------

void VARNPopupManager::queueReceived(EnumPopup kind, PresentingMethodOf<ReceivedPopupRequest> method,
                                     ReceivedPopupRequest received, Action callback, Action callbackHide) {
  PopupAction made = request(method, std::move(received), std::move(callback), std::move(callbackHide));
  // The lock stands in for the queue's own and travels with the request, so
  // a Clear releases it too. These kinds are never dropped as duplicates.
  made.Hold(VARNBackButtonManager::Hold(std::string(EnumName(kind)) + " request", true));
  addPopupToQueue(kind, std::move(made), false);
}

void VARNPopupManager::ShowDiamondsReceivedPopup(int32_t value, Action okAction, Action callback,
                                                 Action callbackHide, const std::string& title,
                                                 const std::string& body, const std::string& param) {
  queueReceived(EnumPopup::DiamondsReceived, &VARNPopupManager::showDiamondsReceivedPopup,
                {title, body, value, param, std::move(okAction)}, std::move(callback), std::move(callbackHide));
}

void VARNPopupManager::ShowRubiesReceivedPopup(int32_t value, Action okAction, Action callback, Action callbackHide,
                                               const std::string& title, const std::string& body,
                                               const std::string& param) {
  queueReceived(EnumPopup::RubiesReceived, &VARNPopupManager::showRubiesReceivedPopup,
                {title, body, value, param, std::move(okAction)}, std::move(callback), std::move(callbackHide));
}

void VARNPopupManager::ShowGoldReceivedPopup(int32_t value, Action okAction, Action callback, Action callbackHide,
                                             const std::string& title, const std::string& body) {
  queueReceived(EnumPopup::GoldReceived, &VARNPopupManager::showGoldReceivedPopup,
                {title, body, value, {}, std::move(okAction)}, std::move(callback), std::move(callbackHide));
}

void VARNPopupManager::ShowSkillsReceivedPopup(int32_t value, Action okAction, Action callback, Action callbackHide,
                                               const std::string& title, const std::string& body,
                                               EnumEnterAnimation enterAnimation) {
  queueReceived(EnumPopup::SkillsReceived, &VARNPopupManager::showSkillsReceivedPopup,
                {title, body, value, {}, std::move(okAction), enterAnimation}, std::move(callback),
                std::move(callbackHide));
}

void VARNPopupManager::showDiamondsReceivedPopup(const ReceivedPopupRequest& request, Action callback,
                                                 Action callbackHide) {
  showReceivedPopup(EnumPopup::DiamondsReceived, request, std::move(callback), std::move(callbackHide));
}

void VARNPopupManager::showRubiesReceivedPopup(const ReceivedPopupRequest& request, Action callback,
                                               Action callbackHide) {
  showReceivedPopup(EnumPopup::RubiesReceived, request, std::move(callback), std::move(callbackHide));
}

void VARNPopupManager::showGoldReceivedPopup(const ReceivedPopupRequest& request, Action callback,
                                             Action callbackHide) {
  showReceivedPopup(EnumPopup::GoldReceived, request, std::move(callback), std::move(callbackHide));
}

void VARNPopupManager::showSkillsReceivedPopup(const ReceivedPopupRequest& request, Action callback,
                                               Action callbackHide) {
  showReceivedPopup(EnumPopup::SkillsReceived, request, std::move(callback), std::move(callbackHide));
}

void VARNPopupManager::showReceivedPopup(EnumPopup kind, const ReceivedPopupRequest& request, Action callback,
                                         Action callbackHide) {
  // A missing template ends the presentation with the opener's lock released.
  presentFreshPopup({kind, newDepth(), {}, std::move(callbackHide)}, [&](PopupController& popup, PresentSteps& steps) {
    const std::string body = request.param.empty() ? Localized(request.body) : LocalizedFormat(request.body, request.param);
    const ActionList ok{request.okAction};
    popup.SetGenericPopup(Localized(request.title), body, &ok);
    if (auto* label = popup.AdditionalLabel.Get()) label->SetTextDirectly(Engine::FormatInt32(request.value, "N0"));
    if (kind == EnumPopup::SkillsReceived) {
      popup.EnterAnimation = request.enterAnimation;
    } else if (auto* audio = VARNAudioManager::Instance()) {
      audio->PlayOneShoot("Diamonds_Received");
    }
    // Releases the opener's lock; the manager's one-shot flag is not touched.
    steps.onShown = standardOnShown(&popup, callback, true);
    steps.onHidden = PopupHideLock::ReleaseThen(&popup, std::move(steps.onHidden));
    steps.whileHide = PopupHideLock::TakeThen(&popup, std::move(steps.whileHide));
  });
}

}  // namespace Quenthal
