#pragma once
// One chest of the day's reward strip: its threshold in mission points with
// the icon beside it, the bar that fills from the previous chest's threshold
// to its own, and its three looks (closed, ready to open, opened). A ready
// chest bounces, glows and bumps its icon until it is tapped; the tap opens
// the reward through the missions manager, which pays and shows it.
//
// Rules it keeps:
//   - only a chest the manager holds ReadyToOpen opens; other taps do nothing;
//   - the bar only ever rises, and only through IncreaseProgress;
//   - two places with one threshold fill at once on reaching it (no division
//     by their zero span);
//   - the three loops carry their name plus the chest object's instance id,
//     and are killed, their values put back, before an opening and when the
//     chest goes inactive.
// Main thread.

#include <cstdint>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/tween/Tween.h"
#include "screens/engagement/missions/EnumDailyQuest.h"

namespace Engine {
class GameObject;
class ParticleSystem;
class SlicedSprite;
class Sprite;
class UIItem;
class UIProgressBar;
}  // namespace Engine

namespace Orvandel::Localization {
class TextMeshOutline;
}

namespace Quenthal {

class UIEffectFadeTransition;
class UIMissionsDailyQuestsController;
class UIMissionsDailyQuestsRewardsController;
class UIObjectPositionToTextMesh;

class UIMissionsDailyQuestsReward final : public ::Engine::Behaviour {
 public:
  using Label = ::Orvandel::Localization::TextMeshOutline;
  static constexpr const char* ChestLoopedScaleId = "ChestLoopedScale";
  static constexpr const char* TweenAlphaOpenGlowId = "TweenAlphaOpenGlow";
  static constexpr const char* BumpMissionPointsIconId = "BumpMissionPointsIcon";

  EnumDailyRewardState currentDailyRewardState = EnumDailyRewardState::Closed;
  // ---- Set by the template ----
  ::Engine::Handle<UIMissionsDailyQuestsController> dailyQuestsController;
  ::Engine::Handle<UIMissionsDailyQuestsRewardsController> rewardsController;
  ::Engine::Handle<::Engine::UIItem> buttonReward;
  ::Engine::Handle<::Engine::GameObject> containerChestClosed;
  ::Engine::Handle<::Engine::Sprite> spriteChestClosed;
  ::Engine::Handle<::Engine::GameObject> containerChestOpen;
  ::Engine::Handle<::Engine::Sprite> spriteChestOpenGlow;
  ::Engine::Handle<UIEffectFadeTransition> effectFadeTransition;
  ::Engine::Handle<::Engine::UIProgressBar> progressBar;
  // Found on progressBar at set-up.
  ::Engine::Handle<::Engine::SlicedSprite> spriteProgressBar;
  ::Engine::Handle<::Engine::Sprite> spriteMissionPointsIcon;
  ::Engine::Handle<Label> labelMissionPointsRequirement;
  ::Engine::Handle<UIObjectPositionToTextMesh> labelMissionPointsRequirementPosToTm;
  ::Engine::Handle<::Engine::GameObject> containerParticles;
  ::Engine::Handle<::Engine::ParticleSystem> psRewardReadySideSparks, psRewardReadyExplodeGlow;

  // ---- State ----
  int32_t rewardPlace = 0;
  int32_t missionPointsReqSectionCurrent = 0;
  int32_t missionPointsReqSectionPrevious = 0;
  float progressBarValue = 0;

  // (points - previous) / (threshold - previous); a zero span is 1 from the
  // threshold on and 0 below it.
  static float Fill(int32_t points, int32_t previous, int32_t threshold);

  void Setup(int32_t place, int32_t threshold, int32_t previousThreshold);
  void SetReward(EnumDailyRewardState state);
  void ClaimReward();
  void IncreaseProgress();
  void ResetTweens();

  void ChestLoopedScale();
  void TweenAlphaOpenGlow();
  void BumpMissionPointsIcon();
  void ChestLoopedScaleReset();
  void OpenGlowAlphaReset();
  void MissionPointsIconReset();
  // The loop's id on this chest.
  std::string IdOf(const char* name) const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Bind(bool bind);
  ::Engine::Tween fill_;
};

}  // namespace Quenthal
