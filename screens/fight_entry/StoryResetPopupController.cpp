/*
 * Shows one of four panels chosen by the category, and carries out the two resets that two of them
 * offer. A confirmed reset writes the new progress and any reward into the game state, starts a
 * save, then polls until that save has succeeded and, where a reward is claimed, until the claim
 * popup has closed; then the game reloads. The flag resetUnderway_ ties this together: once it is
 * set, the buttons and the back key no longer close the popup or start another reset. Failed saves
 * are started again from the poll, so the polling has to go on for the reset to finish.
 */
#include "screens/fight_entry/StoryResetPopupController.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "app/audio/VARNAudioManager.h"
#include "app/popups/PopupController.h"
#include "app/popups/OpenHoldingBackKey.h"
#include "app/popups/VARNBackButtonManager.h"
#include "app/popups/VARNPopupManager.h"
#include "app/popups/generic/RewardPopups.h"
#include "app/save/VARNSaveLoadManager.h"
#include "balance/utils/VARNExtensions.h"
#include "balance/utils/VARNUtils.h"
#include "combat/records/SoundEffects.h"
#include "combat/records/StoryManager.h"
#include "core/logging/Log.h"
#include "engine/text/GeneralFormat.h"
#include "engine/ui/ClickBindings.h"
#include "screens/clans/RequestManager.h"
#include "screens/hub/MenuManager.h"
#include "state/SharedManager.h"

namespace Quenthal {
namespace {

using Action = StoryResetPopupController::Action;
using Label = StoryResetPopupController::Label;

// Seconds of real time between the finished save and the reload when there is no reward to claim.
// The path with a reward reloads without this pause.
constexpr float kReloadDelay = 2.0f;
constexpr float kReportRetryDelay = 1.0f;
// Above this prestige level the terms say the prestige levels end.
constexpr int32_t kLastOfferedSmallLevel = 13;
constexpr const char* kMasterLevelRanking = "master_level";
constexpr const char* kRewardSource = "StoryReset";

bool BackLocked() {
  const VARNBackButtonManager* back = VARNBackButtonManager::Instance();
  return back && back->isLocked();
}

VARNSaveLoadManager& Save() { return VARNSaveLoadManager::Instance(); }

// Two overloads: whole numbers print without decimals, floats go through the engine's own
// formatting.
std::string Text(int32_t value) { return std::to_string(value); }
std::string Text(float bonus) { return ::Engine::FloatToText(bonus); }

// The four bonuses `level` story levels bring, as the texts show them.
std::vector<std::string> Bonuses(int32_t level) {
  // The order is fixed by the texts' parameters: damage, hit points, gold, items. Setup appends
  // the gold reward and the return level as the fifth and sixth, so a new entry here would shift
  // both.
  return {Text(StoryManager::GetDamageBonus(level)), Text(StoryManager::GetHPBonus(level)),
          Text(StoryManager::GetGoldBonus(level)), Text(StoryManager::GetItemsBonus(level))};
}

void SetParameter(const ::Engine::Handle<Label>& label, const std::string& value) {
  if (Label* l = label.Get()) l->SetParameter(0, value);
}

void SetParameters(const ::Engine::Handle<Label>& label, const std::vector<std::string>& values) {
  if (Label* l = label.Get()) l->SetParameters(&values);
}

// Touches the object only when its state differs, so a panel that is already right gets no further
// SetActive call.
void SetShown(const ::Engine::Handle<::Engine::GameObject>& container, bool shown) {
  if (auto* c = container.Get(); c && c->ActiveSelf() != shown) c->SetActive(shown);
}

// The level a prestige reset sends back to, as the texts name it: never 0.
int32_t SmallReturnLevel() { return std::max(1, StoryManager::SmallResetPoint()); }

// A free function with no tie to the popup, so a delayed call of it needs nothing from the
// controller.
void Reload() {
  ::Orvandel::Log::Info("Story reset: saved; the hub reloads");
  SharedManager::ReloadGame();
}

// Reads the story level when the retry runs instead of repeating the failed request's value. It
// passes no failure handler, so a second failure is not followed by a third attempt.
void ReportMasterLevelAgain() { RequestManager::ReportMasterStoryLevel(StoryManager::StoryLevel()); }

// Sent once more after 1 s of real time, on the central game state, which
// outlives this popup and the reload.
void MasterLevelReportFailed(OPLUX::ErrorType, const std::string&, const OPLUX::OPLUXRequest&) {
  SharedManager* shared = SharedManager::Instance();
  if (!shared) return;
  VARNUtils::WaitForSecondsGlobalReal(shared, kReportRetryDelay, Action(&ReportMasterLevelAgain));
}

// Offline nothing reaches the cloud, so a reset would wait for ever for its
// save: it is refused before anything changes.
bool RefusedOffline(const char* what) {
  // Returns true when the action must stop, and has then already shown the no-internet popup.
  // Callers put it last in their conditions, so that popup appears only if nothing else blocked
  // the action.
  if (!SharedManager::IsOfflineGameMode) return false;
  ::Orvandel::Log::Info(std::string("Story reset: ") + what + " refused in offline game mode");
  SharedManager::ShowNoInternetPopup();
  return true;
}

}  // namespace

// ---- Set-up ------------------------------------------------------------------------------

void StoryResetPopupController::Setup(const std::string& givenCategory) {
  category = givenCategory;
  // The back action is registered when the popup runs this hook, not here. It is set before the
  // category is checked, so the hook is in place for an unknown category too.
  if (auto* popup = popupController.Get())
    popup->AfterAddBackButtonAction = Action::Bind(this, &StoryResetPopupController::SetupBack);
  const bool reset = category == "reset", info = category == "info";
  const bool smallReset = category == "small_reset", smallInfo = category == "small_info";
  if (!reset && !info && !smallReset && !smallInfo) return;
  ::Orvandel::Log::Info("Story reset popup: " + category);
  // All four containers are set, not just the chosen one, so whatever the template left visible is
  // switched off.
  SetShown(resetContainer, reset);
  SetShown(infoContainer, info);
  SetShown(smallResetContainer, smallReset);
  SetShown(smallInfoContainer, smallInfo);
  Label* title = titleLabel.Get();

  const int32_t passed = StoryManager::LastPassedLevelMain();
  if (reset || info) {
    const int32_t storyLevel = StoryManager::StoryLevel();
    // The gold shown is that of the next story level, the one ConfirmStoryReset pays after raising
    // the level. At story level 2 both use GetGoldReward(3).
    const std::string reward = VARNExtensions::KiloFormat(StoryManager::GetGoldReward(storyLevel + 1));
    const std::string point = Text(StoryManager::ResetPoint());
    if (reset) {
      if (title) title->SetText("ID_STORY_RESET");
      SetParameter(resetParam1, Text(passed));
      SetParameter(resetParam2, point);
      // The bonuses of a single level, as the gain this reset brings, not the total reached so
      // far. With the reward and the return level added the label gets six parameters.
      std::vector<std::string> gains = Bonuses(1);
      gains.insert(gains.end(), {reward, point});
      SetParameters(resetParam4, gains);
      return;
    }
    if (title) title->SetText("ID_STORY_RESET_INFO");
    // The terms set the present against the next level: at story level 2 the first two labels show
    // 2 and Bonuses(2), the last two 3 and Bonuses(3) with the reward and return level.
    SetParameter(termsParam1, Text(storyLevel));
    SetParameters(termsParam2, Bonuses(storyLevel));
    SetParameter(termsParam3, Text(storyLevel + 1));
    std::vector<std::string> next = Bonuses(storyLevel + 1);
    next.insert(next.end(), {reward, point});
    SetParameters(termsParam4, next);
    return;
  }

  // From here on the category is one of the two prestige ones; both texts use the same skill
  // points and return level.
  const std::string skills = VARNExtensions::KiloFormat(StoryManager::GetSkillsReward());
  const std::string back = Text(SmallReturnLevel());
  if (smallReset) {
    if (title) title->SetText("ID_PRESTIGE_LEVEL", Text(StoryManager::SmallStoryLevel()));
    SetParameter(smallResetParam1, Text(passed));
    SetParameter(smallResetParam2, back);
    SetParameters(smallResetParam4, {skills, back});
    return;
  }
  if (title) title->SetText("ID_PRESTIGE_LEVEL_TERMS");
  if (Label* terms = smallTermsParam2.Get()) {
    // The limit itself is still offered: level 13 gets the text with the skill points and return
    // level, level 14 the one without parameters.
    if (StoryManager::SmallStoryLevel() > kLastOfferedSmallLevel) {
      terms->SetText("ID_PRESTIGE_LEVEL_RESET_2");
    } else {
      const std::vector<std::string> parameters{skills, back};
      terms->SetText("ID_PRESTIGE_LEVEL_RESET_1", &parameters);
    }
  }
}

// ---- Buttons -----------------------------------------------------------------------------

void StoryResetPopupController::OnEnable() { BindButtons(true); }

void StoryResetPopupController::OnDisable() { BindButtons(false); }

void StoryResetPopupController::BindButtons(bool bind) {
  using C = StoryResetPopupController;
  // One table for both directions, so a button added here is also unbound when the popup is
  // disabled.
  const std::pair<Ref<::Engine::UIItem>*, void (C::*)()> buttons[] = {
      {&buttonReset, &C::ResetButton},
      {&buttonSmallReset, &C::SmallResetButton},
      {&buttonRanking, &C::RankingButton},
      {&buttonClose, &C::CloseButton},
  };
  ::Engine::BindClicks(this, buttons, bind);
}

void StoryResetPopupController::OnDestroy() {
  // The popup can go while a save is still running. Without this the save manager would keep a
  // handler bound to a destroyed controller.
  Save().SaveResult -= ::Engine::Delegate<void(bool)>::Bind(this, &StoryResetPopupController::OnSaveResult);
  // The back action is bound to this controller: it goes with it.
  if (auto* back = VARNBackButtonManager::Instance(); back && backAction_) back->RemoveAction(backAction_);
}

void StoryResetPopupController::ResetButton() {
  // Only asks for confirmation; no progress changes until ConfirmStoryReset runs. The offline
  // check comes last because it shows a popup of its own.
  if (BackLocked() || resetUnderway_ || RefusedOffline("the story reset")) return;
  VARNPopupManager* popups = VARNPopupManager::Instance();
  if (!popups) return;
  popups->ShowConfirmationPopup(
      VARNPopupManager::Localized("ID_STORY_RESET"),
      VARNPopupManager::LocalizedFormat("ID_STORY_RESET_CONFIRMATION", Text(StoryManager::ResetPoint())),
      Action([] {}), Action::Bind(this, &StoryResetPopupController::ConfirmStoryReset), {}, {}, "", false, true);
}

void StoryResetPopupController::SmallResetButton() {
  if (BackLocked() || resetUnderway_ || RefusedOffline("the prestige reset")) return;
  VARNPopupManager* popups = VARNPopupManager::Instance();
  if (!popups) return;
  // The title names the level the reset leads to, while the popup behind it shows the present one:
  // at prestige level 4 the panel's title says 4 and this one 5.
  popups->ShowConfirmationPopup(
      VARNPopupManager::LocalizedFormat("ID_PRESTIGE_LEVEL", Text(StoryManager::SmallStoryLevel() + 1)),
      VARNPopupManager::LocalizedFormat("ID_STORY_RESET_CONFIRMATION", Text(SmallReturnLevel())), Action([] {}),
      Action::Bind(this, &StoryResetPopupController::ConfirmSmallReset), {}, {}, "", false, true);
}

void StoryResetPopupController::RankingButton() {
  if (BackLocked() || resetUnderway_) return;
  // The ranking's request holds both; its entrance gives them back, as it
  // does for the story map's, and so does a dropped request.
  QueueHoldingBackKeyAndInputOff("popup StoryResetInfo: ranking",
                                 [](VARNPopupManager& popups) { popups.ShowSurvivalRanking(kMasterLevelRanking); });
}

// Needs no checks of its own: InitiateHidePopup refuses while the back key is locked or a reset is
// underway.
void StoryResetPopupController::CloseButton() { InitiateHidePopup(); }

// ---- The resets --------------------------------------------------------------------------

void StoryResetPopupController::ConfirmStoryReset() {
  // Checked again because the game may have gone offline while the confirmation stood open, and
  // because a second confirmation would raise the story level twice.
  if (resetUnderway_ || RefusedOffline("the story reset")) return;
  SharedManager* shared = SharedManager::Instance();
  // Comes before resetUnderway_ is set, so after this failure the popup can still be closed.
  if (!shared) {
    ::Orvandel::Log::Error("StoryResetPopupController.ConfirmStoryReset: there is no game state to reset");
    return;
  }
  // Set before the first change to the progress. Nothing below clears it, as every path from here
  // leads to the wait for the reload.
  resetUnderway_ = true;
  // Read once, before the progress is overwritten, so the passed level, the arena level and the
  // log all get the same number.
  const int32_t point = StoryManager::ResetPoint();
  StoryManager::SetLastPassedLevelMain(point);
  shared->SetCurrentArenaLevel(point);
  const int32_t storyLevel = StoryManager::StoryLevel() + 1;
  StoryManager::SetStoryLevel(storyLevel);
  // The reset does not wait for this report. A failure only schedules one more attempt, and the
  // save and reload go on meanwhile.
  RequestManager::ReportMasterStoryLevel(storyLevel, {}, RequestManager::RequestFailure(&MasterLevelReportFailed));
  const int32_t reward = StoryManager::GetGoldReward(storyLevel);
  ::Orvandel::Log::Info(
      fmt::format("Story reset: back to level {}, story level {}, {} gold", point, storyLevel, std::max(0, reward)));
  // With no gold to give there is no claim popup to wait for, so only the save is awaited. A
  // reward of exactly 1 already takes the longer path.
  if (reward < 1) {
    StartResetSave();
    ReloadAfterSave();
    return;
  }
  // Credited before the save starts, so the gold is in the state along with the new story level
  // and does not depend on the player closing the claim popup.
  shared->SetGold(shared->Gold() + static_cast<float>(reward), kRewardSource, true);
  StartResetSave();
  if (VARNPopupManager* popups = VARNPopupManager::Instance()) {
    popups->ShowRewardClaimPopup(RewardClaimPopupRequest::Neutral(EnumRewardType::Gold, reward),
                                 Action::Bind(this, &StoryResetPopupController::OnRewardHidden));
  } else {
    // Without a popup manager nothing would call OnRewardHidden, and the wait below would never
    // end.
    rewardHidden_ = true;
  }
  ReloadAfterRewardAndSave();
}

// Follows the same steps as ConfirmStoryReset, with the prestige level and skill points in place
// of the story level and gold. A change to the order of steps in one usually belongs in the other.
void StoryResetPopupController::ConfirmSmallReset() {
  if (resetUnderway_ || RefusedOffline("the prestige reset")) return;
  SharedManager* shared = SharedManager::Instance();
  if (!shared) {
    ::Orvandel::Log::Error("StoryResetPopupController.ConfirmSmallReset: there is no game state to reset");
    return;
  }
  resetUnderway_ = true;
  // The stored point is the raw value, while the texts show it through SmallReturnLevel: a point
  // of 0 is stored as 0 but named as level 1.
  const int32_t point = StoryManager::SmallResetPoint();
  StoryManager::SetLastPassedLevelMain(point);
  shared->SetCurrentArenaLevel(point);
  const int32_t smallLevel = StoryManager::SmallStoryLevel() + 1;
  // The story level stays as it is, so this reset sends no report to the ranking.
  StoryManager::SetSmallStoryLevel(smallLevel);
  const int32_t skills = StoryManager::GetSkillsReward();
  ::Orvandel::Log::Info(fmt::format("Prestige reset: back to level {}, prestige level {}, {} skill points", point,
                                    smallLevel, std::max(0, skills)));
  if (skills < 1) {
    StartResetSave();
    ReloadAfterSave();
    return;
  }
  // Added before StartResetSave for the same reason as the gold: the points must be in the state
  // when the save begins.
  SharedManager::SetskillPoints(SharedManager::skillPoints() + skills);
  StartResetSave();
  if (VARNPopupManager* popups = VARNPopupManager::Instance()) {
    RewardClaimPopupRequest claim = RewardClaimPopupRequest::Neutral(EnumRewardType::SkillPoint, skills);
    claim.rewardCurrencyType = EnumCurrencyType::SkillPoints;
    popups->ShowRewardClaimPopup(claim, Action::Bind(this, &StoryResetPopupController::OnRewardHidden));
  } else {
    rewardHidden_ = true;
  }
  ReloadAfterRewardAndSave();
}

// ---- The save and the reload ---------------------------------------------------------------

void StoryResetPopupController::StartResetSave() {
  const auto handler = ::Engine::Delegate<void(bool)>::Bind(this, &StoryResetPopupController::OnSaveResult);
  // Removing the handler before adding it keeps it subscribed once at most. It is in place before
  // Save is called, since a save may report its result at once.
  Save().SaveResult -= handler;
  Save().SaveResult += handler;
  Save().Save();
}

void StoryResetPopupController::OnSaveResult(bool success) {
  // The handler stays subscribed after a failure, so the result of the repeated save arrives here
  // too.
  if (!success) {
    // Started from the next frame's poll: a save that fails at once would
    // otherwise start the next one inside this very result.
    saveAgain_ = true;
    return;
  }
  resetSaveDone_ = true;
  // After the first success the popup stops listening, so later saves cannot set saveAgain_ and
  // start another one.
  Save().SaveResult -= ::Engine::Delegate<void(bool)>::Bind(this, &StoryResetPopupController::OnSaveResult);
}

// More than a query: as the condition of the running wait it also restarts a failed save. There is
// no limit on the attempts; each reported failure leads to one new save at the next poll.
bool StoryResetPopupController::ResetSaveDone() {
  if (saveAgain_ && !resetSaveDone_) {
    // Cleared before Save is called. A save that fails at once sets the flag again from inside
    // that call, and clearing it afterwards would lose that failure and leave the wait hanging.
    saveAgain_ = false;
    ::Orvandel::Log::Info("Story reset: the save failed; saving again");
    Save().Save();
  }
  return resetSaveDone_;
}

// Two waits in a row: first the poll for the save, then the pause before the reload.
void StoryResetPopupController::ReloadAfterSave() {
  VARNUtils::WaitUntilJobFinished(this, VARNUtils::BoolAction::Bind(this, &StoryResetPopupController::ResetSaveDone),
                                  Action([self = ::Engine::Handle<StoryResetPopupController>(this)] {
                                    // The handle is tested because the pause is started on the
                                    // popup itself, which may be gone by then.
                                    if (self)
                                      VARNUtils::WaitForSecondsGlobalReal(self.Get(), kReloadDelay,
                                                                          Action(&Reload));
                                  }));
}

// The claim popup and the save may finish in either order; the poll goes on until both are done.
void StoryResetPopupController::ReloadAfterRewardAndSave() {
  VARNUtils::WaitUntilJobFinished(this,
                                  VARNUtils::BoolAction::Bind(this, &StoryResetPopupController::RewardHiddenAndSaved),
                                  Action::Bind(this, &StoryResetPopupController::FinishWithReward));
}

void StoryResetPopupController::OnRewardHidden() {
  rewardHidden_ = true;
  // The claim leaves the input off for its caller: held until the reload, or
  // given back if this popup goes first.
  inputOff_ = SharedManager::HoldUiInputOff("popup StoryResetInfo: reload");
}

// ResetSaveDone has to stand first. It then runs at every poll, so a failed save is repeated while
// the claim popup is still open; the other way round, the repeat would wait until the player
// closes it.
bool StoryResetPopupController::RewardHiddenAndSaved() { return ResetSaveDone() && rewardHidden_; }

void StoryResetPopupController::FinishWithReward() {
  // This popup's own hold goes first, then the input that the claim left off is switched on, all
  // before the reload starts.
  inputOff_.Release();
  SharedManager::EnableUiInput();
  if (MenuManager* menu = MenuManager::Instance()) menu->UpdateTopHUD(false);
  Reload();
}

// ---- Showing and hiding ------------------------------------------------------------------

void StoryResetPopupController::InitiateHidePopup(Action callback) {
  // Refuses during a reset, as the waits for the save and the reload run on this popup. The hold
  // taken below blocks a second call while the exit plays.
  if (BackLocked() || resetUnderway_) return;
  // No one-shot flag: no request follows this lock.
  exitLock_ = VARNBackButtonManager::Hold("popup StoryResetInfo: exit");
  if (auto* audio = VARNAudioManager::Instance()) audio->PlayOneShoot(SoundEffects::ShowPopup);
  // The callback travels with the Out move and runs after HidePopup.
  if (auto* tweens = tweensController.Get())
    tweens->TweenPopup(StoryResetPopupTweens::EnumTweenDirection::Out, std::move(callback));
}

void StoryResetPopupController::BackKey() {
  // Pressing the key uses the action up, so it is put back on the stack every time. Otherwise a
  // second press during the wait would reach whatever lies beneath this popup.
  if (resetUnderway_) {
    // The popup stays until the reload: the key keeps finding this action.
    if (auto* back = VARNBackButtonManager::Instance()) back->AddBackAction(backAction_);
    return;
  }
  InitiateHidePopup();
}

void StoryResetPopupController::SetupBack() {
  ::Engine::Handle<StoryResetPopupController> self(this);
  // Captures a handle, so a key press after the controller is gone does nothing. The member is
  // what BackKey puts back and OnDestroy removes.
  backAction_ = Action([self] {
    if (auto* c = self.Get()) c->BackKey();
  });
  // The popup takes it off the stack when it hides or goes.
  PopupController::AddBackActionOf(popupController.Get(), backAction_);
}

// Called at the end of the Out move. The back key stays held until the popup has been told to
// hide.
void StoryResetPopupController::HidePopup() {
  if (auto* popup = popupController.Get()) popup->Hide({}, true, ::Engine::Ease::InBack, 0.35f, false);
  exitLock_.Release();
}

}  // namespace Quenthal
