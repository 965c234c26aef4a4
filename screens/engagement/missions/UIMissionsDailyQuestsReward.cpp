/*
 * Runs one chest of the daily reward strip: its progress section, its state and the animations
 * that call for a tap. Setup stores the section's two thresholds and draws the chest;
 * IncreaseProgress later moves the bar and, once it is full, asks the manager for the new state.
 * SetReward turns a state into visible parts and starts the endless loops for a chest that is
 * ready. It does not stop them, so ClaimReward calls ResetTweens before it shows the next state.
 * The loops are found again by ids made from a name and the object's instance id, while the bar's
 * tween is kept in fill_.
 */
#include "screens/engagement/missions/UIMissionsDailyQuestsReward.h"

#include <string>
#include <utility>

#include "app/scenes/UIEffectFadeTransition.h"
#include "app/widgets/SpriteTweens.h"
#include "app/widgets/text/UIObjectPositionToTextMesh.h"
#include "balance/constants/UIConstants.h"
#include "core/localization/TextMeshOutline.h"
#include "core/logging/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/ClickBindings.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIItem.h"
#include "engine/ui/UIProgressBar.h"
#include "screens/engagement/missions/MissionsManager.h"
#include "screens/engagement/missions/MissionsRowParts.h"
#include "screens/engagement/missions/UIMissionsDailyQuestsController.h"
#include "screens/engagement/missions/UIMissionsDailyQuestsRewardsController.h"

namespace Quenthal {
namespace {

using ::Engine::Ease;
using ::Engine::LoopType;
using ::Engine::Tweens;
using State = EnumDailyRewardState;

using MissionsRowParts::Show;

// Kills the loop when it runs; true when it did.
bool KillRunning(const std::string& id) {
  if (!Tweens::IsTweening(id)) return false;
  Tweens::Kill(id);
  return true;
}

// The cycle reward as the log names it: what the chest held.
std::string RewardText(const DailyQuestReward& reward) {
  const std::string quantity = " x" + std::to_string(reward.quantity);
  switch (reward.rewardType) {
    case DailyQuestRewardType::Currency: return std::string(EnumName(reward.currencyType)) + quantity;
    case DailyQuestRewardType::SkillPoint: return "SkillPoints" + quantity;
    case DailyQuestRewardType::Chest: return std::string(EnumName(reward.chestType)) + " chest";
    case DailyQuestRewardType::Item: return std::string(EnumName(reward.itemRarity)) + " item";
  }
  // Reached only when rewardType holds none of the four values above.
  return "nothing";
}

}  // namespace

// Measures the points within this chest's own section. From 40 to 80, 50 points give 10 / 40 =
// 0.25. The result is not clamped: 30 points give -0.25 and 100 give 1.5. A section of no length
// is either full or empty, which avoids a division by zero.
float UIMissionsDailyQuestsReward::Fill(int32_t points, int32_t previous, int32_t threshold) {
  if (threshold == previous) return points >= threshold ? 1.0f : 0.0f;
  // In 64 bits: the thresholds come from the data set, the points from the save.
  return static_cast<float>(int64_t{points} - previous) / static_cast<float>(int64_t{threshold} - previous);
}

// The instance id keeps the chests apart; with the name alone, stopping one chest's loop would
// stop the same loop on the others.
std::string UIMissionsDailyQuestsReward::IdOf(const char* name) const {
  return name + std::to_string(GetGameObject()->GetInstanceID());
}

void UIMissionsDailyQuestsReward::Bind(bool bind) {
  const std::pair<const ::Engine::Handle<::Engine::UIItem>*, void (UIMissionsDailyQuestsReward::*)()> buttons[] = {
      {&buttonReward, &UIMissionsDailyQuestsReward::ClaimReward}};
  ::Engine::BindClicks(this, buttons, bind);
}

void UIMissionsDailyQuestsReward::OnEnable() { Bind(true); }

void UIMissionsDailyQuestsReward::OnDisable() {
  Bind(false);
  // The loops repeat without end, so they have to be stopped from outside.
  ResetTweens();
}

void UIMissionsDailyQuestsReward::OnDestroy() {
  // The bar's tween is not stopped by OnDisable, only here or when a new one replaces it.
  fill_.Kill();
  ResetTweens();
}

void UIMissionsDailyQuestsReward::Setup(int32_t place, int32_t threshold, int32_t previousThreshold) {
  if (auto* bar = progressBar.Get()) spriteProgressBar = bar->slicedSpriteBar;
  rewardPlace = place;
  missionPointsReqSectionCurrent = threshold;
  missionPointsReqSectionPrevious = previousThreshold;
  if (auto* label = labelMissionPointsRequirement.Get()) label->SetTextDirectly(std::to_string(threshold));
  if (auto* placer = labelMissionPointsRequirementPosToTm.Get()) placer->SetSpritePosition(false, false);
  const UIMissionsDailyQuestsRewardsController* strip = rewardsController.Get();
  // Fill takes the previous threshold before the current one, the reverse of Setup's own
  // parameters. The strip's points have to be up to date before Setup runs; without a strip the
  // chest counts 0 points.
  progressBarValue = Fill(strip ? strip->missionPointsCurrent : 0, previousThreshold, threshold);
  if (auto* bar = progressBar.Get()) bar->SetValue(progressBarValue);
  const MissionsManager* missions = MissionsManager::Instance();
  SetReward(missions ? missions->GetCurrentDailyRewardState(place) : State::Closed);
}

void UIMissionsDailyQuestsReward::SetReward(EnumDailyRewardState state) {
  currentDailyRewardState = state;
  const bool ready = state == State::ReadyToOpen;
  // A chest that is ready still shows as closed, with the glow and particles added; the open one
  // appears after the claim.
  Show(containerChestClosed, state != State::Opened);
  Show(containerChestOpen, state == State::Opened);
  Show(spriteChestOpenGlow, ready);
  Show(containerParticles, ready);
  if (auto* fill = spriteProgressBar.Get())
    fill->SetColor(state == State::Opened ? UIConstants::colorBrightOrange : UIConstants::colorBrightGreen);
  if (ready) {
    ChestLoopedScale();
    TweenAlphaOpenGlow();
    BumpMissionPointsIcon();
    if (auto* effect = effectFadeTransition.Get()) effect->StartTransition(0.4f);
  } else if (auto* effect = effectFadeTransition.Get()) {
    effect->StopTransition(false);
  }
}

void UIMissionsDailyQuestsReward::ClaimReward() {
  MissionsManager* missions = MissionsManager::Instance();
  // Asks the manager and not the stored state, so a second tap after the claim does nothing.
  if (!missions || missions->GetCurrentDailyRewardState(rewardPlace) != State::ReadyToOpen) return;
  ResetTweens();
  if (const DailyQuestReward* reward = missions->GetReward(rewardPlace))
    ::Orvandel::Log::Info("Missions: opened reward " + std::to_string(rewardPlace) + ", " + RewardText(*reward));
  missions->ClaimReward(rewardPlace, false);
  // Read back from the manager, so the chest shows what the claim really led to. The badge follows
  // because it looks at the state stored here.
  SetReward(missions->GetCurrentDailyRewardState(rewardPlace));
  if (auto* list = dailyQuestsController.Get()) list->SetNotificationBadge();
}

void UIMissionsDailyQuestsReward::IncreaseProgress() {
  // A chest that is ready or opened keeps its bar as it is.
  if (currentDailyRewardState != State::Closed) return;
  const UIMissionsDailyQuestsRewardsController* strip = rewardsController.Get();
  const float fill =
      Fill(strip ? strip->missionPointsCurrent : 0, missionPointsReqSectionPrevious, missionPointsReqSectionCurrent);
  // The bar only moves forward; when the fill has not grown, a tween already under way is left to
  // finish.
  if (!(fill > progressBarValue)) return;
  // Holds the value the bar is heading for, not the one on screen. The next call compares against
  // it, and the completion callback uses it to see whether the section is full.
  progressBarValue = fill;
  ::Engine::Handle<::Engine::UIProgressBar> bar = progressBar;
  const ::Engine::Handle<UIMissionsDailyQuestsReward> self(this);
  // The new tween starts from the bar's present value, so replacing one halfway carries on from
  // there without a jump.
  fill_.Kill();
  fill_ = Tweens::To([bar] { return bar ? bar->Value() : 0.0f; },
                     [bar](float value) {
                       if (bar) bar->SetValue(value);
                     },
                     fill, UIConstants::tweenTimeIn)
              .SetEase(Ease::OutQuad)
              .SetUpdate(true)
              .SetTarget(this)
              .OnComplete([self] {
                auto* chest = self.Get();
                // Below 1 the section is not finished and the chest stays closed: a bar that stops
                // at 0.25 ends here, one at 1 or more goes on to the bursts and the new state.
                if (!chest || chest->progressBarValue < 1) return;
                for (auto* burst : {chest->psRewardReadySideSparks.Get(), chest->psRewardReadyExplodeGlow.Get()})
                  if (burst) burst->Play();
                const MissionsManager* missions = MissionsManager::Instance();
                if (missions) chest->SetReward(missions->GetCurrentDailyRewardState(chest->rewardPlace));
                // The claim that filled the bar refreshed the tab's badge before the
                // chest turned ready: a chest waiting to be opened keeps it on.
                if (auto* list = chest->dailyQuestsController.Get()) list->SetNotificationBadge();
              });
}

// A killed loop leaves its sprite wherever it was, so each of the three resets also writes the
// resting value back, whether or not its loop was running.
void UIMissionsDailyQuestsReward::ResetTweens() {
  ChestLoopedScaleReset();
  OpenGlowAlphaReset();
  MissionPointsIconReset();
}

void UIMissionsDailyQuestsReward::ChestLoopedScale() {
  const std::string id = IdOf(ChestLoopedScaleId);
  // Ends an earlier loop with this id, so that a repeated SetReward does not leave two of them
  // working on one sprite.
  Tweens::Kill(id);
  ::Engine::Sprite* chest = spriteChestClosed.Get();
  if (!chest) return;
  // Grows by a tenth in 1 s and shrinks back in the next, a cycle of 2 s.
  Tweens::Scale(chest->GetTransform(), {1.1f, 1.1f, 1}, 1)
      .SetEase(Ease::InOutQuad)
      .SetLoops(-1, LoopType::Yoyo)
      .SetUpdate(true)
      .SetId(id);
}

void UIMissionsDailyQuestsReward::TweenAlphaOpenGlow() {
  const std::string id = IdOf(TweenAlphaOpenGlowId);
  Tweens::Kill(id);
  if (!spriteChestOpenGlow) return;
  // Starts from the glow's present alpha. From the 1 that OpenGlowAlphaReset leaves, it swings
  // between 1 and 0.6, with 0.5 s each way.
  SpriteAlphaTween(spriteChestOpenGlow, 0.6f, 0.5f)
      .SetEase(Ease::InOutQuad)
      .SetLoops(-1, LoopType::Yoyo)
      .SetUpdate(true)
      .SetTarget(this)
      .SetId(id);
}

void UIMissionsDailyQuestsReward::BumpMissionPointsIcon() {
  const std::string id = IdOf(BumpMissionPointsIconId);
  Tweens::Kill(id);
  ::Engine::Sprite* icon = spriteMissionPointsIcon.Get();
  if (!icon) return;
  ::Engine::Transform* t = icon->GetTransform();
  // The icon rises to 10 and shrinks to 0.8 by 0.4 s, bounces back to 0 and full size by 1.2 s,
  // then rests for 0.5 s, which makes a cycle of 1.7 s. It ends at the height and size it rests
  // at, so starting over shows no jump.
  Tweens::NewSequence()
      .Insert(0, Tweens::LocalMoveY(t, 10, 0.4f).SetEase(Ease::OutCubic))
      .Insert(0, Tweens::Scale(t, 0.8f, 0.4f).SetEase(Ease::OutCubic))
      .Insert(0.4f, Tweens::LocalMoveY(t, 0, 0.8f).SetEase(Ease::OutBounce))
      .Insert(0.4f, Tweens::Scale(t, 1.0f, 0.8f).SetEase(Ease::OutBounce))
      .AppendInterval(0.5f)
      .SetLoops(-1, LoopType::Restart)
      .SetUpdate(true)
      .SetTarget(this)
      .SetId(id);
}

void UIMissionsDailyQuestsReward::ChestLoopedScaleReset() {
  KillRunning(IdOf(ChestLoopedScaleId));
  if (auto* chest = spriteChestClosed.Get()) chest->GetTransform()->SetLocalScale({1, 1, 1});
}

void UIMissionsDailyQuestsReward::OpenGlowAlphaReset() {
  KillRunning(IdOf(TweenAlphaOpenGlowId));
  if (auto* glow = spriteChestOpenGlow.Get()) glow->SetAlpha(1);
}

void UIMissionsDailyQuestsReward::MissionPointsIconReset() {
  KillRunning(IdOf(BumpMissionPointsIconId));
  if (auto* icon = spriteMissionPointsIcon.Get()) {
    ::Engine::Transform* t = icon->GetTransform();
    const ::Engine::Vector3 at = t->LocalPosition();
    // The loop moves only the height, so x and z keep the values they have.
    t->SetLocalPosition({at.x, 0, at.z});
    t->SetLocalScale({1, 1, 1});
  }
}

}  // namespace Quenthal
