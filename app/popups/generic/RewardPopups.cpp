// The openers and presenting steps of the popups that tell the player what
// was gained: the reward-claim popup, the rewards list, the info popup and
// the four received popups (diamonds, rubies, gold, skill points). Parameters travel in the order
// each opener packs them.
//
// A received popup holds the back key from its request to its show: the
// opener's lock, taken when it is queued (even behind other requests), is
// released when the popup has been shown, and the key is locked again for
// its exit. So several of them may wait in the queue and show in turn
// without the key slipping through between them.

#include <memory>
#include <string>
#include <utility>

#include "app/audio/VARNAudioManager.h"
#include "app/popups/PopupAction.h"
#include "app/popups/PopupHideLock.h"
#include "app/popups/VARNBackButtonManager.h"
#include "app/popups/VARNPopupManager.h"
#include "app/popups/OpenerSteps.h"
#include "app/popups/generic/InfoPopupController.h"
#include "app/popups/generic/RewardClaimPopupController.h"
#include "app/popups/generic/RewardClaimPopupTweens.h"
#include "app/popups/generic/RewardsPopupController.h"
#include "engine/text/NumberFormat.h"
#include "state/SharedManager.h"

namespace Quenthal {
namespace {

using Action = VARNPopupManager::Action;
using PopupOpeners::ShownThenTweenIn;

}  // namespace

// ---- Reward claim ---------------------------------------------------------------------------

void VARNPopupManager::ShowRewardClaimPopup(RewardClaimPopupController::RewardType rewardType, int64_t rewardQuantity,
                                            EnumClass rewardItemClass, EnumItemType rewardItemType,
                                            EnumItemRarity rewardItemRarity, EnumClass rewardSkinClass,
                                            EnumSkeleton rewardSkinType, EnumCurrencyType rewardCurrencyType,
                                            TalismanType rewardTalismanType, EnumClass rewardCharacterClass,
                                            ItemResourceType rewardResourceType, EnchantmentType rewardTomsType,
                                            UIVipProgressMini::CurrencySource rewardVipPointsSource,
                                            bool isRedeemCode, bool isWheelOfFortune, Action callback,
                                            Action callbackHide) {
  // One reward at a time: a request while the last one enters or shows is dropped.
  if (PopupOpeners::VisibleOrAnimating(RewardClaimPopup)) return;
  addPopupToQueue(EnumPopup::RewardClaim,
                  request(&VARNPopupManager::showRewardClaimPopup, std::move(callback), std::move(callbackHide), {},
                          {rewardType, rewardQuantity, rewardItemClass, rewardItemType, rewardItemRarity,
                           rewardSkinClass, rewardSkinType, rewardCurrencyType, rewardTalismanType,
                           rewardCharacterClass, rewardResourceType, rewardTomsType, rewardVipPointsSource,
                           isRedeemCode, isWheelOfFortune}),
                  false);
}

void VARNPopupManager::showRewardClaimPopup(Action, ActionList, ParameterList p, Action callbackHide) {
  using Reward = RewardClaimPopupController::RewardType;
  PopupController* popup = instantiatePopup(EnumPopup::RewardClaim);
  if (!popup) return;
  auto* controller = popup->GetComponent<RewardClaimPopupController>();
  popup->GetTransform()->SetLocalPosition({0, 0, newDepth()});
  popup->DestroyOnHide = true;
  if (controller)
    controller->Setup(Param<Reward>(p, 0, Reward::Gold), Param<int64_t>(p, 1), Param<EnumClass>(p, 2),
                      Param<EnumItemType>(p, 3), Param<EnumItemRarity>(p, 4), Param<EnumClass>(p, 5),
                      Param<EnumSkeleton>(p, 6), Param<EnumCurrencyType>(p, 7), Param<TalismanType>(p, 8),
                      Param<EnumClass>(p, 9), Param<ItemResourceType>(p, 10), Param<EnchantmentType>(p, 11),
                      Param<UIVipProgressMini::CurrencySource>(p, 12), Param<bool>(p, 13), Param<bool>(p, 14));
  RewardClaimPopup = popup;

  Engine::Handle<VARNPopupManager> self(this);
  PopupHandle shown(popup);
  Engine::Handle<RewardClaimPopupController> screen(controller);
  // The caller's callback is accepted and never run.
  presentPopup(popup, Action([self, shown, screen] {
                 if (self && shown) self->showPopupFinished(shown.Get(), false);
                 if (RewardClaimPopupController* live = screen.Get())
                   if (auto* tweens = live->tweensController.Get())
                     tweens->TweenScreen(RewardClaimPopupTweens::EnumTweenDirection::In);
               }),
               standardOnHidden(popup, std::move(callbackHide)), standardWhileHide(popup));
}

// ---- Rewards list and info ----------------------------------------------------------------

namespace {

}  // namespace

void VARNPopupManager::ShowRewards(const CurrencyAmounts& currency, const ResourceAmounts& resources,
                                   Action buttonAction, Action callback, Action callbackHide,
                                   const std::string& title) {
  addPopupToQueue(EnumPopup::Rewards,
                  request(&VARNPopupManager::showRewards, std::move(callback), std::move(callbackHide),
                          {std::move(buttonAction)}, {currency, resources, title}),
                  false);
}

void VARNPopupManager::showRewards(Action, ActionList actions, ParameterList parameters, Action callbackHide) {
  PopupController* popup = instantiatePopup(EnumPopup::Rewards);
  if (!popup) return;
  auto* controller = popup->GetComponent<RewardsPopupController>();
  popup->GetTransform()->SetLocalPosition({0, 0, newDepth()});
  popup->DestroyOnHide = true;
  if (controller)
    controller->Setup(Param<CurrencyAmounts>(parameters, 0), Param<ResourceAmounts>(parameters, 1),
                      Param<std::string>(parameters, 2), ActionAt(actions, 0));
  presentPopup(popup, ShownThenTweenIn(*this, popup, controller), standardOnHidden(popup, std::move(callbackHide)),
               standardWhileHide(popup));
}

void VARNPopupManager::ShowInfo(const std::string& titleText, const std::string& bodyText,
                                const std::string& buttonText, Action buttonAction, Action callback,
                                Action callbackHide) {
  // The input switch and the lock are the popup's to give back at its
  // entrance end; a request the duplicate rule drops must take neither.
  if (IsDroppedAsDuplicate(EnumPopup::Info, false)) return;
  PopupAction made = request(&VARNPopupManager::showInfo, std::move(callback), std::move(callbackHide),
                             {std::move(buttonAction)}, {titleText, bodyText, buttonText});
  made.Hold(SharedManager::HoldUiInputOff("Info request"));
  made.Hold(VARNBackButtonManager::Hold("Info request", true));
  addPopupToQueue(EnumPopup::Info, std::move(made), false);
}

void VARNPopupManager::showInfo(Action, ActionList actions, ParameterList parameters, Action callbackHide) {
  // A missing template drops the presentation, and the request's lock and
  // input switch go back with it.
  PopupController* popup = instantiatePopup(EnumPopup::Info);
  if (!popup) return;
  auto* controller = popup->GetComponent<InfoPopupController>();
  popup->GetTransform()->SetLocalPosition({0, 0, newDepth()});
  popup->DestroyOnHide = true;
  if (controller)
    controller->Setup(Param<std::string>(parameters, 0), Param<std::string>(parameters, 1),
                      Param<std::string>(parameters, 2), ActionAt(actions, 0));
  presentPopup(popup, ShownThenTweenIn(*this, popup, controller), standardOnHidden(popup, std::move(callbackHide)),
               standardWhileHide(popup));
}

// ---- Received popups ----------------------------------------------------------------------

void VARNPopupManager::queueReceived(EnumPopup kind, PresentingMethod method, Action okAction, Action callback,
                                     Action callbackHide, ParameterList parameters) {
  PopupAction made = request(method, std::move(callback), std::move(callbackHide), {std::move(okAction)},
                             std::move(parameters));
  // The lock stands in for the queue's own and travels with the request, so
  // a Clear releases it too. These kinds are never dropped as duplicates.
  made.Hold(VARNBackButtonManager::Hold(std::string(EnumName(kind)) + " request", true));
  addPopupToQueue(kind, std::move(made), false);
}

void VARNPopupManager::ShowDiamondsReceivedPopup(int32_t value, Action okAction, Action callback,
                                                 Action callbackHide, const std::string& title,
                                                 const std::string& body, const std::string& param) {
  queueReceived(EnumPopup::DiamondsReceived, &VARNPopupManager::showDiamondsReceivedPopup, std::move(okAction),
                std::move(callback), std::move(callbackHide), {title, body, value, param});
}

void VARNPopupManager::ShowRubiesReceivedPopup(int32_t value, Action okAction, Action callback, Action callbackHide,
                                               const std::string& title, const std::string& body,
                                               const std::string& param) {
  queueReceived(EnumPopup::RubiesReceived, &VARNPopupManager::showRubiesReceivedPopup, std::move(okAction),
                std::move(callback), std::move(callbackHide), {title, body, value, param});
}

void VARNPopupManager::ShowGoldReceivedPopup(int32_t value, Action okAction, Action callback, Action callbackHide,
                                             const std::string& title, const std::string& body) {
  queueReceived(EnumPopup::GoldReceived, &VARNPopupManager::showGoldReceivedPopup, std::move(okAction),
                std::move(callback), std::move(callbackHide), {title, body, value});
}

void VARNPopupManager::ShowSkillsReceivedPopup(int32_t value, Action okAction, Action callback, Action callbackHide,
                                               const std::string& title, const std::string& body,
                                               EnumEnterAnimation enterAnimation) {
  queueReceived(EnumPopup::SkillsReceived, &VARNPopupManager::showSkillsReceivedPopup, std::move(okAction),
                std::move(callback), std::move(callbackHide), {title, body, value, enterAnimation});
}

void VARNPopupManager::showDiamondsReceivedPopup(Action callback, ActionList actions, ParameterList parameters,
                                                 Action callbackHide) {
  showReceivedPopup(EnumPopup::DiamondsReceived, std::move(callback), std::move(actions), std::move(parameters),
                    std::move(callbackHide));
}

void VARNPopupManager::showRubiesReceivedPopup(Action callback, ActionList actions, ParameterList parameters,
                                               Action callbackHide) {
  showReceivedPopup(EnumPopup::RubiesReceived, std::move(callback), std::move(actions), std::move(parameters),
                    std::move(callbackHide));
}

void VARNPopupManager::showGoldReceivedPopup(Action callback, ActionList actions, ParameterList parameters,
                                             Action callbackHide) {
  showReceivedPopup(EnumPopup::GoldReceived, std::move(callback), std::move(actions), std::move(parameters),
                    std::move(callbackHide));
}

void VARNPopupManager::showSkillsReceivedPopup(Action callback, ActionList actions, ParameterList parameters,
                                               Action callbackHide) {
  showReceivedPopup(EnumPopup::SkillsReceived, std::move(callback), std::move(actions), std::move(parameters),
                    std::move(callbackHide));
}

void VARNPopupManager::showReceivedPopup(EnumPopup kind, Action callback, ActionList actions,
                                         ParameterList parameters, Action callbackHide) {
  // A missing template ends the presentation with the opener's lock released.
  PopupController* popup = instantiatePopup(kind);
  if (!popup) return;
  popup->GetTransform()->SetLocalPosition({0, 0, newDepth()});
  popup->DestroyOnHide = true;

  const auto titleKey = Param<std::string>(parameters, 0);
  const auto bodyKey = Param<std::string>(parameters, 1);
  const auto value = Param<int32_t>(parameters, 2);
  const bool takesParam = kind == EnumPopup::DiamondsReceived || kind == EnumPopup::RubiesReceived;
  const auto param = takesParam ? Param<std::string>(parameters, 3) : std::string();
  const std::string body = param.empty() ? Localized(bodyKey) : LocalizedFormat(bodyKey, param);
  popup->SetGenericPopup(Localized(titleKey), body, &actions);
  if (auto* label = popup->AdditionalLabel.Get()) label->SetTextDirectly(Engine::FormatInt32(value, "N0"));

  if (kind == EnumPopup::SkillsReceived) {
    popup->EnterAnimation = Param<EnumEnterAnimation>(parameters, 3, EnumEnterAnimation::SlideFromUp);
  } else if (auto* audio = VARNAudioManager::Instance()) {
    audio->PlayOneShoot("Diamonds_Received");
  }

  Engine::Handle<VARNPopupManager> self(this);
  PopupHandle handle(popup);
  presentPopup(
      popup,
      Action([self, handle, callback] {
        // Releases the opener's lock; the manager's one-shot flag is not touched.
        if (self && handle) self->showPopupFinished(handle.Get(), true);
        callback.InvokeIfSet();
      }),
      PopupHideLock::ReleaseThen(popup, Action([self, handle, callbackHide] {
                                   callbackHide.InvokeIfSet();
                                   if (self) self->hidePopupFinished(handle.Get());
                                 })),
      PopupHideLock::TakeThen(popup, standardWhileHide(popup)));
}

}  // namespace Quenthal
