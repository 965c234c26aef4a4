#pragma once
// One row of the achievements list: the text with the target of the tier to
// claim next, the progress towards it, its diamonds, one star per tier (lit
// for every tier reached) and a claim button that counts the reward up to
// the next tier's, or fades it out at the last one, and claims one tier.
//
// Rules it keeps:
//   - follows the manager's achievement progress only while active;
//   - one claim claims one tier, however many the progress covers;
//   - a claim holds the back key and the UI input from its start until it is
//     claimed, and gives both back once, also when the row goes first;
//   - stars are placed once, at set-up, and are never switched back off.
// Main thread.

#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/Handle.h"
#include "engine/core/OwnedLock.h"
#include "engine/tween/Sequence.h"
#include "screens/engagement/missions/EnumAchievement.h"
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

class UIEffectFadeTransition;
class UIMissionsAchievementsController;

class UIMissionsAchievement final : public ::Engine::Behaviour {
 public:
  using Action = ::Engine::Delegate<void()>;
  using Label = ::Orvandel::Localization::TextMeshOutline;
  static constexpr float StarSpacing = 20;
  static constexpr const char* StarOnSprite = "iconStarOn";

  // ---- Set by the list on each copy of the template ----
  ::Engine::Handle<UIMissionsAchievementsController> achievementsController;
  // ---- Set by the template ----
  ::Engine::Handle<::Engine::Sprite> spriteBackgroundBlue, spriteBackgroundGreen;
  ::Engine::Handle<::Engine::Sprite> spriteIconDiamond;
  ::Engine::Handle<Label> labelDiamondsRewardQuantity;
  ::Engine::Handle<Label> labelAchievementDesc;
  ::Engine::Handle<Label> labelProgress;
  ::Engine::Handle<::Engine::UIItem> buttonClaimReady;
  ::Engine::Handle<Label> labelTextButtonClaimReady;
  ::Engine::Handle<::Engine::Sprite> spriteBackgroundButtonClaimReady;
  ::Engine::Handle<::Engine::GameObject> buttonClaimNotReady;
  ::Engine::Handle<Label> labelTextCompleted;
  ::Engine::Handle<UIEffectFadeTransition> effectFadeTransition;
  ::Engine::Handle<::Engine::UIProgressBar> progressBar;
  // Found on progressBar at set-up.
  ::Engine::Handle<::Engine::SlicedSprite> spriteProgressBar;
  ::Engine::Handle<::Engine::Sprite> spriteCheckmark;
  std::vector<::Engine::Handle<::Engine::Sprite>> spritesStars;

  // ---- State ----
  std::vector<::Engine::Handle<::Engine::Sprite>> spritesStarsUsed;
  MissionsManager::Achievement currentAchievementData;
  int32_t currentTier = 0;
  int32_t lastPassedTier = 0;
  bool ignoreStarTier = false;
  bool achievementCompleted = false;
  bool isReadyToClaim = false;
  EnumAchievement currentAchievement = EnumAchievement::PassLevelInStoryMode;

  void Setup(EnumAchievement achievement);
  void RefreshData();
  int32_t GetTier(int32_t currentProgress, const std::vector<int32_t>& tiers);
  void SetDescription();
  void SetClaimStatus();
  void SetProgressBar();
  void SetStarsPlacement();
  void SetStarsStatus();
  void ClaimReward() { ClaimReward(Action{}); }
  void ClaimReward(Action callback);
  void ClaimFinished(Action callback);

  // Where star k of n stands: 20 apart, centred on the row's star holder.
  static float StarX(int32_t k, int32_t n);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Bind(bool bind);
  void ReadRecord();
  // Steps 2 and 3 of the set-up: the tiers and the two labels.
  void ReadTiers();
  ::Engine::Sequence claim_;
  ::Engine::LockToken backLock_;
  ::Engine::LockToken inputLock_;
};

}  // namespace Quenthal
