/*
 * Fills and closes a one-button notice. Setup keeps its arguments, writes the title and body, and
 * gives the popup a hook that later registers the back action. The OK button and the back key both
 * end in InitiateHidePopup, which takes a hold on the back key and starts the Out move; the end of
 * that move calls HidePopup, which gives the hold back.
 */
#include "screens/fight_entry/PrestigeLevelRewardPopupController.h"

#include <string>
#include <utility>

#include "app/audio/VARNAudioManager.h"
#include "app/popups/PopupController.h"
#include "app/popups/VARNBackButtonManager.h"
#include "app/popups/VARNPopupManager.h"
#include "combat/records/SoundEffects.h"
#include "combat/records/StoryManager.h"
#include "engine/ui/ClickBindings.h"

namespace Quenthal {
namespace {

using Action = PrestigeLevelRewardPopupController::Action;

// Without a back button manager this counts as not locked, so the button still works.
bool BackLocked() {
  const VARNBackButtonManager* back = VARNBackButtonManager::Instance();
  return back && back->isLocked();
}

}  // namespace

// ---- Set-up ------------------------------------------------------------------------------

std::string PrestigeLevelRewardPopupController::RewardText(int32_t points) {
  return VARNPopupManager::Localized("ID_REWARD:") + "\n<color=#A6F87EFF>" +
         VARNPopupManager::LocalizedFormat("ID_SKILL_POINTS_PARAM", std::to_string(points)) + "</color>";
}

// The title reads the prestige level at this moment, so the opener has to store the new level
// before it calls this. A category other than the two below leaves the body text as it was.
void PrestigeLevelRewardPopupController::Setup(const std::string& givenCategory, int32_t givenValue) {
  category = givenCategory;
  value = givenValue;
  if (auto* popup = popupController.Get())
    popup->AfterAddBackButtonAction = Action::Bind(this, &PrestigeLevelRewardPopupController::SetupBack);
  if (Label* title = titleLabel.Get()) title->SetText("ID_PRESTIGE_LEVEL", std::to_string(StoryManager::SmallStoryLevel()));
  Label* body = bodyLabel.Get();
  if (!body) return;
  if (category == "reward") {
    body->SetTextDirectly(RewardText(value));
  } else if (category == "hard_mode") {
    const std::string complete = VARNPopupManager::Localized("ID_PRESTIGE_LEVEL_RESET_2");
    // With a value of 0 the body is the completion text alone; with 5 it is the reward text for 5
    // points, a line break, then the completion text.
    body->SetTextDirectly(value < 1 ? complete : RewardText(value) + "\n" + complete);
  }
}

// ---- Buttons -----------------------------------------------------------------------------

void PrestigeLevelRewardPopupController::BindButtons(bool bind) {
  // The same table serves binding and unbinding, so OnDisable takes off exactly what OnEnable put
  // on.
  const std::pair<const ::Engine::Handle<::Engine::UIItem>*, void (PrestigeLevelRewardPopupController::*)()> buttons[] =
      {{&buttonOk, &PrestigeLevelRewardPopupController::OkButton}};
  ::Engine::BindClicks(this, buttons, bind);
}

void PrestigeLevelRewardPopupController::OnEnable() { BindButtons(true); }

void PrestigeLevelRewardPopupController::OnDisable() { BindButtons(false); }

void PrestigeLevelRewardPopupController::OnDestroy() {
  // The back action is bound to this controller: it goes with it.
  if (auto* back = VARNBackButtonManager::Instance(); back && backAction_) back->RemoveAction(backAction_);
}

void PrestigeLevelRewardPopupController::OkButton() {
  if (BackLocked()) return;
  InitiateHidePopup();
}

// ---- Showing and hiding ------------------------------------------------------------------

void PrestigeLevelRewardPopupController::InitiateHidePopup(Action callback) {
  // Checked here as well as in OkButton, because the back action comes straight to this method.
  // The hold taken below also makes a second call during the exit do nothing.
  if (BackLocked()) return;
  // No one-shot flag: no request follows this lock.
  exitLock_ = VARNBackButtonManager::Hold("popup PrestigeLevelReward: exit");
  if (auto* audio = VARNAudioManager::Instance()) audio->PlayOneShoot(SoundEffects::ShowPopup);
  if (auto* tweens = tweensController.Get())
    tweens->TweenPopup(PrestigeLevelRewardPopupTweens::EnumTweenDirection::Out, std::move(callback));
}

void PrestigeLevelRewardPopupController::SetupBack() {
  ::Engine::Handle<PrestigeLevelRewardPopupController> self(this);
  // The action captures a handle, not the bare pointer, so it does nothing once the controller is
  // gone. The member keeps it for OnDestroy to remove.
  backAction_ = Action([self] {
    if (auto* c = self.Get()) c->InitiateHidePopup();
  });
  // The popup takes it off the stack when it hides or goes.
  PopupController::AddBackActionOf(popupController.Get(), backAction_);
}

// Run by the end of the Out move, before the callback given to InitiateHidePopup. The hold is
// released only after the popup has been told to hide.
void PrestigeLevelRewardPopupController::HidePopup() {
  if (auto* popup = popupController.Get()) popup->Hide({}, true, ::Engine::Ease::InBack, 0.35f, false);
  exitLock_.Release();
}

}  // namespace Quenthal
