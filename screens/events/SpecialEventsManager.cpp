/*
 * Builds the special events from the parsed document, works out which one the live-ops week runs,
 * and keeps tickets, points and claimable tiers in the save. A new document is applied at once or
 * when the live-ops data is ready, because the rewards are drawn from the week. Looking up the
 * current event compares it with the stored event and week, and on a change marks the old one
 * finished and clears its points. Writing points is what opens tiers for claiming. The timer only
 * counts down copies of the queues' remaining times and tells its listeners.
 */
#include "screens/events/SpecialEventsManager.h"

#include <algorithm>
#include <array>
#include <utility>
#include <string>
#include <vector>

#include "app/save/SavedRange.h"
#include "app/save/VARNSaveLoadManager.h"
#include "balance/calculator/Items.h"
#include "balance/calculator/RewardBonuses.h"
#include "balance/loader/FeatureDataHandlers.h"
#include "balance/utils/CharactersManager.h"
#include "combat/records/CurrentFight.h"
#include "combat/records/StoryManager.h"
#include "config/analytics/ExponeaManager.h"
#include "config/binding/PluginManagerBindingNeighbours.h"
#include "config/tuning/ModesTunables.h"
#include "config/tuning/ShopTunables.h"
#include "config/tuning/TuningReads.h"
#include "core/logging/Log.h"
#include "engine/core/Delegate.h"
#include "engine/math/Mathf.h"
#include "engine/random/Random.h"
#include "engine/core/Time.h"
#include "screens/events/SpecialEventsPopupController.h"
#include "state/SharedManager.h"
#include "state/SkinsManager.h"

namespace Quenthal {

namespace Tuning = PMBindings::Tuning;

namespace {

VARNSaveLoadManager& Save() { return VARNSaveLoadManager::Instance(); }

// Clamps before narrowing, so callers can add in 64 bits and a sum beyond the saved range stops at
// its limit instead of wrapping.
int32_t SavedCount(int64_t value) {
  return static_cast<int32_t>(std::clamp<int64_t>(value, SavedCountRange.min, SavedCountRange.max));
}

// The n-th value of an entry read by position: an array's element or an
// object's member in order; 0 when there is none or it is no number.
int32_t PositionalInt(const ::Engine::JsonValue& entry, size_t position) {
  const ::Engine::JsonValue* value = nullptr;
  if (entry.IsArray()) {
    value = entry.At(position);
  } else if (entry.IsObject() && position < entry.Members().size()) {
    // Member names are ignored here, so reordering an object's members in the document changes
    // what they mean.
    value = &entry.Members()[position].value;
  }
  if (!value) return 0;
  // Numbers may also arrive as text, which is parsed; text that is no whole number gives 0.
  if (value->IsString()) return Tuning::WholeNumber(value->AsString()).value_or(0);
  return value->AsInt();
}

// The live-ops queue's week mode as a number; none without the queue.
std::optional<int32_t> WeekMode() {
  SharedManager* shared = SharedManager::Instance();
  if (!shared || !shared->liveopsQueue) return std::nullopt;
  // An unreadable mode becomes 0 while a missing queue gives no value. Both users treat the two
  // alike: event 0 runs and items take their default class.
  return Tuning::WholeNumber(shared->liveopsQueue->weekMode).value_or(0);
}

int32_t VipTickets() {
  return ::Engine::Mathf::SaturateToInt(GMCalculator::RewardBonuses::VipPercent(BonusType::AdditionalSpecialEventTicket));
}

// The unlocked hero classes in the order the item draw takes them.
std::vector<EnumClass> UnlockedClassesForItems() {
  // The draw picks by position, so this order is part of its result: with all eight unlocked,
  // index 2 is Mage. Reordering the list would change the class a given week mode names.
  static constexpr std::array<EnumClass, 8> kOrder{EnumClass::WeaponShield, EnumClass::Archer, EnumClass::Mage,
                                                   EnumClass::Assassin,     EnumClass::Spearman, EnumClass::Reaper,
                                                   EnumClass::Paladin,      EnumClass::Shinobi};
  std::vector<EnumClass> unlocked;
  for (EnumClass heroClass : kOrder)
    if (CharactersManager::CheckIfClassIsUnlocked(heroClass)) unlocked.push_back(heroClass);
  return unlocked;
}

// A type outside the enumeration reads as Count, which no fight is set up for,
// so its entries take nothing.
SpecialGameEventType EventTypeOf(int32_t type, int32_t eventId) {
  if (type >= 0 && type < static_cast<int32_t>(SpecialGameEventType::Count)) return static_cast<SpecialGameEventType>(type);
  ::Orvandel::Log::Error("Special events: event " + std::to_string(eventId) + " names the unknown type " +
                         std::to_string(type) + "; it starts no fight");
  return SpecialGameEventType::Count;
}

// Reads a tier's eight values by position, 0 to 7, and fits them to the player's progress at this
// moment: skins still missing, diamonds in their place, item counts for the level reached.
// Building the same tier again later can therefore give another reward.
SpecialEventsManager::Reward BuildReward(const ::Engine::JsonValue& entry) {
  using Reward = SpecialEventsManager::Reward;
  Reward reward;
  reward.pointsNeeded = PositionalInt(entry, 0);
  // The number is not checked here; the grant answers no claim for a kind it doesn't know.
  reward.rewardType = static_cast<SpecialEventsManager::RewardType>(PositionalInt(entry, 1));
  // A negative amount would take from the wallet it pays into.
  reward.amount = std::max(0, PositionalInt(entry, 2));
  const int32_t skin = PositionalInt(entry, 3);
  if (skin != 0) {
    SkinsManager* skins = SkinsManager::Instance();
    // A missing skins manager also gives Count, so the branch that reads skins->GetSkinsAmount
    // runs only with a manager.
    reward.skinType = skins ? skins->GetBestSkin(static_cast<EnumSkeleton>(skin)) : EnumSkeleton::Count;
    if (reward.skinType == EnumSkeleton::Count) {
      // Every skin of the group is collected: the tier pays diamonds instead.
      reward.rewardType = SpecialEventsManager::RewardType::Diamond;
      // The amount becomes skins times the diamond price of one: 3 skins at a price of 10 pay 30.
      // The product is made in 64 bits and saturated, so it can't wrap.
      reward.amount = std::max(0, ::Engine::Mathf::SaturateToInt(
                                      int64_t{reward.amount} * Tuning::Read(Tuning::Shop::SKIN_VALUE_IN_DIAMONDS)));
    } else {
      const int32_t missing =
          SkinsManager::GetSkinAmountNeededToUnlock(reward.skinType) - skins->GetSkinsAmount(reward.skinType);
      // Never pays more than the skin still needs, but at least 1. With 30 needed and 25 owned, a
      // reward of 10 becomes 5; with 30 owned, missing is 0 and the reward is 1.
      reward.amount = std::max(1, std::min(reward.amount, missing));
    }
  } else {
    reward.skinType = static_cast<EnumSkeleton>(0);
  }
  reward.skinClass = SkinsManager::GetSkinClass(reward.skinType);
  reward.chestType = static_cast<EnumChestType>(PositionalInt(entry, 4));
  reward.defaultItemClass = static_cast<EnumClass>(PositionalInt(entry, 5));
  int32_t itemType = PositionalInt(entry, 6);
  // A type of -1 asks for a draw. The generator is seeded with the week just before it, so
  // rebuilding in the same week gives the same type, and two such tiers of one week get the same
  // type too. Without a week the seed comes from the running time and the type can differ at each
  // build.
  if (itemType == -1) {
    const int32_t week = SpecialEventsManager::LiveOpsWeek();
    ::Engine::Random::InitState(week >= 0 ? week : ::Engine::Mathf::ToInt(::Engine::Time::RealtimeSinceStartup() * 1000.0));
    itemType = ::Engine::Random::Range(0, 4);
  }
  reward.itemType = static_cast<EnumItemType>(itemType);
  reward.itemRarity = static_cast<EnumItemRarity>(PositionalInt(entry, 7));
  // Runs after the type and rarity are settled, since the quantity is looked up by both.
  if (reward.rewardType == SpecialEventsManager::RewardType::Item) {
    const GMCalculator::Items* items = GMCalculator::Items::Instance();
    const int64_t most =
        items ? items->GetItemQuantity(reward.itemType, reward.itemRarity,
                                       StoryManager::LastPassedLevelMain_ForRewards() + 1, true)
              : 0;
    // Each unit of the amount is worth a fifth of the quantity for the level after the last one
    // passed: amount 5 with a quantity of 30 gives 30. Amount 1 with a quantity of 5 gives 1,
    // which the floor below raises to 2, as it does the 0 of a missing calculator.
    const float scaled = static_cast<float>(reward.amount) * 0.2f * static_cast<float>(most);
    reward.amount = ::Engine::Mathf::SaturateToInt(scaled);
    if (reward.amount <= 1) reward.amount = 2;
  }
  return reward;
}

}  // namespace

// ---------------------------------------------------------------- the tier's item class

EnumClass SpecialEventsManager::Reward::itemClass() {
  // Count means not drawn yet. The first answer is kept for this reward's life, so unlocking a
  // class later doesn't change a tier already shown; only rebuilding the events draws again.
  if (_itemClass != EnumClass::Count) return _itemClass;
  const std::optional<int32_t> mode = WeekMode();
  const std::vector<EnumClass> unlocked = UnlockedClassesForItems();
  // The empty test also protects the draw below, which would otherwise index an empty list.
  if (!mode || *mode == 0 || unlocked.empty()) {
    _itemClass = defaultItemClass;
  } else {
    ::Engine::Random::InitState(*mode);
    // Seeding with the week mode gives every tier the same class as long as the unlocked list is
    // the same.
    _itemClass = unlocked[static_cast<size_t>(::Engine::Random::Range(0, static_cast<int32_t>(unlocked.size())))];
  }
  return _itemClass;
}

// ---------------------------------------------------------------- the manager

SpecialEventsManager::SpecialEventsManager()
    : ticketsEntry_(PluginManagerBindingNeighbours::MarkTicketsReadyForCollect,
                    [this](bool ready) { ticketsReadyForCollect = ready; }),
      documentEntry_(SpecialEventsDataHandler::ApplyDocument, [this](const ::Engine::JsonValue&) {
        ApplyWhenLiveOpsReady();
      }) {
  // Ties the name to Tick, so that StartTimer and StopTimer can refer to the repetition by
  // TimerName alone.
  RegisterInvocable(TimerName, &SpecialEventsManager::Tick);
}

void SpecialEventsManager::OnDestroy() {
  // The delegate must name the same object and overload as the one SetLiveOpsCallback added, or
  // the central state would keep a call into a destroyed manager. The cast picks the overload
  // without arguments.
  if (SharedManager* shared = SharedManager::Instance())
    shared->onLiveOpsDataReady -= ::Engine::Delegate<void()>::Bind(
        this, static_cast<void (SpecialEventsManager::*)()>(&SpecialEventsManager::SetSpecialEventsParameters));
  ReleaseInstance();
}

void SpecialEventsManager::ApplyWhenLiveOpsReady() {
  SharedManager* shared = SharedManager::Instance();
  // Without a central state there is no callback to wait for, so the document is applied straight
  // away.
  if (!shared || shared->isLiveOpsDataReady) {
    SetSpecialEventsParameters();
    return;
  }
  SetLiveOpsCallback();
}

// The live-ops binding calls the central state's callback once the week
// queues are known; the latest document's application replaces an earlier one.
void SpecialEventsManager::SetLiveOpsCallback() {
  SharedManager* shared = SharedManager::Instance();
  if (!shared) return;
  // The callback carries no document: it reads the handler's parsed data when it runs, so the
  // newest document is the one applied. Removing before adding keeps a single subscription when
  // several documents arrive early.
  const auto apply = ::Engine::Delegate<void()>::Bind(
      this, static_cast<void (SpecialEventsManager::*)()>(&SpecialEventsManager::SetSpecialEventsParameters));
  shared->onLiveOpsDataReady -= apply;
  shared->onLiveOpsDataReady += apply;
}

void SpecialEventsManager::SetSpecialEventsParameters() {
  SpecialEventsDataHandler* handler = SpecialEventsDataHandler::Instance();
  if (!handler || !handler->jsonParsedData) {
    ::Orvandel::Log::Warning("Special events: no document to build the events from");
    return;
  }
  SetSpecialEventsParameters(*handler->jsonParsedData);
  // A scripted tour waits on this line: the hub lists the events from here on.
  if (!SpecialEvents.empty())
    ::Orvandel::Log::Info("Special events: " + std::to_string(SpecialEvents.size()) + " events built, week " +
                          std::to_string(LiveOpsWeek()));
}

void SpecialEventsManager::SetSpecialEventsParameters(const ::Engine::JsonValue& document) {
  const ::Engine::JsonValue* entries = document.Find("specialEvents");
  // Checked before anything is built, so a short document leaves the current list untouched.
  if (!entries || !entries->IsArray() || entries->Size() < static_cast<size_t>(kEvents)) {
    ::Orvandel::Log::Error("Special events: the document lists fewer than six events; the events stay as they were");
    return;
  }
  // Replaced, never appended: the events index from the start of the list.
  std::vector<SpecialEvent> events;
  // Entries beyond the first kEvents are not read.
  for (size_t index = 0; index < static_cast<size_t>(kEvents); ++index) {
    const ::Engine::JsonValue& entry = (*entries)[index];
    SpecialEvent event;
    event.id = PositionalInt(entry, 0);
    event.eventType = EventTypeOf(PositionalInt(entry, 1), event.id);
    event.maxPoints = PositionalInt(entry, 2);
    event.maxPointsPerGame = PositionalInt(entry, 3);
    // The four numbers above go by position, but the tiers are found by name; an event without
    // them is kept with an empty list.
    if (const ::Engine::JsonValue* rewards = entry.Find("rewards"); rewards && rewards->IsArray())
      for (const ::Engine::JsonValue& tier : rewards->Items()) event.rewardsList.push_back(BuildReward(tier));
    events.push_back(std::move(event));
  }
  // Pointers handed out by CurrentSpecialEvent end here, and the item classes cached in the old
  // rewards go with them.
  SpecialEvents = std::move(events);
}

int32_t SpecialEventsManager::LiveOpsWeek() {
  SharedManager* shared = SharedManager::Instance();
  // A missing queue answers -1, which BuildReward takes as having no week to seed with.
  return shared && shared->liveopsQueue ? shared->liveopsQueue->Week() : -1;
}

// Turns the week mode into an index into SpecialEvents. With a maximum id of 8 and six events,
// mode 5 gives 5, mode 7 gives 7 % 5 = 2 and mode 10 gives 10 % 8 = 2. Mode 15 gives 15 % 8 = 7,
// which is outside the list, so event 0 runs.
int32_t SpecialEventsManager::GetSpecialEventFromOPLUX() {
  const std::optional<int32_t> mode = WeekMode();
  if (!mode) return 0;
  const int32_t m = *mode;
  const int32_t max = Tuning::Read(Tuning::Modes::SPECIAL_EVENTS_MAX_ID);
  int32_t id = m;
  if (m > max) {
    // A maximum of 0 would divide by zero, so the mode is passed on as it is and left to the range
    // check below.
    id = max == 0 ? m : m % max;
  } else {
    const int32_t n = static_cast<int32_t>(SpecialEvents.size());
    // The 0 returned for an empty list is no valid index; callers that index must test for
    // emptiness themselves, as CurrentSpecialEvent does.
    if (n == 0) return 0;
    if (m > n - 1) id = n - 1 == 0 ? m : m % (n - 1);
  }
  if (id < 0 || id >= static_cast<int32_t>(SpecialEvents.size())) {
    // Each lookup of the event comes through here, so the flag keeps the warning to one per
    // manager.
    if (!SpecialEvents.empty() && !warnedOutside_) {
      warnedOutside_ = true;
      ::Orvandel::Log::Warning("Special events: week mode " + std::to_string(m) + " names event " +
                               std::to_string(id) + ", outside the " + std::to_string(SpecialEvents.size()) +
                               " events; event 0 runs");
    }
    return 0;
  }
  return id;
}

// More than a getter: it can store the first event, mark the running one finished and clear the
// points.
int32_t SpecialEventsManager::GetCurrentSpecialEventID() {
  const int32_t id = GetSpecialEventFromOPLUX();
  const int32_t week = LiveOpsWeek();
  // Nothing is stored before the first lookup, so that event and week are adopted without counting
  // as a change.
  if (lastSpecialEventID() < 0) {
    SetlastSpecialEventID(id);
    SetspecialEventIterator(week);
  }
  // The week is compared too, so the same event coming round in another week counts as a new one.
  if (id == lastSpecialEventID() && specialEventIterator() == week) return id;
  // The event changed; the screen settles the old one and stores the new.
  SetspecialEventJustFinished(true);
  // The stored event and week are left alone, so each call lands here until they are updated; the
  // test avoids writing the save each time. Tiers already open for claiming stay open.
  if (pointsInEvent() != 0) SetpointsInEvent(0);
  return id;
}

const SpecialEventsManager::SpecialEvent* SpecialEventsManager::CurrentSpecialEvent() {
  if (SpecialEvents.empty()) return nullptr;
  // The index is within the list, since an id outside it falls back to 0 and the list isn't empty
  // here.
  const int32_t id = GetCurrentSpecialEventID();
  return &SpecialEvents[static_cast<size_t>(id)];
}

// ---------------------------------------------------------------- stored values

int32_t SpecialEventsManager::ticketsAmount() const { return Save().GetIntFromCoreOP(TicketsKey, 0, SavedCountRange); }

void SpecialEventsManager::SetticketsAmount(int64_t tickets) {
  Save().SetIntFromCoreOP(TicketsKey, SavedCount(tickets));
  Save().Save();
}

int32_t SpecialEventsManager::pointsInEvent() const { return Save().GetIntFromCoreOP(PointsKey, 0, SavedCountRange); }

void SpecialEventsManager::SetpointsInEvent(int64_t written) {
  // Read before the write, because the getter reads the same saved value and the tiers need both
  // to see which thresholds were crossed.
  const int32_t old = pointsInEvent();
  const int32_t points = SavedCount(written);
  Save().SetIntFromCoreOP(PointsKey, points);
  // A reset to 0 skips the tiers, so it neither opens nor closes a claim.
  if (points >= 1) {
    for (int32_t tier = 0; tier < kTiers; ++tier) {
      // GetCurrentSpecialEventID is not used here because it can call back into this setter and
      // clear the points being written.
      const SpecialEvent* event = SpecialEvents.empty() ? nullptr : &SpecialEvents[static_cast<size_t>(GetSpecialEventFromOPLUX())];
      if (!event || tier >= static_cast<int32_t>(event->rewardsList.size())) break;
      const int32_t need = event->rewardsList[static_cast<size_t>(tier)].pointsNeeded;
      // Only a crossing opens a tier. With thresholds of 100 and 250, going from 90 to 260 opens
      // both, while going on from 260 to 300 opens none, so a tier already claimed isn't opened
      // again.
      if (points >= need && old < need) {
        rewardsToClaim()[static_cast<size_t>(tier)] = 1;
        SaveRewardsToClaim();
      }
    }
  }
  Save().Save();
}

int32_t SpecialEventsManager::lastSpecialEventID() const { return Save().GetIntFromCoreOP(LastEventKey, -2); }
void SpecialEventsManager::SetlastSpecialEventID(int32_t id) { Save().SetIntFromCoreOP(LastEventKey, id); }
// The default of -2 differs from the -1 that LiveOpsWeek answers without a queue, so a value never
// stored can't be taken for that answer.
int32_t SpecialEventsManager::specialEventIterator() const { return Save().GetIntFromCoreOP(IteratorKey, -2); }
void SpecialEventsManager::SetspecialEventIterator(int32_t week) { Save().SetIntFromCoreOP(IteratorKey, week); }
bool SpecialEventsManager::specialEventJustFinished() const { return Save().GetBoolFromCoreOP(JustFinishedKey, false); }
void SpecialEventsManager::SetspecialEventJustFinished(bool finished) {
  Save().SetBoolFromCoreOP(JustFinishedKey, finished);
}

// Loads the saved text on first use and then answers the cached list by reference. Whoever changes
// a slot must call SaveRewardsToClaim, or the change stays in memory.
std::vector<int32_t>& SpecialEventsManager::rewardsToClaim() {
  if (_rewardsToClaim.empty()) {
    const std::string text = Save().GetStringFromCore(RewardsToClaimKey, "0,0,0,0,0");
    size_t start = 0;
    // The bound includes the text's end, so an empty text or a trailing comma still yields a last
    // piece, read as 0. A text of "1,0,1" gives three slots, filled up with zeros below.
    while (start <= text.size()) {
      const size_t comma = text.find(',', start);
      const std::string piece = text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
      _rewardsToClaim.push_back(Tuning::WholeNumber(piece).value_or(0));
      if (comma == std::string::npos) break;
      start = comma + 1;
    }
  }
  // A stored text of fewer tiers still has a slot for each.
  if (_rewardsToClaim.size() < static_cast<size_t>(kTiers)) _rewardsToClaim.resize(kTiers, 0);
  return _rewardsToClaim;
}

// Writes the cached list as it is, so rewardsToClaim has to have loaded it before.
void SpecialEventsManager::SaveRewardsToClaim() {
  std::string text;
  for (size_t i = 0; i < _rewardsToClaim.size(); ++i) text += (i ? "," : "") + std::to_string(_rewardsToClaim[i]);
  Save().SetStringFromCore(RewardsToClaimKey, text);
}

// ---------------------------------------------------------------- tickets

int32_t SpecialEventsManager::TicketsPerCollect() {
  return Tuning::Read(Tuning::Modes::SPECIAL_EVENT_TICKETS_PER_COLLECT) + VipTickets();
}

int32_t SpecialEventsManager::TicketsLimit() {
  return Tuning::Read(Tuning::Modes::SPECIAL_EVENT_TICKETS_LIMIT) + VipTickets();
}

void SpecialEventsManager::AddNewTickets() {
  // Fills up to this amount rather than adding it: with 5 per collect, 3 tickets become 5 and 7
  // stay 7.
  const int32_t cap = TicketsPerCollect();
  if (ticketsAmount() < cap) SetticketsAmount(cap);
  if (ExponeaManager* analytics = ExponeaManager::Instance())
    analytics->OnReward("Ticket", "", std::string(), ticketsAmount(), "event_reward", false);
  ticketsReadyForCollect = false;
  SharedManager* shared = SharedManager::Instance();
  const int32_t week = shared && shared->ticketsQueue ? shared->ticketsQueue->Week() : -1;
  // The week is stored under both keys, and as -1 when there is no tickets queue.
  Save().SetInt(LastWeekTicketKey, week);
  Save().SetIntFromCore(LastWeekTicketsIdKey, week);
  Save().Save();
  ::Orvandel::Log::Info("Special events: " + std::to_string(ticketsAmount()) + " tickets collected, week " +
                        std::to_string(week));
  if (SpecialEventsPopupController* screen = SpecialEventsPopupController::Instance()) screen->SetupEntryButton();
}

void SpecialEventsManager::RefundEntry() {
  // Both records are emptied before anything else, so a second call gives nothing back, and a
  // record left over from another kind of fight is dropped without a refund.
  const EntryTaken taken = std::exchange(entryTaken, EntryTaken::Nothing);
  const int32_t diamonds = std::exchange(entryDiamondsTaken, 0);
  if (CurrentFight::CurrentGameType != GameType::SpecialGameEvent) return;
  if (taken == EntryTaken::Ticket) {
    SetticketsAmount(int64_t{ticketsAmount()} + 1);
    ::Orvandel::Log::Info("Special events: the fight could not start; its ticket is given back");
  } else if (taken == EntryTaken::Diamonds && diamonds > 0) {
    if (SharedManager* shared = SharedManager::Instance())
      shared->SetDiamonds(int64_t{shared->Diamonds()} + diamonds, "SpecialEventEntryRefund");
    ::Orvandel::Log::Info("Special events: the fight could not start; its " + std::to_string(diamonds) +
                          " diamonds are given back");
  }
}

void SpecialEventsManager::ChangeSpecialEvent() {
  // Ends the event as a detected change would, whatever the stored event and week say.
  SetspecialEventJustFinished(true);
  SetpointsInEvent(0);
}

// ---------------------------------------------------------------- countdown

void SpecialEventsManager::StartTimer() {
  // Stopping first keeps a restart from leaving two repetitions that would count down twice as
  // fast.
  StopTimer();
  if (SharedManager* shared = SharedManager::Instance()) {
    // Without a queue the counter keeps its previous value.
    if (shared->liveopsQueue) timeToEventFinishInSeconds = shared->liveopsQueue->RemainingTime();
    if (shared->ticketsQueue) timeToNextTickets = shared->ticketsQueue->RemainingTime();
  }
  // The period has to match the one unit Tick takes off each counter.
  InvokeRepeating(TimerName, 0, 1);
}

void SpecialEventsManager::StopTimer() { CancelInvoke(TimerName); }

// The counters have no floor here and go below 0 until StartTimer reads the queues again, so
// listeners must expect negative values. The event is raised last, so they see both counters
// already updated.
void SpecialEventsManager::Tick() {
  --timeToEventFinishInSeconds;
  --timeToNextTickets;
  OnSpecialEventTimeChange.Raise();
}

}  // namespace Quenthal
