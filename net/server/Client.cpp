/*
 * Makes the game server client, takes it through start-up and keeps the server calendar fresh.
 * Control passes from the core to its plug-ins and then to InitRoutine, which repeats TryInit
 * until the server state is initialised: first a session, then the application information, then
 * the account step. Each application-information reply goes through SetServerConfiguration, which
 * also starts the timer for the next request. The configuration, the last status and the recorded
 * requests live in State, outside the component, so they outlast a client that is ended and made
 * again; Reset drops them.
 */
#include "net/server/Client.h"

#include <cmath>
#include <cstdlib>
#include <utility>

#include "core/Core.h"
#include "core/config/Config.h"
#include "core/logging/Log.h"
#include "core/reflection/TypeRegistry.h"
#include "core/services/IPluginsService.h"
#include "data/IDataService.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/random/Random.h"
#include "net/server/MessageManager.h"
#include "net/server/MultiplayerState.h"
#include "net/server/OPLUXRequests.h"
#include "net/server/PlayerProfile.h"
#include "net/server/PlayerProfileStore.h"
#include "net/server/StatusHandler.h"
#include "net/server/api/Configuration.h"
#include "net/server/api/MultiplayerSettings.h"
#include "net/server/api/OPLUXUtil.h"
#include "net/server/facebook/FacebookClient.h"
#include "net/server/betting/Manager.h"
#include "net/server/cache/PicturesCache.h"

namespace OPLUX {
namespace {

// Belongs to the process, not to a client object. While configRead is false, config holds only
// defaults or changes made to them, and the next Config call looks for the node again.
struct ClientState {
  OPLUXConfig config;
  bool configRead = false;
  std::vector<Client::PlayerDataRequest> playerDataRequests;
  int32_t userDataUploads = 0;
  Client::UserStatus status = Client::UserStatus::Busy;
};

// Built on first use, so static code elsewhere may call in without depending on initialisation
// order.
ClientState& State() {
  static ClientState state;
  return state;
}

const char* Bool(bool value) { return value ? "True" : "False"; }

// A developer's own server: the Local environment at that address.
void ApplyServerOverride(OPLUXConfig& config) {
  const char* address = std::getenv(Client::ServerOverrideVariable);
  // An unset variable and an empty one both leave the configured environment alone.
  if (!address || !*address) return;
  // Only the address is replaced. OnPluginsInitialized then takes the Local branch, so the
  // application id and code still come from the node's local settings.
  config.environment = OPLUXConfig::Environment::Local;
  config.localhost = address;
  ::Orvandel::Log::Info(std::string(Client::ServerOverrideVariable) + " points the client at " + config.localhost);
}

}  // namespace

// The type name given here must stay the same as the one Config passes to TypeRegistry::Find, or
// Config would register the type again on every read.
void RegisterClientTypes() {
  using ::Orvandel::TypeRegistry;
  TypeRegistry::Register<OPLUXConfig>("OPLUX.OPLUXConfig")
      .Base<::Orvandel::Config::ConfigNode>()
      .Field("environment", &OPLUXConfig::environment)
      .Field("testApplicationId", &OPLUXConfig::testApplicationId)
      .Field("testApplicationCode", &OPLUXConfig::testApplicationCode)
      .Field("productionApplicationId", &OPLUXConfig::productionApplicationId)
      .Field("productionApplicationCode", &OPLUXConfig::productionApplicationCode)
      .Field("localApplicationId", &OPLUXConfig::localApplicationId)
      .Field("localApplicationCode", &OPLUXConfig::localApplicationCode)
      .Field("localhost", &OPLUXConfig::localhost)
      .Field("dataContainerKey", &OPLUXConfig::dataContainerKey)
      .Field("dontUseGameCenterNames", &OPLUXConfig::dontUseGameCenterNames)
      .Field("categories", &OPLUXConfig::categories)
      .Field("allowHighscoreLowering", &OPLUXConfig::allowHighscoreLowering)
      .Field("leagueManagedByClient", &OPLUXConfig::leagueManagedByClient)
      .Field("setFbPhotoAsAvatarAutomaticaly", &OPLUXConfig::setFbPhotoAsAvatarAutomaticaly)
      .Field("saveStatsOnServer", &OPLUXConfig::saveStatsOnServer)
      .Field("statsType", &OPLUXConfig::statsType)
      .Field("checkRewards", &OPLUXConfig::checkRewards)
      .Field("rewardCode", &OPLUXConfig::rewardCode);
}

// ---------------------------------------------------------------- creation

void Client::Initialize() {
  // The flag is set by Init. An instance found while the flag is false is ended first, so two
  // clients never share the static events.
  if (initialized) return;
  if (Instance()) Deinitialize();
  if (!::Engine::Runtime::Current()) {
    ::Orvandel::Log::Error("OPLUX: no frame loop runs, so the client cannot be made");
    return;
  }
  ::Engine::GameObject* carrier = ::Engine::GameObject::Create(ObjectName);
  ::Engine::GameObject::DontDestroyOnLoad(carrier);
  Client* client = carrier->AddComponent<Client>();
  // The instance is claimed before Init because Init may run the whole core start-up at once, and
  // code reached from there may already ask for Instance().
  client->ClaimInstance();
  client->Init();
}

void Client::Deinitialize() {
  if (Client* client = Instance()) {
    // Requests and routines are stopped first, while the object is still whole; only then does it
    // leave the events and give up its place as the instance.
    client->OnCoreDeinitialized();
    // Now, not at the frame's end when the object goes: a core started in
    // between must not reach it.
    client->Unsubscribe();
    client->ReleaseInstance();
    ::Engine::Object::Destroy(client->GetGameObject());
    // Initialized is static and outlives the object. Clearing it drops every subscriber, so
    // listeners must join again for the next client.
    Initialized.Clear();
  }
  // Outside the branch, so that Initialize works again even when no instance was found.
  initialized = false;
}

// Gives out the kept object itself, so callers can change settings in place, as
// ManageLeagueByClient does. A change made before the node has been read is replaced when the read
// succeeds.
OPLUXConfig& Client::Config() {
  ClientState& state = State();
  if (state.configRead) return state.config;
  std::shared_ptr<::Orvandel::Config::Config> core =
      ::Engine::Runtime::Current() ? ::Orvandel::Core::Config() : nullptr;
  if (!core) return state.config;
  std::string key;
  // The current key wins when the core configuration holds both.
  if (core->ContainsKey(OPLUXConfig::ConfigKey))
    key = OPLUXConfig::ConfigKey;
  else if (core->ContainsKey(OPLUXConfig::LegacyConfigKey))
    key = OPLUXConfig::LegacyConfigKey;
  else
    return state.config;
  // Once per read: a reset core may have dropped the description.
  if (!::Orvandel::TypeRegistry::Find("OPLUX.OPLUXConfig")) RegisterClientTypes();
  auto read = core->GetDeserializedPropertyTree<OPLUXConfig>(key);
  // A failed read leaves configRead false, so the next call tries again and the caller gets the
  // defaults for now.
  if (!read) return state.config;
  state.config = *read;
  // Must follow the assignment above, which would otherwise overwrite the override. Without a node
  // this point is not reached, so the variable alone does not make HasConfig true.
  ApplyServerOverride(state.config);
  state.configRead = true;
  return state.config;
}

bool Client::HasConfig() {
  // Called for its side effect: it reads the node if that has not happened yet.
  Config();
  return State().configRead;
}

void Client::Init() {
  if (initialized) return;
  // Set before the work below, so a nested call returns at once instead of joining every event
  // twice.
  initialized = true;
  // The queue is a member of this client and its event goes with it, which is why Unsubscribe has
  // no matching line.
  requestQueue.QueueEmptyEvent += ::Engine::Delegate<void()>::Bind(this, &Client::OnQueueEmpty);
  // The players' messages and the player's presence ride on the client's
  // object.
  if (::Engine::GameObject* carrier = GetGameObject()) {
    if (!carrier->GetComponent<MessageManager>()) carrier->AddComponent<MessageManager>();
    StatusHandler* status = carrier->GetComponent<StatusHandler>();
    if (!status) status = carrier->AddComponent<StatusHandler>();
    status->Attach(*this);
    if (!carrier->GetComponent<FacebookClient>()) carrier->AddComponent<FacebookClient>();
    // The player's own picture has a cache of its own, apart from the
    // screens' shared one, so scrolling boards never evicts it.
    if (!carrier->GetComponent<PicturesCache>()) carrier->AddComponent<PicturesCache>();
  }
  OPLUXRequests::errorDelegate += OPLUXRequests::ErrorDelegate::Handler::Bind(this, &Client::OnError);
  // The moments the server may have rewards waiting: the first player-data
  // set of an account, and each server day and week.
  Initialized += ::Engine::Delegate<void()>::Bind(this, &Client::GetRewardRequest);
  MultiplayerState::DayEnded += ::Engine::Delegate<void()>::Bind(this, &Client::OnDayEnded);
  MultiplayerState::WeekEnded += ::Engine::Delegate<void()>::Bind(this, &Client::OnWeekEnded);
  // A core that is already up has raised its event before this client could listen, so the step is
  // run directly.
  if (::Orvandel::Core::IsInitialized()) OnCoreInitialized();
  // Tells Unsubscribe that the core's events were joined and have to be left.
  subscribedToCore_ = true;
  ::Orvandel::Core::InitializationSucceeded() += ::Engine::Delegate<void()>::Bind(this, &Client::OnCoreInitialized);
  ::Orvandel::Core::Deinitialized() += ::Engine::Delegate<void()>::Bind(this, &Client::OnCoreDeinitialized);
}

void Client::OnDestroy() {
  StopAllRoutines();
  // After Deinitialize this is the second run; subscribedToCore_ is false by then, so the core's
  // events are not touched again.
  Unsubscribe();
}

// A handler joined in Init or OnCoreInitialized needs its counterpart here, or the event would go
// on calling an object that is gone. Each delegate is built afresh from the same object and
// method, which is how the event finds the one to remove.
void Client::Unsubscribe() {
  OPLUXRequests::errorDelegate -= OPLUXRequests::ErrorDelegate::Handler::Bind(this, &Client::OnError);
  Initialized -= ::Engine::Delegate<void()>::Bind(this, &Client::GetRewardRequest);
  MultiplayerState::DayEnded -= ::Engine::Delegate<void()>::Bind(this, &Client::OnDayEnded);
  MultiplayerState::WeekEnded -= ::Engine::Delegate<void()>::Bind(this, &Client::OnWeekEnded);
  if (subscribedToCore_) {
    subscribedToCore_ = false;
    ::Orvandel::Core::InitializationSucceeded() -= ::Engine::Delegate<void()>::Bind(this, &Client::OnCoreInitialized);
    ::Orvandel::Core::Deinitialized() -= ::Engine::Delegate<void()>::Bind(this, &Client::OnCoreDeinitialized);
  }
  // The services are looked up only while a frame loop exists, since this can also run during
  // shutdown. Each may be null.
  if (::Engine::Runtime::Current()) {
    if (auto* data = ::Orvandel::Core::Data())
      data->ContainerInitializationSucceeded() -=
          ::Engine::Delegate<void(const std::string&)>::Bind(this, &Client::OnContainerInitialized);
    if (auto* plugins = ::Orvandel::Core::Plugins()) {
      plugins->Initialized() -= ::Engine::Delegate<void()>::Bind(this, &Client::OnPluginsInitialized);
      if (auto* push = plugins->PushNotification())
        push->RegisterForPushNotifications() -=
            ::Engine::Delegate<void(const std::string&)>::Bind(this, &Client::DeviceRegistered);
      if (auto* services = plugins->GameServices())
        services->LoginSuccess() -= ::Engine::Delegate<void()>::Bind(this, &Client::OnGameServicesLogin);
    }
  }
  if (::Engine::Runtime::Current())
    if (PM::CoreModule::IFacebook* network = SocialNetwork()) {
      network->Initialized() -= ::Engine::Delegate<void()>::Bind(this, &Client::OnFacebookInitialized);
      network->LogoutSuccess() -= ::Engine::Delegate<void()>::Bind(this, &Client::OnLogoutFromFacebookSuccessful);
      network->LoginSuccess() -=
          ::Engine::Delegate<void(const PM::CoreModule::FacebookLoginResult&)>::Bind(this, &Client::OnFacebookLogin);
    }
  // These events belong to the instance, so other code's subscriptions to them end here too and do
  // not carry over to a new client.
  InitializationProcessStarted.Clear();
  SessionStarted.Clear();
  ConnectionWithServerEstablished.Clear();
  UserRegistered.Clear();
  PlayerDataSet.Clear();
  PromotedToClanLeague.Clear();
  NetworkUnreachable.Clear();
  ServerUnavailable.Clear();
  PlayerBanned.Clear();
}

// ---------------------------------------------------------------- start-up

void Client::OnCoreInitialized() {
  // Off without a "Betting" node, which the game does not ship.
  Betting::Manager::LoadConfig();
  Betting::Manager::Init();
  if (PM::CoreModule::IFacebook* network = SocialNetwork()) {
    // This local delegate hides the static flag of the same name within the block.
    const auto initialized = ::Engine::Delegate<void()>::Bind(this, &Client::OnFacebookInitialized);
    const auto login =
        ::Engine::Delegate<void(const PM::CoreModule::FacebookLoginResult&)>::Bind(this, &Client::OnFacebookLogin);
    const auto logout = ::Engine::Delegate<void()>::Bind(this, &Client::OnLogoutFromFacebookSuccessful);
    // Removing before adding keeps one subscription however often the core starts during the
    // client's life; without it each restart would add another call per event.
    network->Initialized() -= initialized;
    network->Initialized() += initialized;
    network->LogoutSuccess() -= logout;
    network->LogoutSuccess() += logout;
    network->LoginSuccess() -= login;
    network->LoginSuccess() += login;
  }
  if (auto* data = ::Orvandel::Core::Data()) {
    const std::string& key = Config().dataContainerKey;
    // A container that became ready earlier will not announce itself again, so it is handled
    // directly. The subscription below covers one that becomes ready later.
    if (!key.empty() && data->IsContainerInitialized(key)) OnContainerInitialized(key);
    const auto containerReady = ::Engine::Delegate<void(const std::string&)>::Bind(this, &Client::OnContainerInitialized);
    data->ContainerInitializationSucceeded() -= containerReady;
    data->ContainerInitializationSucceeded() += containerReady;
  }
  auto* plugins = ::Orvandel::Core::Plugins();
  if (!plugins) return;
  if (auto* push = plugins->PushNotification()) {
    const std::string token = push->PushToken();
    const auto registered = ::Engine::Delegate<void(const std::string&)>::Bind(this, &Client::DeviceRegistered);
    push->RegisterForPushNotifications() -= registered;
    // With no token yet, the client waits for the event. With one, the device is registered at
    // once and no subscription remains, because the line above has removed any earlier one.
    if (token.empty())
      push->RegisterForPushNotifications() += registered;
    else
      DeviceRegistered(token);
  }
  if (plugins->IsInitialized()) {
    OnPluginsInitialized();
  } else {
    const auto ready = ::Engine::Delegate<void()>::Bind(this, &Client::OnPluginsInitialized);
    plugins->Initialized() -= ready;
    plugins->Initialized() += ready;
  }
}

// Undoes the progress of start-up but keeps the subscriptions to the core, so a core that starts
// again runs OnCoreInitialized on this same object.
void Client::OnCoreDeinitialized() {
  connectedToServer = false;
  playerDataSet = false;
  MultiplayerState::isInitialized = false;
  // Without this, OnPluginsInitialized would return at its first line after a core restart and the
  // client would not start again.
  MultiplayerState::pluginsInitialized = false;
  requestQueue.CancelAll();
  // A session that comes back after the clear would carry the ended run's id into the next.
  if (auto pending = session_.lock()) pending->Cancel();
  StopAllRoutines();
  // The stop above has already ended the routine; dropping the handle keeps StopRepoll from acting
  // on it later.
  repoll_ = {};
  Configuration::Clear();
}

void Client::OnPluginsInitialized() {
  // Runs once per core run. The flag is set before the checks below, so a start refused for
  // missing settings is not tried again until the core has gone down.
  if (MultiplayerState::pluginsInitialized) return;
  MultiplayerState::pluginsInitialized = true;
  if (!HasConfig()) {
    ::Orvandel::Log::Error("OPLUX: the core configuration has no \"OPLUX\" node; the client does not start");
    return;
  }
  const OPLUXConfig& config = Config();
  std::string url, id, code;
  switch (config.environment) {
    case OPLUXConfig::Environment::Local:
      url = config.localhost, id = config.localApplicationId, code = config.localApplicationCode;
      break;
    case OPLUXConfig::Environment::Production:
      url = ProductionServerUrl, id = config.productionApplicationId, code = config.productionApplicationCode;
      break;
    case OPLUXConfig::Environment::Test:
      url = TestServerUrl, id = config.testApplicationId, code = config.testApplicationCode;
      break;
    // Alpha and Test share the application id and code and differ only in address. An environment
    // number outside the enum also ends here.
    case OPLUXConfig::Environment::Alpha:
    default:
      url = AlphaServerUrl, id = config.testApplicationId, code = config.testApplicationCode;
      break;
  }
  MultiplayerSettings::serverUrl = url;
  MultiplayerSettings::applicationId = id;
  MultiplayerSettings::applicationCode = code;
  // One empty value is enough to stop. The ids default to "0" and the codes to empty, so with an
  // untouched node it is the code that stops the start.
  if (url.empty() || id.empty() || code.empty()) {
    ::Orvandel::Log::Error("ERROR : OPLUX parameters not set in config");
    return;
  }
  Configuration::SetEnviroment(url, id, code);
  OPLUXUtil::GetRemoteParameters();
  // The switch is read after GetRemoteParameters, which has to come first for a remote value to
  // count.
  if (!MultiplayerSettings::multiplayerBlocked) StartRoutine(InitRoutine());
}

::Engine::Routine Client::InitRoutine() {
  InitializationProcessStarted.Raise();
  // Copied, because the wait below may span many frames and must not hang on the shared
  // configuration object, which Reset replaces.
  const std::string key = Config().dataContainerKey;
  if (key.empty()) {
    ::Orvandel::Log::Error("BettingConfig : data container not set !!!!!\n OPLUX won't initialize");
    co_return;
  }
  // Named, not a temporary of the co_await: the compiler frees those twice.
  ::Engine::WaitUntil containerReady([key] {
    // Looked up again on each check: a data service that is missing for now counts as not ready
    // rather than ending the wait.
    auto* data = ::Orvandel::Core::Data();
    return data && data->IsContainerInitialized(key);
  });
  co_await containerReady;
  // The flag is checked again only after the pause, so the routine outlives a successful attempt
  // by up to one pause.
  while (!MultiplayerState::isInitialized) {
    TryInit();
    // The pause is read while it runs: a busy server met during this
    // attempt already lengthens it.
    const float started = ::Engine::Time::RealtimeSinceStartup();
    ::Engine::WaitUntil paused(
        [this, started] { return ::Engine::Time::RealtimeSinceStartup() - started >= initializationRetryTime; });
    // With the default of 10, an attempt made at second 100 is followed by the next at 110. If the
    // time is raised to 900 during the pause, the next comes at 1000.
    co_await paused;
  }
}

// Takes the first step still missing. Without a session it opens one, whose reply calls this
// method again at once; with a session it asks for the application information, whose reply
// connects the client and runs the account step; once connected it repeats only the account step.
void Client::TryInit() {
  ::Orvandel::Log::Info(std::string("TryInit, connectedToServer: ") + Bool(connectedToServer) +
                        ", playerDataSet: " + Bool(playerDataSet));
  if (connectedToServer) {
    if (!playerDataSet) SetPlayerAccount();
  } else if (!Configuration::SessionId().empty()) {
    GetApplicationInfoRequest();
  } else {
    StartSessionRequest(::Engine::Delegate<void(const StartSessionArgs&)>::Bind(this, &Client::OnSessionForTryInit));
  }
}

void Client::OnSessionForTryInit(const StartSessionArgs&) { TryInit(); }

// Adapts the typed reply to SessionStarted, which carries no arguments.
void Client::RaiseSessionStarted(const StartSessionArgs&) { SessionStarted.Raise(); }

std::shared_ptr<TypedOPLUXRequest<StartSessionArgs>> Client::StartSessionRequest(
    ::Engine::Delegate<void(const StartSessionArgs&)> callback) {
  auto request = OPLUXRequests::StartSession(std::move(callback));
  request->RequestSucceeded += ::Engine::Delegate<void(const StartSessionArgs&)>::Bind(this, &Client::RaiseSessionStarted);
  // A weak reference is enough for OnCoreDeinitialized to cancel the request, and it does not keep
  // a finished one alive.
  session_ = request;
  // Outside the queue: the session opens even while the queue waits.
  request->Send();
  return request;
}

std::shared_ptr<TypedOPLUXRequest<GetApplicationInfoArgs>> Client::GetApplicationInfoRequest() {
  auto request = OPLUXRequests::GetApplicationInfo(
      ::Engine::Delegate<void(const GetApplicationInfoArgs&)>::Bind(this, &Client::GetApplicationInfoSuccessful));
  // Whatever ends it, game timers waiting for fresh server time go on.
  Request<>& untyped = *request;
  const auto ended = ::Engine::Delegate<void()>::Bind(this, &Client::OnApplicationInfoEnded);
  untyped.RequestSucceeded += ended;
  untyped.RequestFailed += ended;
  untyped.Canceled += ended;
  // Lets OnQueueEmpty notice a request that was dropped without raising any of the three events
  // above.
  applicationInfo_ = request;
  requestQueue.Add(request);
  return request;
}

void Client::OnApplicationInfoEnded() { MultiplayerState::refreshingServerTime = false; }

// A reward check that is done leaves blockRewardCheck as it is; the flag is cleared here only for
// one that is gone or unfinished.
void Client::OnQueueEmpty() {
  // A queue dropped without a word (CancelAll) also ends the request.
  if (auto pending = applicationInfo_.lock(); pending && !pending->done) OnApplicationInfoEnded();
  // So does a reward check, dropped while it waited (gone already) or in
  // flight (its exchange may still run unheard): the next trigger must not
  // wait for it.
  if (auto check = rewardCheck_.lock(); !check || !check->done) blockRewardCheck = false;
}

void Client::GetApplicationInfoSuccessful(const GetApplicationInfoArgs& args) {
  // Only the first reply of a connection runs the account step; replies to later polls just
  // refresh the settings and calendar.
  if (!connectedToServer) {
    connectedToServer = true;
    // Runs before SetServerConfiguration, so whatever the account step reads from the calendar is
    // still from before this reply.
    SetPlayerAccount();
    OnConnectionWithServerEstablished();
  }
  SetServerConfiguration(args);
}

// A player with nothing stored counts as not allowed.
bool Client::StoredPromotionAllowed() {
  return PlayerProfileStore::Get<bool>(LeagueCalculator::PromotionAllowedKey, false);
}
void Client::StorePromotionAllowed(bool allowed) {
  PlayerProfileStore::Set<bool>(LeagueCalculator::PromotionAllowedKey, allowed, true);
}
int32_t Client::BettingLeaguesCount() {
  const Betting::BettingConfig* config = Betting::Manager::bettingConfig();
  // Without a betting configuration the league rules add no leagues to their own.
  return config ? static_cast<int32_t>(config->leagues.size()) : 0;
}

// ---------------------------------------------------------------- calendar

void Client::SetServerConfiguration(const GetApplicationInfoArgs& args) {
  using MS = MultiplayerState;
  // 1-3: settings.
  MultiplayerSettings::enviroment = args.enviroment;
  // Only the exact name "prod" is changed, and only on a cluster address; other names stay as the
  // server sent them.
  if (MultiplayerSettings::enviroment == "prod" && MultiplayerSettings::isCluster())
    MultiplayerSettings::enviroment = "prod_cluster";
  MultiplayerSettings::isAba = args.playerOrder == "abar" || args.playerOrder == "abas";
  // Debt: the betting manager, once it lands, hands these to Betting::UpdateLeagueThresholds.
  MultiplayerSettings::leagueThresholds = args.leagueThresholds;
  Betting::Manager::UpdateLeagueThresholds(args.leagueThresholds);
  // 4-9: counts, countdowns, modes, week (may end it), region, rewards, time (may end the day).
  MS::playersCount = args.playersCount;
  MS::remainingLeagueTime = args.endOfTime;
  MS::remainingDayTime = args.endOfTimeDaily;
  MS::weekMode = args.weekMode;
  MS::dayMode = args.dayMode;
  // If this assignment ends the week, code that reacts during it sees the new countdowns and
  // modes, but still the old region, rewards and time. Keep the order of these lines.
  MS::week = args.week;
  MS::forcedRegion = args.forcedRegion;
  MS::leagueRewards = args.leagueRewards;
  MS::currentTime = args.currentTime;
  // 10: stored as they are.
  MS::skornLowRanges = args.skornLowRanges;
  MS::skornHighRanges = args.skornHighRanges;
  MS::clanWarsInfo = args.clanWarsInfo;
  MS::clanLeagues = args.clanLeagues;
  MS::createClanRequirements = args.createClanRequirements;
  MS::twoPhaseClanWarsInfo = args.twoPhaseClanWarsInfo;
  // 11: the global highscore reset.
  if (args.highscoreReset) {
    // A reply without a reset leaves the three earlier values in place.
    MS::highscoreResetRemainingTime = args.highscoreReset->timeLeft;
    MS::highscoreResetWeek = args.highscoreReset->week;
    MS::highscoreResetThreshold = args.highscoreReset->threshold;
  }
  // 12: queues, reset timers, event league.
  MS::SetQueues(args.customQueues);
  MS::SetHighscoreResetTimers(args.highscoreResetMulti);
  MS::SetEventLeagueConfig(args.eventLeagueConfig);
  // 13.
  MS::velbrakArenaInfos = args.velbrakArenaInfos;
  MS::refreshingServerTime = false;
  MS::usersLeagues = args.usersLeagues;
  MS::perfectGameBonusPoints = args.perfectGameBonusPoints;
  // 14.
  StopRepoll();
  // The old timer is stopped first, so one poll at most is pending however many replies arrive.
  // Starting it last lets it measure from the calendar just stored.
  repoll_ = StartRoutine(RepollRoutine());
}

void Client::StopRepoll() {
  if (repoll_) StopRoutine(repoll_);
  repoll_ = {};
}

// With 5000 seconds left, 5000 mod 1800 is 1400, so the wait is 1400 to 1415 and the next poll
// finds about 3600 left. With 600 left it is 600 to 615, which lands just after the period ends.
// The random part keeps clients with the same period end from asking all at once.
double Client::RepollWait(int32_t remaining) {
  if (remaining <= 0) return ::Engine::Random::Range(30.0f, 45.0f);
  return std::fmod(static_cast<double>(remaining), 1800.0) + ::Engine::Random::Range(0.0f, 15.0f);
}

::Engine::Routine Client::RepollRoutine() {
  const double wait = RepollWait(MultiplayerState::GetRemainingTime());
  co_await ::Engine::WaitForSecondsRealtime{static_cast<float>(wait)};
  // The handle is dropped before the request, because the reply calls StopRepoll, which must not
  // stop a routine that has already done its waiting.
  repoll_ = {};
  GetApplicationInfoRequest();
}

// ---------------------------------------------------------------- recorded requests

void Client::SetPlayerDataRequest(const std::string& nickname, std::optional<std::vector<std::string>> friendsIds,
                                  int64_t userLevel) {
  // Noted before the client is looked up, so the request is on record even when none runs. The
  // friends are copied here because the call below moves them away.
  State().playerDataRequests.push_back({nickname, friendsIds, userLevel});
  // The explicit optionals select the member overload; a plain string and level would match this
  // static function again and recurse without end.
  if (Client* client = Instance())
    client->SetPlayerDataRequest(std::optional<std::string>(nickname), std::move(friendsIds),
                                 std::optional<int64_t>(userLevel));
}

// Refers to the live list: later requests appear in it and Reset empties it.
const std::vector<Client::PlayerDataRequest>& Client::QueuedPlayerDataRequests() { return State().playerDataRequests; }

int32_t Client::QueuedUserDataUploads() { return State().userDataUploads; }

void Client::NoteUserDataUpload() { ++State().userDataUploads; }

std::shared_ptr<OPLUXRequest> Client::SetStatus(UserStatus status, std::optional<std::string> category) {
  ClientState& state = State();
  Client* client = Instance();
  // The status starts as Busy, so a first call with Busy sends nothing. A call turned away for
  // lack of a client or player id does not store the status, so the same call can succeed later.
  if (!client || state.status == status || Configuration::PlayerId().empty()) return nullptr;
  // Stored when queued, not when answered, so repeating the status while the request waits queues
  // no second one.
  state.status = status;
  std::shared_ptr<OPLUXRequest> request = OPLUXRequests::SetStatus({}, status, category);
  client->requestQueue.Add(request);
  return request;
}

Client::UserStatus Client::Status() { return State().status; }

void Client::ManageLeagueByClient() {
  if (PlayerProfile::isAssignedToLeague) return;
  // Set even before the server state is ready; only the request below has to wait for that.
  Config().leagueManagedByClient = true;
  if (!MultiplayerState::isInitialized) return;
  if (Client* client = Instance()) client->ManageLeagueRequest(std::nullopt);
}

void Client::Reset() {
  // The client is ended first, while its configuration is still there. Clearing the state
  // afterwards makes the next Config call read the node and the server override again.
  Deinitialize();
  State() = {};
}

}  // namespace OPLUX
