/*
 * Ties the world boss session held by SharedManager to the screen's widgets. Enabling binds the
 * clicks and the session's onInfoUpdate and starts a repeating countdown; disabling undoes both.
 * Setup fills the damage rows while the loading mark shows, and FinishSetup, called when the
 * entrance motion completes, loads the panel and opens pending ranking rewards. The panel's two
 * views share `entries`, so both go through ClearEntries before adding rows, and LateUpdate then
 * keeps the pinned row and the visible window in step. Closing goes from InitiateHidePopup through
 * the out motion to HidePopup.
 */
#include "screens/modes/worldboss/WorldBossPopupController.h"

#include <algorithm>
#include <utility>

#include "app/audio/VARNAudioManager.h"
#include "app/popups/OpenHoldingBackKey.h"
#include "app/popups/PopupController.h"
#include "app/popups/VARNBackButtonManager.h"
#include "app/popups/VARNPopupManager.h"
#include "balance/constants/UIConstants.h"
#include "combat/fight/ArenaLookup.h"
#include "combat/fight/EnvironmentController.h"
#include "combat/fight/GameManager.h"
#include "combat/records/SoundEffects.h"
#include "config/PM_RemoteParameters.h"
#include "core/localization/TextMeshOutline.h"
#include "core/logging/Log.h"
#include "engine/core/ActiveSwitch.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "engine/ui/ClickBindings.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/UIItem.h"
#include "engine/ui/UIScrollArea.h"
#include "screens/clans/RequestManager.h"
#include "screens/hub/HubCountdown.h"
#include "screens/league/BoardRows.h"
#include "screens/modes/ModeBoardRows.h"
#include "screens/modes/ModeRankingRewards.h"
#include "screens/modes/ModeScreenArena.h"
#include "screens/modes/ModesBadgeRefresh.h"
#include "screens/modes/worldboss/WorldBoss_DmgRewardController.h"
#include "screens/modes/worldboss/WorldBoss_LeaderboardRewardController.h"
#include "screens/modes/worldboss/WorldBoss_RankingEntry.h"
#include "state/SharedManager.h"
#include "state/WorldBossData.h"

namespace Quenthal {
namespace {

// The constructor registers the timer methods under these names, and Invoke and CancelInvoke find
// them by the same strings, so both sides must use the constants.
constexpr const char* kTimer = "InvokeTimer";
constexpr const char* kStartTimer = "StartTimer";

// Points into the shared manager's own data, so callers must not delete it. It is null while there
// is no shared manager, and callers check for that.
WorldBossData* Session() {
  SharedManager* shared = SharedManager::Instance();
  return shared ? &shared->worldBossData : nullptr;
}

void Colour(WorldBossPopupController::OutlinedLabel* label, ::Engine::Color text, ::Engine::Color outline) {
  if (!label) return;
  label->SetColor(text);
  label->SetOutlineColor(outline);
}

// The bundle's arena asset when the world bosses' bundle has it, else the
// built-in arena.
std::string ArenaTemplate() {
  using Screen = WorldBossPopupController;
  // The argument of value_or is evaluated in either case, so the built-in arena is looked up even
  // when the bundled one is found.
  return ArenaLookup::Bundled(Screen::BundleName, Screen::BundledArena)
      .value_or(ArenaLookup::BuiltIn(Screen::BuiltInArena));
}

}  // namespace

WorldBossPopupController::WorldBossPopupController() {
  RegisterInvocable(kTimer, &WorldBossPopupController::InvokeTimer);
  RegisterInvocable(kStartTimer, &WorldBossPopupController::StartTimer);
}

// ---------------------------------------------------------------- life

void WorldBossPopupController::OnCreated() {
  // A controller already set by the template wins; the lookup on this object is only the fallback.
  if (!popupController) popupController = GetComponent<PopupController>();
  if (EnvironmentController* environment =
          MakeMenuArena(ArenaTemplate(), enviromentContainer.Get(), {0.7f, 0.7f, 0.001f}, {-150, -50, 0}))
    environmentController = ::Engine::Handle<EnvironmentController>(environment);
}

// A boss ID of 0 means no boss. This one test decides the fight button, the rewards panel, the
// labels' colours and whether a leaderboard is requested.
bool WorldBossPopupController::IsBossActive() const {
  const WorldBossData* session = Session();
  return session && session->isReady && session->GetBossID() != 0;
}

// Returns 0 both for a session that is not ready and for one without a boss, so the reward lookups
// may be asked for type 0.
int32_t WorldBossPopupController::BossType() const {
  const WorldBossData* session = Session();
  return session && session->isReady ? session->GetBossID() : 0;
}

// Adds or removes the clicks and session listeners in one place, so that OnEnable, Setup and
// OnDisable can't drift apart.
void WorldBossPopupController::Bind(bool bind) {
  using Method = void (WorldBossPopupController::*)();
  const std::pair<const ::Engine::Handle<::Engine::UIItem>*, Method> buttons[] = {
      {&buttonClose, &WorldBossPopupController::InitiateHidePopup},
      {&buttonFight, &WorldBossPopupController::FightButton},
      {&buttonShowLeaderboards, &WorldBossPopupController::ShowLeaderboards},
      {&buttonShowRewardsInfo, &WorldBossPopupController::ShowRewardsInfo}};
  ::Engine::BindClicks(this, buttons, bind);
  if (WorldBossData* session = Session()) {
    // Both listeners are removed before they are added. OnEnable and Setup both call Bind(true),
    // and without the removal one session update would redraw the rows and request the board
    // twice.
    const auto rows = Action::Bind(this, &WorldBossPopupController::SetDamageRewards);
    const auto board = Action::Bind(this, &WorldBossPopupController::ShowLeaderboards_Force);
    session->onInfoUpdate.Remove(rows);
    session->onInfoUpdate.Remove(board);
    if (bind) {
      session->onInfoUpdate.Add(rows);
      session->onInfoUpdate.Add(board);
    }
  }
}

void WorldBossPopupController::OnEnable() {
  Bind(true);
  StartTimer();
  ShowAdditionalAnimations();
}

void WorldBossPopupController::OnDisable() {
  Bind(false);
  StopTimer();
  // A restart still waiting after a return from the background would otherwise start the countdown
  // again on a disabled screen.
  CancelInvoke(kStartTimer);
}

// Gives the closing lock back when the screen is destroyed before the out motion reaches
// HidePopup.
void WorldBossPopupController::OnDestroy() { closeLock_.Release(); }

// Coming back from the background recomputes the countdown from the session after a 2 second wait.
// The earlier wait is cancelled first, so several quick returns lead to one restart, counted from
// the last of them.
void WorldBossPopupController::OnApplicationPause(bool paused) {
  if (paused) return;
  CancelInvoke(kStartTimer);
  Invoke(kStartTimer, ResumeWaitSeconds);
}

void WorldBossPopupController::ShowAdditionalAnimations() {
  if (EnvironmentController* environment = environmentController.Get())
    if (auto* extra = environment->additionalAnimations.Get()) extra->SetActive(IsBossActive());
}

void WorldBossPopupController::Setup() {
  // The template sets the buttons after the first enable; binding again is harmless.
  Bind(true);
  // The close action is added from the popup's own callback, so it goes in after the popup has
  // added its back button action.
  if (PopupController* popup = popupController.Get())
    popup->AfterAddBackButtonAction = Action::Bind(this, &WorldBossPopupController::SetupBack);
  SetDamageRewards();
  SetRankingButton(true);
  ::Engine::SetActive(loading, true);
}

void WorldBossPopupController::SetupBack() {
  PopupController::AddBackActionOf(popupController.Get(),
                                   Action::Bind(this, &WorldBossPopupController::InitiateHidePopup));
}

// Called by the entrance motion's completion. The board is not forced, so a reply that is already
// kept gets drawn without a new request.
void WorldBossPopupController::FinishSetup() {
  cancelRequest = false;
  SetRankingButton(true);
  ShowRankingView(false);
  OpenReward(GetRewards());
}

// ---------------------------------------------------------------- damage rows

std::vector<int32_t> WorldBossPopupController::ShownDamageRewards(
    const std::map<int32_t, WorldBossManager::Reward>& rewards, std::vector<int32_t> claimed) {
  // Picks positions in ascending order, as the map iterates. With rewards 1 to 5 and 1, 2, 3
  // claimed, 4 and 5 are open, and 3 goes in front to give 3, 4, 5. With all five claimed, 5, 4
  // and 3 are put in front in turn, again giving 3, 4, 5. With only 1 claimed, all four open ones
  // are returned and the caller uses as many as it has rows.
  const auto isClaimed = [&claimed](int32_t p) { return std::find(claimed.begin(), claimed.end(), p) != claimed.end(); };
  std::vector<int32_t> shown;
  for (const auto& [position, reward] : rewards)
    if (!isClaimed(position)) shown.push_back(position);
  if (shown.size() <= 2) {
    // `claimed` is a copy, so sorting leaves the caller's list alone. Claimed positions that the
    // rewards don't contain, and duplicates, are passed over in the loop below.
    std::sort(claimed.begin(), claimed.end());
    // Highest first at the front: the latest claims stay beside the open ones.
    for (auto it = claimed.rbegin(); it != claimed.rend() && shown.size() < 3; ++it)
      if (rewards.count(*it) && std::find(shown.begin(), shown.end(), *it) == shown.end())
        shown.insert(shown.begin(), *it);
  }
  return shown;
}

// Also runs on each session update. It moves the panel first, so the panel follows the boss state
// even when there is no manager to fill the rows.
void WorldBossPopupController::SetDamageRewards() {
  if (WorldBossPopupTweens* tweens = tweensController.Get()) {
    if (IsBossActive())
      tweens->ShowRewardsPanel();
    else
      tweens->HideRewardsPanel();
  }
  WorldBossManager* manager = WorldBossManager::Instance();
  if (!manager) return;
  const std::map<int32_t, WorldBossManager::Reward>& rewards = manager->GetDmgRewards(BossType());
  const std::vector<int32_t> claimed = WorldBossManager::GetClaimRewards();
  const std::vector<int32_t> shown = ShownDamageRewards(rewards, claimed);
  for (size_t i = 0; i < worldBossDmgRewardControllers.size(); ++i) {
    WorldBoss_DmgRewardController* row = worldBossDmgRewardControllers[i].Get();
    if (!row) continue;
    // A document with fewer rewards than rows leaves the rest hidden.
    const bool used = i < shown.size();
    row->GetGameObject()->SetActive(used);
    if (!used) continue;
    const int32_t position = shown[i];
    // at() can't throw here: ShownDamageRewards returns only positions that are keys of `rewards`.
    row->Setup(position, rewards.at(position),
               std::find(claimed.begin(), claimed.end(), position) != claimed.end(), this);
  }
}

// ---------------------------------------------------------------- countdown

void WorldBossPopupController::StartTimer() {
  // The previous repeat has to go before a new one starts, or two ticks would each take a second
  // off currentTime.
  CancelInvoke(kTimer);
  const WorldBossData* session = Session();
  const bool active = IsBossActive();
  int32_t t = 0;
  OutlinedLabel* info = fightBossButtonInfo.Get();
  if (active) {
    // `session` needs no null check in this branch, because IsBossActive is true only with a
    // session. With 90 seconds of fight time left the fight is open and 90 is shown; with 0 left
    // it is closed and the time shown becomes the session's remaining time.
    t = session->GetRemainingTimeToFightInSeconds();
    const bool open = t >= 1;
    SetFightBossButtonStatus(open);
    if (!open) t = session->GetRemainingTimeInSeconds();
    if (info) {
      info->SetText(open ? "ID_CLAN_REMAINING_TIME_X" : "ID_RESTART_LEAGUE");
      if (open)
        Colour(info, UIConstants::colorUIButtonYellowLabel, UIConstants::colorUIButtonYellowLabelOutline);
      else
        Colour(info, UIConstants::colorUILabelDisabled, UIConstants::colorUILabelOutlineDisabled);
    }
  } else {
    // With no boss the server's remaining time counts to the next one.
    t = session ? session->GetRemainingTimeInSeconds() : 0;
    if (info) {
      info->SetText("ID_NEXT_BOSS_FIGHT_IN_X");
      Colour(info, UIConstants::colorUILabelDisabled, UIConstants::colorUILabelOutlineDisabled);
    }
    SetFightBossButtonStatus(false);
    if (OutlinedLabel* next = nextBossLabel.Get()) next->SetParameter(0, ShortCountdown(t));
  }
  // The tick counts down from this local copy and does not ask the session again, so a changed
  // session time shows only after the next StartTimer.
  currentTime = t;
  if (info) info->SetParameter(0, ShortCountdown(t));
  ::Orvandel::Log::Info("World boss screen: boss " + std::to_string(BossType()) + ", fight " +
                        (isActiveButtonFightBoss ? "open" : "closed"));
  InvokeRepeating(kTimer, 0, 1);
}

void WorldBossPopupController::StopTimer() { CancelInvoke(kTimer); }

// Updates the texts only. The texts' IDs, the colours and the fight button stay as StartTimer set
// them.
void WorldBossPopupController::InvokeTimer() {
  --currentTime;
  const std::string text = ShortCountdown(currentTime);
  if (OutlinedLabel* info = fightBossButtonInfo.Get()) info->SetParameter(0, text);
  // The next-boss label is written only while it is visible; ClearEntries hides it and ShowRanking
  // shows it when there is no boss.
  if (OutlinedLabel* next = nextBossLabel.Get(); next && next->GetGameObject()->ActiveInHierarchy())
    next->SetParameter(0, text);
}

void WorldBossPopupController::SetFightBossButtonStatus(bool on) {
  // FightButton tests this flag, while the two objects below only show the state, so all three
  // must change together.
  isActiveButtonFightBoss = on;
  ::Engine::SetActive(buttonFight_Active, on);
  ::Engine::SetActive(buttonFight_Inactive, !on);
}

// ---------------------------------------------------------------- panel

void WorldBossPopupController::SetRankingButton(bool leaderboards) {
  ::Engine::SetActive(buttonShowLeaderboards, !leaderboards);
  ::Engine::SetActive(buttonShowRewardsInfo, leaderboards);
  // Without a boss the rewards button stays in place but takes the disabled look, which matches
  // ShowRewardsInfo ignoring the click then.
  const bool active = IsBossActive();
  if (auto* back = buttonShowRewardsInfo_background.Get())
    back->SetSprite(active ? "buttonSlicedBigYellow" : "buttonSlicedBigBW");
  if (active)
    Colour(buttonShowRewardsInfo_label.Get(), UIConstants::colorUIButtonYellowLabel,
           UIConstants::colorUIButtonYellowLabelOutline);
  else
    Colour(buttonShowRewardsInfo_label.Get(), UIConstants::colorUILabelDisabled,
           UIConstants::colorUILabelOutlineDisabled);
}

void WorldBossPopupController::ShowLeaderboards() {
  cancelRequest = false;
  SetRankingButton(true);
  ShowRankingView(false);
}

// Runs on session updates: the kept reply may belong to an older state, so a new one is requested.
// It also brings the panel back from the tier table to the leaderboard.
void WorldBossPopupController::ShowLeaderboards_Force() {
  ShowAdditionalAnimations();
  cancelRequest = false;
  SetRankingButton(true);
  ShowRankingView(true);
}

void WorldBossPopupController::ShowRewardsInfo() {
  if (!IsBossActive()) return;
  // Set before the view changes, so that a leaderboard reply arriving from here on is stored by
  // OnRanking without being drawn over the tiers.
  cancelRequest = true;
  SetRankingButton(false);
  ShowRewardsView();
}

// Brings the panel to its loading state, which both views start from and end by hiding `loading`.
// Hiding `me` here matters to ShowRanking, which takes a still hidden pinned row as the sign that
// the player was not in the list.
void WorldBossPopupController::ClearEntries() {
  ::Engine::SetActive(loading, true);
  ::Engine::SetActive(me, false);
  ::Engine::SetActive(noDataLabel, false);
  ::Engine::SetActive(nextBossLabel, false);
  ModeBoardRows::Clear(entriesContainer.Get(), entries);
  // The list row it pointed to has just been cleared.
  me_clone = {};
}

// Chooses between three sources: the kept reply, the empty state when no boss is on, or a new
// request. The kept reply is tested first, so an unforced view draws it even after the boss has
// gone.
void WorldBossPopupController::ShowRankingView(bool force) {
  ClearEntries();
  // Stops a request routine still waiting from an earlier call, so that only the latest one goes
  // on.
  StopRoutine(request_);
  if (ranking && !force) {
    ShowRanking(&ranking->rankings, ranking->userRanking);
    return;
  }
  if (!IsBossActive()) {
    ShowRanking(nullptr, std::nullopt);
    return;
  }
  request_ = StartRoutine(RequestAfterWait());
}

::Engine::Routine WorldBossPopupController::RequestAfterWait() {
  // Another ShowRankingView within these 0.21 seconds stops the routine before it asks the server,
  // so quick repeated switches end in one request. The wait runs on real time and ignores the
  // game's time scale.
  co_await ::Engine::WaitForSecondsRealtime{LoadWaitSeconds};
  RequestManager::GetRankingsEntries(
      Board, ::Engine::Delegate<void(const OPLUX::GetRankingsArgs&)>::Bind(this, &WorldBossPopupController::OnRanking),
      std::to_string(PMBindings::PM_RemoteParameters::LEADERBOARDS_RECORDS()), "1", false, true);
}

void WorldBossPopupController::OnRanking(const OPLUX::GetRankingsArgs& args) {
  // Stored before the test, so the reply serves the next leaderboard view, and ShowRewards can
  // find the player's tier in it.
  ranking = args;
  if (!cancelRequest) ShowRanking(&ranking->rankings, ranking->userRanking);
}

::Engine::Transform* WorldBossPopupController::AddRow(const std::string& path, size_t index) {
  return ModeBoardRows::Add(path, entriesContainer.Get(), index, RowStep, entries);
}

// Expects ClearEntries to have run. Null rows and an empty list are treated alike.
void WorldBossPopupController::ShowRanking(const std::vector<OPLUX::Ranking>* rows,
                                           const std::optional<OPLUX::Ranking>& user) {
  if (!rows || rows->empty()) {
    ::Orvandel::Log::Error("No data.");
    // An empty board during a boss shows the no-data label; without a boss the countdown to the
    // next one takes its place.
    const bool active = IsBossActive();
    ::Engine::SetActive(noDataLabel, active);
    ::Engine::SetActive(nextBossLabel, !active);
    ::Engine::SetActive(loading, false);
    return;
  }
  WorldBoss_RankingEntry* pinned = me.Get();
  ::Engine::Transform* last = nullptr;
  for (size_t i = 0; i < rows->size(); ++i) {
    ::Engine::Transform* t = AddRow(rankingEntryTemplate, i);
    // A row that could not be made is skipped, and `last` stays on the latest one that was.
    if (!t) continue;
    last = t;
    const OPLUX::Ranking& row = (*rows)[i];
    if (auto* entry = t->GetGameObject()->GetComponentInChildren<WorldBoss_RankingEntry>(true)) entry->Setup(row);
    // The player's row appears twice: in the list and as the pinned copy. me_clone remembers the
    // list row, which LateUpdate hands to BoardRows::Pin.
    if (row.isUser && pinned) {
      me_clone = ::Engine::Handle<::Engine::Transform>(t);
      pinned->GetGameObject()->SetActive(true);
      pinned->Setup(row);
    }
  }
  // A player beyond the list follows its last row.
  if (user && pinned && !pinned->GetGameObject()->ActiveSelf()) {
    me_clone = ::Engine::Handle<::Engine::Transform>(last);
    pinned->GetGameObject()->SetActive(true);
    pinned->Setup(*user);
  }
  ::Engine::SetActive(loading, false);
  // Stops an earlier refresh, so two of them don't set the content length in turn.
  StopRoutine(scroll_);
  scroll_ = StartRoutine(RefreshScroll());
}

void WorldBossPopupController::ShowRewardsView() {
  // A board request on its way still comes back: its reply is kept.
  ClearEntries();
  if (WorldBossManager* manager = WorldBossManager::Instance()) ShowRewards(manager->GetRankingRewards(BossType()));
}

void WorldBossPopupController::ShowRewards(const WorldBossManager::Tiers& tiers) {
  // Reached through ShowRewardsInfo only while a boss is on, so the empty case shows the no-data
  // label and not the countdown.
  if (tiers.empty()) {
    ::Orvandel::Log::Error("No data.");
    ::Engine::SetActive(noDataLabel, true);
    ::Engine::SetActive(nextBossLabel, false);
    ::Engine::SetActive(loading, false);
    return;
  }
  // Stays empty until a leaderboard reply with the player's own ranking has come, and then no tier
  // is marked as the player's.
  std::optional<int32_t> mine;
  if (ranking && ranking->userRanking)
    mine = WorldBossManager::GetRankingTier(tiers, ranking->userRanking->rank, ranking->bossFightersAmount);
  size_t i = 0;
  for (const auto& [tier, rewards] : tiers) {
    ::Engine::Transform* t = AddRow(rewardEntryTemplate, i++);
    if (!t) continue;
    if (auto* row = t->GetGameObject()->GetComponentInChildren<WorldBoss_LeaderboardRewardController>(true))
      row->Setup(rewards, mine && *mine == tier);
  }
  ::Engine::SetActive(loading, false);
  StopRoutine(scroll_);
  scroll_ = StartRoutine(RefreshScroll());
}

::Engine::Routine WorldBossPopupController::RefreshScroll() {
  // Goes to the top at once, then measures at the end of the frame, after the new rows have been
  // added. A measured 380 gives a length of 416, and no rows give 0. The area is looked up again
  // after the wait because it may have been destroyed meanwhile.
  if (auto* area = entriesScrollableArea.Get()) area->SetValue(0);
  co_await ::Engine::WaitForEndOfFrame{};
  if (auto* area = entriesScrollableArea.Get())
    area->SetContentLength(entries.empty() ? 0 : std::max(0.0f, area->MeasureContentLength() + 36));
}

// Runs each frame because scrolling moves the rows. The drawn window reaches half a row past the
// pinned limits: from -116 - 19 = -135 up to 95 + 19 = 114.
void WorldBossPopupController::LateUpdate() {
  if (WorldBoss_RankingEntry* pinned = me.Get(); pinned && pinned->GetGameObject()->ActiveSelf())
    BoardRows::Pin(me_clone.Get(), pinned, PinnedLowest, PinnedTop, PinnedZ, std::nullopt);
  // Rows beyond the panel's window are not drawn.
  BoardRows::ShowInWindow(entriesScrollableArea.Get(), entries, PinnedLowest - RowStep / 2, PinnedTop + RowStep / 2);
}

// ---------------------------------------------------------------- ranking rewards

std::vector<ModeReward> WorldBossPopupController::GetRewards() {
  // Takes the pending rewards under either of the two names. Each is worked out from the boss
  // type, rank and fighter count stored with it, not from the current session, which may have
  // another boss. Without a manager the list is empty.
  return TakePendingRankingRewards(
      [](const OPLUX::Reward& reward) { return reward.name == "world_boss" || reward.name == "rwd_wboss"; },
      [](const OPLUX::RewardInfo& info) {
        WorldBossManager* manager = WorldBossManager::Instance();
        if (!manager) return std::vector<ModeReward>{};
        return ModeTierRewards(manager->GetRankingRewards(info.bossType), info.rank, info.fightersAmount);
      });
}

void WorldBossPopupController::OpenReward(const std::vector<ModeReward>& rewards) {
  StopRoutine(rewards_);
  rewards_ = GrantRankingRewards(*this, rewards, RewardSource, "World boss screen: ranking reward");
}

// ---------------------------------------------------------------- fight and closing

void WorldBossPopupController::FightButton() {
  // The inactive look alone does not stop a click, so the flag is tested here as well.
  if (VARNBackButtonManager::IsLockedNow() || !isActiveButtonFightBoss) return;
  OpenHoldingBackKey("World boss: to the hero selection",
                     [](VARNPopupManager& popups) { popups.ShowWorldBossCharacterSelect(); });
}

void WorldBossPopupController::InitiateHidePopup() {
  if (VARNBackButtonManager::IsLockedNow()) return;
  RefreshModesMapBadge(ModesMapBadge::WorldBoss);
  // Held from before the out motion until HidePopup releases it, or OnDestroy if the screen goes
  // first.
  closeLock_ = VARNBackButtonManager::Hold("popup WorldBoss: closing");
  if (auto* audio = VARNAudioManager::Instance()) audio->PlayOneShoot(SoundEffects::ShowPopup);
  // With tweens, HidePopup is called by the out motion's completion; without them it has to be
  // called directly, or the popup would stay open with the lock held.
  if (WorldBossPopupTweens* tweens = tweensController.Get())
    tweens->TweenScreen(ScreenTweens::EnumTweenDirection::Out);
  else
    HidePopup();
}

// The lock is released even when there is no popup to hide.
void WorldBossPopupController::HidePopup() {
  if (PopupController* popup = popupController.Get()) popup->Hide({}, true, ::Engine::Ease::InBack, HideSeconds, false);
  closeLock_.Release();
}

}  // namespace Quenthal
