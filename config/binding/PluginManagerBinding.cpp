/*
 * Connects the plug-in manager, the store, the rewarded videos and the game-server client to the
 * game's own state. Awake starts the client as soon as the plug-in manager is ready; Start
 * subscribes to the events once, sets up the store products and starts the plug-in manager if it
 * is not ready. From then on control comes in through event handlers, which pass results to
 * SharedManager, the save and analytics. Set-up that finds its source not ready subscribes itself
 * to the matching ready event. A subscription added here needs its removal in OnDestroy.
 */
#include "config/binding/PluginManagerBinding.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "app/audio/VARNAudioManager.h"
#include "app/save/VARNSaveLoadManager.h"
#include "config/analytics/ExponeaManager.h"
#include "config/binding/PluginManagerBindingNeighbours.h"
#include "config/binding/StoreProductIds.h"
#include "config/PM_RemoteParameters.h"
#include "config/tuning/ShopTunables.h"
#include "core/Core.h"
#include "core/logging/Log.h"
#include "core/services/IPluginsService.h"
#include "engine/text/Blanks.h"
#include "net/server/Client.h"
#include "net/server/MultiplayerState.h"
#include "net/server/OPLUXRequests.h"
#include "net/server/RewardManager.h"
#include "screens/clans/RequestManager.h"
#include "sdk/manager/PluginManager.h"
#include "sdk/providers/Exponea.h"
#include "sdk/store/Store.h"
#include "state/SharedManager.h"

namespace Quenthal {
namespace {

using PMBindings::PM_RemoteParameters;
using PM::PluginManager;

// Compared as whole names: liveops_tickets begins with liveops, so a prefix match would mix up the
// two queues.
constexpr const char* kTicketsQueueName = "liveops_tickets";
constexpr const char* kLiveOpsQueueName = "liveops";


// Looked up anew at each use and may be null; both callers check it before they touch its events.
PM::CoreModule::IVideo* CurrentVideo() { return Orvandel::RewardedVideoOf(Orvandel::Core::Plugins()); }

// Removal binds a fresh delegate instead of keeping the one that was added, so it relies on two
// delegates of the same object and method comparing equal.
template <class M>
auto Bound(PluginManagerBinding* self, M method) {
  return ::Engine::Delegate<void()>::Bind(self, method);
}

// A JSON text the server sends when there is nothing in it.
bool HasContent(const std::string& json) { return !json.empty() && json != "{}"; }

}  // namespace

PluginManagerBinding::PluginManagerBinding() = default;

PluginManagerBinding::~PluginManagerBinding() = default;

// ---------------------------------------------------------------- life cycle

void PluginManagerBinding::Awake() { initOPLUX(); }

void PluginManagerBinding::Start() { initPM(); }

void PluginManagerBinding::OnEnable() {
  // Tied to enabling, so that a disabled component does not answer the button and repeated
  // enabling does not stack handlers. A button that is not there is skipped.
  if (auto* button = buttonCancellAllRequests.Get())
    button->OnClick += Bound(this, &PluginManagerBinding::cancelAllRequests);
}

void PluginManagerBinding::OnDisable() {
  if (auto* button = buttonCancellAllRequests.Get())
    button->OnClick -= Bound(this, &PluginManagerBinding::cancelAllRequests);
}

// The events are static and outlive the component: every handler bound to
// it goes with it.
void PluginManagerBinding::OnDestroy() {
  using ::Engine::Delegate;
  // This handler and the next may already be gone, as doInitiOPLUX and setupIaps remove themselves
  // when they run; removing a handler that is not there is relied on to do nothing.
  PluginManager::PluginManagerIsReadyEvent() -= Bound(this, &PluginManagerBinding::doInitiOPLUX);
  PluginManager::PluginManagerIsReadyEvent() -= Bound(this, &PluginManagerBinding::setupIaps);
  PluginManager::DisableAllTouchesEvent() -= Bound(this, &PluginManagerBinding::OnDisableAllTouches);
  PluginManager::EnableAllTouchesEvent() -= Bound(this, &PluginManagerBinding::OnEnableAllTouches);
  PluginManager::LaunchAfterLocalNotificationEvent() -=
      Delegate<void(const std::map<std::string, std::string>&)>::Bind(
          this, &PluginManagerBinding::OnLaunchAfterLocalNotification);
  PluginManager::GetRewardSuccessEvent() -=
      Delegate<void(const std::string&, int)>::Bind(this, &PluginManagerBinding::OnRewardSuccess);
  PluginManager::EndOfAdEvent() -= Bound(this, &PluginManagerBinding::OnEndOfAd);
  PluginManager::BackFromBackgroundEvent() -= Bound(this, &PluginManagerBinding::OnBackFromBackground);
  PluginManager::VideoClickedEvent() -=
      Delegate<void(const std::string&)>::Bind(this, &PluginManagerBinding::OnVideoClicked);
  stopListeningToCrossPromo();

  OPLUX::Client::BossRewardReceived -=
      Delegate<void(const std::string&)>::Bind(this, &PluginManagerBinding::OnBossRewardReceived);
  OPLUX::Client::RewardReceived -= ::Engine::Delegate<void(const std::vector<OPLUX::Reward>&)>::Bind(
      this, &PluginManagerBinding::OnRewardReceived);
  // Still subscribed if setupOPLUXEvents found no client and has been waiting for one since.
  OPLUX::Client::Initialized -= Bound(this, &PluginManagerBinding::setupOPLUXEvents);
  OPLUX::Client::PromotedToLeague -= Delegate<void(const OPLUX::PromotedToLeagueEventArgs&)>::Bind(
      this, &PluginManagerBinding::BettingOnPromotedToLeague);
  OPLUX::Client::RewardReceivedFromServer -=
      Delegate<void(const std::string&, const std::string&, const std::string&, const std::string&)>::Bind(
          this, &PluginManagerBinding::RewardReceivedFromServer);
  OPLUX::OPLUXHandler::Initialized -= Bound(this, &PluginManagerBinding::OPLUXInitialized);
  OPLUX::OPLUXRequests::errorDelegate -=
      OPLUX::OPLUXRequests::ErrorDelegate::Handler::Bind(this, &PluginManagerBinding::OnRequestError);
  OPLUX::MultiplayerState::QueuedWeekEnded -=
      Delegate<void(const OPLUX::WeekQueue&)>::Bind(this, &PluginManagerBinding::OnQueuedWeekEnded);

  if (auto* video = CurrentVideo()) {
    using VideoHandler = Delegate<void(const std::string&)>;
    video->ShowingSuccess() -= VideoHandler::Bind(this, &PluginManagerBinding::OnVideoSuccess);
    video->ShowingCancel() -= VideoHandler::Bind(this, &PluginManagerBinding::OnVideoCancel);
    video->ShowingFail() -= VideoHandler::Bind(this, &PluginManagerBinding::OnVideoFail);
  }
}

// ---------------------------------------------------------------- start-up

void PluginManagerBinding::initOPLUX() {
  // Readiness is asked first, because an event that has already been raised would not reach a
  // handler added now, and the client would stay unstarted.
  if (PluginManager::IsPluginManagerReady())
    doInitiOPLUX();
  else
    PluginManager::PluginManagerIsReadyEvent() += Bound(this, &PluginManagerBinding::doInitiOPLUX);
}

void PluginManagerBinding::doInitiOPLUX() {
  // Once per arming, even when a later plug-in manager becomes ready again.
  PluginManager::PluginManagerIsReadyEvent() -= Bound(this, &PluginManagerBinding::doInitiOPLUX);
  // Set before the client is started, so that the remote value is in place from the beginning. The
  // plug-in manager is ready by now, which is why the parameter is read here and not straight in
  // Awake.
  OPLUX::Client::Config().checkRewards = PM_RemoteParameters::OPLUX_CHECK_REWARD();
  OPLUX::OPLUXHandler::StartOPLUXManager();
  OPLUX::Client::BossRewardReceived +=
      ::Engine::Delegate<void(const std::string&)>::Bind(this, &PluginManagerBinding::OnBossRewardReceived);
  OPLUX::Client::RewardReceived += ::Engine::Delegate<void(const std::vector<OPLUX::Reward>&)>::Bind(
      this, &PluginManagerBinding::OnRewardReceived);
  // The client's state may already be initialised at this point; then there may be no further
  // event to wait for, and the handler is called directly.
  if (OPLUX::MultiplayerState::isInitialized)
    OPLUXInitialized();
  else
    OPLUX::OPLUXHandler::Initialized += Bound(this, &PluginManagerBinding::OPLUXInitialized);
  OPLUX::OPLUXRequests::errorDelegate +=
      OPLUX::OPLUXRequests::ErrorDelegate::Handler::Bind(this, &PluginManagerBinding::OnRequestError);
}

void PluginManagerBinding::initPM() {
  // Guards the subscriptions, which must not be doubled when initPM runs again. The product set-up
  // and the start below stand outside the guard, so a repeated call tries them anew.
  if (!isPMInitialized) {
    isPMInitialized = true;
    // Zeroed before setupPMEvents subscribes the touch handlers; done later, it could wipe a lock
    // that had already been counted.
    inputLockState = 0;
    if (const auto& initInApps = PluginManagerBindingNeighbours::InitInApps)
      initInApps();
    else
      Orvandel::Log::Error("PluginManagerBinding: there is no purchase manager to subscribe to the store's events");
    setupPMEvents();
    setupOPLUXEvents();
    SetupCoreEvents();
  }
  SetupIaps();
  // Comes last, so that the handlers above are in place for whatever the start raises, the ready
  // event included.
  if (!PluginManager::IsPluginManagerReady()) startPM();
}

void PluginManagerBinding::startPM() { PluginManager::StartPluginManager(); }

void PluginManagerBinding::SetupIaps() {
  const auto& markIapReady = PluginManagerBindingNeighbours::MarkIapReady;
  if (!markIapReady) {
    Orvandel::Log::Error("PluginManagerBinding: there is no purchase manager to take the store products from");
    return;
  }
  // True ends the set-up here. Otherwise the products are registered now or at the ready event;
  // the Contains test keeps a second call from queuing setupIaps twice.
  if (markIapReady()) return;
  if (PluginManager::IsPluginManagerReady())
    setupIaps();
  else if (!PluginManager::PluginManagerIsReadyEvent().Contains(Bound(this, &PluginManagerBinding::setupIaps)))
    PluginManager::PluginManagerIsReadyEvent() += Bound(this, &PluginManagerBinding::setupIaps);
}

void PluginManagerBinding::setupIaps() {
  // Reached directly or through the event. Removing itself keeps a later ready event from
  // registering the products again unless SetupIaps has asked for it.
  PluginManager::PluginManagerIsReadyEvent() -= Bound(this, &PluginManagerBinding::setupIaps);
  std::vector<std::string> products;
  // The map's value is the store's product id and its key is dropped. Duplicates are not filtered,
  // so an id found in two maps would be passed on twice.
  const auto collect = [&products](const auto& map) {
    for (const auto& entry : map) products.push_back(entry.second);
  };
  collect(StoreProductIds::Offers);
  collect(StoreProductIds::Diamonds);
  // Decided while the list is built: switching subscriptions on later has no effect until
  // setupIaps runs again.
  if (PMBindings::Tuning::Read(PMBindings::Tuning::Shop::SUBSCRIPTIONS_ENABLED))
    collect(StoreProductIds::Subscription);
  collect(StoreProductIds::Rubies);
  collect(StoreProductIds::EventCurrency);
  PluginManager::Store::InitInapps(products);
}

// ---------------------------------------------------------------- game-server client

void PluginManagerBinding::OPLUXInitialized() {
  SharedManager* shared = SharedManager::Instance();
  const std::string forcedRealm = VARNSaveLoadManager::Instance().GetString("ForceRealm", "");
  if (shared) shared->SwitchRealm(forcedRealm);
  PM::Exponea::Identify(OPLUX::OPLUXRequests::playerID());
  // Runs even without SharedManager, because it also subscribes to the end of the week; it checks
  // for the state itself.
  InitSpecialGameEventsQueues();
  if (shared) {
    shared->worldBossData.UpdateWorldBossInfo();
    shared->GetMyTrophies(nullptr);
  } else {
    Orvandel::Log::Warning("PluginManagerBinding: no central game state yet; realm, world boss and trophies wait for "
                           "the game server's next initialisation");
  }
  // 20 to 30 minutes after the server day ends, so that the server has
  // turned its day over.
  StopRoutine(newDayCheck_);
  // With 3600 seconds left in the server day, the check comes after 4800 to about 5400 seconds.
  // The random part also spreads the players' requests over some ten minutes. The old routine is
  // stopped first, since a second initialisation would otherwise leave two timers running.
  const double delay = static_cast<double>(OPLUX::MultiplayerState::remainingDayTime) + SharedManager::RandomInt(1200, 1800);
  newDayCheck_ = StartRoutine(ScheduleNewDayFlag(delay));
}

::Engine::Routine PluginManagerBinding::ScheduleNewDayFlag(double seconds) {
  // Real time, since the server's day goes on while game time is paused or scaled.
  co_await ::Engine::WaitForSecondsRealtime{seconds};
  GetNewDayFlag();
}

void PluginManagerBinding::GetNewDayFlag() {
  // Asked when the wait is over and not when it is scheduled, so a switch turned off in between
  // still prevents the request.
  if (!PM_RemoteParameters::USE_DAY_CHANGE_FROM_SERVER()) return;
  RequestManager::RequestNewDayFlag();
}

void PluginManagerBinding::InitSpecialGameEventsQueues() {
  SharedManager* shared = SharedManager::Instance();
  if (shared) {
    // Queues with other names are passed over. When a name is missing from the list, the queue
    // kept from before stays; when it appears twice, the later one wins.
    for (const OPLUX::WeekQueue& queue : OPLUX::MultiplayerState::queues) {
      if (queue.Name == kTicketsQueueName)
        shared->ticketsQueue = queue;
      else if (queue.Name == kLiveOpsQueueName)
        shared->liveopsQueue = queue;
    }
  } else {
    Orvandel::Log::Warning("PluginManagerBinding: no central game state to keep the live-ops queues in");
  }
  // Needs the ticketsQueue stored by the loop above; run earlier, it would compare against the old
  // week.
  HandleIfNewTickets();
  // One subscription, however often the client reports itself initialised.
  const auto weekEnded =
      ::Engine::Delegate<void(const OPLUX::WeekQueue&)>::Bind(this, &PluginManagerBinding::OnQueuedWeekEnded);
  OPLUX::MultiplayerState::QueuedWeekEnded -= weekEnded;
  OPLUX::MultiplayerState::QueuedWeekEnded += weekEnded;
  if (shared) {
    // The flag goes up before the event, so a listener that tests it sees true, and the queues
    // found are already stored. Code that comes too late for the event can read the flag instead.
    shared->isLiveOpsDataReady = true;
    shared->onLiveOpsDataReady.Raise();
  }
}

void PluginManagerBinding::OnQueuedWeekEnded(const OPLUX::WeekQueue& queue) {
  // The end of another queue's week has no effect here. The ticket queue is stored before the
  // check, because HandleIfNewTickets takes the week from SharedManager and not from an argument.
  if (queue.Name != kTicketsQueueName) return;
  if (SharedManager* shared = SharedManager::Instance()) shared->ticketsQueue = queue;
  HandleIfNewTickets();
}

void PluginManagerBinding::HandleIfNewTickets() {
  const auto& markTickets = PluginManagerBindingNeighbours::MarkTicketsReadyForCollect;
  // Lowered first, so that the early return below leaves the tickets unmarked instead of keeping
  // an old mark.
  if (markTickets) markTickets(false);
  VARNSaveLoadManager& save = VARNSaveLoadManager::Instance();
  int32_t last = save.GetIntFromCore("lastWeekTicketsId", -1);
  // -1 stands for no stored week, and the second key is then tried. If that holds 12 and the queue
  // is at week 13, the two differ and the tickets are marked ready; at week 12 they are not. With
  // neither key stored, -1 differs from 13 as well, so the mark is set.
  if (last == -1) last = save.GetInt("lastWeekTicket", -1);
  SharedManager* shared = SharedManager::Instance();
  if (!shared || !shared->ticketsQueue) return;
  if (last != shared->ticketsQueue->Week() && markTickets) markTickets(true);
}

void PluginManagerBinding::OnBossRewardReceived(const std::string&) {
  // The event's own text is ignored; the texts come from RewardManager and are put in place before
  // the save is written.
  SharedManager::BossRewardData = OPLUX::RewardManager::BossRewardTexts();
  VARNSaveLoadManager::Instance().Save();
}

void PluginManagerBinding::OnRewardReceived(const std::vector<OPLUX::Reward>&) {
  VARNSaveLoadManager::Instance().Save();
}

// Only the server's own ban code bans: a message that merely contains the
// digits (an error 13400) must not.
void PluginManagerBinding::OnRequestError(OPLUX::ErrorType type, const std::string& message,
                                          const OPLUX::Request<>&) {
  if (type != OPLUX::ErrorType::OPLUX || ::Engine::TrimBlanks(message) != OPLUX::BannedPlayerErrorCode) return;
  RequestManager::isPlayerBanned = true;
  // Blocked, not only emptied: a plain cancel would lift the client's own block.
  if (OPLUX::Client* client = OPLUX::Client::Instance()) client->requestQueue.Block();
}

void PluginManagerBinding::setupOPLUXEvents() {
  const auto retry = Bound(this, &PluginManagerBinding::setupOPLUXEvents);
  if (!OPLUX::Client::Instance()) {
    // Without a client the method subscribes itself and returns; when Initialized is raised, it
    // starts again from the top. Contains keeps a repeated call from adding it twice.
    if (!OPLUX::Client::Initialized.Contains(retry)) OPLUX::Client::Initialized += retry;
    return;
  }
  // Taken off before the real subscriptions: left on, it would add both handlers again at the next
  // initialisation, and one promotion would be answered twice.
  OPLUX::Client::Initialized -= retry;
  OPLUX::Client::PromotedToLeague += ::Engine::Delegate<void(const OPLUX::PromotedToLeagueEventArgs&)>::Bind(
      this, &PluginManagerBinding::BettingOnPromotedToLeague);
  OPLUX::Client::RewardReceivedFromServer +=
      ::Engine::Delegate<void(const std::string&, const std::string&, const std::string&, const std::string&)>::Bind(
          this, &PluginManagerBinding::RewardReceivedFromServer);
}

void PluginManagerBinding::BettingOnPromotedToLeague(const OPLUX::PromotedToLeagueEventArgs& args) {
  // A hook that is not set counts as no tutorial running. During the tutorial a promotion is
  // dropped, and none of the values below are written.
  if (const auto& tutorialRunning = PluginManagerBindingNeighbours::QuickFightTutorialRunning;
      tutorialRunning && tutorialRunning())
    return;
  if (SharedManager* shared = SharedManager::Instance()) shared->firstDownloadLeague = true;
  VARNSaveLoadManager& save = VARNSaveLoadManager::Instance();
  save.SetString("lastPositionLeague", "");
  save.SetString("currentPositionLeague", "");
  save.SetBool("endLeague", true);
  // The league the player came from, not the one just reached.
  save.SetInt("lastTier", args.oldLeague);
  save.SetInt("counterPVP", 0);
}

void PluginManagerBinding::RewardReceivedFromServer(const std::string& bossRewardJson, const std::string& rewardsJson,
                                                    const std::string&, const std::string&) {
  if (!HasContent(rewardsJson)) return;
  ExponeaManager::LogInfo("RewardsJson", rewardsJson);
  Orvandel::Log::Error("RewardsJson: " + rewardsJson);
  if (!HasContent(bossRewardJson)) return;
  ExponeaManager::LogInfo("BossRewardsJson", bossRewardJson);
  Orvandel::Log::Error("BossRewardsJson: " + bossRewardJson);
}

// ---------------------------------------------------------------- plug-in manager events

void PluginManagerBinding::setupPMEvents() {
  using ::Engine::Delegate;
  PluginManager::DisableAllTouchesEvent() += Bound(this, &PluginManagerBinding::OnDisableAllTouches);
  PluginManager::EnableAllTouchesEvent() += Bound(this, &PluginManagerBinding::OnEnableAllTouches);
  PluginManager::LaunchAfterLocalNotificationEvent() +=
      Delegate<void(const std::map<std::string, std::string>&)>::Bind(
          this, &PluginManagerBinding::OnLaunchAfterLocalNotification);
  PluginManager::GetRewardSuccessEvent() +=
      Delegate<void(const std::string&, int)>::Bind(this, &PluginManagerBinding::OnRewardSuccess);
  PluginManager::EndOfAdEvent() += Bound(this, &PluginManagerBinding::OnEndOfAd);
  PluginManager::BackFromBackgroundEvent() += Bound(this, &PluginManagerBinding::OnBackFromBackground);
  PluginManager::VideoClickedEvent() +=
      Delegate<void(const std::string&)>::Bind(this, &PluginManagerBinding::OnVideoClicked);
  setupCrossPromo();
}

void PluginManagerBinding::OnDisableAllTouches() {
  // A count and not a flag, so that overlapping locks work: after two disables and one enable it
  // is 1, and one more enable brings it to 0.
  ++inputLockState;
  checkLockInputState();
}

// An enable without its disable must not bank a credit that would leave a
// later disable without effect.
void PluginManagerBinding::OnEnableAllTouches() {
  // At 0 an extra enable stays at 0, so the next disable gives 1; without the floor the count
  // would go to -1 and then back to 0.
  inputLockState = std::max(0, inputLockState - 1);
  checkLockInputState();
}

void PluginManagerBinding::checkLockInputState() {
  if (IsInputEnabled())
    SharedManager::EnableUiInput();
  else
    SharedManager::DisableUiInput();
}

void PluginManagerBinding::OnLaunchAfterLocalNotification(const std::map<std::string, std::string>& parameters) {
  if (parameters.size() < 2) return;
  ExponeaManager* analytics = ExponeaManager::Instance();
  if (!analytics) return;
  const auto value = [&parameters](const char* key) {
    // A missing key yields an empty text instead of stopping the report; the size test above
    // counts the entries but does not look at their keys.
    auto it = parameters.find(key);
    return it == parameters.end() ? std::string() : it->second;
  };
  analytics->OnNotificationOpen(value("par1"), value("par2"));
}

void PluginManagerBinding::OnEndOfAd() {
  if (SharedManager* shared = SharedManager::Instance()) shared->ResetAdCounter();
}

void PluginManagerBinding::OnBackFromBackground() {
  // The remote switch is read at each return to the game, so a changed value applies from the next
  // return on.
  if (PM_RemoteParameters::MENU_ADS_ENABLED()) PluginManager::CacheAdWithVariant("MENU_AD");
}

// Kept in a static, so it outlasts this component; the tag of the latest click replaces the one
// before.
void PluginManagerBinding::OnVideoClicked(const std::string& providerTag) { SharedManager::videoProvider = providerTag; }

// ---------------------------------------------------------------- rewarded videos

void PluginManagerBinding::SetupCoreEvents() {
  PM::CoreModule::IVideo* video = CurrentVideo();
  if (!video) {
    Orvandel::Log::Warning("PluginManagerBinding: there is no rewarded-video object to hear the results of");
    return;
  }
  // Once per video object, however often the set-up runs.
  using VideoHandler = ::Engine::Delegate<void(const std::string&)>;
  const auto success = VideoHandler::Bind(this, &PluginManagerBinding::OnVideoSuccess);
  const auto cancel = VideoHandler::Bind(this, &PluginManagerBinding::OnVideoCancel);
  const auto fail = VideoHandler::Bind(this, &PluginManagerBinding::OnVideoFail);
  // Removing first makes the additions below idempotent: on a first run nothing is there to
  // remove, on a second run the old handler goes and one remains, so a result is answered once.
  video->ShowingSuccess() -= success;
  video->ShowingCancel() -= cancel;
  video->ShowingFail() -= fail;
  video->ShowingSuccess() += success;
  video->ShowingCancel() += cancel;
  video->ShowingFail() += fail;
}

void PluginManagerBinding::OnVideoSuccess(const std::string&) { AnswerVideo(true); }
// Cancel and failure both reach the waiting callback as false, so it cannot tell them apart.
void PluginManagerBinding::OnVideoCancel(const std::string&) { AnswerVideo(false); }
void PluginManagerBinding::OnVideoFail(const std::string&) { AnswerVideo(false); }

void PluginManagerBinding::AnswerVideo(bool success) {
  // Comes before the callback, so that music the callback starts is not replaced by the earlier
  // track.
  if (VARNAudioManager* audio = VARNAudioManager::Instance()) audio->PlayLastMusic();
  // Cleared before the call: a callback that asks for the next video keeps
  // its new callback.
  const ::Engine::Delegate<void(bool)> callback = std::move(VideoCallback);
  // A moved-from delegate is not promised to be empty; without this line a second result could
  // call the old callback again.
  VideoCallback = nullptr;
  callback.InvokeIfSet(success);
}

// ---------------------------------------------------------------- cancel button, prices

void PluginManagerBinding::cancelAllRequests() {
  SharedManager* shared = SharedManager::Instance();
  if (!shared) return;
  shared->ToggleLoadingIndicator(false, true);
  // Ends the routines running on SharedManager whatever they do, not just those that wait for a
  // request.
  shared->StopAllRoutines();
  shared->cancelSearchOpponent = true;
}

// Read from the tuning at each call and kept nowhere here, so the price follows the current value.
int32_t PluginManagerBinding::GetCostPaladinInRubies() {
  return PMBindings::Tuning::Read(PMBindings::Tuning::Shop::COST_PALADIN_IN_RUBIES);
}

int32_t PluginManagerBinding::GetCostShinobiInRubies() {
  return PMBindings::Tuning::Read(PMBindings::Tuning::Shop::COST_SHINOBI_IN_RUBIES);
}

}  // namespace Quenthal
