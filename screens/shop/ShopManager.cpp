/*
 * Keeps the countdowns of the shop's special offers, event offer and daily deals, and reads the
 * offers' settings from the shop data. Init starts LoadUpdateTime, which waits for the first
 * re-basing: LoadLastUpdateTime takes the time since the saved moment, by the server's clock, off
 * the saved counts. From then on Update takes real frame time off the float timers, and a resumed
 * game is re-based again. specialOffers_ is a flat list of id and time pairs, while
 * _timeToEndSpecialOffer holds one float per pair in the same order, so the two must change
 * together.
 */
#include "screens/shop/ShopManager.h"

#include <algorithm>
#include <cmath>

#include "app/save/VARNSaveLoadManager.h"
#include "balance/utils/VARNUtils.h"
#include "core/logging/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/json/JsonValue.h"
#include "net/server/MultiplayerState.h"
#include "screens/chests/FreePacksManager.h"
#include "screens/shop/IAPManager.h"
#include "screens/shop/WelcomeOfferManager.h"
#include "sdk/store/Store.h"
#include "state/SharedManager.h"

namespace Quenthal {

namespace {

// Fetched on each use rather than kept, so nothing here holds a reference to the save manager.
VARNSaveLoadManager& Save() { return VARNSaveLoadManager::Instance(); }

// A cloud text, the device's copy of the same key when the cloud has none.
std::string CloudOrDeviceString(const char* key) {
  const std::string cloud = Save().GetStringFromCore(key, "");
  return cloud.empty() ? Save().GetString(key, "") : cloud;
}

// Whole seconds from `from` to `to`, cut toward zero.
int64_t WholeSecondsBetween(const ::Engine::DateTime& from, const ::Engine::DateTime& to) {
  // A span of 90.7 seconds gives 90 and one of -0.5 gives 0; a negative result means that `from`
  // lies at least a second after `to`.
  return static_cast<int64_t>((to - from).TotalSeconds());
}

// Saturating: a timer never set stands at minus infinity.
int32_t WholeSeconds(float seconds) { return ::Engine::Mathf::ToInt(seconds); }

}  // namespace

ShopManager::ShopManager() {
  // Registers this manager as the current source of both interfaces; the destructor clears the
  // same two, so neither is left pointing at a destroyed object.
  CurrentSource<GMCalculator::ISubscriptionBonuses>::Set(*this);
  CurrentSource<IShopSpending>::Set(*this);
}

ShopManager::~ShopManager() {
  CurrentSource<GMCalculator::ISubscriptionBonuses>::Clear(*this);
  CurrentSource<IShopSpending>::Clear(*this);
  // The store's event outlives this manager: a later run must not reach it.
  if (restoreSubscribed_)
    PM::PluginManager::Store::RestorePurchasesSucceeded().Remove(
        ::Engine::Delegate<void()>::Bind(this, &ShopManager::RestorePurchasesSucceeded));
}

const ::Engine::JsonValue* ShopManager::ShopData() {
  const ShopDataHandler* handler = ShopDataHandler::Instance();
  // The pointer leads into the handler's own data, so use it at once and do not keep it. It is
  // null when there is no handler or nothing has been parsed.
  return handler && handler->jsonParsedData ? &*handler->jsonParsedData : nullptr;
}

const ::Engine::JsonValue* ShopManager::OfferByPosition(int32_t id) {
  const ::Engine::JsonValue* data = ShopData();
  if (!data || id < 0) return nullptr;
  const auto& offers = (*data)["specialOffers"].Members();
  // The id is a zero-based place in the order of the members, not a key: with 4 offers, 3 gives
  // the last one, and 4 or -1 gives null.
  return static_cast<size_t>(id) < offers.size() ? &offers[static_cast<size_t>(id)].value : nullptr;
}

const ::Engine::JsonValue* ShopManager::OfferByName(EnumSpecialOffers offer) {
  const ::Engine::JsonValue* data = ShopData();
  return data ? (*data)["specialOffers"].Find(EnumName(offer)) : nullptr;
}

void ShopManager::SetSpecialOfferParameters() {
  const ::Engine::JsonValue* data = ShopData();
  // Stands in when there is no shop data, so the reads below need no checks of their own; static,
  // so that p can refer to it.
  static const ::Engine::JsonValue none;
  const ::Engine::JsonValue& p = data ? (*data)["offersParameters"] : none;
  levelForWelcomeOffer = p["levelForWelcomeOffer"].AsInt();
  doubleOfferEnabled = p["doubleOfferEnabled"].AsBool();
  // Given in hours but compared with timers in seconds: 12 becomes 43200.
  maxTimeWithoutOffer = p["maxTimeWithoutOfferInHours"].AsInt() * 3600;
  arenaTriesForHelpOffer = p["arenaTriesForHelpOffer"].AsInt();
  minArenaLevelForHelpOffer = p["minArenaLevelForHelpOffer"].AsInt();
  procentageChanceForHelpOffer = p["procentageChanceForHelpOffer"].AsInt();
  bestOfferPlace = p["bestOfferPlace"].AsInt();
  mostPopularPlace = p["mostPopularPlace"].AsInt();
}

void ShopManager::Init() {
  ::Orvandel::Log::Info("ShopManager: " + std::to_string(specialOffers().size() / 2) +
                        " special offers saved; their timers run from the first re-basing");
  InitEventOffer();
  StartRoutine(LoadUpdateTime());
  LoadPendingChests();
  // If the restore has already succeeded, its event may not come again, so the result is applied
  // at once. Otherwise the flag keeps a second Init from subscribing twice and tells the
  // destructor to unsubscribe.
  if (const IAPManager* iap = IAPManager::Instance(); iap && iap->restorePurchasesSucceeded()) {
    SetPropertiesFromSubscriptions();
  } else if (!restoreSubscribed_) {
    restoreSubscribed_ = true;
    PM::PluginManager::Store::RestorePurchasesSucceeded().Add(
        ::Engine::Delegate<void()>::Bind(this, &ShopManager::RestorePurchasesSucceeded));
  }
}

// ===== [Timers] =====

::Engine::Routine ShopManager::LoadUpdateTime() {
  // The wait comes first, so the re-basing starts a second after Init at the earliest.
  // UpdateTimersWithTime sets the flag, which also ends the loop if a resumed game got there
  // first.
  while (!_timeToEndSpecialOffer_set) {
    co_await ::Engine::WaitForSecondsRealtime{1};
    LoadLastUpdateTime();
  }
  PrepareEventOffer();
  if (!specialOffers().empty()) {
    // -1 means that no offer was just added; the id of the first pair then takes its place.
    if (justAddedSpecialOfferId == -1) justAddedSpecialOfferId = specialOffers_[0];
    ClearEventOffers();
  }
}

::Engine::DateTime ShopManager::ServerNow() {
  ::Engine::DateTime now = ::Engine::DateTime::UtcNow();
  // The corrected clock answers at once.
  if (SharedManager* shared = SharedManager::Instance())
    shared->GetServerTime([&now](const ::Engine::DateTime& time) { now = time; }, {}, false);
  return now;
}

void ShopManager::LoadLastUpdateTime() {
  const ::Engine::DateTime now = ServerNow();
  // Emptied because UpdateTimersWithTime appends one timer per pair; without this, a second
  // re-basing would double the list.
  _timeToEndSpecialOffer.clear();
  UpdateTimersWithTime(now);
  // Must follow UpdateTimersWithTime, which reads the old moment; saved earlier, the elapsed time
  // would come out as zero and the offers would lose nothing.
  SaveLastUpdateTime(now);
  // The timers now hold the server's count: the next frame must not take
  // off again the gap a suspended game spent since its last frame.
  lastFrameRealtime_ = -1;
}

int64_t ShopManager::SecondsSinceOffersRebased() {
  const std::string saved = CloudOrDeviceString(SaveTimeKey);
  // With no moment saved yet, nothing counts as elapsed.
  if (saved.empty()) return 0;
  const ::Engine::DateTime now = ServerNow();
  return std::max<int64_t>(WholeSecondsBetween(VARNUtils::ParseDateTime(saved, now), now), 0);
}

void ShopManager::UpdateTimersWithTime(const ::Engine::DateTime& time) {
  _timeToEndSpecialOffer_set = true;
  const std::string saved = CloudOrDeviceString(SaveTimeKey);
  LoadOffers();
  // Without a saved moment the pairs still get their timers (nothing has
  // elapsed), or they would never run out and the two lists would part.
  const ::Engine::DateTime savedAt = saved.empty() ? time : VARNUtils::ParseDateTime(saved, time);
  // A saved moment ahead of now (a clock moved back) adds no time and is
  // rewritten, or every resume would add the same gap to the offers again.
  const int64_t elapsed = std::max<int64_t>(WholeSecondsBetween(savedAt, time), 0);
  if (saved.empty() || savedAt > time) Save().SetStringFromCore(SaveTimeKey, time.ToString());
  // Times sit at the odd places. With {7, 3600, 9, 50} and 100 seconds elapsed the list becomes
  // {7, 3500, 9, -50} and the timers {3500, -50}; UpdateTimers then removes the second offer.
  for (size_t i = 1; i < specialOffers_.size(); i += 2) {
    specialOffers_[i] = ::Engine::Mathf::SaturateToInt(int64_t{specialOffers_[i]} - elapsed);
    _timeToEndSpecialOffer.push_back(static_cast<float>(specialOffers_[i]));
  }
  if (!saved.empty()) SaveOffers();

  const std::string withoutOffer = CloudOrDeviceString(TimeWithoutOfferKey);
  if (withoutOffer.empty()) {
    Save().SetStringFromCore(TimeWithoutOfferKey, time.ToString());
  } else {
    const int64_t elapsed = WholeSecondsBetween(VARNUtils::ParseDateTime(withoutOffer, time), time);
    _timeWithoutSpecialOffer = static_cast<float>(std::max<int64_t>(elapsed, 0));
    // Waiting counts just while no offer is running, and must exceed the limit, not merely reach
    // it, before a help offer is added.
    if (_timeToEndSpecialOffer.empty() && _timeWithoutSpecialOffer > static_cast<float>(maxTimeWithoutOffer)) {
      AddUpgradeHelpOffer();
      _timeWithoutSpecialOffer = 0;
    }
  }

  _timeToEndEventOffer_set = true;
  const std::string eventSaved = CloudOrDeviceString(EventOfferTimeKey);
  if (eventSaved.empty()) {
    Save().SetStringFromCore(EventOfferTimeKey, time.ToString());
  } else if (currentEventOffer) {
    // With maxTime 86400 and 3600 seconds gone, 82800 are left.
    const int64_t elapsed = WholeSecondsBetween(VARNUtils::ParseDateTime(eventSaved, time), time);
    const float maxTime = static_cast<float>(currentEventOffer->maxTime);
    // A saved time in the future gives the whole run, never more.
    _timeToEndEventOffer = std::min(maxTime - static_cast<float>(elapsed), maxTime);
  }
  RefreshDirectDealsTime();
}

namespace {

// Writes time under key when the key is empty or holds an earlier moment.
void SaveIfLater(const char* key, const ::Engine::DateTime& time) {
  const std::string saved = CloudOrDeviceString(key);
  if (!saved.empty()) {
    const std::optional<::Engine::DateTime> old = ::Engine::DateTime::Parse(saved);
    // An equal or later saved moment stays, so the saved time never moves backwards here; a text
    // that cannot be parsed is overwritten.
    if (old && !(time > *old)) return;
  }
  Save().SetStringFromCore(key, time.ToString());
}

}  // namespace

void ShopManager::SaveLastUpdateTime(const ::Engine::DateTime& time) { SaveIfLater(SaveTimeKey, time); }

void ShopManager::SaveTimeWitoutOffer(const ::Engine::DateTime& time) { SaveIfLater(TimeWithoutOfferKey, time); }

void ShopManager::RefreshDirectDealsTime() {
  const int32_t remaining = OPLUX::MultiplayerState::remainingDayTime;
  // Without a positive remaining time the timer and its flag keep what they had.
  if (remaining <= 0) return;
  _timeToEndDirectDeals = static_cast<float>(remaining);
  _timeToEndDirectDeals_set = true;
}

float ShopManager::GetTimeToEndSpecialOffer(int32_t index) const {
  // The welcome offer runs on its own countdown, from its first showing.
  // The saved list pairs each offer's id with its time.
  if (const size_t at = static_cast<size_t>(index) * 2; index >= 0 && at < specialOffers_.size()) {
    const auto offer = static_cast<EnumSpecialOffers>(specialOffers_[at]);
    const WelcomeOfferManager* welcome = WelcomeOfferManager::Instance();
    if ((offer == EnumSpecialOffers::welcomeOfferSmall || offer == EnumSpecialOffers::welcomeOfferBig) && welcome &&
        welcome->isStartTimeSet)
      return welcome->TimeLeft();
  }
  return index >= 0 && static_cast<size_t>(index) < _timeToEndSpecialOffer.size()
             ? _timeToEndSpecialOffer[static_cast<size_t>(index)]
             : NoTimer;
}

float ShopManager::GetTimeToEndEventOffer() const { return _timeToEndEventOffer_set ? _timeToEndEventOffer : NoTimer; }

float ShopManager::GetTimeToNextDeals() const { return _timeToEndDirectDeals_set ? _timeToEndDirectDeals : NoTimer; }

float ShopManager::GetShortestTime() const {
  // NoOfferTime is the starting value and so also the answer when nothing shorter is running.
  float shortest = NoOfferTime;
  for (const float time : _timeToEndSpecialOffer) shortest = std::min(shortest, time);
  if (currentEventOffer && _timeToEndEventOffer < shortest) shortest = _timeToEndEventOffer;
  return shortest;
}

void ShopManager::Update() {
  const float now = ::Engine::Time::RealtimeSinceStartup();
  // The negative mark left by a re-basing makes the first frame count as 0 seconds; after that,
  // 10.0 to 10.5 gives 0.5.
  const float d = lastFrameRealtime_ < 0 ? 0 : std::max(now - lastFrameRealtime_, 0.0f);
  lastFrameRealtime_ = now;
  UpdateTimers(d);
}

void ShopManager::UpdateTimers(float d) {
  if (_timeToEndSpecialOffer_set) {
    for (size_t i = 0; i < _timeToEndSpecialOffer.size(); ++i) {
      float& timer = _timeToEndSpecialOffer[i];
      if (timer > 0) {
        timer -= d;
        if (WholeSeconds(timer) != lastTime) {
          OnSpecialOfferTimeChange.Raise();
          lastTime = WholeSeconds(timer);
        }
      } else {
        // A timer that drops below zero is noted on the next frame, when it no longer counts down.
        // If several have run out, the last index wins and the others are noted again on later
        // frames.
        idForRemove = static_cast<int32_t>(i);
      }
    }
    if (idForRemove != -1) {
      // Removal waits until the loop is over, so the timer list does not change while it is
      // walked. The mark is cleared first, so the same index is not removed again next frame.
      const int32_t index = idForRemove;
      idForRemove = -1;
      RemoveSpecialOfferAt(index, true);
    }
    if (_timeToEndSpecialOffer.empty()) {
      _timeWithoutSpecialOffer += d;
      if (_timeWithoutSpecialOffer > static_cast<float>(maxTimeWithoutOffer)) {
        _timeWithoutSpecialOffer = 0;
        AddUpgradeHelpOffer();
      }
    }
  }
  if (_timeToEndDirectDeals_set) {
    _timeToEndDirectDeals -= d;
    // Compared in whole seconds, so listeners are not called on each frame for a change too small
    // to show.
    if (WholeSeconds(_timeToEndDirectDeals) != lastTimeDirecDeals) {
      OnSpecialOfferTimeChange.Raise();
      // A handler may have renewed the deals.
      lastTimeDirecDeals = WholeSeconds(_timeToEndDirectDeals);
      if (_timeToEndDirectDeals < 0) {
        // A new server day has begun, so the timer starts again from that day's remaining time and
        // the free packs load theirs.
        _timeToEndDirectDeals = static_cast<float>(static_cast<int32_t>(OPLUX::MultiplayerState::remainingDayTime));
        if (FreePacksManager* packs = FreePacksManager::Instance()) packs->LoadLastUpdateTime(false);
      }
    }
  }
  if (_timeToEndEventOffer_set) {
    _timeToEndEventOffer -= d;
    if (WholeSeconds(_timeToEndEventOffer) != lastTimeEventOffer) {
      OnSpecialOfferTimeChange.Raise();
      lastTimeEventOffer = WholeSeconds(_timeToEndEventOffer);
      // Comes after the event is raised, so listeners called for this change still find the offer.
      if (_timeToEndEventOffer < 0) currentEventOffer.reset();
    }
  }
}

void ShopManager::OnApplicationPause(bool paused) {
  if (paused) return;
  // Before the game has loaded nothing is re-based here; LoadUpdateTime does it instead.
  // Afterwards this charges the offers for the time spent suspended.
  if (const SharedManager* shared = SharedManager::Instance(); shared && shared->GameLoaded) LoadLastUpdateTime();
}

}  // namespace Quenthal
