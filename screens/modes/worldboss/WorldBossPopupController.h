#pragma once
// The world boss screen: the boss's arena, the fight button with the
// session's countdown, the three damage reward rows of the session, and a
// panel that shows either the session's leaderboard (the player's row
// pinned in view) or the table of ranking tiers. As its entrance ends it
// hands out the ranking rewards of finished sessions left pending on the
// game server. Its fight button opens the hero selection.
//
// Rules it keeps:
//   - the boss is on while the session is ready and names a boss;
//   - a leaderboard reply is kept for the next view; one that arrives while
//     the tiers show (`cancelRequest`) is kept and not drawn;
//   - the countdown is set when the screen becomes active or the game
//     comes back from the background, and only then turns the fight on or off;
//   - rows without a damage reward in the document are hidden.
// Main thread.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "combat/fight/GameManager.h"
#include "engine/core/Delegate.h"
#include "engine/core/Handle.h"
#include "engine/core/OwnedLock.h"
#include "engine/core/Routine.h"
#include "net/server/models/RankingArgs.h"
#include "screens/ScreenStandIn.h"
#include "screens/modes/ModeRewardSlots.h"
#include "screens/modes/worldboss/WorldBossManager.h"
#include "screens/modes/worldboss/WorldBossPopupTweens.h"

namespace Engine {
class GameObject;
class SlicedSprite;
class Transform;
class UIItem;
class UIScrollArea;
}  // namespace Engine

namespace Orvandel::Localization {
class TextMeshOutline;
}

namespace Quenthal {

class EnvironmentController;
class PopupController;
class WorldBoss_DmgRewardController;
class WorldBoss_RankingEntry;

class WorldBossPopupController final : public ScreenController<WorldBossPopupTweens> {
 public:
  using OutlinedLabel = ::Orvandel::Localization::TextMeshOutline;
  using Action = ::Engine::Delegate<void()>;
  static constexpr const char* Board = "world:boss";
  static constexpr const char* RewardSource = "WorldBoss_Leaderboards";
  static constexpr const char* BundleName = GameManager::WorldBossesBundle;
  static constexpr int32_t BundledArena = 200;
  static constexpr int32_t BuiltInArena = 0;
  static constexpr float RowStep = 38;
  static constexpr float PinnedTop = 95, PinnedLowest = -116, PinnedZ = -1.6f;
  static constexpr float LoadWaitSeconds = 0.21f;
  static constexpr float ResumeWaitSeconds = 2;
  static constexpr float HideSeconds = 0.35f;

  // ---- Set by the template ----
  ::Engine::Handle<PopupController> popupController;
  ::Engine::Handle<::Engine::UIItem> buttonClose, buttonFight, buttonShowLeaderboards, buttonShowRewardsInfo;
  ::Engine::Handle<::Engine::GameObject> buttonFight_Active, buttonFight_Inactive;
  ::Engine::Handle<::Engine::SlicedSprite> buttonShowRewardsInfo_background;
  ::Engine::Handle<OutlinedLabel> buttonShowRewardsInfo_label;
  ::Engine::Handle<::Engine::Transform> entriesContainer;
  // The template paths of a leaderboard row and of a tier row.
  std::string rankingEntryTemplate, rewardEntryTemplate;
  ::Engine::Handle<::Engine::UIScrollArea> entriesScrollableArea;
  ::Engine::Handle<WorldBoss_RankingEntry> me;
  ::Engine::Handle<OutlinedLabel> nextBossLabel;
  ::Engine::Handle<::Engine::GameObject> noDataLabel, loading;
  std::vector<::Engine::Handle<WorldBoss_DmgRewardController>> worldBossDmgRewardControllers;
  ::Engine::Handle<::Engine::Transform> enviromentContainer;
  ::Engine::Handle<OutlinedLabel> fightBossButtonInfo;

  // ---- State ----
  // The panel's rows, in list order.
  std::vector<::Engine::Handle<::Engine::Transform>> entries;
  ::Engine::Handle<::Engine::Transform> me_clone;
  std::optional<OPLUX::GetRankingsArgs> ranking;
  bool cancelRequest = false;
  ::Engine::Handle<EnvironmentController> environmentController;
  int32_t currentTime = 0;
  bool isActiveButtonFightBoss = true;

  WorldBossPopupController();

  // The creation's steps, once the template has set every part: the arena.
  void OnCreated();
  bool IsBossActive() const;
  int32_t BossType() const;

  void Setup();
  void SetupBack();
  void FinishSetup();
  void SetDamageRewards();
  void ShowLeaderboards();
  void ShowLeaderboards_Force();
  void ShowRewardsInfo();
  void FightButton();
  void InitiateHidePopup();
  void HidePopup();

  void StartTimer();
  void StopTimer();
  void InvokeTimer();
  void SetFightBossButtonStatus(bool on);
  void SetRankingButton(bool leaderboards);
  void ShowRankingView(bool force);
  void ShowRanking(const std::vector<OPLUX::Ranking>* rows, const std::optional<OPLUX::Ranking>& user);
  void ShowRewardsView();
  void ShowRewards(const WorldBossManager::Tiers& tiers);
  // The pending rewards of finished sessions, taken off the list and saved.
  std::vector<ModeReward> GetRewards();
  void OpenReward(const std::vector<ModeReward>& rewards);
  // The damage rows' positions: the unclaimed ones, with claimed ones in
  // front while fewer than three are left.
  static std::vector<int32_t> ShownDamageRewards(const std::map<int32_t, WorldBossManager::Reward>& rewards,
                                                 std::vector<int32_t> claimed);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void LateUpdate() override;
  void OnApplicationPause(bool paused) override;

 private:
  void Bind(bool bind);
  void ShowAdditionalAnimations();
  void ClearEntries();
  void OnRanking(const OPLUX::GetRankingsArgs& args);
  ::Engine::Routine RequestAfterWait();
  ::Engine::Routine RefreshScroll();
  ::Engine::Transform* AddRow(const std::string& path, size_t index);

  ::Engine::RoutineHandle request_, scroll_, rewards_;
  ::Engine::LockToken closeLock_;
};

}  // namespace Quenthal
