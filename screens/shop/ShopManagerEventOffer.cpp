// The event offer's part of the shop logic, and the day change's renewal of
// the direct deals.

#include "app/save/VARNSaveLoadManager.h"
#include "combat/records/StoryManager.h"
#include "config/tuning/ShopTunables.h"
#include "core/logging/Log.h"
#include "screens/shop/DirectDealsManager.h"
#include "screens/shop/ShopManager.h"
#include "screens/shop/ShopManagerTunables.h"
#include "state/SharedManager.h"

namespace Quenthal {
namespace {

VARNSaveLoadManager& Save() { return VARNSaveLoadManager::Instance(); }

}  // namespace

// A flag that has not been saved yet reads as not bought.
bool ShopManager::EventOfferBought::Get() const { return Save().GetBoolFromCore(key, false); }

void ShopManager::EventOfferBought::Set(bool bought) const { Save().SetBoolFromCore(key, bought); }

// Reads the offer's parameters from tuning. Text that does not parse is replaced by a default
// EventOffer, so currentEventOffer holds a value once this returns.
void ShopManager::InitEventOffer() {
  const std::string text = PMBindings::Tuning::Read(PMBindings::Tuning::Shop::SPECIAL_OFFER_EVENT_PARAMS);
  currentEventOffer = EventOffer::FromJson(text);
  if (!currentEventOffer) {
    ::Orvandel::Log::Error("ShopManager: the event offer's parameter is no JSON object; the event offer is off");
    currentEventOffer = EventOffer{};
  }
  // An iterator of -1 means the offer is off. PrepareEventOffer removes the offer when it sees
  // that value.
  if (StoryManager::LastPassedLevelMain_ForRewards() <= 1) currentEventOffer->iterator = -1;
  if (currentEventOffer->iterator == -1) Save().SetStringFromCore(EventOfferTimeKey, "");
}

// Compares the saved run number with the configured one. With 3 saved and 4 configured, a new run
// starts once the timer is set and below zero; with equal numbers, an expired timer removes the
// offer.
void ShopManager::PrepareEventOffer() {
  if (!currentEventOffer) return;
  if (currentEventOffer->iterator == -1) {
    RemoveEventOffer();
    return;
  }
  const bool over = _timeToEndEventOffer_set && _timeToEndEventOffer < 0;
  if (Save().GetIntFromCore(LastEventOfferIteratorKey, -1) < currentEventOffer->iterator) {
    // A raised run number waits for the running offer to end.
    if (!over) return;
    // Storing the run number first makes the next call take the other branch, so one run is not
    // started twice.
    Save().SetIntFromCore(LastEventOfferIteratorKey, currentEventOffer->iterator);
    SetNewEventOffer();
    ::Orvandel::Log::Info("ShopManager: event offer run " + std::to_string(currentEventOffer->iterator) + " starts for " +
                          std::to_string(currentEventOffer->maxTime) + " s");
  } else if (over) {
    RemoveEventOffer();
  }
}

void ShopManager::SetNewEventOffer() {
  Save().SetIntFromCore(LastEventOfferSpenderLevelKey, GetSpenderLevel(false));
  // The old time has to go before SaveTimeEventOffer below, which refuses to replace a saved time
  // with one that is not later.
  Save().SetStringFromCore(EventOfferTimeKey, "");
  for (const EventOfferBought& bought : {isEventOfferBoughtSlot1, isEventOfferBoughtSlot2, isEventOfferBoughtSlot3})
    bought = false;
  _timeToEndEventOffer = currentEventOffer ? static_cast<float>(currentEventOffer->maxTime) : NoTimer;
  _timeToEndEventOffer_set = true;
  SaveTimeEventOffer(ServerNow());
}

// The saved time can only move forward: an equal or earlier time is ignored, while a saved text
// that does not parse is overwritten.
void ShopManager::SaveTimeEventOffer(const ::Engine::DateTime& time) {
  const std::string saved = Save().GetStringFromCore(EventOfferTimeKey, "");
  if (!saved.empty()) {
    const std::optional<::Engine::DateTime> old = ::Engine::DateTime::Parse(saved);
    if (old && !(time > *old)) return;
  }
  Save().SetStringFromCore(EventOfferTimeKey, time.ToString());
}

// The level is asked for without the random modifier, so chance does not change the ids between
// two calls.
std::optional<std::array<int32_t, 3>> ShopManager::CurrentEventSubOffers() const {
  if (!currentEventOffer) return std::nullopt;
  int32_t ids[3];
  currentEventOffer->SubOffers(GetSpenderLevel(false), ids);
  return std::array<int32_t, 3>{ids[0], ids[1], ids[2]};
}

void ShopManager::SetNewDirectDeals() {
  if (DirectDealsManager* deals = DirectDealsManager::Instance()) {
    deals->resetsAvailable = PMBindings::Tuning::Read(ShopTuning::RESET_DIRECT_DEAL_LIMIT);
    deals->SetNewDirectDeals();
  } else {
    // With no deals manager, just the reset count is written to the save.
    Save().SetIntFromCore("resetsAvailableDirectDeals", PMBindings::Tuning::Read(ShopTuning::RESET_DIRECT_DEAL_LIMIT));
  }
}

}  // namespace Quenthal
