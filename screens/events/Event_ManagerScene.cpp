// The heroic challenge's scene side: the set-up from the event league, the
// extra daily currency, the companions' wiring, the content bundles and the
// fight hand-over with its return.

#include <fmt/format.h>

#include <algorithm>

#include "app/audio/VARNAudioManager.h"
#include "app/popups/VARNPopupManager.h"
#include "app/popups/generic/RewardAmounts.h"
#include "app/save/VARNSaveLoadManager.h"
#include "app/scenes/VARNScenesManager.h"
#include "balance/types/EnumCurrencyType.h"
#include "combat/fight/GameManager.h"
#include "config/analytics/ExponeaManager.h"
#include "config/tuning/ModesTunables.h"
#include "core/assets/download/DownloadAssetsManager.h"
#include "engine/bundles/BundledTemplate.h"
#include "engine/bundles/ContentBundle.h"
#include "engine/core/Debug.h"
#include "net/server/MultiplayerState.h"
#include "screens/events/EventCurrencyShopPopupController.h"
#include "screens/events/Event_CharacterStats.h"
#include "screens/events/Event_NodesManager.h"
#include "screens/events/Nodes.h"
#include "state/SharedManager.h"
#include "state/events/Event_Manager.h"

namespace Quenthal {
namespace {

using ::OPLUX::MultiplayerState;
using ::OPLUX::WeekQueue;

constexpr const char* kHubScene = "Main_Scene";
constexpr float kToastSeconds = 2.5f;

// The ticket queue's period: the extra currency is granted once in each.
int32_t TicketPeriod() {
  // The queue held by the shared manager comes first; the list of server queues is searched by
  // name only when that one is absent. With neither, the period is 0, the same number on each
  // call.
  if (const SharedManager* shared = SharedManager::Instance(); shared && shared->ticketsQueue)
    return shared->ticketsQueue->Week();
  for (const WeekQueue& queue : MultiplayerState::Queues())
    if (queue.Name == "liveops_tickets") return queue.Week();
  return 0;
}

void LoadScene(const std::string& scene) {
  if (VARNScenesManager* scenes = VARNScenesManager::Instance())
    scenes->LoadLevel(scene, {}, TransitionType::BackgroundIn, TransitionType::BackgroundOut);
  else
    ::Engine::Debug::LogError(fmt::format("Event: no scene manager to load \"{}\".", scene));
}

// The template a bundle's asset names, when the bundle is loaded and the
// asset names one of the event templates.
std::optional<std::string> BundledTemplate(const std::string& bundleID, const std::string& asset) {
  auto* assets = SharedManager::AssetsManager();
  // A bundle that is not loaded and an asset that names no event template both come back as none,
  // so callers cannot tell the two apart.
  if (!assets || !assets->AssetBundleExist(bundleID)) return std::nullopt;
  const auto bundle = assets->GetAssetBundleForID(bundleID);
  return bundle ? ::Engine::BundledTemplatePath(*bundle, asset, Event_Manager::TemplateFolder) : std::nullopt;
}

// A loader's cached template, else the bundle's, cached once found.
std::optional<std::string> Cached(std::optional<std::string>& cache, const std::string& bundleID,
                                  const std::string& asset) {
  // Only a hit fills the cache; after a miss the next call looks in the bundle again. The cache
  // does not remember which bundle or asset it was filled for, so each loader needs its own, and
  // FreshState drops the ones tied to an event.
  if (!cache) cache = BundledTemplate(bundleID, asset);
  return cache;
}

}  // namespace

void Event_Manager::Awake() {
  ClaimInstance();
  if (VARNAudioManager* audio = VARNAudioManager::Instance()) audio->PlayMusic(audio->MusicMenu);
  // Without the league's config there is no week, event or day to set up from, so Setup is skipped
  // and the flag stays false. The menu's countdown reads the same flag to choose its source of
  // time.
  ready = MultiplayerState::EventLeagueConfig.has_value();
  if (ready) Setup();
}

void Event_Manager::OnEnable() {
  if (MultiplayerState::EventLeagueConfig)
    MultiplayerState::EventLeagueConfig->DayEnded.Add(
        ::Engine::Delegate<void(const ::OPLUX::EventLeagueConfig&)>::Bind(this, &Event_Manager::OnLeagueDayEnded));
}

void Event_Manager::OnDisable() {
  // The delegate is built from the same object and method as in OnEnable, which is what lets
  // Remove find the entry that Add made.
  if (MultiplayerState::EventLeagueConfig)
    MultiplayerState::EventLeagueConfig->DayEnded.Remove(
        ::Engine::Delegate<void(const ::OPLUX::EventLeagueConfig&)>::Bind(this, &Event_Manager::OnLeagueDayEnded));
}

void Event_Manager::OnDestroy() {
  // A fresh entry may reload once more for a bundle that is missing then.
  if (!reloadRequested_) reloadedForBundles = false;
  eventData.SaveData(true);
  ReleaseInstance();
}

void Event_Manager::OnApplicationPause(bool paused) {
  if (!paused) StartRoutine(RefreshAfterResume());
}

::Engine::Routine Event_Manager::RefreshAfterResume() {
  // The refresh flag is looked at only after this short wait, so a server time refresh that starts
  // on the same resume has a chance to raise it first.
  co_await ::Engine::WaitForSecondsRealtime{0.00001};
  // RefreshEvent compares the league's week and day with the ones on screen, so it runs only once
  // the server time has settled.
  co_await ::Engine::WaitWhile{[] { return MultiplayerState::refreshingServerTime; }};
  RefreshEvent();
}

void Event_Manager::OnLeagueDayEnded(const ::OPLUX::EventLeagueConfig&) { RefreshEvent(); }

// Runs on entry and again from RefreshEvent when the day state changes within a week, so each step
// here has to bear being repeated on a scene that is already built.
void Event_Manager::Setup() {
  const auto& league = MultiplayerState::EventLeagueConfig;
  if (!league) return;
  weekID = league->Week();
  eventID = league->CurrentEvent;
  dayState = league->Day();

  // The settings are read before the saved state is judged, because the extra currency's amount
  // below comes from them.
  LoadSettings(PMBindings::Tuning::Read(PMBindings::Tuning::Modes::EVENTS_REMOTE_SETTINGS));
  eventData.LoadData();

  const int32_t period = TicketPeriod();
  // Example: with week 12 and period 40 saved, an entry in week 12 at period 41 on day state 1
  // offers the grant. An entry in week 13 goes to BeginWeek instead, which stores period 41, so a
  // second entry in that period finds it equal and offers nothing.
  if (eventData.weekID == weekID) {
    if (eventData.dayID != period && dayState == 1 && settings.addtionalCurrency > 0) GrantExtraCurrency(period);
  } else {
    BeginWeek(weekID);
  }
  // Comes after the week check because BeginWeek replaces the whole of eventData, and whatever was
  // written to it earlier would be gone.
  EventCurrencyShopPopupController::CreditCountedPacks();
  if (dayState == 1 && !eventData.characterSettings.HasHero()) ShowCharacterSelectPopup();
  eventData.weekID = weekID;
  eventData.nodeData.clear();
  Event_NodesManager::weekID = weekID;
  ::Engine::Debug::Log(fmt::format("Event: week {}, event {}, day {}, step {}", weekID, eventID, dayState,
                                   eventData.currentStep));

  // The companions get the week, event and day as arguments and read eventData themselves, so they
  // are called only after the state above is final.
  companions.InitBackground.IfPresent(*this, weekID);
  companions.InitMenu.IfPresent(*this, weekID, eventID, dayState);
  companions.InitNodes.IfPresent(*this, weekID, dayState);
  if (companions.CenterMap)
    companions.CenterMap(1.0f, [self = ::Engine::Handle<Event_Manager>(this)] {
      // The map's move may outlast the scene, so the callback holds a handle and does nothing once
      // the manager is gone. Without a map companion the fight's result is still collected, at
      // once.
      if (Event_Manager* manager = self.Get()) manager->FightReturn();
    });
  else
    FightReturn();
}

void Event_Manager::BeginWeek(int32_t week) {
  // The old state goes to the log, a fresh one starts, and its first day
  // grants nothing extra.
  ExponeaManager::LogInfo("Event", VARNSaveLoadManager::Instance().GetStringFromCore(EventData::SaveKey, ""));
  // Must follow the log line above, which reads the old save, and come before the two assignments
  // below, which it would wipe.
  FreshState();
  eventData.dayID = TicketPeriod();
  eventData.weekID = week;
  eventData.SaveData(true);
}

void Event_Manager::FreshState() {
  // The background and currency icon templates depend on the event's id; kept over a change of
  // event, they would show the previous event's art. The shared currency's icon is the same for
  // each event and stays cached.
  backgroundTemplate_.reset();
  chunkTemplate_.reset();
  currencyIcon_.reset();
  eventData = EventData{};
}

// Needs no Setup before it. A week of 0 is taken as a state that is not loaded yet, and a new
// league week is begun before the amount is added; otherwise the next Setup would see the old week
// and throw the payment away with it.
void Event_Manager::PayEventCurrency(int64_t amount) {
  if (eventData.weekID == 0) eventData.LoadData();
  const auto& league = MultiplayerState::EventLeagueConfig;
  if (league && league->Week() != eventData.weekID) BeginWeek(league->Week());
  eventData.AddCurrency(amount);
}

void Event_Manager::GrantExtraCurrency(int32_t period) {
  const int64_t grant = settings.addtionalCurrency;
  VARNPopupManager* popups = VARNPopupManager::Instance();
  // Without a popup manager nothing is credited and the saved period stays as it was, so a later
  // Setup in the same period offers the grant again.
  if (!popups) return;
  popups->ShowRewards({{EnumCurrencyType::EventCurrency, grant}}, {},
                      VARNPopupManager::Action([grant, period] {
                        // Two popups of one period (a second entry before the
                        // first was closed) grant once.
                        if (eventData.dayID == period) return;
                        // The period is marked when the popup's action runs, not when the popup is
                        // shown, so a grant that was never collected is not counted as given.
                        eventData.dayID = period;
                        eventData.AddCurrency(grant);
                        companions.RefreshCurrency.IfPresent();
                      }),
                      {}, {}, VARNPopupManager::Localized("ID_EXTRA_CURRENCY"));
}

void Event_Manager::RefreshEvent() {
  // A resumed routine or a league event can reach a manager that no longer holds the instance; it
  // must not touch the shared state.
  if (!IsInstance()) return;
  companions.SetCurrencyPosition.IfPresent(false);
  const auto& league = MultiplayerState::EventLeagueConfig;
  if (!league) return;
  // A new week can bring another event with other bundles, so the whole scene loads again. A new
  // day in the same week only needs Setup, which also stores the new day state, so the next call
  // finds nothing to do.
  if (league->Week() != weekID)
    ReloadEvents();
  else if (league->Day() != dayState)
    Setup();
}

// The scene manager drops a change asked for while one runs, and the first
// entry finds its bundles missing while its own change is still loading it:
// the reload waits for that change to end.
void Event_Manager::ReloadEvents() { LoadSceneAfterChange(SceneName); }

void Event_Manager::LoadSceneAfterChange(const std::string& scene) {
  if (VARNScenesManager::IsWhileChangingScene)
    StartRoutine(ReloadAfterChange(scene));
  else
    LoadScene(scene);
}

::Engine::Routine Event_Manager::ReloadAfterChange(std::string scene) {
  // The scene name is a by-value parameter because the routine goes on after its caller has
  // returned, when a reference could be dangling.
  co_await ::Engine::WaitUntil{[] { return !VARNScenesManager::IsWhileChangingScene; }};
  LoadScene(scene);
}

void Event_Manager::ReloadAssets() {
  // This empties the event's state as well as the templates, and the save below makes that
  // lasting: the hero, the currency and the current step are replaced too.
  FreshState();
  eventData.SaveData(true);
}

void Event_Manager::ShowCharacterSelectPopup() {
  if (VARNPopupManager* popups = VARNPopupManager::Instance()) popups->ShowEventCharacterSelect();
}

void Event_Manager::SetCharacter(EnumClass heroClass) {
  // Replaces the whole hero record, so both perk queues have to be filled after it. They are drawn
  // from the week, so choosing another hero in the same week gives the same orders.
  eventData.characterSettings = GeneratePlayerJSON(heroClass);
  eventData.characterSettings.perksQueue =
      Event_CharacterStats::GetRandomPerksQueue(Event_CharacterStats::rotatingPerks, weekID);
  eventData.characterSettings.perksEQueue =
      Event_CharacterStats::GetRandomPerksQueue(Event_CharacterStats::rotatingEnchantmentPerks, weekID);
  eventData.SaveData(true);
  companions.SpawnCharacter.IfPresent(eventData.characterSettings.heroClass);
}

void Event_Manager::StartFight(Event_Mode mode, int32_t level, const std::shared_ptr<Nodes>& nodes) {
  const int32_t step = nodes ? nodes->step : 0;
  GameManager::IsBigEvent = true;
  // Starts from an empty record so that nothing of an earlier fight carries over. FightReturn
  // later needs both claim and result to be true, so a fight that ends without setting result
  // passes no node.
  fightInfo = FightInfo{};
  fightInfo.claim = true;
  fightInfo.level = level;
  fightInfo.mode = mode;
  fightInfo.nodes = nodes;
  fightInfo.result = false;
  fightInfo.dmg = mode == Event_Mode::DragonFight ? DragonDamage(step) : 0.0f;
  // Comes before the opponents are built, since their damage and health take the hero's relief
  // into account.
  RaiseDifficultyRelief();
  Event_CharacterStats::PlayFightWitchRandomOpponent(mode, step);
}

void Event_Manager::FightReturn() {
  // The record is taken out and cleared before it is used, because Setup can run again in the same
  // scene and would otherwise pass the same node twice.
  const FightInfo fight = std::move(fightInfo);
  fightInfo = FightInfo{};
  if (fight.claim && fight.result) Event_NodesManager::SetPassed(fight.mode, fight.level, fight.nodes);
}

// Two flags bound the retries. On a first miss, reloadedForBundles is set and outlives this
// manager, since OnDestroy leaves it alone when a reload was requested. A second miss, on the next
// entry, finds it set, clears it and goes to the hub. The other flag, leaving_, keeps several
// missing assets of one entry from counting as several misses.
void Event_Manager::OnMissingContent(const std::string& what) {
  // This entry is already on its way out; the next entry decides afresh.
  if (leaving_) return;
  leaving_ = true;
  if (reloadedForBundles) {
    // The reload did not bring it either: back to the hub, not round again.
    reloadedForBundles = false;
    ::Engine::Debug::LogError(fmt::format("Event: {} is still missing after a reload; back to the hub.", what));
    SharedManager::ShowMessage(VARNPopupManager::Localized("ID_INTERNET_NOT_REACHABLE_SHORT"), kToastSeconds);
    LoadSceneAfterChange(kHubScene);
    return;
  }
  reloadedForBundles = true;
  reloadRequested_ = true;
  ::Engine::Debug::LogWarning(fmt::format("Event: {} is missing; the scene loads again to fetch it.", what));
  ReloadEvents();
}

// A none result means the scene is already set to load again or to leave, so the caller only has
// to do without the template.
std::optional<std::string> Event_Manager::LoadBGChunkAssets() {
  const std::string asset = "BG_E" + EventAssetSuffix(eventID);
  auto found = Cached(backgroundTemplate_, EventBundleName(eventID), asset);
  if (!found) OnMissingContent(fmt::format("\"{}\" of \"{}\"", asset, EventBundleName(eventID)));
  return found;
}

std::optional<std::string> Event_Manager::LoadNodeChunkAssets() {
  auto found = Cached(chunkTemplate_, SharedBundle, "ChunkNodes");
  if (!found) OnMissingContent(fmt::format("\"ChunkNodes\" of \"{}\"", SharedBundle));
  return found;
}

std::optional<std::string> Event_Manager::LoadCurrencyIcon() {
  const std::string asset = "Currency_E" + EventAssetSuffix(eventID);
  auto found = Cached(currencyIcon_, EventBundleName(eventID), asset);
  if (!found) OnMissingContent(fmt::format("\"{}\" of \"{}\"", asset, EventBundleName(eventID)));
  return found;
}

std::optional<std::string> Event_Manager::LoadSharedCurrencyIcon() {
  auto found = Cached(sharedCurrencyIcon_, SharedBundle, "Currency_Shared");
  if (!found) OnMissingContent(fmt::format("\"Currency_Shared\" of \"{}\"", SharedBundle));
  return found;
}

// Unlike the loader above, a miss here starts no reload, and a hit found in the bundle is not
// cached.
std::optional<std::string> Event_Manager::FindSharedCurrencyIcon() {
  return sharedCurrencyIcon_ ? sharedCurrencyIcon_ : BundledTemplate(SharedBundle, "Currency_Shared");
}

std::optional<std::string> Event_Manager::LoadCurrencyIcon(int32_t id) {
  // Goes past the cache, which holds only the current event's icon, and a missing bundle gives
  // none without making the scene reload.
  return BundledTemplate(EventBundleName(id), "Currency_E" + EventAssetSuffix(id));
}

}  // namespace Quenthal
