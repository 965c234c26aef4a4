#pragma once
// One row of the daily quests list: the quest's text with its target, its
// progress, the mission points and diamonds it gives, and either the button
// that leads to where the quest is played, the claim button, or the
// completed mark. A claim fades the rewards out while they fly to the top
// bar and to the reward strip, and claims when the mission points land.
//
// Rules it keeps:
//   - follows the manager's progress events only while active;
//   - a claim holds the back key and the UI input from its start until it is
//     claimed, and gives both back once, also when the row goes first;
//   - a claim from its button pauses 1 s and fades in 0.4 s steps, then
//     raises MissionsPopupController::RewardReceived; one inside claim-all
//     has no pause, 0.2 s steps and runs its callback instead.
// Main thread.

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/Handle.h"
#include "engine/core/OwnedLock.h"
#include "engine/tween/Sequence.h"
#include "screens/engagement/missions/EnumDailyQuest.h"
#include "screens/engagement/missions/MissionsManager.h"

namespace Engine {
class SlicedSprite;
class Sprite;
class UIItem;
class UIProgressBar;
}  // namespace Engine

namespace Orvandel::Localization {
class TextMeshOutline;
}

namespace Quenthal {

class MissionsPopupController;
class UIEffectFadeTransition;
class UIMissionsDailyQuestsController;

class UIMissionsDailyQuest final : public ::Engine::Behaviour {
 public:
  using Action = ::Engine::Delegate<void()>;
  using Label = ::Orvandel::Localization::TextMeshOutline;
  static constexpr float PauseBeforeFades = 1;
  static constexpr float MissionPointsDelay = 1;

  EnumDailyQuestState currentDailyQuestState = EnumDailyQuestState::NotReached;
  // ---- Set by the list on each copy of the template ----
  ::Engine::Handle<MissionsPopupController> missionsPopupController;
  ::Engine::Handle<UIMissionsDailyQuestsController> dailyQuestsController;
  // ---- Set by the template ----
  ::Engine::Handle<::Engine::Sprite> spriteIconMissionPoints;
  ::Engine::Handle<Label> labelMissionPointsReward;
  ::Engine::Handle<::Engine::Sprite> spriteIconDiamonds;
  ::Engine::Handle<Label> labelDiamondsReward;
  ::Engine::Handle<Label> labelDailyQuestDesc;
  ::Engine::Handle<Label> labelProgress;
  ::Engine::Handle<::Engine::UIItem> buttonAdvance;
  ::Engine::Handle<::Engine::UIItem> buttonClaim;
  ::Engine::Handle<Label> labelTextButtonClaim;
  ::Engine::Handle<::Engine::Sprite> spriteBackgroundButtonClaim;
  ::Engine::Handle<Label> labelTextCompleted;
  ::Engine::Handle<UIEffectFadeTransition> effectFadeTransition;
  ::Engine::Handle<::Engine::UIProgressBar> progressBar;
  // Found on progressBar at set-up.
  ::Engine::Handle<::Engine::SlicedSprite> spriteProgressBar;
  ::Engine::Handle<::Engine::Sprite> spriteCheckmark;

  // ---- State ----
  MissionsManager::DailyQuest currentDailyQuestData;
  EnumDailyQuest currentDailyQuest = EnumDailyQuest::WinInStoryMode;

  void Setup(EnumDailyQuest quest);
  void RefreshData();
  void SetClaimStatus();
  void SetProgressBar();
  void Advance();
  void ClaimReward() { ClaimReward(Action{}); }
  void ClaimReward(Action callback);
  void ClaimFinished(Action callback);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Bind(bool bind);
  void ReadRecord();
  ::Engine::Sequence claim_;
  ::Engine::LockToken backLock_;
  ::Engine::LockToken inputLock_;
};

}  // namespace Quenthal
