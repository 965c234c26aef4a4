#pragma once
// The shop logic, one singleton the shop's screens, the hub and the fights
// read. Its parts live in their own sources:
//   ShopManager.cpp              life cycle, the offer parameters of the data
//                                set, the frame step and the re-basing on
//                                the server time
//   ShopManagerPacks.cpp         spender level, diamond, gold and skip-token
//                                packs, the daily gold-pack limit
//   ShopManagerOffers.cpp        the special-offer list and its rules
//   ShopManagerContents.cpp      what an offer holds and the grant of a
//                                bought one
//   ShopManagerSubscriptions.cpp the subscription's perks and daily rewards
// Rules it keeps: the active offers are one flat list of (id, seconds left)
// pairs, saved after every change; their timers run on unscaled real time
// and are re-based on the server time at load and at every resume, so an
// offer runs out while the game is closed too. Daily rewards wait in saved
// pending amounts until the hub presents them. Instance is set when created
// and cleared when destroyed. Main thread.

#include <array>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "balance/calculator/RewardBonuses.h"
#include "balance/loader/ShopDataHandler.h"
#include "balance/types/EnumChestType.h"
#include "balance/types/EnumClass.h"
#include "balance/types/ItemEnums.h"
#include "config/CurrentSource.h"
#include "config/analytics/AnalyticsSources.h"
#include "config/analytics/ShopEnums.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/core/RunWide.h"
#include "engine/core/SceneSingleton.h"
#include "engine/text/DateTime.h"
#include "screens/shop/ShopEventOffer.h"
#include "screens/shop/ShopPackEnums.h"
#include "screens/shop/ShopSavedNumber.h"
#include "state/SharedManagerNeighbours.h"

namespace Engine {
class JsonValue;
}

namespace Quenthal {

struct JsonEntity_Item;

class ShopManager : public ::Engine::Behaviour,
                    public ::Engine::SceneSingleton<ShopManager>,
                    private GMCalculator::ISubscriptionBonuses,
                    private IShopSpending {
 public:
  // The current shop manager is also the rewards' subscription source and
  // the analytics' spending source.
  ShopManager();
  ~ShopManager() override;

  static ShopManager* instance() { return Instance(); }

  // The shop data set's document; none before one is prepared.
  static const ::Engine::JsonValue* ShopData();
  // The member of "specialOffers" of that id, by position (the add, timer
  // and spender reads) or by name (contents and grants); none when absent.
  static const ::Engine::JsonValue* OfferByPosition(int32_t id);
  static const ::Engine::JsonValue* OfferByName(EnumSpecialOffers offer);

  // Sets up the event offer, starts the wait for the first re-basing and the
  // subscription part. Called by the game state's set-up.
  void Init();
  void Update() override;
  void OnApplicationPause(bool paused) override;

  // ===== [Offer parameters] =====
  // Copied from the data set's "offersParameters" at every application; a
  // missing member reads as 0 or false.
  void SetSpecialOfferParameters();
  int32_t levelForWelcomeOffer = 2;
  bool doubleOfferEnabled = true;
  // Seconds.
  int32_t maxTimeWithoutOffer = 57600;
  int32_t arenaTriesForHelpOffer = 5;
  int32_t minArenaLevelForHelpOffer = 7;
  int32_t procentageChanceForHelpOffer = 20;
  int32_t bestOfferPlace = 1;
  int32_t mostPopularPlace = 4;

  // ===== [Spender level and packs] (ShopManagerPacks.cpp) =====
  // 1 to 5, from the best offer price bought, else the data set's table;
  // with the modifier a random raise for the offers being added.
  int32_t GetSpenderLevel(bool withRandomModifier) const;
  static constexpr const char* CurrentCostValueKey = "CurrentCostValue";
  // Keeps the largest base price of a bought special offer.
  void SetNewCostValue(int32_t value);
  // Raised by bought offers and packs, lowered by expired offers; reported,
  // never part of the level. A negative write is ignored.
  struct SpenderValue : ShopSavedNumber<int32_t, ShopStore::Cloud> {
    using ShopSavedNumber::ShopSavedNumber;
    SpenderValue& operator=(int32_t value) {
      if (value >= 0) Set(value);
      return *this;
    }
  } spenderValue{"SpenderLevel", 0};
  std::vector<EnumDiamondPackTypes> GetCurrentDiamondPacks() const;
  std::vector<EnumGoldPackTypes> GetCurrentGoldPacks() const;
  int32_t GetGoldPackCost(int32_t packId) const;
  int32_t GetGoldInPack(int32_t packId) const;
  float GetModifierFromLevel() const;
  // Gold packs still purchasable today; every write raises
  // OnGoldPackStatusChange.
  static constexpr const char* PurchaseGoldPackLimitKey = "purchaseGoldPackLimit";
  int32_t purchaseGoldPackLimit() const;
  void SetpurchaseGoldPackLimit(int32_t limit);
  ::Engine::Event<> OnGoldPackStatusChange;
  // The day change's renewal of the limit.
  void SetNewPurchaseGoldPackLimit();
  int32_t GetSkipTokensInPack(int32_t packId) const;
  int32_t GetSkipTokensPackCost(int32_t packId) const;
  // A gold pack was bought while the shop was open.
  bool goldPackBought = false;

  // ===== [Special offers: list and rules] (ShopManagerOffers.cpp) =====
  static constexpr int32_t offersLimit = 3;
  static constexpr float NoOfferTime = 2000000;
  static constexpr float NoTimer = -std::numeric_limits<float>::infinity();
  static constexpr const char* SpecialOffersKey = "specialOffers";
  static constexpr const char* NewLandQueueKey = "newLandOffersForAdd";
  static constexpr const char* OffersAddedKey = "SpecialOffersAdded";
  static constexpr const char* SaveTimeKey = "Quenthal_Save_Time_To_End_Special_Offert";
  static constexpr const char* TimeWithoutOfferKey = "Quenthal_Time_Without_Offer";
  static constexpr const char* EventOfferTimeKey = "Quenthal_Save_Event_Offer";

  // The pairs (id, seconds left at the last re-basing), read from the save
  // on first use.
  const std::vector<int32_t>& specialOffers();
  // Pending new-land offers: below 100 a queued new-land offer, from 100 the
  // offer id + 100 to add directly.
  const std::vector<int32_t>& newLandOffersForAdd();
  std::vector<EnumSpecialOffers> GetCurrentSpecialOffers();
  bool CheckCurrentSpecialOfferIsAdded(EnumSpecialOffers id);
  void AddNewSpecialOffer(int32_t id, bool ShowOnFace);
  void AddWelcomeOffer();
  void AddNewLandOffer();
  void AddHelpOffer();
  void AddDebugHelpOffer();
  void AddUpgradeHelpOffer();
  // index is the offer's place in the list; timeOver: it ran out.
  void RemoveSpecialOfferAt(int32_t index, bool timeOver);
  void RemoveSpecialOfferByID(EnumSpecialOffers id);
  void ClearEventOffers();
  // The offer the hub presents next; -1 for none.
  ShopSavedNumber<int32_t, ShopStore::Device> justAddedSpecialOfferId{"justAddedSpecialOfferId", -1};

  // ===== [Special offers: timers] (ShopManager.cpp) =====
  // The running timer of each active offer, in list order; not saved.
  std::vector<float> _timeToEndSpecialOffer;
  bool _timeToEndSpecialOffer_set = false;
  float _timeWithoutSpecialOffer = 0;
  float GetTimeToEndSpecialOffer(int32_t index) const;
  float GetTimeToEndEventOffer() const;
  float GetTimeToNextDeals() const;
  // The smallest running timer (the event offer's too); NoOfferTime when
  // none runs.
  float GetShortestTime() const;
  void NotifyAboutTimeChange() { OnSpecialOfferTimeChange.Raise(); }
  // Raised on whole-second changes of any timer and on list changes.
  ::Engine::Event<> OnSpecialOfferTimeChange;
  // One frame's count-down of every timer by d seconds of real time.
  void UpdateTimers(float d);
  // Re-bases every timer on the server time now.
  void LoadLastUpdateTime();
  void UpdateTimersWithTime(const ::Engine::DateTime& time);
  void SaveLastUpdateTime(const ::Engine::DateTime& time);
  void SaveTimeWitoutOffer(const ::Engine::DateTime& time);
  void RefreshDirectDealsTime();
  // Waits for the first re-basing, then presents and tidies the offers.
  ::Engine::Routine LoadUpdateTime();

  // ===== [Event offer and direct deals] =====
  using EventOffer = ShopEventOffer;
  std::optional<EventOffer> currentEventOffer;
  bool enventOfferWasShown = false;
  float _timeToEndEventOffer = NoTimer;
  bool _timeToEndEventOffer_set = false;
  float _timeToEndDirectDeals = NoTimer;
  bool _timeToEndDirectDeals_set = false;
  // (ShopManagerEventOffer.cpp) The event offer from its remote parameter;
  // switched off (and its start cleared) at story level 1 or less.
  void InitEventOffer();
  // Once per start, after the first re-basing: a raised run number starts
  // the new run once the running one is over; an over run is dropped.
  void PrepareEventOffer();
  // A new run: its spender level, start time and bought flags, its timer at
  // maxTime.
  void SetNewEventOffer();
  void RemoveEventOffer() { currentEventOffer.reset(); }
  // Writes the start when none is saved or it is later than the saved one.
  void SaveTimeEventOffer(const ::Engine::DateTime& time);
  static constexpr const char* LastEventOfferIteratorKey = "lastEventOfferIterator";
  static constexpr const char* LastEventOfferSpenderLevelKey = "lastEventOfferSpenderLevel";
  // The sub-offers of card slots 1 to 3 bought in the current run.
  struct EventOfferBought {
    const char* key;
    bool Get() const;
    void Set(bool bought) const;
    operator bool() const { return Get(); }  // NOLINT(google-explicit-constructor): reads as the flag
    const EventOfferBought& operator=(bool bought) const {
      Set(bought);
      return *this;
    }
  };
  static constexpr EventOfferBought isEventOfferBoughtSlot1{"isEventOfferBoughtSlot1"};
  static constexpr EventOfferBought isEventOfferBoughtSlot2{"isEventOfferBoughtSlot2"};
  static constexpr EventOfferBought isEventOfferBoughtSlot3{"isEventOfferBoughtSlot3"};
  // The three sub-offer ids the cards show for the spender level without
  // its random raise; none while no event offer is current.
  std::optional<std::array<int32_t, 3>> CurrentEventSubOffers() const;
  // The day change: the day's paid refreshes, then a new set of deals.
  void SetNewDirectDeals();

  // ===== [Offer contents and grants] (ShopManagerContents.cpp) =====
  EnumChestType GetChestTypeFromString(std::string_view text) const;
  static EnumChestType ClassChest(EnumClass heroClass);
  int32_t GetBestPlayerID() const;
  int32_t GetWeakestPlayerID() const;
  // An item the player never owned (offers, missions, the wheel); seeded by
  // the offers added for an offer, so a card and its grant agree.
  std::shared_ptr<JsonEntity_Item> GetNecesseryItem(EnumClass itemClass, EnumItemRarity rarity, EnumItemType itemType,
                                                    bool specialOffer) const;
  // An item the player already owns (direct deals, free rewards).
  std::shared_ptr<JsonEntity_Item> GetUnlockedNecesseryItem(EnumClass itemClass, EnumItemRarity rarity,
                                                            EnumItemType itemType) const;
  // Diamonds of an offer or pack with the VIP bonus, down to a multiple of 5.
  static int32_t DiamondsWithVipBonus(int32_t quantity);
  void SpecialOfferBought(EnumSpecialOffers offer);

  // ===== [Subscriptions] (ShopManagerSubscriptions.cpp) =====
  int32_t subscriptionAvatarFrameType = -1;
  float subscriptionGoldDropBonus = 0;
  float subscriptionItemDropBonus = 0;
  float subscriptionChestTimeReductionPercentage = 0;
  int32_t subscriptionTicketsForSurvivalTower = 0;
  int32_t subscriptionFreeEntryColosseum = 0;
  float subscriptionAdditionalVipPointsDropBonus = 0;
  float subscriptionAdditionalGoldPurchase = 0;
  // Set once the perks were worked out after the purchases were restored.
  static inline bool subscriptionIsInitialized = false;
  static inline ::Engine::RunWide runWide_{subscriptionIsInitialized};
  // The store product of a subscription type.
  static std::string SubscriptionProductId(int32_t type);
  static bool IsSubscriptionActive(int32_t type);
  // Daily rewards waiting for the hub; saved with the day they were given
  // for, so closing the game before they show loses none.
  static constexpr const char* PendingChestsKey = "subscriptionPendingChests";
  std::vector<EnumChestType> listToSave;
  // Below 0 nothing waits; above the wallet's cap for the currency is more
  // than the wallet could take, and a grant stores at most the cap.
  static SavedRange<int32_t> PendingGoldRange();
  static SavedRange<int32_t> PendingDiamondsRange();
  ShopSavedNumber<int32_t, ShopStore::Cloud> goldToCollect{"subscriptionPendingGold", 0, &PendingGoldRange};
  ShopSavedNumber<int32_t, ShopStore::Cloud> diamondsToCollect{"subscriptionPendingDiamonds", 0,
                                                               &PendingDiamondsRange};
  // Whether a subscription reward waits for the hub: the hub's pass and the
  // claim ask this one question, so neither hands back to the other with
  // nothing to show.
  bool SubscriptionRewardsWait() const;
  // A day change whose subscription rewards are still to be given.
  ShopSavedNumber<bool, ShopStore::Cloud> isDayChangedDirtyToSubscription{"isDayChangedDirtyToSubscription", false};
  ShopSavedNumber<bool, ShopStore::Cloud> ForceDaySubRewards{"ForceDaySubRewards", false};
  static std::string RewardsKey(int32_t type) { return "SubscriptionsRewards" + std::to_string(type); }
  static std::string LastDayKey(int32_t type) { return "subscriptionLastDay" + std::to_string(type); }
  // A server day, or -1 before the first grant.
  static constexpr SavedRange<int32_t> LastDayRange{-1, std::numeric_limits<int32_t>::max()};
  static constexpr const char* SubscriptionForPurchaseKey = "subscriptionForPurchase";
  std::string subscriptionForPurchase() const;
  void SetsubscriptionForPurchase(const std::string& text);
  // The rewards text last shown on each type's card.
  std::map<int32_t, std::string> lastSeenSubscriptions;
  // Raised when a subscription starts, for the cards.
  static ::Engine::Event<>& RefreshSubscriptions();

  void RestorePurchasesSucceeded();
  void SetPropertiesFromSubscriptions();
  void HandleSubscriptionDayChanged();
  void GiveDailyRewardsFromSubscryptions();
  // Shows what waits, one popup after another: diamonds, gold, then the
  // last queued offer chest; callbackFinish runs when the last has closed
  // (at once when nothing waits). Also tops up the tower tickets and the
  // colosseum's free entries to their daily limits.
  void ExecuteSubscriptionRewards(::Engine::Delegate<void()> callbackFinish);
  // The store's subscription events.
  void SubscriptionStarted(const std::string& productId);
  void SubscriptionEnded(const std::string& productId);

 private:
  void LoadOffers();
  // Drops the ids the shop's data does not hold, once that data is there.
  void DropOffersUnknownToData();
  void SaveOffers();
  void SaveNewLandQueue();
  void PushNewLandTier();
  bool ListFull();
  void AddHelpOfferOfSize(bool big);
  // The server time now, from the game state's corrected clock.
  static ::Engine::DateTime ServerNow();
  // Whole seconds from the saved re-basing moment to now (0 without one).
  static int64_t SecondsSinceOffersRebased();
  // Moves the granted chests (listToSave and its saved copy) into the offer chests' queue.
  void QueuePendingChests();
  void ShowSubscriptionRewards(::Engine::Delegate<void()> callbackFinish);
  // The next claim once the closed one has gone: the popups show one reward
  // claim at a time and drop a second while the first still hides.
  ::Engine::Routine ShowSubscriptionRewardsWhenClaimGone(::Engine::Delegate<void()> callbackFinish);
  void SavePendingChests();
  void LoadPendingChests();
  void RefreshRewardsKey(int32_t type, const ::Engine::JsonValue& subscription);

  std::vector<int32_t> specialOffers_;
  std::vector<int32_t> newLandOffersForAdd_;
  bool offersLoaded_ = false;
  // Whether the list was checked against the shop's data: a list read before
  // the data arrived is checked once it is there.
  bool offersCheckedAgainstData_ = false;
  bool queueLoaded_ = false;
  int32_t idForRemove = -1;
  int32_t lastTime = -1;
  int32_t lastTimeDirecDeals = -1;
  int32_t lastTimeEventOffer = -1;
  // The real-time clock at the previous frame; below 0 before the first.
  float lastFrameRealtime_ = -1;
  bool restoreSubscribed_ = false;

  float SubscriptionGoldDropBonus() const override { return subscriptionGoldDropBonus; }
  float SubscriptionItemDropBonus() const override { return subscriptionItemDropBonus; }
  float SubscriptionChestTimeReduction() const override { return subscriptionChestTimeReductionPercentage; }
  int32_t SubscriptionTicketsForSurvivalTower() const override { return subscriptionTicketsForSurvivalTower; }
  int32_t SpenderValue() const override { return spenderValue; }
  int32_t SpenderLevel() const override { return GetSpenderLevel(false); }
  NeighbourEntry<void()> parametersEntry_{ShopDataHandler::SetSpecialOfferParameters,
                                          [this] { SetSpecialOfferParameters(); }};
  NeighbourEntry<void()> initEntry_{SharedManagerNeighbours::ShopInit, [this] { Init(); }};
  NeighbourEntry<bool()> subscriptionEntry_{SharedManagerNeighbours::SubscriptionInitialized,
                                            [] { return subscriptionIsInitialized; }};
  NeighbourEntry<void()> directDealsEntry_{SharedManagerNeighbours::SetNewDirectDeals, [this] { SetNewDirectDeals(); }};
  NeighbourEntry<void()> goldPackEntry_{SharedManagerNeighbours::SetNewPurchaseGoldPackLimit,
                                        [this] { SetNewPurchaseGoldPackLimit(); }};
  NeighbourEntry<void()> subscriptionDayEntry_{SharedManagerNeighbours::SubscriptionDayChanged, [this] {
    isDayChangedDirtyToSubscription = true;
    HandleSubscriptionDayChanged();
  }};
};

}  // namespace Quenthal
