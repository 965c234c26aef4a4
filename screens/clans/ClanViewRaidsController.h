#pragma once
// The raids view of the clan screen (the Raids entry): the clan's raid boss
// with its level, health and figure, the player's way in (a new member's
// wait, a free fight, a paid fight or none left), the countdowns of the
// server day and of the next boss, the damage ranking with each rank's
// diamonds, and the panel of raid rewards waiting to be claimed. The server
// decides who may fight and keeps the boss; the view shows that state,
// charges a paid entry and starts the raid fight. Its two static rules give
// the diamonds of a boss level and of a rank, which the paid-entry price
// reads too. The view asks for the clan again until the clan has a boss,
// one question at a time and at growing pauses, and redraws whenever the own clan changes while it is enabled. Main
// thread.

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "combat/records/Enemies.h"
#include "engine/core/Transform.h"
#include "engine/json/JsonValue.h"
#include "engine/math/Color.h"
#include "engine/tween/Tween.h"
#include "screens/clans/ClanView.h"

namespace Engine {
class UIItem;
class UIScrollArea;
}  // namespace Engine

namespace Orvandel::Localization {
class TextMeshOutline;
}

namespace Quenthal {

class PlayerUIController;

class ClanViewRaidsController final : public ClanView {
 public:
  template <class T>
  using H = ::Engine::Handle<T>;
  using Label = ::Orvandel::Localization::TextMeshOutline;

  struct BossRaidDamageHelper {
    std::string id;
    float score = 0;
  };
  enum class EntryState { NewMember, Free, Paid, NoPaid };

  static constexpr float kBossSetupDelay = 0.01f;
  static constexpr float kRewardsHiddenX = -700;
  static constexpr float kRewardsSlideSeconds = 0.3f;
  // Below this many rows the ranking needs no scrolling.
  static constexpr int32_t kRowsWithoutScrolling = 9;
  static constexpr float kContentCorrection = 310;
  // Without a boss the clan is asked for again after this pause, doubled
  // each time up to the most.
  static constexpr float kBossRetryFirstSeconds = 2;
  static constexpr float kBossRetryMostSeconds = 30;

  // The table's own row for a level it holds. Beyond the table the last two
  // rows are extended in a straight line, diamonds capped by remote
  // "_GAME_BOSS_RAID_MAX_DIAMONDS_REWARD_CAP" (400), gold not; the other
  // fields stay 0.
  static GMCalculator::Enemies::RaidData getRaidDataRewards(int32_t level);
  // The diamonds of a rank: the full reward at rank 1, 2.5 % less for each
  // rank after it, half from rank 21 on. A rank below 1 counts as 1.
  static int32_t GetReward(int32_t rank, const GMCalculator::Enemies::RaidData& fullBossReward);
  // "1h 02m", "3m 07s" or "59s"; empty for no time left.
  static std::string SpanText(int32_t seconds);
  // The damage map, highest score first.
  static std::vector<BossRaidDamageHelper> SortedDamages(const std::map<std::string, float>& damages);
  // The chat's text of a killed boss: the top three as "id$score", joined by "$".
  static std::string FightResultText(const std::vector<BossRaidDamageHelper>& sorted);

  // The boss's character record; null while there is no live boss.
  ::Engine::JsonValue bossData;
  int32_t tryParseBossTypeToId = 1;
  int32_t timeToBossFight = 0;
  float timeDecrease = 0;
  float timeToShowForceAnimation = 0;
  int32_t rewardsAmountOfDiamondsValue = 0;

  H<::Engine::GameObject> buttonNewMember, buttonFreeEntry, buttonPaidEntry, buttonNoPaidEntry;
  H<::Engine::UIItem> buttonFightFree, buttonFightPaid, buttonClaimPrize;
  H<Label> bossLevel, bossHPValue, bossHPPercent, bossEntryPrice, timeToFirstEntry, timeToNextFreeEntry,
      timeToNextPaidEntry, limitPaidEntry, currentBossRemainingTime, timeToNextBoss, rewardsRank, rewardsDamageDealt,
      rewardsAmountOfDiamonds;
  // The bar's fill, scaled along x from its left edge.
  H<::Engine::GameObject> bossHPProgressBar;
  H<::Engine::GameObject> bossContainer, waitingForNextBossContainer, rewardsContainer, noRankingDataAvailable;
  H<::Engine::Transform> resultsContainer;
  H<::Engine::UIScrollArea> resultsScrollableArena;
  H<PlayerUIController> bossCharacter;
  // Even rows, odd rows, the player's own row, a player no longer in the clan.
  std::array<::Engine::Color, 4> rankingEntriesColors{::Engine::Color{1, 1, 1, 1}, ::Engine::Color{1, 1, 1, 1},
                                                      ::Engine::Color{1, 1, 1, 1}, ::Engine::Color{1, 1, 1, 1}};
  float distanceBetweenElements = 35;
  std::string BossEntryPrefab;

  void Show(Callback callback = {}) override;
  void Refresh();
  // A raid fight's report the server took: `score` whole points of the
  // boss's health dealt.
  void UpdateRaidStatistics(int32_t score, bool isBossKilled);

  void FightFree();
  void FightPaid();
  void ClaimReward();

  void ShowReward();
  void HideReward();
  void ShowRaidContent();
  // One frame of the countdowns and of the boss's show-off.
  void UpdateTimers(float frameSeconds);
  void SetupCurrentBossRemainingTime(int32_t seconds);
  void SetupWaitingForNewBossTimer(int32_t seconds);
  void SetupFirstEntryTime(int32_t seconds);
  void SetupNextFreeEntryTime(int32_t seconds);
  void SetupNewPaidEntryTime(int32_t seconds);
  void SetupResults(const std::map<std::string, float>& damages, int32_t level);
  void AddResult(int32_t rank, const std::string& name, float value, int32_t reward, ::Engine::Color color);
  void ClearEntries();
  void SetupBoss(int32_t bossId);
  // `paidEntry`: the fight's diamonds were taken.
  void StartFight(bool paidEntry = false);

  // The way in shown now.
  EntryState CurrentEntryState() const;
  int32_t EntriesCount() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void Bind(bool bind);
  // Refused by the server's rule: boss system 1, no paid fight left and no free one.
  static bool NoFightLeft();
  // No fight would start: that rule, or no live boss with a record to fight.
  bool FightRefused() const;
  // The paid or no-paid way in; `rewriteLimit` also writes the paid fights left.
  void ShowPaidOrNoPaid(bool rewriteLimit);
  void ShowOnly(EntryState state);
  void SetEntryPrice();
  void RunCallbackAfterBoss(Callback callback);
  // Asks for the clan once more, unless a question or a retry is out.
  void AskForBoss();
  void BossAnswered();

  ::Engine::Tween rewardsSlide_, bossDelay_, barDelay_, bossRetry_;
  // The callback of a Show that waits for the boss.
  Callback bossCallback_;
  bool askingForBoss_ = false;
  int32_t bossAsks_ = 0;
  float bossRetrySeconds_ = 0;
};

}  // namespace Quenthal
