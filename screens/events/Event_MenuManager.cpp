/*
 * Drives the event screen's menu: the currency counters, the countdown, the event hero's figure
 * and the buttons. Init is the entry point and may run again when the day changes, so it rebuilds
 * the currency icon and restarts the timer but leaves a figure of the same class standing.
 * Balances are read from Event_Manager's shared state; SetCurrency shows them at once, while
 * RefreshCurrency counts up or down from the last amounts shown. The countdown ticks once a second
 * from a value taken when the timer starts. The buttons open popups or change the scene, and are
 * bound only while the component is enabled.
 */
#include "screens/events/Event_MenuManager.h"

#include <algorithm>
#include <string>

#include "app/popups/OpenHoldingBackKey.h"
#include "app/popups/VARNBackButtonManager.h"
#include "app/popups/VARNPopupManager.h"
#include "app/scenes/VARNScenesManager.h"
#include "balance/utils/VARNExtensions.h"
#include "combat/fighters/PlayerUIController.h"
#include <fmt/format.h>

#include "core/logging/Log.h"
#include "engine/core/ActiveSwitch.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "engine/text/StringFormat.h"
#include "engine/text/TimeSpan.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/ClickBindings.h"
#include "engine/ui/UIItem.h"
#include "net/server/MultiplayerState.h"
#include "screens/events/Event_BGLayersController.h"
#include "screens/events/Event_BackgroundManager.h"
#include "screens/events/Event_CharacterStats.h"
#include "state/events/Event_Manager.h"

namespace Quenthal {

namespace {

bool BackLocked() { return VARNBackButtonManager::IsLockedNow(); }

// The first rotating perks the upgrade screen shows.
constexpr size_t kShownRotatingPerks = 6;

}  // namespace

// The timer is started and cancelled by name, so the name has to be tied to its method before the
// first StartTimer.
Event_MenuManager::Event_MenuManager() { RegisterInvocable(TimerName, &Event_MenuManager::InvokeTimer); }

// ---- set-up ----------------------------------------------------------------------------------------

void Event_MenuManager::Init(Event_Manager* manager, int32_t week, int32_t event, int32_t day) {
  eventManager = manager;
  weekID = week;
  eventID = event;
  dayState = day;
  const CharacterSettings& hero = Event_Manager::eventData.characterSettings;
  // Perk costs count only once a hero is chosen, since the perk queue belongs to the hero. The
  // result is the lowest cost on the upgrade screen: with 10 for damage, 12 for health and 8 for
  // one of the shown rotating perks, it is 8.
  if (manager && manager->GetComponent<Event_CharacterStats>() && hero.HasHero()) {
    minPerkCost = std::min({minPerkCost, Event_CharacterStats::GetPerkCost(EnumPerkType::Damage),
                            Event_CharacterStats::GetPerkCost(EnumPerkType::HP)});
    // Both bounds matter: the queue may hold fewer than six perks, and later ones are not on the
    // upgrade screen, so a cheap one among them must not light the indicator.
    for (size_t i = 0; i < hero.perksQueue.size() && i < kShownRotatingPerks; ++i)
      minPerkCost = std::min(minPerkCost, Event_CharacterStats::GetPerkCost(static_cast<EnumPerkType>(hero.perksQueue[i])));
  }
  if (::Engine::Transform* holder = eventCurrencyContainer.Get()) {
    // Walks a copy of the child list, so destroying children cannot disturb the loop. Without this
    // clearing, a second Init would stack another icon on the first.
    for (::Engine::Transform* child : std::vector<::Engine::Transform*>(holder->Children()))
      ::Engine::Object::Destroy(child->GetGameObject());
    // A miss here also makes the manager reload or leave the scene; the holder then just stays
    // empty until that happens.
    const std::optional<std::string> icon = manager ? manager->LoadCurrencyIcon() : std::nullopt;
    if (::Engine::GameObject* copy = icon ? ::Engine::Templates::Instantiate(*icon, holder) : nullptr) {
      copy->GetTransform()->SetLocalPosition({0, 0, 0});
      copy->GetTransform()->SetLocalScale({1, 1, 1});
    }
  }
  SetInfoPanel();
  SetCurrency();
  ::Orvandel::Log::Info(fmt::format("Event menu: {}, day state {}, event currency {}, shared currency {}",
                                    Event_BackgroundManager::Instance()
                                        ? Event_BackgroundManager::Instance()->GetEventName()
                                        : std::string(Event_BGLayersController::DefaultEventName),
                                    dayState,
                                    lastEventCurrency, lastSharedCurrency));
  // Safe to repeat on each Init, because the same class returns early in SpawnCharacter.
  SpawnCharacter(static_cast<EnumClass>(hero.heroClass));
  ::Engine::SetActive(waitingPopup, dayState == 0);
  // Only this button is switched off outside day state 1. The other store button shares its
  // handler and stays enabled, which is why the handler checks the day state as well.
  if (::Engine::UIItem* button = buttonEventCurrency.Get()) button->SetEnabled(dayState == 1);
  ::Engine::SetActive(eventCurrencyButtonIcon, dayState == 1);
}

void Event_MenuManager::SetInfoPanel() {
  StartTimer();
  const Event_BackgroundManager* background = Event_BackgroundManager::Instance();
  // Until the background manager exists, the default event name stands in.
  if (Label* name = eventNameLabel.Get())
    name->SetTextDirectly(background ? background->GetEventName() : std::string(Event_BGLayersController::DefaultEventName));
}

void Event_MenuManager::UpdateIndicator() {
  ::Engine::SetActive(indicatorContainer, minPerkCost < Event_Manager::eventData.currency);
}

void Event_MenuManager::SetCurrency() {
  const int64_t event = Event_Manager::eventData.currency, shared = Event_Manager::sharedCurrency();
  if (Label* label = eventCurrency.Get()) label->SetTextDirectly(VARNExtensions::KiloFormat(event));
  if (Label* label = sharedCurrency.Get()) label->SetTextDirectly(VARNExtensions::KiloFormat(shared));
  // Storing the amounts as already shown makes a RefreshCurrency that follows with unchanged
  // balances start no count.
  lastEventCurrency = event;
  lastSharedCurrency = shared;
  UpdateIndicator();
}

// ---- counters --------------------------------------------------------------------------------------

void Event_MenuManager::CountTo(const char* id, int64_t from, int64_t to, Label* label, int64_t* shown) {
  ::Engine::Tweens::Kill(std::string(id));
  ::Engine::Handle<Label> target(label);
  // The getter and the setter are separate closures, each with its own captures, so the progress
  // lives in a shared value that both can reach for as long as the tween keeps them.
  auto progress = std::make_shared<float>(0.0f);
  ::Engine::Tweens::To([progress] { return *progress; },
                       [progress, target, from, to](float p) {
                         *progress = p;
                         // The step is worked out in double and cut to a whole number. Counting
                         // from 100 to 300, a progress of 0.25 shows 150; from 300 down to 100 it
                         // shows 250, as the difference is then negative.
                         const auto value = from + static_cast<int64_t>(static_cast<double>(to - from) * p);
                         // The label can be destroyed while the count runs, so it is looked up
                         // through its handle on each step.
                         if (Label* l = target.Get()) l->SetTextDirectly(VARNExtensions::KiloFormat(value));
                       },
                       1.0f, CounterSeconds)
      .SetId(std::string(id))
      .SetTarget(this)
      .OnComplete([shown, to] { *shown = to; });
}

void Event_MenuManager::RefreshCurrency() {
  const int64_t event = Event_Manager::eventData.currency, shared = Event_Manager::sharedCurrency();
  // Each counter has its own tween id, so a new count replaces a running one of the same currency
  // and leaves the other alone. The last amount changes only when a count completes.
  if (lastEventCurrency != event) CountTo("ec", lastEventCurrency, event, eventCurrency.Get(), &lastEventCurrency);
  if (lastSharedCurrency != shared)
    CountTo("sc", lastSharedCurrency, shared, sharedCurrency.Get(), &lastSharedCurrency);
  // Uses the real balance straight away, without waiting for the digits to finish counting.
  UpdateIndicator();
}

// ---- the event hero --------------------------------------------------------------------------------

void Event_MenuManager::DestroyCharacter() {
  // The figure is kept and hidden: its next set-up builds its rig anew.
  if (PlayerUIController* hero = characterUiController.Get()) hero->GetGameObject()->SetActive(false);
  // Count stands for no figure on show. Without this, a later spawn of the same class would return
  // early and the hero would stay hidden.
  shownClass_ = EnumClass::Count;
}

void Event_MenuManager::SpawnCharacter(EnumClass heroClass) {
  // A call with Count hides the present figure here and then returns on the next line, so it
  // serves as the way to show no hero.
  if (shownClass_ != heroClass && shownClass_ != EnumClass::Count) DestroyCharacter();
  if (heroClass == EnumClass::Count || shownClass_ == heroClass) return;
  PlayerUIController* hero = characterUiController.Get();
  if (!hero) return;
  hero->GetGameObject()->SetActive(true);
  // When the set-up fails, shownClass_ is still Count, so the next SpawnCharacter call tries
  // again.
  if (!hero->InitPlayer(Event_Manager::GetPlayerJSON(), -1, true, false, false, true, false, false, true)) return;
  shownClass_ = heroClass;
  hero->ShowShadow(true);
  ::Engine::Transform* t = hero->GetTransform();
  // Starts flat and grows to full size, so a reused figure appears the same way as a new one.
  t->SetLocalScale({0, 0, 1});
  ::Engine::Tweens::Scale(t, ::Engine::Vector3{1, 1, 1}, 1).SetTarget(t);
}

// ---- countdown -------------------------------------------------------------------------------------

std::optional<std::string> Event_MenuManager::CountdownText(int32_t seconds) {
  // The span splits the seconds into days, hours and minutes, and only the two largest units are
  // shown: 90000 s reads "1d 1h" and 3725 s reads "1h 2m".
  const ::Engine::TimeSpan span(0, 0, seconds);
  if (span.Days() >= 1) return ::Engine::Format("{0}d {1}h", span.Days(), span.Hours());
  if (span.Hours() >= 1) return ::Engine::Format("{0}h {1}m", span.Hours(), span.Minutes());
  // From a whole minute on the minutes show: 1 min 30 s reads "1m".
  if (span.Minutes() >= 1) return ::Engine::Format("{0}m", span.Minutes());
  // Covers 1, 0 and negative times, which the timer reaches as it goes on counting past the end;
  // the caller shows the waiting text for them.
  if (span.Seconds() < 2) return std::nullopt;
  return ::Engine::Format("{0}s", span.Seconds());
}

void Event_MenuManager::SetTimeToEnd(int32_t seconds, Label* label) {
  if (!label) return;
  // Only the parameter of the text chosen in StartTimer is filled in, so that key must be set
  // first. Once the waiting text replaces it, the next StartTimer has to put the key back.
  if (const std::optional<std::string> text = CountdownText(seconds)) label->SetParameter(0, *text);
  else label->SetText(WaitingKey);
}

void Event_MenuManager::StopTimer() { CancelInvoke(TimerName); }

void Event_MenuManager::StartTimer() {
  // StartTimer runs on each Init and each resume; without the stop, two repeating calls would take
  // two seconds off per second.
  StopTimer();
  Label* timer = timerLabel.Get();
  Label* startIn = startInLabel.Get();
  auto key = [](Label* label, const char* k) {
    if (label) label->SetText(k);
  };
  const auto& league = ::OPLUX::MultiplayerState::EventLeagueConfig;
  if (Event_Manager::ready && league) {
    // Read anew on each start, which makes up for the seconds that passed while the app was
    // paused.
    currentTime = league->RemainingTime();
    if (currentTime < 1) {
      key(timer, WaitingKey);
      key(startIn, WaitingKey);
    } else if (dayState == 1) {
      key(timer, EndEventKey);
    } else {
      key(timer, NextEventKey);
      key(startIn, NextEventKey);
    }
  } else {
    // With no league to ask, the countdown falls back to the time left in the server's day.
    currentTime = ::OPLUX::MultiplayerState::remainingDayTime;
    key(timer, WaitingKey);
    key(startIn, WaitingKey);
  }
  // The first tick comes without delay and already takes one second off, so a remaining time of 60
  // is first shown as "59s" and not as "1m".
  InvokeRepeating(TimerName, 0, 1);
}

void Event_MenuManager::InvokeTimer() {
  --currentTime;
  // Both labels share one count, which goes on even while neither is active, so a label that
  // appears later shows the right time from its next tick.
  for (Label* label : {timerLabel.Get(), startInLabel.Get()})
    if (label && label->IsActiveAndEnabled()) SetTimeToEnd(currentTime, label);
}

void Event_MenuManager::OnApplicationPause(bool paused) {
  if (!paused) StartTimer();
}

// ---- the counters' depth ---------------------------------------------------------------------------

void Event_MenuManager::SetCurrencyPosition(bool toFront) {
  if (::Engine::Transform* t = currencyContainer.Get())
    t->SetLocalPosition({0, 0, toFront ? FrontCurrencyDepth : BackCurrencyDepth});
}

bool Event_MenuManager::IsFrontCurrencyPosition() const {
  const ::Engine::Transform* t = currencyContainer.Get();
  // An exact comparison of floats works here because SetCurrencyPosition writes this very
  // constant; a depth set in any other way reads as not in front.
  return t && t->LocalPosition().z == FrontCurrencyDepth;
}

// ---- buttons ---------------------------------------------------------------------------------------

void Event_MenuManager::OnEnable() { Bind(true); }
void Event_MenuManager::OnDisable() { Bind(false); }

void Event_MenuManager::Bind(bool bind) {
  using Method = void (Event_MenuManager::*)();
  // One table serves binding and unbinding, so a button added here is also released on disable.
  // Two handlers appear twice because two buttons lead to the same place.
  const std::pair<::Engine::Handle<::Engine::UIItem>*, Method> wiring[] = {
      {&buttonBack, &Event_MenuManager::ButtonBack},
      {&buttonInfo, &Event_MenuManager::ButtonInfo},
      {&buttonStatistics, &Event_MenuManager::ButtonStatistics},
      {&buttonUpgrades, &Event_MenuManager::ButtonUpgrades},
      {&buttonStore, &Event_MenuManager::ButtonEventCurrency},
      {&buttonEventCurrency, &Event_MenuManager::ButtonEventCurrency},
      {&buttonStoreBig, &Event_MenuManager::ButtonStore},
      {&buttonCenterMap, &Event_MenuManager::ButtonCenterMap},
      {&buttonRanking, &Event_MenuManager::ButtonRanking},
      {&buttonRankingBig, &Event_MenuManager::ButtonRanking},
  };
  ::Engine::BindClicks(this, wiring, bind);
}

void Event_MenuManager::ButtonBack() {
  if (BackLocked()) return;
  if (VARNScenesManager* scenes = VARNScenesManager::Instance())
    scenes->LoadLevel("Main_Scene", {}, TransitionType::BackgroundIn, TransitionType::BackgroundOut, {}, {}, false,
                      0.25f, 0.25f);
}

void Event_MenuManager::ButtonInfo() {
  if (BackLocked()) return;
  if (VARNPopupManager* popups = VARNPopupManager::Instance()) popups->ShowEventInfo("terms");
}

void Event_MenuManager::ButtonStatistics() {
  if (BackLocked()) return;
  if (VARNPopupManager* popups = VARNPopupManager::Instance()) popups->ShowEventCharacterStats();
}

void Event_MenuManager::ButtonUpgrades() {
  if (BackLocked()) return;
  if (VARNPopupManager* popups = VARNPopupManager::Instance()) popups->ShowEventCharacterUpgrade();
}

void Event_MenuManager::ButtonEventCurrency() {
  if (BackLocked() || dayState != 1) return;
  if (VARNPopupManager* popups = VARNPopupManager::Instance()) popups->ShowEventCurrencyShop();
}

void Event_MenuManager::ButtonStore() {
  if (BackLocked()) return;
  if (VARNPopupManager* popups = VARNPopupManager::Instance()) popups->ShowEventBonusesShop();
}

void Event_MenuManager::ButtonCenterMap() {
  // Has no back lock check, unlike the other button handlers; it opens no popup and loads no
  // scene, it only moves the map.
  if (Event_BackgroundManager* background = Event_BackgroundManager::Instance()) background->CenterMap(1);
}

void Event_MenuManager::ButtonRanking() {
  if (BackLocked()) return;
  // The ranking's entrance gives the back key and the input back.
  QueueHoldingBackKeyAndInputOff("event menu: to the ranking",
                                 [](VARNPopupManager& popups) { popups.ShowSurvivalRanking("event"); });
}

}  // namespace Quenthal
