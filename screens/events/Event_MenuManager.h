#pragma once
// The event menu over the map: the event's name and countdown, the event
// currency and shared currency counters, the event hero, and the buttons to
// leave, read the rules, see and upgrade the hero, buy event currency, open
// the bonuses shop, centre the map and see the ranking.
//
// Rules it keeps:
//   - each button has one handler while the menu is enabled, none while it
//     is disabled, however often it is switched;
//   - the counters count up to a new balance in 0.95 s, one tween each;
//   - the countdown repeats every second from each start; below 2 s it shows
//     the waiting text;
//   - while the event does not run (day state 0) the currency buttons do
//     nothing and the waiting popup shows.
// Main thread.

#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "balance/types/EnumClass.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/RunWide.h"
#include "engine/core/SceneSingleton.h"
#include "state/events/Event_Manager.h"

namespace Engine {
class GameObject;
class Transform;
class UIItem;
}  // namespace Engine

namespace Quenthal {

class PlayerUIController;

class Event_MenuManager final : public ::Engine::Behaviour, public ::Engine::SceneSingleton<Event_MenuManager> {
 public:
  using Label = ::Orvandel::Localization::TextMeshOutline;
  static constexpr const char* WaitingKey = "ID_WAITING";
  static constexpr const char* EndEventKey = "ID_END_EVENT";
  static constexpr const char* NextEventKey = "ID_NEXT_EVENT";
  static constexpr float FrontCurrencyDepth = -30;
  static constexpr float BackCurrencyDepth = -6;
  static constexpr float CounterSeconds = 0.95f;

  ::Engine::Handle<Event_Manager> eventManager;
  ::Engine::Handle<::Engine::UIItem> buttonBack, buttonInfo, buttonStatistics, buttonUpgrades, buttonStore,
      buttonStoreBig, buttonCenterMap, buttonRanking, buttonRankingBig, buttonEventCurrency;
  ::Engine::Handle<Label> eventNameLabel, timerLabel, startInLabel, eventCurrency, sharedCurrency;
  ::Engine::Handle<::Engine::Transform> currencyContainer, eventCurrencyContainer, arrowContainer;
  ::Engine::Handle<::Engine::GameObject> waitingPopup, eventCurrencyButtonIcon, indicatorContainer;
  ::Engine::Handle<PlayerUIController> characterUiController;

  // Raised when perk costs or their availability may have changed.
  static inline ::Engine::Event<> RefreshPerks;
  int32_t minPerkCost = std::numeric_limits<int32_t>::max();
  int32_t weekID = 0, eventID = 0, dayState = 0;
  int64_t lastEventCurrency = -1, lastSharedCurrency = -1;
  int32_t currentTime = 0;

  Event_MenuManager();

  void Init(Event_Manager* manager, int32_t week, int32_t event, int32_t day);
  void SetInfoPanel();
  void SetCurrency();
  void RefreshCurrency();
  void SpawnCharacter(EnumClass heroClass);
  void DestroyCharacter();
  void StartTimer();
  void StopTimer();
  void InvokeTimer();
  void SetTimeToEnd(int32_t seconds, Label* label);
  void SetCurrencyPosition(bool toFront);
  bool IsFrontCurrencyPosition() const;

  // The countdown's text for that many seconds left; none below 2 s, which
  // shows the waiting text instead.
  static std::optional<std::string> CountdownText(int32_t seconds);

  void ButtonBack();
  void ButtonInfo();
  void ButtonStatistics();
  void ButtonUpgrades();
  void ButtonStore();
  void ButtonCenterMap();
  void ButtonRanking();
  void ButtonEventCurrency();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnApplicationPause(bool paused) override;

 private:
  static constexpr const char* TimerName = "InvokeTimer";
  void Bind(bool bind);
  void UpdateIndicator();
  void CountTo(const char* id, int64_t from, int64_t to, Label* label, int64_t* shown);
  // The class the UI fighter shows; Count for none.
  EnumClass shownClass_ = EnumClass::Count;

  static inline ::Engine::RunWide runWide_{RefreshPerks};
  NeighbourEntry<void(Event_Manager&, int32_t, int32_t, int32_t)> initEntry_{
      Event_Manager::companions.InitMenu,
      [this](Event_Manager& manager, int32_t week, int32_t event, int32_t day) { Init(&manager, week, event, day); }};
  NeighbourEntry<void()> refreshEntry_{Event_Manager::companions.RefreshCurrency, [this] { RefreshCurrency(); }};
  NeighbourEntry<void(bool)> positionEntry_{Event_Manager::companions.SetCurrencyPosition,
                                            [this](bool toFront) { SetCurrencyPosition(toFront); }};
  NeighbourEntry<void(int32_t)> heroEntry_{Event_Manager::companions.SpawnCharacter, [this](int32_t heroClass) {
                                             SpawnCharacter(static_cast<EnumClass>(heroClass));
                                           }};
};

}  // namespace Quenthal
