/*
 * Runs one daily quest row from set-up to claimed reward. Setup and the manager's progress event
 * both copy the quest's record into the row, and the labels, buttons and bar are then drawn from
 * that copy and from the state the manager gives. A claim has two halves: ClaimReward takes the
 * locks and starts the fades and fly-ins, and ClaimFinished, run when the mission points fly-in
 * reports back, books the claim with the manager. ClaimFinished then refreshes the row, the reward
 * strip and the badge, in that order, before it lets go of the locks and tells whoever started the
 * claim.
 */
#include "screens/engagement/missions/UIMissionsDailyQuest.h"

#include <string>
#include <utility>

#include "app/popups/VARNBackButtonManager.h"
#include "app/popups/VARNPopupManager.h"
#include "app/scenes/UIEffectFadeTransition.h"
#include "app/widgets/SpriteTweens.h"
#include "balance/constants/UIConstants.h"
#include "balance/utils/CharactersManager.h"
#include "core/localization/TextMeshOutline.h"
#include "core/logging/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/ClickBindings.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIItem.h"
#include "engine/ui/UIProgressBar.h"
#include "screens/engagement/missions/MissionsPopupController.h"
#include "screens/engagement/missions/MissionsRowParts.h"
#include "screens/engagement/missions/UIMissionsDailyQuestsController.h"
#include "screens/engagement/missions/UIMissionsDailyQuestsRewardsController.h"
#include "screens/hub/CurrencyAnimationManager.h"
#include "screens/hub/MainMenuController.h"
#include "state/SharedManager.h"

namespace Quenthal {
namespace {

using ::Engine::Ease;
using State = EnumDailyQuestState;

using MissionsRowParts::FlyIns;
using MissionsRowParts::Show;

::Engine::Transform* TransformOf(const ::Engine::Handle<::Engine::Sprite>& sprite) {
  return sprite ? sprite->GetTransform() : nullptr;
}

}  // namespace

void UIMissionsDailyQuest::Bind(bool bind) {
  // ClaimReward is overloaded, so the cast picks the version without arguments. A click therefore
  // claims with an empty callback, which is how ClaimReward tells a button claim from one inside
  // claim-all.
  const std::pair<const ::Engine::Handle<::Engine::UIItem>*, void (UIMissionsDailyQuest::*)()> buttons[] = {
      {&buttonAdvance, &UIMissionsDailyQuest::Advance},
      {&buttonClaim, static_cast<void (UIMissionsDailyQuest::*)()>(&UIMissionsDailyQuest::ClaimReward)}};
  ::Engine::BindClicks(this, buttons, bind);
}

void UIMissionsDailyQuest::OnEnable() {
  Bind(true);
  if (MissionsManager* missions = MissionsManager::Instance())
    missions->OnProgressChangeDailyQuest.Add(Action::Bind(this, &UIMissionsDailyQuest::RefreshData));
}

// Removes the delegate by the same object and method that OnEnable added, so the two have to be
// changed together.
void UIMissionsDailyQuest::OnDisable() {
  Bind(false);
  if (MissionsManager* missions = MissionsManager::Instance())
    missions->OnProgressChangeDailyQuest.Remove(Action::Bind(this, &UIMissionsDailyQuest::RefreshData));
}

void UIMissionsDailyQuest::OnDestroy() { claim_.Kill(); }

// Takes a copy, so the row has to call this again to see new progress. Without a manager, or when
// the quest is not in its map, the last copy stays as it was.
void UIMissionsDailyQuest::ReadRecord() {
  if (const MissionsManager* missions = MissionsManager::Instance())
    if (auto found = missions->dailyQuests.find(currentDailyQuest); found != missions->dailyQuests.end())
      currentDailyQuestData = found->second;
}

// The order matters: the bar's sprite is looked up before SetClaimStatus colours it, the quest is
// stored before ReadRecord searches for it, and the description is set before its parameters are
// filled in.
void UIMissionsDailyQuest::Setup(EnumDailyQuest quest) {
  if (auto* bar = progressBar.Get()) spriteProgressBar = bar->slicedSpriteBar;
  currentDailyQuest = quest;
  ReadRecord();
  const MissionsManager::DailyQuest& record = currentDailyQuestData;
  if (auto* label = labelMissionPointsReward.Get()) label->SetTextDirectly(std::to_string(record.pointsReward));
  if (auto* label = labelDiamondsReward.Get()) label->SetTextDirectly(std::to_string(record.diamondsReward));
  if (auto* label = labelDailyQuestDesc.Get()) label->SetTextDirectly(VARNPopupManager::Localized(record.locKeyDesc), "");
  if (auto* label = labelProgress.Get())
    label->SetTextDirectly(std::to_string(record.currentProgress) + "/" + std::to_string(record.pointsToReach));
  SetClaimStatus();
  SetProgressBar();
  const MissionsManager* missions = MissionsManager::Instance();
  EnumClass heroClass = EnumClass::Count;
  // The quests with these three ids name a hero class as parameter 1 of their text. For other ids
  // the default case leaves the method, as there is nothing more to fill in.
  if (missions) switch (record.id) {
      case 7: heroClass = missions->firstCharacterClass(); break;
      case 8: heroClass = missions->secondCharacterClass(); break;
      case 9: heroClass = missions->thirdCharacterClass(); break;
      default: return;
    }
  // Without a manager the switch is skipped and heroClass is still Count, so missions is tested
  // again to keep that value away from the name lookup.
  if (auto* label = labelDailyQuestDesc.Get(); label && missions)
    label->SetParameter(1, CharactersManager::GetCharacterClassName(heroClass));
}

// Redraws what progress can change. The reward amounts and the description text stay as Setup
// wrote them, apart from the target's colour in SetClaimStatus.
void UIMissionsDailyQuest::RefreshData() {
  ReadRecord();
  if (auto* label = labelProgress.Get())
    label->SetTextDirectly(std::to_string(currentDailyQuestData.currentProgress) + "/" +
                           std::to_string(currentDailyQuestData.pointsToReach));
  SetClaimStatus();
  SetProgressBar();
}

void UIMissionsDailyQuest::SetClaimStatus() {
  const MissionsManager* missions = MissionsManager::Instance();
  // The state comes from the manager and is not worked out from the copied record. Without a
  // manager the row counts as not reached and shows the advance button.
  currentDailyQuestState = missions ? missions->GetDailyState(currentDailyQuest) : State::NotReached;
  const bool claimed = currentDailyQuestState == State::Claimed;
  const bool ready = currentDailyQuestState == State::ReadyToClaim;
  if (auto* label = labelDailyQuestDesc.Get())
    label->SetParameter(0, MissionsRowParts::Coloured(claimed ? UIConstants::colorHexBrightOrange
                                                              : UIConstants::colorHexBrightGreen,
                                                      std::to_string(currentDailyQuestData.pointsToReach)));
  // These four are only ever hidden here; in the other states they are left as they are.
  if (claimed) {
    Show(spriteIconMissionPoints, false);
    Show(labelMissionPointsReward, false);
    Show(spriteIconDiamonds, false);
    Show(labelDiamondsReward, false);
  }
  Show(labelTextCompleted, claimed);
  Show(spriteCheckmark, claimed);
  Show(buttonAdvance, currentDailyQuestState == State::NotReached);
  Show(buttonClaim, ready);
  if (auto* fill = spriteProgressBar.Get())
    fill->SetColor(claimed ? UIConstants::colorBrightOrange : UIConstants::colorBrightGreen);
  if (auto* effect = effectFadeTransition.Get()) {
    if (ready)
      effect->StartTransition(0.4f);
    else
      effect->StopTransition(claimed);
  }
}

void UIMissionsDailyQuest::SetProgressBar() {
  const auto& record = currentDailyQuestData;
  // Both counts are cast before the division, since whole numbers would lose the fraction: 3 of 4
  // gives 0.75, not 0.
  MissionsRowParts::ShowProgress(progressBar.Get(), static_cast<float>(record.currentProgress) /
                                                        static_cast<float>(record.pointsToReach));
}

void UIMissionsDailyQuest::Advance() {
  // Copied out because the callback runs from the screen's hiding, when this row may no longer
  // exist. The closure holds the quest and no pointer to the row.
  const EnumDailyQuest quest = currentDailyQuest;
  MissionsPopupController* screen = missionsPopupController.Get();
  if (!screen) return;
  screen->InitiateHidePopup(Action([quest] {
    if (MainMenuController* hub = MainMenuController::Instance()) hub->GoFromAdvance(quest);
  }));
}

void UIMissionsDailyQuest::ClaimReward(Action callback) {
  backLock_ = VARNBackButtonManager::Hold("missions: daily quest claim");
  inputLock_ = SharedManager::HoldUiInputOff("missions: daily quest claim");
  // A callback means claim-all. Taking the 0.4 s step, a button claim fades the rewards from 1.0
  // to 1.4 s and brings in the completed mark from 1.4 s; inside claim-all the rewards fade from 0
  // to 0.2 s and the mark follows from 0.2 s.
  const bool inClaimAll = static_cast<bool>(callback);
  const float d = inClaimAll ? UIConstants::tweenTimeIn / 2 : UIConstants::tweenTimeIn;
  const float pause = inClaimAll ? 0 : PauseBeforeFades;
  if (auto* effect = effectFadeTransition.Get()) effect->StopTransition(true);

  claim_.Kill();
  claim_ = ::Engine::Tweens::NewSequence();
  claim_.AppendInterval(pause);
  // Inserted at a fixed time, not appended, so that all these fades run side by side.
  for (const auto& sprite : {spriteIconMissionPoints, spriteIconDiamonds, spriteBackgroundButtonClaim})
    if (sprite) claim_.Insert(pause, SpriteAlphaTween(sprite, 0, d).SetEase(Ease::InOutSine));
  for (const auto& label : {labelMissionPointsReward, labelDiamondsReward, labelTextButtonClaim})
    if (label) claim_.Insert(pause, LabelAlphaTween(label, 0, d).SetEase(Ease::InOutSine));
  MissionsRowParts::FadeInCompletedMark(claim_, pause + d, d, labelTextCompleted, spriteCheckmark, spriteProgressBar);
  claim_.SetUpdate(true).SetTarget(this);

  // The fly-in may end after the row has gone, so the callback goes through a handle and then does
  // nothing.
  const ::Engine::Handle<UIMissionsDailyQuest> self(this);
  Action finished([self, callback] {
    if (auto* row = self.Get()) row->ClaimFinished(callback);
  });
  CurrencyAnimationManager* flyIns = FlyIns();
  // With nothing to wait for, the claim is finished at once; otherwise the locks would stay held
  // and a claim-all would stop at this row.
  if (!flyIns) return finished();
  const UIMissionsDailyQuestsController* list = dailyQuestsController.Get();
  const UIMissionsDailyQuestsRewardsController* strip = list ? list->rewardsController.Get() : nullptr;
  // The diamonds get an empty callback. Only the mission points carry finished, so that the claim
  // is booked once.
  flyIns->StartDiamondAnimation(TransformOf(spriteIconDiamonds), currentDailyQuestData.diamondsReward, 0, {});
  flyIns->StartMissionPointsAnimation(TransformOf(spriteIconMissionPoints),
                                      strip ? TransformOf(strip->spriteIconMissionPoints) : nullptr,
                                      currentDailyQuestData.pointsReward, MissionPointsDelay, std::move(finished));
}

void UIMissionsDailyQuest::ClaimFinished(Action callback) {
  // Booked first, so that RefreshData reads the state after the claim. The badge comes after both
  // the refresh and the strip, because it is worked out from the states stored in the rows and
  // chests.
  if (MissionsManager* missions = MissionsManager::Instance()) missions->ClaimReward(currentDailyQuest);
  ::Orvandel::Log::Info("Missions: claimed " + std::string(EnumName(currentDailyQuest)) + ", " +
                        std::to_string(currentDailyQuestData.pointsReward) + " mission points and " +
                        std::to_string(currentDailyQuestData.diamondsReward) + " diamonds");
  RefreshData();
  UIMissionsDailyQuestsController* list = dailyQuestsController.Get();
  if (list)
    if (auto* strip = list->rewardsController.Get()) strip->IncreaseProgress();
  if (list) list->SetNotificationBadge();
  // Released before the callback, since inside claim-all the callback starts the next row's claim,
  // which takes holds of its own.
  backLock_.Release();
  inputLock_.Release();
  if (callback)
    callback();
  else
    MissionsPopupController::RewardReceived.Raise();
}

}  // namespace Quenthal
