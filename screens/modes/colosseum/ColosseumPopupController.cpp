/*
 * Runs the colosseum screen: the week's hero, the entries left for today, and a panel that shows
 * either the ranking or its reward tiers. Creation sets the defaults and the hero, Setup reads the
 * entries and chooses the button state, and FinishSetup loads the board and hands out season
 * rewards. Both panel views share one row container, so each clears it before drawing. The flags
 * refresh, cancelRequest and hide decide whether a late reply, a tap or a timer may still change
 * the panel. A resumed app, a day change and a finished countdown all go through Setup and a
 * forced ShowRank.
 */
#include "screens/modes/colosseum/ColosseumPopupController.h"

#include <memory>
#include <algorithm>
#include <utility>

#include "app/popups/PopupController.h"
#include "app/popups/VARNBackButtonManager.h"
#include "app/popups/VARNPopupManager.h"
#include "app/scenes/VARNScenesManager.h"
#include "balance/constants/UIConstants.h"
#include "balance/utils/VARNExtensions.h"
#include "combat/fight/ArenaLookup.h"
#include "combat/fight/EnvironmentController.h"
#include "combat/fight/GameManager.h"
#include "combat/fighters/PlayerUIController.h"
#include "config/EnumNames.h"
#include "config/PM_RemoteParameters.h"
#include "config/analytics/ExponeaManager.h"
#include "config/tuning/ModesTunables.h"
#include "core/localization/LocalizedTextMesh.h"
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
#include "engine/random/Random.h"
#include "engine/random/RandomStream.h"
#include "net/server/HighscoreResetTimer.h"
#include "net/server/MultiplayerState.h"
#include "screens/clans/RequestManager.h"
#include "screens/hub/HubCountdown.h"
#include "screens/league/BoardRows.h"
#include "screens/modes/CompetitiveGameplayManager.h"
#include "screens/modes/ModeBoardRows.h"
#include "screens/modes/ModeRankingRewards.h"
#include "screens/modes/ModeScreenArena.h"
#include "screens/modes/ModesBadgeRefresh.h"
#include "screens/modes/colosseum/Colosseum_LeaderboardRewardController.h"
#include "screens/modes/worldboss/WorldBoss_RankingEntry.h"
#include "state/SharedManager.h"

namespace Quenthal {
namespace {

constexpr const char* kTimer = "InvokeTimer";

// Can be null; callers test it and treat a missing manager as no entries and no rewards.
ColosseumManager* Entries() { return ColosseumManager::Instance(); }

// The colours of a label, its own alpha kept.
void Colour(ColosseumPopupController::OutlinedLabel* label, ::Engine::Color text, ::Engine::Color outline) {
  if (!label) return;
  // Just the text colour keeps the label's alpha; the outline takes the alpha of the colour passed
  // in.
  text.a = label->Color().a;
  label->SetColor(text);
  label->SetOutlineColor(outline);
}

}  // namespace

ColosseumPopupController::ColosseumPopupController() {
  // The timer is started and cancelled by this name, so it has to be registered before StartTimer
  // can run.
  RegisterInvocable(kTimer, &ColosseumPopupController::InvokeTimer);
}

// ---------------------------------------------------------------- creation

void ColosseumPopupController::OnCreated() {
  instance_ = ::Engine::Handle<ColosseumPopupController>(this);
  // A popup controller that is already set is kept; the component lookup is only the fallback.
  if (!popupController) popupController = GetComponent<PopupController>();
  ::Engine::SetActive(clock, false);
  HideYourRank();
  ShowLoading(true);
  SetDefaultButtons();
  SetEnviroment();
  ShowWeekHero();
}

void ColosseumPopupController::OnDestroy() {
  // A newer screen may have registered itself already; its handle must survive the end of this
  // one.
  if (instance_.Get() == this) instance_ = {};
  yourRankTween_.Kill();
  // Covers a screen destroyed while it closes, before HidePopup could release the lock.
  closeLock_.Release();
}

void ColosseumPopupController::SetDefaultButtons() {
  const bool onlyWorld = PMBindings::Tuning::Read(PMBindings::Tuning::Modes::COLOSSEUM_ONLY_WORLD_RANK);
  ::Engine::SetActive(globalRankButton, !onlyWorld);
  // These flags pair with the button looks: look 0 belongs to the world board and to topRanking
  // being off, look 1 to the opposite. The two toggle handlers keep the same pairing.
  topRanking = false;
  worldRank = true;
  ::Engine::SetActive(globalRankButtonStates[0], true);
  ::Engine::SetActive(globalRankButtonStates[1], false);
  ::Engine::SetActive(topRankButtonStates[0], true);
  ::Engine::SetActive(topRankButtonStates[1], false);
}

void ColosseumPopupController::SetEnviroment() {
  MakeMenuArena(ArenaLookup::BuiltIn(Arena), enviromentContainer.Get(), {0.7f, 0.7f, 0.001f}, {0, 0, 0});
}

void ColosseumPopupController::SetupCharacter(const ::Engine::JsonValue& json) {
  const int32_t skeleton = json["Skeleton"].AsInt(-1);
  const int32_t heroClass = json["Class"].AsInt(0);
  // Stored before the early return below, so LogOpened has the class name even when the model is
  // not rebuilt.
  heroClassName_ = std::string(EnumName(static_cast<EnumClass>(heroClass)));
  PlayerUIController* hero = characterController.Get();
  // The same skeleton again leaves the model and its stats alone, so a day change within the week
  // costs no rebuild.
  if (!hero || shownSkeleton_ == skeleton) return;
  hero->GetGameObject()->SetActive(true);
  // On failure shownSkeleton_ keeps its old value, so the next call with this hero tries again
  // instead of taking it for shown.
  if (!hero->InitPlayer(json, -1, true, false, false, true, false, false, true)) return;
  shownSkeleton_ = skeleton;
  hero->ShowShadow(true);
  if (Label* damage = statDamage.Get()) damage->SetTextDirectly(VARNExtensions::KiloFormat(json["DMG"].AsFloat()));
  if (Label* hp = statHp.Get()) hp->SetTextDirectly(VARNExtensions::KiloFormat(json["HP"].AsFloat()));
}

void ColosseumPopupController::ShowWeekHero() {
  // The week's seed draws the hero on a stream of its own: seeding the
  // game's stream with it would make the chests, wheels and fights after
  // every opening repeat, and reseeding it afterwards would set a --seed
  // run back to its start.
  const ::Engine::ScopedRandomSource weekDraws(std::make_shared<::Engine::RandomStream>());
  // Kept in a field because Setup logs the week later; the hero has to be drawn before weekDraws
  // goes out of scope.
  week_ = SharedManager::GetWeekSeed();
  SetupCharacter(CompetitiveGameplayManager::GetPlayerJSON(week_));
}

// ---------------------------------------------------------------- life

void ColosseumPopupController::Bind(bool bind) {
  using Method = void (ColosseumPopupController::*)();
  // The cast picks the overload of InitiateHidePopup without a parameter, since the click table
  // holds one method type.
  const std::pair<const ::Engine::Handle<::Engine::UIItem>*, Method> buttons[] = {
      {&buttonClose, static_cast<Method>(&ColosseumPopupController::InitiateHidePopup)},
      {&buttonShowLeaderboards, &ColosseumPopupController::ShowRank_Button},
      {&buttonShowRewardsInfo, &ColosseumPopupController::ShowRewards},
      {&topRankButton, &ColosseumPopupController::TopRankButton},
      {&globalRankButton, &ColosseumPopupController::GlobalRankButton},
      {&fightButton, &ColosseumPopupController::StartFight}};
  ::Engine::BindClicks(this, buttons, bind);
  const auto reset = ::Engine::Delegate<void(const OPLUX::HighscoreResetTimer&)>::Bind(
      this, &ColosseumPopupController::OnDayChange);
  // Removed before it is added, so the repeated Bind(true) from Setup leaves a single subscription
  // and one day change is handled once.
  OPLUX::MultiplayerState::HighscoreResetMulti.Remove(reset);
  if (bind) OPLUX::MultiplayerState::HighscoreResetMulti.Add(reset);
}

void ColosseumPopupController::OnEnable() { Bind(true); }

void ColosseumPopupController::OnDisable() {
  Bind(false);
  StopTimer();
}

// Coming back to the app reads the entries again, restarts a needed countdown from the current day
// time rather than from the ticks counted so far, and fetches a fresh board.
void ColosseumPopupController::OnApplicationPause(bool paused) {
  if (paused) return;
  Setup();
  ShowRank(true);
}

void ColosseumPopupController::LogOpened(int32_t week, const ColosseumManager* entries, int32_t free,
                                         int32_t paid) {
  // The entries pointer is used only when paid is at least 1; Setup passes 0 for both counts when
  // there is no manager, so a null pointer is not followed.
  std::string state = free >= 1   ? "free " + std::to_string(free)
                      : paid >= 1 ? "paid " + std::to_string(paid) + " at " +
                                        std::to_string(entries->GetCurrentPayEntryCost())
                                  : std::string("no entry");
  ::Orvandel::Log::Info("Colosseum: opened, week " + std::to_string(week) + ", hero " + heroClassName_ + ", " + state);
}

// Chooses one of three states, free entries before paid ones. With 2 free and 3 paid the button
// offers a free entry; with 0 and 3 it shows the price; with 0 and 0 it turns grey and the
// countdown runs. It may be called again at any time while the screen is open.
void ColosseumPopupController::Setup() {
  // The template sets the buttons after the first enable; binding again is harmless.
  Bind(true);
  SetRankingButton(true);
  ColosseumManager* entries = Entries();
  const int32_t free = entries ? entries->freeEntriesLeft() : 0;
  const int32_t paid = entries ? entries->payEntriesLeft() : 0;
  if (free >= 1) {
    StopTimer();
    isFightsAvailable = true;
    if (OutlinedLabel* label = availableEntries.Get()) label->SetText("ID_FREE_ENTRY", std::to_string(free));
    SetFightButtonState(true, false);
  } else if (paid >= 1) {
    StopTimer();
    isFightsAvailable = true;
    if (OutlinedLabel* label = availableEntries.Get()) label->SetText("ID_PAID_ENTRY", std::to_string(paid));
    SetFightButtonState(true, true);
  } else {
    StartTimer();
    isFightsAvailable = false;
    SetFightButtonState(false, false);
  }
  // A screen that is set up again counts as open; while hide is set, SetRank and SetRewards draw
  // nothing.
  hide = false;
  if (PopupController* popup = popupController.Get())
    popup->AfterAddBackButtonAction = Action::Bind(this, &ColosseumPopupController::SetupBack);
  LogOpened(week_, entries, free, paid);
}

void ColosseumPopupController::SetupBack() {
  PopupController::AddBackActionOf(
      popupController.Get(),
      Action::Bind(this, static_cast<void (ColosseumPopupController::*)()>(&ColosseumPopupController::InitiateHidePopup)));
}

// The unforced call reuses a board that is already held, and requests one otherwise.
void ColosseumPopupController::FinishSetup() {
  ShowRank(false);
  OpenReward(GetRewards());
}

// ---------------------------------------------------------------- entries

void ColosseumPopupController::SetFightButtonState(bool isActive, bool isPaid) {
  if (auto* face = buttonSprite.Get()) face->SetSprite(isActive ? "buttonSlicedBigYellow" : "buttonSlicedBigBW");
  ::Engine::SetActive(freeEntryGroup, !isPaid);
  ::Engine::SetActive(paidEntryGroup, isPaid);
  // The paid group replaces the free one, so only its price needs writing and the free label's
  // colours can stay as they are.
  if (isPaid) {
    if (Label* price = paidEntryLabel.Get(); price && Entries())
      price->SetTextDirectly(std::to_string(Entries()->GetCurrentPayEntryCost()));
    return;
  }
  if (isActive)
    Colour(freeEntryLabel.Get(), UIConstants::colorUIButtonYellowLabel, UIConstants::colorUIButtonYellowLabelOutline);
  else
    Colour(freeEntryLabel.Get(), UIConstants::colorUILabelDisabled, UIConstants::colorUILabelOutlineDisabled);
}

void ColosseumPopupController::StartTimer() {
  // Cancelled first, so that a second start does not leave two timers taking seconds off the same
  // count.
  CancelInvoke(kTimer);
  currentTime = OPLUX::MultiplayerState::remainingDayTime;
  if (OutlinedLabel* label = availableEntries.Get()) {
    // The text is set once with an empty parameter; from then on only parameter 0 is replaced,
    // here and at each tick.
    label->SetText("ID_CLAN_NEXT_FREE_ENTRY_2", std::string());
    label->SetParameter(0, ShortCountdown(currentTime));
  }
  InvokeRepeating(kTimer, 0, 1);
}

void ColosseumPopupController::StopTimer() { CancelInvoke(kTimer); }

void ColosseumPopupController::InvokeTimer() {
  // With currentTime at 1 this tick reaches 0, and the screen starts over if free entries are
  // back. If they are not, the timer keeps running and the test is repeated at the next tick.
  --currentTime;
  // The day change has given the entries back: the screen starts over.
  if (currentTime <= 0 && Entries() && Entries()->freeEntriesLeft() > 0) {
    Setup();
    ShowRank(true);
    return;
  }
  if (OutlinedLabel* label = availableEntries.Get()) label->SetParameter(0, ShortCountdown(currentTime));
}

void ColosseumPopupController::SetTimeToEnd(std::optional<int32_t> seconds) {
  // No value and a value of 0 or less both hide the clock, so a board without a running season
  // shows no countdown.
  const bool shown = seconds && *seconds > 0;
  ::Engine::SetActive(clock, shown);
  if (shown)
    if (OutlinedLabel* label = timeToEnd.Get()) label->SetParameter(0, ShortCountdown(*seconds));
}

void ColosseumPopupController::StartFight() {
  // A change already under way would drop the fight scene's load: a paid
  // entry would be charged for a run that never starts.
  if (!isFightsAvailable || VARNScenesManager::IsWhileChangingScene) return;
  ColosseumManager* entries = Entries();
  SharedManager* shared = SharedManager::Instance();
  if (!entries || !shared) return;
  // Read again at the tap instead of relying on the button's look. isFightsAvailable says Setup
  // found an entry of some kind, so no free entry here means a paid one.
  const bool paid = entries->freeEntriesLeft() < 1;
  if (paid) {
    const int32_t cost = entries->GetCurrentPayEntryCost();
    // With a cost of 50 and 30 diamonds only the message appears: nothing is charged and the
    // button stays usable. A balance of exactly 50 is enough.
    if (shared->Diamonds() < cost) {
      SharedManager::ShowMessage(VARNPopupManager::Localized("ID_NO_DIAMONDS_AVAILABLE_TITLE"), MessageSeconds);
      return;
    }
    if (ExponeaManager* analytics = ExponeaManager::Instance())
      analytics->OnVirtualPayment(PaidEntryItem, cost, PaidEntryItem, 1, EnumCurrencyType::Diamonds);
    // Charged before the run starts, and only after the checks above have passed; the subtraction
    // is done in 64 bits.
    shared->SetDiamonds(int64_t{shared->Diamonds()} - cost, "");
  }
  ::Orvandel::Log::Info(std::string("Colosseum: run started with a ") + (paid ? "paid" : "free") + " entry");
  shared->StartCompetitiveGameMode();
  // Closes the guard at the top, so another tap cannot charge for or start a second run until
  // Setup finds an entry again.
  isFightsAvailable = false;
}

// ---------------------------------------------------------------- panel

void ColosseumPopupController::ShowLoading(bool shown) { ::Engine::SetActive(loading, shown); }

// The parameter names the view being shown, and the button left visible leads to the other one.
void ColosseumPopupController::SetRankingButton(bool leaderboards) {
  if (OutlinedLabel* title = titleRank.Get()) title->SetText(leaderboards ? "ID_RANKINGS" : "ID_REWARDS");
  ::Engine::SetActive(buttonShowLeaderboards, !leaderboards);
  ::Engine::SetActive(buttonShowRewardsInfo, leaderboards);
}

void ColosseumPopupController::ClearEntries() {
  ModeBoardRows::Clear(entriesContainer.Get(), entriesRows);
  // me_clone points at one of the rows just cleared, so it must be dropped along with them.
  me_clone = {};
}

std::pair<std::string, std::string> ColosseumPopupController::RequestWindow(bool top, int32_t rows) {
  return BoardRows::RequestWindow(top, rows);
}

// Shows the ranking view. Without force a board already held is drawn again at once; with force,
// or with none held, a new request starts. refresh stays set until the board is in, which blocks
// the two toggle buttons meanwhile.
void ColosseumPopupController::ShowRank(bool force) {
  SetRankingButton(true);
  ShowLoading(true);
  ::Engine::SetActive(me, false);
  ::Engine::SetActive(noDataLabel, false);
  ClearEntries();
  refresh = true;
  cancelRequest = false;
  // Stops a request still in its wait, so that calls in quick succession do not each send one.
  StopRoutine(request_);
  if (ranking && !force) {
    // A copy, because the handler assigns its argument to ranking; passing the held board itself
    // would assign it from itself.
    const OPLUX::GetRankingsArgs kept = *ranking;
    GetRankingListSuccesful(kept);
    return;
  }
  // ShowYourRank ignores a new rank while a text is set, so the old one has to go before a fresh
  // board can bring its own.
  HideYourRank();
  request_ = StartRoutine(RequestAfterWait());
}

::Engine::Routine ColosseumPopupController::RequestAfterWait() {
  co_await ::Engine::WaitForSecondsRealtime{LoadWaitSeconds};
  // Tested after the wait: if the tiers were opened in the meantime, the request is not sent at
  // all.
  if (cancelRequest) co_return;
  const auto [top, from] = RequestWindow(topRanking, PMBindings::PM_RemoteParameters::LEADERBOARDS_RECORDS());
  ::Orvandel::Log::Info("Colosseum: board " + category + " " + top + " from " + from);
  RequestManager::GetRankingsEntries(category,
                                     ::Engine::Delegate<void(const OPLUX::GetRankingsArgs&)>::Bind(
                                         this, &ColosseumPopupController::GetRankingListSuccesful),
                                     top, from, !worldRank, true);
  // Stays empty when no timer carries this board's category, and SetTimeToEnd then hides the
  // clock.
  std::optional<int32_t> seasonEnd;
  for (const OPLUX::HighscoreResetTimer& timer : OPLUX::MultiplayerState::highscoreResetTimers)
    if (timer.Name == category) {
      seasonEnd = timer.RemainingTime();
      break;
    }
  SetTimeToEnd(seasonEnd);
}

void ColosseumPopupController::GetRankingListSuccesful(const OPLUX::GetRankingsArgs& args) {
  if (args.userRanking) ShowYourRank(args.userRanking->rankText());
  // Cleared even when the tiers are showing and nothing is drawn, since the request itself is
  // over.
  refresh = false;
  ranking = args;
  // A reply that lands once the tiers show is kept for the way back; drawn
  // now, its rows would lie over the tier rows.
  if (!cancelRequest) SetRank();
}

::Engine::Transform* ColosseumPopupController::AddRow(const std::string& path, size_t index) {
  return ModeBoardRows::Add(path, entriesContainer.Get(), index, RowStep, entriesRows);
}

void ColosseumPopupController::SetRank() {
  if (hide) return;
  if (!ranking || ranking->rankings.empty()) {
    ::Engine::SetActive(noDataLabel, true);
    ShowLoading(false);
    ::Orvandel::Log::Error("No data.");
    return;
  }
  me_clone = {};
  WorldBoss_RankingEntry* pinned = me.Get();
  bool listed = false;
  ::Engine::Transform* last = nullptr;
  for (size_t i = 0; i < ranking->rankings.size(); ++i) {
    const OPLUX::Ranking& row = ranking->rankings[i];
    ::Engine::Transform* t = AddRow(playerRowTemplate, i);
    // A row that could not be made is skipped, but the index still moves on, so later rows keep
    // the places their index gives them.
    if (!t) continue;
    last = t;
    if (auto* entry = t->GetGameObject()->GetComponentInChildren<WorldBoss_RankingEntry>(true)) entry->Setup(row);
    // The player's own row is copied into the pinned entry, and me_clone remembers the original
    // for LateUpdate to pin against.
    if (row.isUser) {
      listed = true;
      me_clone = ::Engine::Handle<::Engine::Transform>(t);
      if (pinned) {
        pinned->GetGameObject()->SetActive(true);
        pinned->Setup(row);
      }
    }
  }
  // The player is ranked but outside the fetched window. With 50 rows and the player at rank 120,
  // the pinned entry shows 120 and follows the last row made, the 50th.
  if (ranking->userRanking && !listed) {
    me_clone = ::Engine::Handle<::Engine::Transform>(last);
    if (pinned) {
      pinned->GetGameObject()->SetActive(true);
      pinned->Setup(*ranking->userRanking);
    }
  }
  ShowLoading(false);
  // An earlier measurement may still be waiting for its frame to end; stopping it leaves one
  // routine to set the length for the new rows.
  StopRoutine(area_);
  area_ = StartRoutine(UpdateArea());
}

::Engine::Routine ColosseumPopupController::UpdateArea() {
  // Scrolls to the start at once, but measures only after the frame has ended, when the new rows
  // are in place. The area is looked up again after the wait because it may be gone by then. The
  // length gets one RowStep on top: measured 900 with a step of 100 would give 1000.
  if (auto* area = entriesScrollableArea.Get()) area->SetValue(0);
  co_await ::Engine::WaitForEndOfFrame{};
  if (auto* area = entriesScrollableArea.Get())
    area->SetContentLength(entriesRows.empty() ? 0 : std::max(0.0f, area->MeasureContentLength() + RowStep));
}

// Repeated each frame because scrolling moves the rows. The drawing window reaches half a RowStep
// past both pin limits, so a row just beyond a limit is still drawn.
void ColosseumPopupController::LateUpdate() {
  BoardRows::Pin(me_clone.Get(), me.Get(), PinnedLowest, PinnedTop, PinnedZ);
  // Rows beyond the panel's window are not drawn.
  BoardRows::ShowInWindow(entriesScrollableArea.Get(), entriesRows, PinnedLowest - RowStep / 2,
                          PinnedTop + RowStep / 2);
}

void ColosseumPopupController::ShowYourRank(const std::string& rankText) {
  // The text is stored only once the reveal's wait is over, so a call during the wait restarts the
  // reveal, while one after it changes nothing.
  if (!yourRankText.empty()) return;
  StopRoutine(yourRank_);
  // The coroutine takes the text by value, since it runs on after this call, when the caller's
  // string may no longer exist.
  yourRank_ = StartRoutine(RevealYourRank(rankText));
}

::Engine::Routine ColosseumPopupController::RevealYourRank(std::string rankText) {
  // Two frames on, when the rows' layout has settled.
  co_await ::Engine::WaitForEndOfFrame{};
  co_await ::Engine::WaitForEndOfFrame{};
  yourRankText = std::move(rankText);
  BoardRows::RevealYourRank(yourRank.Get(), yourRankText, yourRankTween_, this);
}

void ColosseumPopupController::HideYourRank() {
  // Must stop a waiting reveal too, or it would bring the old rank back after the text is cleared.
  StopRoutine(yourRank_);
  yourRankText.clear();
  BoardRows::HideYourRank(yourRank.Get(), yourRankTween_);
}

void ColosseumPopupController::GlobalRankButton() {
  // Ignored while a board is loading, so the flag and the button look cannot drift from the
  // request under way.
  if (refresh) return;
  worldRank = !worldRank;
  ::Engine::SetActive(globalRankButtonStates[0], worldRank);
  ::Engine::SetActive(globalRankButtonStates[1], !worldRank);
  ShowRank(true);
}

void ColosseumPopupController::TopRankButton() {
  if (refresh) return;
  topRanking = !topRanking;
  ::Engine::SetActive(topRankButtonStates[0], !topRanking);
  ::Engine::SetActive(topRankButtonStates[1], topRanking);
  ShowRank(true);
}

// ---------------------------------------------------------------- tiers

std::optional<int32_t> ColosseumPopupController::GetRankingTier(const Tiers& tiers, int32_t rank, int32_t fighters) {
  return ModeRankingTier(tiers, rank, fighters);
}

void ColosseumPopupController::ShowRewards() {
  SetRankingButton(false);
  ShowLoading(true);
  ::Engine::SetActive(me, false);
  ::Engine::SetActive(noDataLabel, false);
  ClearEntries();
  // Keeps a waiting request from being sent and a late reply from being drawn; ShowRank resets it
  // on the way back.
  cancelRequest = true;
  if (ColosseumManager* entries = Entries()) SetRewards(entries->GetRankingRewards());
}

void ColosseumPopupController::SetRewards(const Tiers& tiers) {
  if (hide) return;
  // The tiers also need a loaded board, because the player's rank and the number of fighters come
  // from it; without one the no-data label shows.
  if (tiers.empty() || !ranking || ranking->rankings.empty()) {
    ::Orvandel::Log::Error("No data.");
    ::Engine::SetActive(noDataLabel, true);
    ShowLoading(false);
    return;
  }
  // Stays empty for an unranked player, and then no tier row is marked as theirs.
  std::optional<int32_t> mine;
  if (ranking->userRanking) mine = GetRankingTier(tiers, ranking->userRanking->rank, ranking->fightersAmount);
  // Counts rows separately because the map's keys are tiers, not positions: keys 1, 5 and 10 would
  // fill rows 0, 1 and 2.
  size_t k = 0;
  for (const auto& [key, rewards] : tiers) {
    ::Engine::Transform* t = AddRow(rewardRowTemplate, k++);
    if (!t) continue;
    if (auto* row = t->GetGameObject()->GetComponentInChildren<Colosseum_LeaderboardRewardController>(true))
      row->Setup(rewards, mine && *mine == key);
  }
  ShowLoading(false);
  StopRoutine(area_);
  area_ = StartRoutine(UpdateArea());
}

// ---------------------------------------------------------------- season

void ColosseumPopupController::OnDayChange(const OPLUX::HighscoreResetTimer& timer) {
  // The event reports the timers of other boards as well.
  if (timer.Name != category) return;
  ::Engine::SetActive(clock, false);
  ShowWeekHero();
  // While the screen is closing or a board is loading, the hero is still brought up to date but
  // the entries and the panel are left alone.
  if (hide || refresh) return;
  Setup();
  ShowRank(true);
}

// Takes the pending rewards whose name matches this board and turns each one's rank and number of
// fighters into the rewards of its tier. Without a manager there are no tiers to look up, and the
// list is empty.
std::vector<ModeReward> ColosseumPopupController::GetRewards() {
  const std::string name = "highscore_" + category;
  return TakePendingRankingRewards([&name](const OPLUX::Reward& reward) { return reward.name == name; },
                                   [](const OPLUX::RewardInfo& info) {
                                     ColosseumManager* entries = Entries();
                                     if (!entries) return std::vector<ModeReward>{};
                                     return ModeTierRewards(entries->GetRankingRewards(), info.rank,
                                                            info.fightersAmount);
                                   });
}

void ColosseumPopupController::OpenReward(const std::vector<ModeReward>& rewards) {
  // Stops a grant still running before the new one takes over its handle.
  StopRoutine(rewards_);
  rewards_ = GrantRankingRewards(*this, rewards, RewardSource, "Colosseum: season reward");
}

// ---------------------------------------------------------------- closing

void ColosseumPopupController::InitiateHidePopup(Action callback) {
  // Everything below happens only for a close that BeginClosing accepts, so a refused one neither
  // refreshes the badge nor starts the exit animation.
  if (!BoardRows::BeginClosing("Colosseum", "popup Colosseum: closing", entriesRows, FarFromView, hide, closeLock_))
    return;
  RefreshModesMapBadge(ModesMapBadge::Colosseum);
  StopTimer();
  // The callback has one taker: the exit animation receives it when there is one; otherwise the
  // popup is hidden directly and the callback runs here.
  if (ColosseumPopupTweens* tweens = tweensController.Get())
    tweens->TweenPopup(ScreenTweens::EnumTweenDirection::Out, std::move(callback));
  else {
    HidePopup();
    callback.InvokeIfSet();
  }
}

void ColosseumPopupController::HidePopup() {
  if (PopupController* popup = popupController.Get()) popup->Hide({}, true, ::Engine::Ease::InBack, HideSeconds, false);
  // Ends the hold that began with closing, once the popup has been told to hide.
  closeLock_.Release();
}

}  // namespace Quenthal
