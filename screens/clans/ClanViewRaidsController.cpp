/*
 * Draws the clan's raid boss from ClanManager::myClan and turns the player's taps into raid fights
 * and reward payouts. Control enters through Show, which Refresh also calls on a clan update:
 * without a boss it asks for the clan and retries, with one it draws rewards and raid content and
 * sets up the figure after a short delay. ShowRaidContent fills bossData, which SetupBoss,
 * FightRefused and StartFight read later. Between draws UpdateTimers counts timeToBossFight down
 * and changes the entry buttons when a wait ends. Delayed work that needs the view reaches it
 * through a handle, as the view may be gone by then.
 */
#include "screens/clans/ClanViewRaidsController.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string_view>
#include <utility>

#include "app/save/VARNSaveLoadManager.h"
#include "balance/utils/GameUtils.h"
#include "combat/fighters/PlayerUIController.h"
#include "balance/types/EnumCurrencyType.h"
#include "combat/records/CurrentFight.h"
#include "combat/records/GameType.h"
#include "combat/rig/SkeletonController.h"
#include "config/PM_RemoteParameters.h"
#include "config/analytics/ExponeaManager.h"
#include "config/tuning/BossesTunables.h"
#include "core/localization/TextMeshOutline.h"
#include "core/logging/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/json/JsonReader.h"
#include "engine/random/Random.h"
#include "engine/resources/Resources.h"
#include "engine/text/DateTime.h"
#include "engine/text/NumberFormat.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/ClickBindings.h"
#include "engine/ui/UIItem.h"
#include "engine/ui/UIScrollArea.h"
#include "net/server/MultiplayerState.h"
#include "net/server/OPLUXRequests.h"
#include "net/server/RewardManager.h"
#include "net/server/json/JsonSerializer.h"
#include "screens/clans/ClanBossLBEntryController.h"
#include "screens/clans/ClanJoining.h"
#include "screens/clans/ClanManager.h"
#include "screens/clans/ClanRows.h"
#include "screens/clans/ClanViewChatController.h"
#include "screens/clans/ClansViewManager.h"
#include "screens/clans/RequestManager.h"
#include "screens/hub/IntroSceneManager.h"
#include "state/LocalText.h"
#include "state/SharedManager.h"

namespace Quenthal {
namespace {

// Seconds between two show-force animations of the boss figure; a new pause is drawn from this
// range each time.
constexpr float kForceMin = 7, kForceMax = 10;

void SetShown(const ::Engine::Handle<::Engine::GameObject>& part, bool shown) {
  if (::Engine::GameObject* o = part.Get()) o->SetActive(shown);
}
// For handles to components: it switches the game object the component sits on. Handles to a
// GameObject itself match the plain overload above, which wins over a template. In both, an empty
// handle is skipped.
template <class T>
void SetShown(const ::Engine::Handle<T>& part, bool shown) {
  if (T* o = part.Get()) o->GetGameObject()->SetActive(shown);
}
// An unset part counts as hidden, so a view without that button never takes its branch.
bool Shown(const ::Engine::Handle<::Engine::GameObject>& part) { return part && part->ActiveSelf(); }

// Player ids match in any case; compared in place, as the ranking compares
// every damage row with every member.
bool SameId(std::string_view a, std::string_view b) {
  // The length check has to come first, because this form of std::equal reads as many characters
  // from b as a has. The characters go in as unsigned char since std::toupper is undefined for
  // negative values.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
           return std::toupper(x) == std::toupper(y);
         });
}

int64_t UnixNow() { return ::Engine::DateTime::UtcNow().ToUnixSeconds(); }

// The member of the clan's members, then its elders, with that id (any case).
const OPLUX::ClanMember* FindMember(const OPLUX::Clan& clan, const std::string& id) {
  // The result points into the clan's own lists, so it must not be kept past a change of the clan.
  for (const auto* group : {&clan.Members, &clan.Elders})
    for (const OPLUX::ClanMember& member : *group)
      if (SameId(member.PlayerID, id)) return &member;
  return nullptr;
}

// The pending raid rewards the game can read.
std::vector<OPLUX::BossReward> PendingRewards() {
  std::vector<OPLUX::BossReward> rewards;
  for (const std::string& text : SharedManager::BossRewardData) {
    const ::Engine::JsonReadResult read = ::Engine::JsonReader::Parse(text);
    // Text that does not parse, or does not bind to a BossReward, is passed over, so the result
    // can be shorter than BossRewardData and even empty while that list is not.
    if (!read.ok) continue;
    if (auto bound = OPLUX::JsonSerializer::Deserialize<OPLUX::BossReward>(read.value); bound.value)
      rewards.push_back(*bound.value);
  }
  return rewards;
}

// Accepts a number or a text holding one, since the boss record is loose JSON. The text "12.5"
// gives 12.5, "12abc" gives 12 because strtof stops at the first foreign character, and "abc" or
// null gives the fallback.
float ParsedFloat(const ::Engine::JsonValue& value, float fallback) {
  if (value.IsNull()) return fallback;
  if (auto number = value.GetFloat()) return *number;
  const std::string text = value.AsString();
  char* end = nullptr;
  const float parsed = std::strtof(text.c_str(), &end);
  // strtof leaves end at the start of the text when it read no number, which tells a failed read
  // from a real 0.
  return end && end != text.c_str() ? parsed : fallback;
}

}  // namespace

// ---- the rules of raid rewards --------------------------------------------------------------

GMCalculator::Enemies::RaidData ClanViewRaidsController::getRaidDataRewards(int32_t level) {
  const auto& table = GMCalculator::Enemies::Instance()->raidDataPerLevel;
  if (auto row = table.find(level); row != table.end()) return row->second;
  const int32_t n = static_cast<int32_t>(table.size());
  auto last = table.find(n);
  auto before = table.find(n - 1);
  // A table that is not rows 1 to n has no line to extend.
  if (last == table.end() || before == table.end()) return {};
  // Worked in 64 bits, so that a far level cannot overflow before the clamp. With three rows whose
  // last two pay 100 and 120 diamonds, level 5 is 2 steps on: 120 + 20 * 2 = 160, or the cap if
  // that is lower.
  const int64_t steps = static_cast<int64_t>(level) - n;
  const int64_t diamonds =
      last->second.diamonds + (static_cast<int64_t>(last->second.diamonds) - before->second.diamonds) * steps;
  const int64_t gold = last->second.gold + (static_cast<int64_t>(last->second.gold) - before->second.gold) * steps;
  const int32_t cap = PMBindings::Tuning::Read(PMBindings::Tuning::Bosses::BOSS_RAID_MAX_DIAMONDS_REWARD_CAP);
  GMCalculator::Enemies::RaidData data;
  // The cap goes on first, then the clamp makes the cast to 32 bits lossless. Rows read straight
  // from the table above are not capped.
  data.diamonds = static_cast<int32_t>(std::clamp<int64_t>(std::min<int64_t>(diamonds, cap), INT32_MIN, INT32_MAX));
  data.gold = static_cast<int32_t>(std::clamp<int64_t>(gold, INT32_MIN, INT32_MAX));
  return data;
}

int32_t ClanViewRaidsController::GetReward(int32_t rank, const GMCalculator::Enemies::RaidData& fullBossReward) {
  // A rank of 0 or below would make the steps negative and pay more than
  // the boss's full reward.
  const int32_t steps = std::min(std::max(rank, 1) - 1, 20);
  const float d = static_cast<float>(fullBossReward.diamonds);
  const float share = static_cast<float>(steps) * 0.025f;
  // The cut is truncated, not the reward, so fractions fall in the player's favour. A full reward
  // of 50 at rank 4 has 3 steps: 0.075 * 50 = 3.75, cut to 3, which pays 47.
  return fullBossReward.diamonds - static_cast<int32_t>(std::trunc(share * d));
}

std::string ClanViewRaidsController::SpanText(int32_t seconds) {
  if (seconds <= 0) return {};
  // Hours are not split into days: 90000 seconds read "25h 00m". For 3725 seconds the minutes are
  // 3725 / 60 = 62, and 62 % 60 = 2, giving "1h 02m".
  const int32_t hours = seconds / 3600, minutes = seconds / 60 % 60, rest = seconds % 60;
  char text[32];
  if (hours >= 1)
    std::snprintf(text, sizeof text, "%dh %02dm", hours, minutes);
  else if (minutes >= 1)
    std::snprintf(text, sizeof text, "%dm %02ds", minutes, rest);
  else
    std::snprintf(text, sizeof text, "%ds", rest);
  return text;
}

std::vector<ClanViewRaidsController::BossRaidDamageHelper> ClanViewRaidsController::SortedDamages(
    const std::map<std::string, float>& damages) {
  std::vector<BossRaidDamageHelper> sorted;
  sorted.reserve(damages.size());
  for (const auto& [id, score] : damages) sorted.push_back({id, score});
  // The map hands the ids over in key order and the stable sort keeps that order among equal
  // scores. Equal scores therefore rank the same way on each call, both in the list on screen and
  // in UpdateRaidStatistics.
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const BossRaidDamageHelper& a, const BossRaidDamageHelper& b) { return a.score > b.score; });
  return sorted;
}

std::string ClanViewRaidsController::FightResultText(const std::vector<BossRaidDamageHelper>& sorted) {
  std::string text;
  for (size_t i = 0; i < sorted.size() && i < 3; ++i) {
    std::ostringstream score;
    // Default stream formatting gives up to six significant digits without trailing zeros, so
    // 12.50 is written "12.5". Two players become "a$12.5$b$7".
    score << sorted[i].score;
    if (!text.empty()) text += "$";
    text += sorted[i].id + "$" + score.str();
  }
  return text;
}

// ---- life ---------------------------------------------------------------------------------

void ClanViewRaidsController::OnEnable() {
  // An answer lost while the view was away must not keep it from asking again.
  askingForBoss_ = false;
  Bind(true);
}

void ClanViewRaidsController::OnDisable() {
  // Stops the waiting retry, so a hidden view does not ask again. It also leaves bossRetry_
  // inactive, which AskForBoss needs to get past its guard when the view is next shown.
  bossRetry_.Kill();
  Bind(false);
}

void ClanViewRaidsController::Bind(bool bind) {
  using Method = void (ClanViewRaidsController::*)();
  const std::pair<H<::Engine::UIItem>*, Method> buttons[] = {
      {&buttonFightFree, &ClanViewRaidsController::FightFree},
      {&buttonFightPaid, &ClanViewRaidsController::FightPaid},
      {&buttonClaimPrize, &ClanViewRaidsController::ClaimReward}};
  ::Engine::BindClicks(this, buttons, bind);
  const Callback refresh = Callback::Bind(this, &ClanViewRaidsController::Refresh);
  // Taken off before it is added, so binding twice does not leave Refresh subscribed twice and
  // draw the view twice per update.
  ClanManager::MyClanUpdate -= refresh;
  if (bind) ClanManager::MyClanUpdate += refresh;
}

// Passes no callback, so one already waiting in bossCallback_ is kept by Show and runs with the
// draw that finds a boss.
void ClanViewRaidsController::Refresh() { Show(); }

// With a boss it draws at once; without one it shows the loading state, stores the callback and
// leaves the rest to AskForBoss. On a disabled view or without a clan it does nothing, and the
// callback is neither kept nor called.
void ClanViewRaidsController::Show(Callback callback) {
  if (!IsActiveAndEnabled() || !ClanManager::myClan) return;
  if (!ClanManager::myClan->Boss) {
    if (!IsLoading()) SetLoading(true);
    if (callback) bossCallback_ = std::move(callback);
    AskForBoss();
    return;
  }
  bossRetry_.Kill();
  // A boss is there, so the next time one is missing the pauses start again from the shortest.
  bossRetrySeconds_ = 0;
  if (IsLoading()) SetLoading(false);
  ClanView::Show();
  // The callback of this call goes first; only when there is none is the waiting one taken out of
  // bossCallback_, so that it runs once.
  RunCallbackAfterBoss(callback ? std::move(callback) : std::exchange(bossCallback_, {}));
  if (!SharedManager::BossRewardData.empty()) ShowReward();
  ShowRaidContent();
}

void ClanViewRaidsController::AskForBoss() {
  // One question at a time: the clan update its answer raises comes back
  // here while it is still out, and a retry already waiting will ask.
  if (askingForBoss_ || bossRetry_.IsActive()) return;
  ClanManager* clans = ClanManager::Instance();
  if (!clans) return;
  askingForBoss_ = true;
  // The number ties an answer to its question. OnEnable clears askingForBoss_, so question 4 may
  // go out while 3 is unanswered; when the answer to 3 arrives, bossAsks_ is 4 and it is dropped.
  const int32_t ticket = ++bossAsks_;
  const H<ClanViewRaidsController> self(this);
  clans->GetMyClan(::Engine::Delegate<void(bool)>([self, ticket](bool) {
    ClanViewRaidsController* view = self.Get();
    // An answer to a question of an earlier showing is not this one's.
    if (!view || view->bossAsks_ != ticket) return;
    // Cleared before BossAnswered, whose call of Show may need to ask again.
    view->askingForBoss_ = false;
    view->BossAnswered();
  }));
}

// Judges by the clan now held, not by the request's success flag, so a failed answer without a
// boss also leads to a retry. On a view disabled meanwhile nothing is scheduled; the next Show
// asks.
void ClanViewRaidsController::BossAnswered() {
  if (!IsActiveAndEnabled() || !ClanManager::myClan) return;
  if (ClanManager::myClan->Boss) {
    // The clan update of this answer has drawn the view already, and taken
    // the waiting callback: a second draw would cancel that callback's call.
    if (IsLoading() || bossCallback_) Show(std::exchange(bossCallback_, {}));
    return;
  }
  // Still no boss: ask again later, waiting longer each time.
  bossRetrySeconds_ = std::min(bossRetrySeconds_ > 0 ? bossRetrySeconds_ * 2 : kBossRetryFirstSeconds,
                               kBossRetryMostSeconds);
  // With the constants of the header the pauses run 2, 4, 8, 16 and then 30 seconds, as 32 is cut
  // to the most.
  bossRetry_.Kill();
  const H<ClanViewRaidsController> self(this);
  bossRetry_ = ::Engine::Tweens::DelayedCall(bossRetrySeconds_, [self] {
                 ClanViewRaidsController* view = self.Get();
                 if (!view) return;
                 view->bossRetry_ = {};  // spent: the ask below is the retry
                 view->Show();
               }).SetTarget(GetGameObject());
}

// Show calls this before ShowRaidContent. The delayed body reads bossData and tryParseBossTypeToId
// when it fires, not now, so it works with the values ShowRaidContent has written meanwhile. A new
// call kills the one still waiting, together with its callback.
void ClanViewRaidsController::RunCallbackAfterBoss(Callback callback) {
  bossDelay_.Kill();
  const H<ClanViewRaidsController> self(this);
  ClanManager* clans = ClanManager::Instance();
  bossDelay_ = ::Engine::Tweens::DelayedCall(kBossSetupDelay, [self, callback] {
                 ClanViewRaidsController* view = self.Get();
                 if (!view) return;
                 // A boss with no health left has a null bossData and gets no figure, but the
                 // callback below still runs.
                 if (ClanManager::myClan && ClanManager::myClan->Boss && !view->bossData.IsNull())
                   view->SetupBoss(view->tryParseBossTypeToId);
                 callback.InvokeIfSet();
               }).SetTarget(clans ? clans->GetGameObject() : GetGameObject());
}

// ---- the way in -----------------------------------------------------------------------------

bool ClanViewRaidsController::NoFightLeft() {
  const auto& clan = ClanManager::myClan;
  // True under boss system 1 alone; under another version, or without a clan, this rule refuses
  // nothing.
  return clan && RequestManager::bossSystemVersion() == 1 && clan->paidFightsLeft == 0 && !clan->CanFightBoss;
}

// Reads the state back from the buttons, as it is stored nowhere else. Paid is the answer when
// none of the other three is shown, so also before anything was drawn.
ClanViewRaidsController::EntryState ClanViewRaidsController::CurrentEntryState() const {
  if (Shown(buttonNewMember)) return EntryState::NewMember;
  if (Shown(buttonFreeEntry)) return EntryState::Free;
  if (Shown(buttonNoPaidEntry)) return EntryState::NoPaid;
  return EntryState::Paid;
}

// Sets the four buttons together, so at most one way in is shown whatever was shown before.
void ClanViewRaidsController::ShowOnly(EntryState state) {
  SetShown(buttonNewMember, state == EntryState::NewMember);
  SetShown(buttonFreeEntry, state == EntryState::Free);
  SetShown(buttonPaidEntry, state == EntryState::Paid);
  SetShown(buttonNoPaidEntry, state == EntryState::NoPaid);
}

// Needs a clan, which it dereferences unchecked; its callers have tested for one. Under boss
// system 1 with 3 paid fights left it shows the paid button and the limit, with 0 the no-paid
// button and the wait for new ones. Under another version it shows the paid button without a
// limit.
void ClanViewRaidsController::ShowPaidOrNoPaid(bool rewriteLimit) {
  const OPLUX::Clan& clan = *ClanManager::myClan;
  const bool versionOne = RequestManager::bossSystemVersion() == 1;
  const bool noPaid = versionOne && clan.paidFightsLeft == 0;
  ShowOnly(noPaid ? EntryState::NoPaid : EntryState::Paid);
  SetShown(timeToNextFreeEntry, true);
  SetupNextFreeEntryTime(clan.TimeToBossFight);
  if (!versionOne) {
    SetShown(limitPaidEntry, false);
    return;
  }
  SetShown(limitPaidEntry, !noPaid);
  // With rewriteLimit false the limit label is shown with the text it already has.
  if (!noPaid && rewriteLimit)
    if (Label* limit = limitPaidEntry.Get()) limit->SetText("ID_PAID_ENTRY", std::to_string(clan.paidFightsLeft));
  if (noPaid) SetupNewPaidEntryTime(clan.paidFightsTimeLeft);
}

void ClanViewRaidsController::SetEntryPrice() {
  if (Label* price = bossEntryPrice.Get())
    price->SetTextDirectly(::Engine::FormatNumber(PMBindings::PM_RemoteParameters::CLAN_BOSS_FIGHT_DIAMOND_COST(), "N0"));
}

void ClanViewRaidsController::ShowRaidContent() {
  if (!ClanManager::myClan || !ClanManager::myClan->Boss) return;
  const OPLUX::Clan& clan = *ClanManager::myClan;
  const OPLUX::Boss& boss = *clan.Boss;
  // Used for the log line only; the buttons carry the real state.
  const char* state = "paid";
  // Tested before CanFightBoss, so a new member still waiting sees the countdown even if the clan
  // allows a fight.
  if (clan.newClanMember && clan.countdownForNewMember.value_or(0) > 0) {
    ShowOnly(EntryState::NewMember);
    SetShown(timeToNextFreeEntry, false);
    SetShown(limitPaidEntry, false);
    // timeToFirstEntry is a moment in Unix seconds, not a span, so the present time is taken off;
    // a moment already past counts as 0.
    const int64_t left = ClanManager::Instance() ? ClanManager::Instance()->timeToFirstEntry - UnixNow() : 0;
    SetupFirstEntryTime(left > 0 ? static_cast<int32_t>(left) : 0);
    state = "new member";
  } else if (clan.CanFightBoss) {
    ShowOnly(EntryState::Free);
    SetShown(limitPaidEntry, false);
    SetShown(timeToNextFreeEntry, false);
    state = "free";
  } else {
    ShowPaidOrNoPaid(true);
    if (CurrentEntryState() == EntryState::NoPaid) state = "no paid";
  }
  SetEntryPrice();
  if (Label* level = bossLevel.Get()) level->SetText("ID_CLAN_BOSS_LEVEL_X", std::to_string(boss.level));
  // Restarts the local countdown from the server's figure. It has to come before the two timer
  // setups further down, which show this value.
  timeToBossFight = OPLUX::MultiplayerState::remainingDayTime;

  if (boss.hp > 0) {
    char* end = nullptr;
    const long parsed = std::strtol(boss.type.c_str(), &end, 10);
    // The whole text must be a number: "7" gives 7, while "7b" and an empty text give 0.
    tryParseBossTypeToId = end && end != boss.type.c_str() && *end == '\0' ? static_cast<int32_t>(parsed) : 0;
    // boss.hp is a percentage, passed on as a share from 0 to 1. If no record can be made,
    // bossData stays null, and then SetupBoss draws nothing and FightRefused lets no fight start.
    bossData = GameUtils::CreateRideBossJSON(tryParseBossTypeToId, boss.level, boss.hp / 100).value_or(::Engine::JsonValue());
    SetShown(waitingForNextBossContainer, false);
    SetShown(bossContainer, true);
    const float maxHP = bossData.IsObject() && bossData.Has("MAX_HP") ? ParsedFloat(bossData["MAX_HP"], 1) : 1;
    // With 37.5 % left and a MAX_HP of 20000 this is 0.375 * 20000 = 7500. If the product is not
    // above 0, the record's own HP stands in for it.
    float bossHp = boss.hp / 100 * maxHP;
    if (bossHp <= 0 && bossData.IsObject() && bossData.Has("HP")) bossHp = ParsedFloat(bossData["HP"], 0);
    if (Label* value = bossHPValue.Get()) value->SetText("ID_CLAN_BOSS_HP_X", ::Engine::FormatNumber(bossHp, "N0"));
    const float share = maxHP != 0 ? bossHp / maxHP : 0;
    // Captures the bar's handle and not the view, so the delayed second call below does not depend
    // on the view still being there.
    const auto setBar = [bar = bossHPProgressBar](float v) {
      if (::Engine::GameObject* fill = bar.Get()) {
        ::Engine::Vector3 scale = fill->GetTransform()->LocalScale();
        // Kept from 0 to 1, so the fill can neither flip over nor run past its frame.
        scale.x = std::clamp(v, 0.0f, 1.0f);
        fill->GetTransform()->SetLocalScale(scale);
      }
    };
    setBar(share);
    // Once more after the layout has settled.
    barDelay_.Kill();
    barDelay_ = ::Engine::Tweens::DelayedCall(0.01f, [setBar, share] { setBar(share); }).SetTarget(GetGameObject());
    // The floor of 0.01 keeps a living boss from reading "0.00%": 0.004 % left is shown as
    // "0.01%".
    if (Label* percent = bossHPPercent.Get())
      percent->SetTextDirectly(::Engine::FormatNumber(std::clamp(boss.hp, 0.01f, 100.0f), "N2") + "%");
    timeToShowForceAnimation = ::Engine::PresentationRandom::Range(kForceMin, kForceMax);
    SetupResults(boss.damages, boss.level);
    SetupCurrentBossRemainingTime(timeToBossFight);
  } else {
    // A dead boss leaves no record behind, so SetupBoss and FightRefused treat it as nobody to
    // fight.
    bossData = ::Engine::JsonValue();
    SetupWaitingForNewBossTimer(timeToBossFight);
    state = "waiting";
  }
  ::Orvandel::Log::Info("Clan raids: boss level " + std::to_string(boss.level) + ", " + state);
  // A full second is already on the clock, so the call below runs the once-a-second part at once,
  // despite its frame time of 0. That also takes one second off: 3600 becomes 3599.
  timeDecrease = 1;
  UpdateTimers(0);
}

// ---- countdowns ---------------------------------------------------------------------------

void ClanViewRaidsController::SetupCurrentBossRemainingTime(int32_t seconds) {
  if (RequestManager::bossSystemVersion() == 1) {
    SetShown(currentBossRemainingTime, false);
    return;
  }
  SetShown(currentBossRemainingTime, true);
  // An empty span, from 0 or fewer seconds, leaves the label's last text standing. The other four
  // countdown setters do the same.
  if (const std::string span = SpanText(seconds); !span.empty())
    if (Label* label = currentBossRemainingTime.Get()) label->SetText("ID_CLAN_REMAINING_TIME_X", span);
}

// Swaps the containers as well as writing the time. UpdateTimers calls it for a boss without
// health, so the waiting panel replaces the boss within a second even if no full redraw has
// happened.
void ClanViewRaidsController::SetupWaitingForNewBossTimer(int32_t seconds) {
  SetShown(waitingForNextBossContainer, true);
  SetShown(bossContainer, false);
  if (const std::string span = SpanText(seconds); !span.empty())
    if (Label* label = timeToNextBoss.Get()) label->SetText("ID_NEXT_BOSS_RAID_IN_X", span);
}

void ClanViewRaidsController::SetupFirstEntryTime(int32_t seconds) {
  if (const std::string span = SpanText(seconds); !span.empty())
    if (Label* label = timeToFirstEntry.Get()) label->SetTextDirectly(span);
}

void ClanViewRaidsController::SetupNextFreeEntryTime(int32_t seconds) {
  if (const std::string span = SpanText(seconds); !span.empty())
    if (Label* label = timeToNextFreeEntry.Get()) label->SetText("ID_CLAN_NEXT_FREE_ENTRY_X", span);
}

void ClanViewRaidsController::SetupNewPaidEntryTime(int32_t seconds) {
  // The wait for new paid fights exists under boss system 1 only, the version that limits them.
  if (RequestManager::bossSystemVersion() != 1) return;
  if (const std::string span = SpanText(seconds); !span.empty())
    if (Label* label = timeToNextPaidEntry.Get()) label->SetText("ID_NEXT_PAID_ENTRY", span);
}

void ClanViewRaidsController::Update() { UpdateTimers(::Engine::Time::DeltaTime()); }

void ClanViewRaidsController::UpdateTimers(float frameSeconds) {
  if (!ClanManager::myClan || !ClanManager::myClan->Boss) return;
  const OPLUX::Clan& clan = *ClanManager::myClan;
  // Frame times add up here until a second is full; the label work below then runs once, not on
  // every frame.
  timeDecrease += frameSeconds;
  if (timeDecrease >= 1) {
    timeDecrease = 0;
    --timeToBossFight;
    if (clan.Boss->hp > 0)
      SetupCurrentBossRemainingTime(timeToBossFight);
    else
      SetupWaitingForNewBossTimer(timeToBossFight);
    // This wait is measured against the clock on each tick instead of being counted down, so it
    // stays right after a pause of the game. Once it is over the button changes here, without a
    // new answer from the server.
    if (Shown(buttonNewMember)) {
      const int64_t firstEntry = ClanManager::Instance() ? ClanManager::Instance()->timeToFirstEntry : 0;
      const int64_t now = UnixNow();
      if (now < firstEntry) {
        SetupFirstEntryTime(static_cast<int32_t>(firstEntry - now));
      } else {
        if (clan.CanFightBoss)
          ShowOnly(EntryState::Free);
        else
          ShowPaidOrNoPaid(false);
        // The price is written again because the paid button may have just come into view.
        SetEntryPrice();
      }
    }
    // Paid fights may have come in with newer clan data while the no-paid button was up.
    // CanFightBoss is left out here because a free fight would call for the free button.
    if (Shown(buttonNoPaidEntry) && RequestManager::bossSystemVersion() == 1 && !clan.CanFightBoss &&
        clan.paidFightsLeft > 0) {
      ShowOnly(EntryState::Paid);
      SetShown(limitPaidEntry, true);
      if (Label* limit = limitPaidEntry.Get()) limit->SetText("ID_PAID_ENTRY", std::to_string(clan.paidFightsLeft));
    }
  }
  // The pause runs on raw frame time, apart from the one-second tick, and only while the figure
  // has a skeleton to animate.
  PlayerUIController* figure = bossCharacter.Get();
  if (figure && figure->Skeleton) {
    timeToShowForceAnimation -= frameSeconds;
    if (timeToShowForceAnimation <= 0) {
      timeToShowForceAnimation = ::Engine::PresentationRandom::Range(kForceMin, kForceMax);
      figure->ResertShowForceParameter();
      figure->PlayShowForceAnimation(true);
    }
  }
}

// ---- the boss figure ------------------------------------------------------------------------

void ClanViewRaidsController::SetupBoss(int32_t bossId) {
  PlayerUIController* figure = bossCharacter.Get();
  if (!figure || bossData.IsNull()) return;
  SkeletonController* rig = figure->Skeleton.Get();
  const int32_t skeleton = static_cast<int32_t>(ParsedFloat(bossData["Skeleton"], -1));
  // The figure is built anew only when it has no rig or one of another skeleton type, so a redraw
  // of the same boss does not start it over. A record without "Skeleton" gives -1.
  if (!rig || static_cast<int32_t>(rig->SkeletonType) != skeleton) {
    figure->GetGameObject()->SetActive(true);
    if (figure->InitPlayer(bossData, -1, true, false, false, true, false, false, false)) figure->ShowShadow(true);
    // InitPlayer may have put another skeleton in place, so the rig read earlier must not be used
    // further down.
    rig = figure->Skeleton.Get();
  }
  // Scale and height start from these defaults, and a boss id overrides just what it needs: 7
  // stands larger and higher, 5 only higher, 3 only smaller. They are set on each call, so nothing
  // of the previous boss's placing remains.
  float scale = 1, height = 20;
  if (bossId == 7) scale = 1.25f, height = 70;
  if (bossId == 5) height = 40;
  if (bossId == 3) scale = 0.9f;
  ::Engine::Transform* t = figure->GetTransform();
  t->SetLocalScale({scale, scale, 1});
  ::Engine::Vector3 at = t->LocalPosition();
  at.y = height;
  t->SetLocalPosition(at);
  // Left alone if the idle is already playing.
  if (rig && rig->CurrentAnimation != EnumSkeletonAnimation::Idle_LobbyBase) figure->SetBaseIdleAnimation();
}

// ---- the damage ranking ---------------------------------------------------------------------

void ClanViewRaidsController::SetupResults(const std::map<std::string, float>& damages, int32_t level) {
  // The old rows go first; otherwise each redraw would add a second ranking on top of the last.
  ClearEntries();
  const GMCalculator::Enemies::RaidData full = getRaidDataRewards(level);
  const std::vector<BossRaidDamageHelper> sorted = SortedDamages(damages);
  const OPLUX::Clan& clan = *ClanManager::myClan;
  // Without an own member record this is empty, and the test below then marks no row as the
  // player's.
  const std::string me = ClanManager::myMember ? ClanManager::myMember->PlayerID : std::string();
  for (size_t i = 0; i < sorted.size(); ++i) {
    // The rank is the place in the sorted list, so equal scores still get different ranks and
    // rewards.
    const int32_t rank = static_cast<int32_t>(i) + 1;
    std::string name;
    ::Engine::Color colour = rankingEntriesColors[3];
    // Someone who has left the clan keeps the rank and reward of the damage done; only the name
    // and colour change.
    if (const OPLUX::ClanMember* member = FindMember(clan, sorted[i].id)) {
      name = member->PlayerName;
      colour = !me.empty() && SameId(sorted[i].id, me) ? rankingEntriesColors[2] : rankingEntriesColors[i % 2];
    } else {
      name = LocalText("ID_UNKNOWN");
    }
    AddResult(rank, name, sorted[i].score, GetReward(rank, full), colour);
  }
  if (::Engine::UIScrollArea* area = resultsScrollableArena.Get()) {
    // Nine rows still fit without scrolling; the tenth is the first to need it. The length is
    // measured here, after the rows were added, as it depends on them.
    const bool scrolls = static_cast<int32_t>(sorted.size()) > kRowsWithoutScrolling;
    area->SetContentLength(scrolls ? area->MeasureContentLength() - kContentCorrection : 0);
    area->SetValue(0);
  }
  SetShown(noRankingDataAvailable, sorted.empty());
}

void ClanViewRaidsController::AddResult(int32_t rank, const std::string& name, float value, int32_t reward,
                                        ::Engine::Color color) {
  ::Engine::GameObject* made = ::Engine::Templates::Instantiate(BossEntryPrefab, resultsContainer.Get());
  if (!made) return;
  // Rows hang downwards from the container's origin: at a distance of 35, rank 1 sits at 0 and
  // rank 3 at -70.
  made->GetTransform()->SetLocalPosition({0, -distanceBetweenElements * static_cast<float>(rank - 1), 0});
  made->GetTransform()->SetLocalScale({1, 1, 1});
  if (auto* row = made->GetComponent<ClanBossLBEntryController>()) row->Setup(rank, name, value, reward, color, true);
}

void ClanViewRaidsController::ClearEntries() { ClanRows::DestroyAll(resultsContainer.Get()); }

int32_t ClanViewRaidsController::EntriesCount() const { return ClanRows::Count(resultsContainer.Get()); }

// ---- raid rewards -------------------------------------------------------------------------

void ClanViewRaidsController::ShowReward() {
  const std::vector<OPLUX::BossReward> rewards = PendingRewards();
  int64_t sum = 0;
  // Each reward is worked out from its own level and rank. Ranks 1 and 5 at a level paying 100 add
  // up to 100 + 90 = 190.
  for (const OPLUX::BossReward& reward : rewards) sum += GetReward(reward.rank, getRaidDataRewards(reward.level));
  rewardsAmountOfDiamondsValue = static_cast<int32_t>(std::clamp<int64_t>(sum, 0, INT32_MAX));
  ::Engine::GameObject* panel = rewardsContainer.Get();
  if (rewardsAmountOfDiamondsValue == 0) {
    // A Claim that pays nothing would never take the panel away, and the
    // panel covers the whole view.
    if (panel && !rewardsSlide_.IsActive()) panel->SetActive(false);
    return;
  }
  // A slide still under way would carry the panel off again and hide it, so it ends before the
  // panel is put back.
  rewardsSlide_.Kill();
  if (panel) {
    panel->SetActive(true);
    panel->GetTransform()->SetLocalPosition({0, 0, 0});
  }
  if (Label* amount = rewardsAmountOfDiamonds.Get())
    amount->SetTextDirectly(::Engine::FormatNumber(rewardsAmountOfDiamondsValue, "N0"));
  // The sum covers all readable rewards, but rank and damage are those of the last one. A sum
  // other than 0 means the list has at least one entry, which back() needs.
  if (Label* rank = rewardsRank.Get()) rank->SetText("ID_RANK_IN_BOSS_RAID_X", std::to_string(rewards.back().rank));
  if (Label* damage = rewardsDamageDealt.Get())
    damage->SetText("ID_DAMAGE_DEALT_TO_BOSS_X", ::Engine::FormatNumber(rewards.back().damage, "N2") + "%");
}

void ClanViewRaidsController::HideReward() {
  ::Engine::GameObject* panel = rewardsContainer.Get();
  if (!panel) return;
  rewardsSlide_.Kill();
  // Starts from where the panel is now, so a slide begun in the middle of another goes on without
  // a jump.
  const float fromX = panel->GetTransform()->LocalPosition().x;
  const H<::Engine::GameObject> moved(panel);
  rewardsSlide_ = ::Engine::Tweens::To([] { return 0.0f; },
                                       [moved, fromX](float v) {
                                         if (::Engine::GameObject* p = moved.Get()) {
                                           ::Engine::Vector3 at = p->GetTransform()->LocalPosition();
                                           // v runs from 0 to 1: from x = 0 the panel is at -350
                                           // halfway and at -700 at the end. ShowReward sets it
                                           // back to 0.
                                           at.x = fromX + (kRewardsHiddenX - fromX) * v;
                                           p->GetTransform()->SetLocalPosition(at);
                                         }
                                       },
                                       1.0f, kRewardsSlideSeconds)
                      .SetTarget(GetGameObject())
                      .OnComplete([moved] {
                        if (::Engine::GameObject* p = moved.Get()) p->SetActive(false);
                      });
}

void ClanViewRaidsController::ClaimReward() {
  // The amount is 0 once claimed, so a second tap while the panel slides away pays nothing.
  if (rewardsAmountOfDiamondsValue == 0 || SharedManager::BossRewardData.empty()) return;
  const int32_t diamonds = rewardsAmountOfDiamondsValue;
  // Added in 64 bits, so a large balance cannot overflow in the sum.
  if (SharedManager* shared = SharedManager::Instance())
    shared->SetDiamonds(static_cast<int64_t>(shared->Diamonds()) + diamonds, "RaidBoss");
  ::Orvandel::Log::Info("Clan raid reward: +" + std::to_string(diamonds) + " diamonds");
  rewardsAmountOfDiamondsValue = 0;
  OPLUX::RewardManager::ClearBossReward();
  // The list mirrors the stored rewards just cleared.
  SharedManager::BossRewardData.clear();
  // Saved after both the payout and the clearing, so the save does not run with only one of the
  // two done.
  VARNSaveLoadManager::Instance().Save();
  HideReward();
}

// ---- fights -------------------------------------------------------------------------------

void ClanViewRaidsController::FightFree() {
  ExponeaManager::Setattempts_amount_free(ExponeaManager::attempts_amount_free() + 1);
  StartFight();
}

bool ClanViewRaidsController::FightRefused() const {
  // The rule about fights left is asked only while the clan panel exists; the boss and its record
  // are checked in either case.
  if (ClansViewManager::Instance() && NoFightLeft()) return true;
  const auto& clan = ClanManager::myClan;
  // Without a live boss, or a boss the game has no record of, the fight
  // would start with nobody to fight.
  return !clan || !clan->Boss || clan->Boss->hp <= 0 || bossData.IsNull();
}

void ClanViewRaidsController::FightPaid() {
  // Read once, so the balance check, the analytics and the charge work with the same price.
  const int32_t price = PMBindings::PM_RemoteParameters::CLAN_BOSS_FIGHT_DIAMOND_COST();
  SharedManager* shared = SharedManager::Instance();
  // A balance equal to the price is enough. This check comes before FightRefused, so a player
  // short of diamonds gets the toast even when no fight could start.
  if (!shared || shared->Diamonds() < price) {
    ClanJoining::Toast("ID_NO_DIAMONDS_AVAILABLE_TITLE");
    return;
  }
  // Nothing is charged for a fight that would not start.
  if (FightRefused()) return;
  if (ExponeaManager* analytics = ExponeaManager::Instance())
    analytics->OnVirtualPayment("Clan_bossFightPaid", price, "bossFightPaid", 1, EnumCurrencyType::Diamonds);
  shared->SetDiamonds(static_cast<int64_t>(shared->Diamonds()) - price, "_");
  ExponeaManager::Setattempts_amount_paid(ExponeaManager::attempts_amount_paid() + 1);
  // StartFight asks FightRefused again, but by then the diamonds are gone, which is why the same
  // check stands before the charge.
  StartFight(true);
}

void ClanViewRaidsController::StartFight(bool paidEntry) {
  // Covers the free entry, which makes no check of its own. Past this point the clan, its boss and
  // bossData are known to be there, and the lines below use them unchecked.
  if (FightRefused()) return;
  ExponeaManager::Setattempts_amount(ExponeaManager::attempts_amount() + 1);
  if (ClansViewManager* panel = ClansViewManager::Instance()) panel->InstantHide();
  // Written only for a fight that starts, so a refused one leaves no paid entry behind.
  CurrentFight::IsBossRaidPaidEntry = paidEntry;
  CurrentFight::CurrentGameType = GameType::RaidBoss;
  CurrentFight::ForcedEnemiesJSON = ::Engine::JsonValue::MakeArray();
  // The raid has one enemy, the record ShowRaidContent made for the boss on show.
  CurrentFight::ForcedEnemiesJSON.Append(bossData);
  // Handed over as a share: 37.5 % becomes 0.375. The CurrentFight fields are written before
  // Continue_Static, which moves the game on.
  CurrentFight::bossRaidHPPercent = ClanManager::myClan->Boss->hp / 100;
  IntroSceneManager::Continue_Static();
}

// ---- after a raid fight ---------------------------------------------------------------------

void ClanViewRaidsController::UpdateRaidStatistics(int32_t score, bool isBossKilled) {
  ClanManager* clans = ClanManager::Instance();
  if (!clans) return;
  // Asks for the clan afresh, because the ranking has to be read from the damages the server holds
  // after the fight. The answer captures two plain values and not the view, so it works even if
  // the view has gone.
  clans->GetMyClan(::Engine::Delegate<void(bool)>([score, isBossKilled](bool ok) {
    if (!ok || !ClanManager::myClan || !ClanManager::myClan->Boss) return;
    const OPLUX::Clan& clan = *ClanManager::myClan;
    const std::vector<BossRaidDamageHelper> sorted = SortedDamages(clan.Boss->damages);
    // Counts the players with damage on this boss, not the members of the clan.
    const int32_t membersAmount = static_cast<int32_t>(sorted.size());
    if (isBossKilled)
      if (ClanManager* manager = ClanManager::Instance())
        if (ClanViewChatController* chat = manager->clanViewChat.Get())
          chat->SetToSendFightResultMessage(FightResultText(sorted));
    const std::string& me = OPLUX::OPLUXRequests::playerID();
    for (size_t i = 0; i < sorted.size(); ++i) {
      const OPLUX::ClanMember* member = FindMember(clan, sorted[i].id);
      // Rows of other players and of those who have left are passed over but still count towards
      // the rank, so the place reported is the one in the whole list.
      if (!member || member->PlayerID != me) continue;
      if (ExponeaManager* analytics = ExponeaManager::Instance())
        analytics->OnBossEnd(static_cast<int32_t>(i) + 1, score, membersAmount);
      // One report per fight: the search ends at the player's own row.
      break;
    }
  }));
}

}  // namespace Quenthal
