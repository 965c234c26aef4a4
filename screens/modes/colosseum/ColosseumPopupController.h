#pragma once
// The colosseum screen: the week's hero standing in the colosseum, the
// entries left today (free, else paid at their diamond price, else the
// countdown to the next free one), the fight button that starts a run, and
// a panel that switches between the colosseum's weekly leaderboard (the
// player's row pinned in view) and its reward tiers. As its entrance ends
// it hands out the reward of a finished season left pending on the game
// server. `instance` is the screen last made, null once it is gone.
//
// Rules it keeps:
//   - a fight button tap starts at most one run: a second tap is ignored;
//   - a paid entry's diamonds are taken before the run starts, and not at
//     all when the wallet is short;
//   - every leaderboard load waits 0.21 s of real time; the tier button
//     within that wait stops its request;
//   - while a load runs (`refresh`) the board switches are ignored; once
//     closing (`hide`) nothing is drawn until Setup runs again;
//   - the tier view needs a leaderboard reply kept from an earlier load.
// Main thread.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/core/Handle.h"
#include "engine/core/OwnedLock.h"
#include "engine/core/Routine.h"
#include "engine/json/JsonValue.h"
#include "engine/tween/Sequence.h"
#include "net/server/models/RankingArgs.h"
#include "screens/ScreenStandIn.h"
#include "screens/modes/ColosseumManager.h"
#include "screens/modes/ModeRewardSlots.h"
#include "screens/modes/colosseum/ColosseumPopupTweens.h"

namespace Engine {
class GameObject;
class Sprite;
class SlicedSprite;
class Transform;
class UIItem;
class UIScrollArea;
}  // namespace Engine

namespace Orvandel::Localization {
class LocalizedTextMesh;
class TextMeshOutline;
}  // namespace Orvandel::Localization

namespace OPLUX {
class HighscoreResetTimer;
}

namespace Quenthal {

class PlayerUIController;
class PopupController;
class WorldBoss_RankingEntry;

class ColosseumPopupController final : public ScreenController<ColosseumPopupTweens> {
 public:
  using Label = ::Orvandel::Localization::LocalizedTextMesh;
  using OutlinedLabel = ::Orvandel::Localization::TextMeshOutline;
  using Action = ::Engine::Delegate<void()>;
  using Tiers = std::map<int32_t, std::vector<ColosseumManager::Reward>>;
  static constexpr const char* Category = "colosseum";
  static constexpr const char* RewardSource = "WorldBoss_Leaderboards";
  static constexpr const char* PaidEntryItem = "survival_paid_entry";
  static constexpr int32_t Arena = 500;
  static constexpr float RowStep = 36.5f;
  static constexpr float PinnedTop = 0, PinnedLowest = -333, PinnedZ = -1;
  static constexpr float LoadWaitSeconds = 0.21f;
  static constexpr float MessageSeconds = 2.5f;
  static constexpr float HideSeconds = 0.35f;
  static constexpr float FarFromView = 400;

  static ColosseumPopupController* instance() { return instance_.Get(); }

  // ---- Set by the template ----
  ::Engine::Handle<PopupController> popupController;
  ::Engine::Handle<::Engine::UIItem> buttonClose, globalRankButton, topRankButton, fightButton;
  ::Engine::Handle<::Engine::GameObject> globalRankButtonStates[2], topRankButtonStates[2];
  ::Engine::Handle<::Engine::GameObject> noDataLabel;
  ::Engine::Handle<::Engine::Transform> entriesContainer;
  // The template paths of a leaderboard row and of a tier row.
  std::string playerRowTemplate, rewardRowTemplate;
  ::Engine::Handle<::Engine::UIScrollArea> entriesScrollableArea;
  ::Engine::Handle<WorldBoss_RankingEntry> me;
  ::Engine::Handle<::Engine::GameObject> clock;
  ::Engine::Handle<OutlinedLabel> titleRank, yourRank, availableEntries;
  ::Engine::Handle<::Engine::UIItem> buttonShowLeaderboards, buttonShowRewardsInfo;
  ::Engine::Handle<::Engine::GameObject> loading;
  ::Engine::Handle<PlayerUIController> characterController;
  ::Engine::Handle<OutlinedLabel> timeToEnd;
  ::Engine::Handle<Label> statDamage, statHp;
  ::Engine::Handle<::Engine::SlicedSprite> buttonSprite;
  ::Engine::Handle<::Engine::GameObject> freeEntryGroup, paidEntryGroup;
  ::Engine::Handle<Label> paidEntryLabel;
  ::Engine::Handle<OutlinedLabel> freeEntryLabel;
  ::Engine::Handle<::Engine::Transform> enviromentContainer;

  // ---- State ----
  std::vector<::Engine::Handle<::Engine::Transform>> entriesRows;
  ::Engine::Handle<::Engine::Transform> me_clone;
  bool cancelRequest = false;
  bool topRanking = false;
  bool worldRank = true;
  std::string category = Category;
  std::optional<OPLUX::GetRankingsArgs> ranking;
  bool isFightsAvailable = false;
  bool hide = false;
  bool refresh = false;
  int32_t currentTime = 0;
  // The rank text the your-rank line shows; empty while hidden.
  std::string yourRankText;

  ColosseumPopupController();

  // The creation's steps, once the template has set every part.
  void OnCreated();
  void SetDefaultButtons();
  void SetEnviroment();
  void SetupCharacter(const ::Engine::JsonValue& json);
  // The week's hero, drawn from the week's seed; the generator is seeded
  // afresh after it.
  void ShowWeekHero();

  void Setup();
  void SetupBack();
  void FinishSetup();
  void SetFightButtonState(bool isActive, bool isPaid);
  void StartTimer();
  void StopTimer();
  void InvokeTimer();
  void SetTimeToEnd(std::optional<int32_t> seconds);
  void StartFight();
  void SetRankingButton(bool leaderboards);
  void ShowRank(bool force);
  void ShowRank_Button() { ShowRank(false); }
  void GetRankingListSuccesful(const OPLUX::GetRankingsArgs& args);
  void SetRank();
  void ShowRewards();
  void SetRewards(const Tiers& tiers);
  void GlobalRankButton();
  void TopRankButton();
  void OnDayChange(const OPLUX::HighscoreResetTimer& timer);
  std::vector<ModeReward> GetRewards();
  void OpenReward(const std::vector<ModeReward>& rewards);
  void InitiateHidePopup() { InitiateHidePopup(Action{}); }
  void InitiateHidePopup(Action callback);
  void HidePopup();
  void ShowYourRank(const std::string& rankText);
  void HideYourRank();

  // The tier rank r of n earns, by the world boss's rule (ModeRankingTier).
  static std::optional<int32_t> GetRankingTier(const Tiers& tiers, int32_t rank, int32_t fighters);
  // The "top" and "from" of a board request for N rows, as the league boards ask.
  static std::pair<std::string, std::string> RequestWindow(bool top, int32_t rows);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void LateUpdate() override;
  void OnApplicationPause(bool paused) override;

 private:
  void Bind(bool bind);
  void ClearEntries();
  void ShowLoading(bool shown);
  ::Engine::Transform* AddRow(const std::string& path, size_t index);
  ::Engine::Routine RequestAfterWait();
  ::Engine::Routine UpdateArea();
  ::Engine::Routine RevealYourRank(std::string rankText);
  // The opening's line, from the entries Setup has just read.
  void LogOpened(int32_t week, const ColosseumManager* entries, int32_t free, int32_t paid);

  static inline ::Engine::Handle<ColosseumPopupController> instance_;
  // The week whose hero shows.
  int32_t week_ = 0;
  std::optional<int32_t> shownSkeleton_;
  std::string heroClassName_;
  ::Engine::RoutineHandle request_, area_, yourRank_, rewards_;
  ::Engine::Sequence yourRankTween_;
  ::Engine::LockToken closeLock_;
};

}  // namespace Quenthal
