#pragma once
// The week's special events: the six events of the special events document
// (SpecialEventsDataHandler), which one the game server's live-ops week
// queue runs, the tickets with their weekly top-up, the medals earned in the
// running event ("pointsInEvent") with the tiers they reach
// ("rewardsToClaim"), the bookkeeping of an event change and the two
// countdowns of the screen. The game keeps it on the shared object, there
// before the document is applied.
//
// Rules it keeps:
//   - each application of the document replaces the list, so the remote
//     document taken up later is the one shown;
//   - the tickets, medals, flags and bookkeeping are stored (mirrored in the
//     cloud save) and read back at every use; a medals write saves;
//   - a tier is flagged only when a medals write crosses it, never cleared
//     here (the claim clears it);
//   - an id the live-ops rule puts outside the list becomes 0, with one
//     warning; with no event listed the current event is none.
// Main thread.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "balance/types/EnumChestType.h"
#include "balance/types/EnumClass.h"
#include "balance/types/EnumSkeleton.h"
#include "balance/types/ItemEnums.h"
#include "combat/records/SpecialGameEventType.h"
#include "config/NeighbourSlot.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/SceneSingleton.h"
#include "engine/json/JsonValue.h"

namespace Quenthal {

class SpecialEventsManager : public ::Engine::Behaviour, public ::Engine::SceneSingleton<SpecialEventsManager> {
 public:
  enum class RewardType : int32_t { Diamond = 0, Gold = 1, Chest = 2, Skin = 3, SkillPoint = 4, Item = 5 };

  // One tier of an event.
  struct Reward {
    int32_t pointsNeeded = 0;
    RewardType rewardType = RewardType::Diamond;
    int32_t amount = 0;
    EnumClass skinClass = EnumClass::WeaponShield;
    EnumSkeleton skinType = static_cast<EnumSkeleton>(0);
    EnumChestType chestType = EnumChestType::Regular;
    // Count until the class is drawn.
    EnumClass _itemClass = EnumClass::Count;
    EnumClass defaultItemClass = EnumClass::WeaponShield;
    EnumItemType itemType = EnumItemType::Helmet;
    EnumItemRarity itemRarity = EnumItemRarity::Common;

    // The hero class of an item tier: drawn at the first read from the
    // unlocked classes, seeded with the live-ops week mode (the default
    // class in week mode 0 or without the queue), then kept.
    EnumClass itemClass();
  };

  struct SpecialEvent {
    int32_t id = 0;
    SpecialGameEventType eventType = SpecialGameEventType::BossControl;
    int32_t maxPointsPerGame = 1;
    int32_t maxPoints = 10;
    std::vector<Reward> rewardsList;
  };

  static constexpr int32_t kEvents = 6;
  static constexpr int32_t kTiers = 5;
  static constexpr const char* TicketsKey = "ticketsAmount";
  static constexpr const char* PointsKey = "pointsInEvent";
  static constexpr const char* RewardsToClaimKey = "rewardsToClaim";
  static constexpr const char* LastEventKey = "lastSpecialEventID";
  static constexpr const char* IteratorKey = "specialEventIterator";
  static constexpr const char* JustFinishedKey = "specialEventJustFinished";
  static constexpr const char* LastWeekTicketsIdKey = "lastWeekTicketsId";
  static constexpr const char* LastWeekTicketKey = "lastWeekTicket";

  SpecialEventsManager();

  static SpecialEventsManager* instance() { return Instance(); }

  // Raised once a second while the countdown runs.
  ::Engine::Event<> OnSpecialEventTimeChange;
  std::vector<SpecialEvent> SpecialEvents;
  int32_t timeToEventFinishInSeconds = 0;
  int32_t timeToNextTickets = 0;
  // While true the hub marks the special-event tickets; the live-ops
  // binding sets it, the top-up clears it.
  bool ticketsReadyForCollect = false;
  // The last special-event fight was a training fight.
  bool trainingFight = false;
  // What the last event fight's entry took, so that a fight that cannot
  // start gives back exactly that and no more.
  enum class EntryTaken { Nothing, Ticket, Diamonds };
  EntryTaken entryTaken = EntryTaken::Nothing;
  int32_t entryDiamondsTaken = 0;

  // Builds the events from the loader's document, or from the one given.
  void SetSpecialEventsParameters();
  void SetSpecialEventsParameters(const ::Engine::JsonValue& document);
  // Builds the events now when the live-ops data is known, else once it is.
  void ApplyWhenLiveOpsReady();

  // The event id the live-ops queue asks for.
  int32_t GetSpecialEventFromOPLUX();
  // The index of the running event, with the event change's bookkeeping; 0
  // with no event listed.
  int32_t GetCurrentSpecialEventID();
  // The running event; none while no event is listed.
  const SpecialEvent* CurrentSpecialEvent();
  // The live-ops queue's week number; -1 without the queue.
  static int32_t LiveOpsWeek();

  // The tickets and medals are counts kept within SavedCountRange; their
  // setters clamp into it and save.
  int32_t ticketsAmount() const;
  void SetticketsAmount(int64_t tickets);
  int32_t pointsInEvent() const;
  // Flags the tiers the write crosses and saves.
  void SetpointsInEvent(int64_t points);
  // Gives back what the last event fight's entry took (a ticket or the
  // diamonds) once, when that fight cannot start; nothing for a training
  // fight or outside an event fight.
  void RefundEntry();
  int32_t lastSpecialEventID() const;
  void SetlastSpecialEventID(int32_t id);
  int32_t specialEventIterator() const;
  void SetspecialEventIterator(int32_t week);
  bool specialEventJustFinished() const;
  void SetspecialEventJustFinished(bool finished);

  // One int per tier, read from the save when the cache is empty.
  std::vector<int32_t>& rewardsToClaim();
  // Stores the cached flags as comma-separated text (no save flush).
  void SaveRewardsToClaim();

  // Tops the tickets up to the week's cap and records the tickets week.
  void AddNewTickets();
  // The tickets cap of a collect: per-collect plus the VIP bonus.
  static int32_t TicketsPerCollect();
  // The tickets the screen shows as the limit: the limit plus the VIP bonus.
  static int32_t TicketsLimit();
  void ChangeSpecialEvent();

  void StartTimer();
  void StopTimer();

  static constexpr const char* TimerName = "SpecialEventTimer";

 protected:
  void OnDestroy() override;

 private:
  void Tick();
  void SetLiveOpsCallback();

  std::vector<int32_t> _rewardsToClaim;
  bool warnedOutside_ = false;
  NeighbourEntry<void(bool)> ticketsEntry_;
  NeighbourEntry<void(const ::Engine::JsonValue&)> documentEntry_;
};

}  // namespace Quenthal
