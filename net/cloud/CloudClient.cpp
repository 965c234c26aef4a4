/*
 * Keeps one connection to the cloud server for the current user and redials when it drops. Init
 * stores the user id; Initialize, run once the core is up, reads the configuration, picks a server
 * and dials, and reachability events later open and close the socket. An opened socket joins the
 * user channel, and only the acknowledgement of that join counts as connected; a second, health
 * channel is pinged on a timer. A close, an error or a failed channel message schedules a retry.
 * The handlers share one static ClientState, and the waiting and pinging routines run on the
 * InternetReachabilityObserver.
 */
#include "net/cloud/CloudClient.h"

#include <array>
#include <cstdlib>
#include <span>

#include "core/Core.h"
#include "core/config/Config.h"
#include "core/logging/Log.h"
#include "core/reflection/TypeRegistry.h"
#include "engine/core/Routine.h"
#include "engine/core/RunWide.h"
#include "engine/core/Runtime.h"
#include "engine/crypto/Digest.h"
#include "engine/crypto/SecureRandom.h"
#include "engine/net/WebSocket.h"
#include "net/cloud/CloudLogger.h"
#include "net/cloud/DelayedExecutor.h"
#include "net/cloud/InternetReachabilityObserver.h"
#include "net/cloud/WebsocketAdapter.h"
#include "net/cloud/WebsocketSynchronization.h"
#include "net/cloud/phoenix/Socket.h"

namespace TarvoskCloud {
namespace {

constexpr double kReconnectWait = 30;
constexpr double kHealthInterval = 30;
constexpr double kRejoinInterval = 0.2;

struct ClientState {
  bool initialized = false;
  // True from the start of a dial until the user channel's join is acknowledged or OnDisconnected
  // runs; meanwhile OpenSocketConnection refuses a second dial.
  bool connectingToServer = false;
  std::string userId;
  std::shared_ptr<::TarvoskCloud::Config> config;
  std::string appId, code, host;
  std::shared_ptr<WebsocketFactory> socketFactory;
  std::shared_ptr<DelayedExecutor> executor;
  std::shared_ptr<::Phoenix::Socket> socket;
  // An empty wrapper while disconnected, so pushes made then are dropped without an error.
  Channel channel;
  std::shared_ptr<::Phoenix::Channel> healthChannel;
  ::Engine::RoutineHandle reconnectRoutine;
  ::Engine::RoutineHandle healthRoutine;
  bool offlineReported = false;
  bool overrideRefusalReported = false;
};

// Built on first use, so it does not depend on the order of static initialization. Reset assigns a
// fresh value to the same object, which keeps references to it valid.
ClientState& State() {
  static ClientState state;
  return state;
}

// The .invalid top-level domain is reserved and names no real host, so such an address marks a
// server left unconfigured. Text that does not parse as a WebSocket address is tested whole, as a
// bare host name. The length check comes first because the subtraction after it would wrap for
// names shorter than the suffix.
bool UnderInvalidDomain(const std::string& endpoint) {
  const std::optional<::Engine::WebSocketUrl> url = ::Engine::WebSocketUrl::Parse(endpoint);
  const std::string hostName = url ? url->host : endpoint;
  constexpr std::string_view suffix = ".invalid";
  return hostName.size() >= suffix.size() && hostName.compare(hostName.size() - suffix.size(), suffix.size(), suffix) == 0;
}

std::shared_ptr<::TarvoskCloud::Config> ReadConfig() {
  // Null without a runtime or a core configuration; Initialize then gives up and IsOffline answers
  // false.
  if (!::Engine::Runtime::Current()) return nullptr;
  std::shared_ptr<::Orvandel::Config::Config> core = ::Orvandel::Core::Config();
  if (!core) return nullptr;
  // Once per read: a reset core may have dropped the description.
  if (!::Orvandel::TypeRegistry::Find("TarvoskCloud.Config")) RegisterCloudConfigType();
  return core->GetDeserializedPropertyTree<::TarvoskCloud::Config>(::TarvoskCloud::Config::ConfigKey);
}

bool NoServer(const std::string& host) { return host.empty() || UnderInvalidDomain(host); }

// The endpoint, id and code the section's environment picks; a server named
// by the environment variable is used as Local. A named server that is no
// ws:// or wss:// address leaves the host empty: the client stays offline.
void Choose(const ::TarvoskCloud::Config& config, std::string& host, std::string& appId, std::string& code) {
  using Environment = ::TarvoskCloud::Config::Environment;
  Environment environment = config.environment;
  const char* override = std::getenv(::TarvoskCloud::Config::ServerOverrideVariable);
  // A variable that is set but empty counts as unset, and the configured environment stands.
  if (override && *override) {
    environment = Environment::Local;
    // Said once a run: every start and offline check chooses again.
    if (!::Engine::WebSocketUrl::Parse(override)) {
      if (!State().overrideRefusalReported) {
        State().overrideRefusalReported = true;
        // The value is left out: an address may carry credentials.
        ::Orvandel::Log::Error(std::string("TarvoskCloud: ") + ::TarvoskCloud::Config::ServerOverrideVariable +
                               " is no ws:// or wss:// address, so no cloud server is used");
      }
      host.clear(), appId = config.localApplicationId, code = config.localApplicationCode;
      return;
    }
  }
  switch (environment) {
    // Alpha has a server of its own but shares the application id and code of Test.
    case Environment::Alpha:
      host = config.alphaServer, appId = config.testApplicationId, code = config.testApplicationCode;
      break;
    case Environment::Test:
      host = config.testServer, appId = config.testApplicationId, code = config.testApplicationCode;
      break;
    case Environment::Production:
      host = config.productionServer, appId = config.productionApplicationId, code = config.productionApplicationCode;
      break;
    case Environment::Local:
      host = override && *override ? std::string(override) : config.localhost;
      appId = config.localApplicationId, code = config.localApplicationCode;
      break;
  }
}

::Engine::Routine DelayedConnection() {
  ::Orvandel::Log::Error("going to try reconnect in " + std::to_string(static_cast<int>(kReconnectWait)) + " seconds");
  // The wait is in real time. OpenSocketConnection cancels the stored reconnect routine, which is
  // this one, so that call has to stay the last step.
  co_await ::Engine::WaitForSecondsRealtime{kReconnectWait};
  Client::OpenSocketConnection();
}

::Engine::Routine HealthCheckRoutine() {
  // Has no exit of its own: StopHealthCheck ends it. The first ping goes out at once and the next
  // ones 30 seconds apart, and the channel is read afresh on each pass because Disconnect drops
  // it.
  for (;;) {
    if (std::shared_ptr<::Phoenix::Channel> health = State().healthChannel) {
      std::shared_ptr<::Phoenix::Push> ping = health->MakePush("ping", ::Engine::JsonValue::MakeObject(), Channel::PushTimeout);
      ping->Receive(::Phoenix::ReplyStatus::ok, [](const ::Phoenix::Reply& reply) {
        // An ok status is not enough: the response's JSON text must contain "pong" before the
        // observer is told. With no observer left, the answer is dropped.
        if (reply.response.ToJson().find("pong") == std::string::npos) return;
        if (InternetReachabilityObserver* observer = InternetReachabilityObserver::Existing()) observer->Pong();
      });
    }
    co_await ::Engine::WaitForSecondsRealtime{kHealthInterval};
  }
}

// Every "?query" in a text cut off, up to the next space.
std::string WithoutQueries(const std::string& text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '?') {
      out += text[i];
      continue;
    }
    while (i + 1 < text.size() && text[i + 1] != ' ') ++i;
  }
  return out;
}

// The left side of the comma enrols Reset during static initialization; the value true carries no
// meaning.
const bool kEnrolled = (::Engine::RunWideState::Enrol([] { Client::Reset(); }), true);

}  // namespace

// Each letter is 65 + floor(u * 26) for a uniform u in [0, 1).
std::string Client::RandomString() {
  // When set, this hook replaces the random draw entirely, which makes the signature in
  // OpenSocketConnection repeatable.
  if (fixedRandomString) return fixedRandomString();
  std::array<uint32_t, 16> draws{};
  ::Engine::SecureRandom::Fill(std::span<uint8_t>(reinterpret_cast<uint8_t*>(draws.data()), sizeof draws));
  std::string text(16, 'A');
  // The high half of draw * 26 scales a 32-bit draw to 0..25 without a modulo: 0 gives 'A',
  // 0x80000000 gives 13 and so 'N', 0xFFFFFFFF gives 25 and so 'Z'. The product needs 64 bits; in
  // 32 it would overflow and lose the very bits the shift keeps.
  for (size_t i = 0; i < draws.size(); ++i)
    text[i] = static_cast<char>('A' + ((static_cast<uint64_t>(draws[i]) * 26) >> 32));
  return text;
}

bool Client::connectingToServer() { return State().connectingToServer; }
bool Client::initialized() { return State().initialized; }
const std::string& Client::userId() { return State().userId; }
const std::string& Client::appId() { return State().appId; }
const std::string& Client::code() { return State().code; }
const std::string& Client::host() { return State().host; }
std::shared_ptr<::TarvoskCloud::Config> Client::Config() { return State().config; }
std::shared_ptr<::Phoenix::Socket> Client::Socket() { return State().socket; }

// ---------------------------------------------------------------- start and stop

void Client::Init(const std::string& id) {
  (void)kEnrolled;
  ClientState& state = State();
  if (id.empty()) {
    ::Orvandel::Log::Error("CAN'T INITIALIZE TARVOSK CLOUD WITHOUT USER ID");
    return;
  }
  // A repeated call with the same id changes nothing. A new id first takes down the old user's
  // connection, while userId still holds the old value.
  if (state.initialized) {
    if (id == state.userId) return;
    Deinitialize();
  }
  // Set before any connection exists: it says that an id was accepted, not that the client is
  // online.
  state.initialized = true;
  state.userId = id;
  if (!::Engine::Runtime::Current()) return;
  // Removed first: a restarted core has forgotten them, a running one keeps one of each.
  ::Orvandel::Core::InitializationSucceeded() -= ::Engine::Delegate<void()>(&Client::Initialize);
  ::Orvandel::Core::InitializationSucceeded() += ::Engine::Delegate<void()>(&Client::Initialize);
  ::Orvandel::Core::Deinitialized() -= ::Engine::Delegate<void()>(&Client::Deinitialize);
  ::Orvandel::Core::Deinitialized() += ::Engine::Delegate<void()>(&Client::Deinitialize);
  // Covers both orders of start-up: a core already running is used now, a later one calls
  // Initialize through the event subscribed above.
  if (::Orvandel::Core::IsInitialized()) Initialize();
}

void Client::Initialize() {
  ClientState& state = State();
  state.config = ReadConfig();
  // With no configuration stored, OpenSocketConnection returns early, so the client stays
  // disconnected until a later Initialize finds one.
  if (!state.config) {
    ::Orvandel::Log::Error("TarvoskCloud config not found");
    return;
  }
  Choose(*state.config, state.host, state.appId, state.code);
  state.socketFactory = std::make_shared<WebsocketFactory>();
  state.executor = std::make_shared<DelayedExecutor>();
  WebsocketSynchronization::Instance();
  InternetReachabilityObserver& observer = InternetReachabilityObserver::Instance();
  // Subscribed before StartMonitor, so no event of the monitor is missed. Initialize can run again
  // after a core restart, hence the removal before each addition.
  InternetReachabilityObserver::Connected -= ::Engine::Delegate<void()>(&Client::OpenSocketConnection);
  InternetReachabilityObserver::Connected += ::Engine::Delegate<void()>(&Client::OpenSocketConnection);
  InternetReachabilityObserver::Disconnected -= ::Engine::Delegate<void()>(&Client::Disconnect);
  InternetReachabilityObserver::Disconnected += ::Engine::Delegate<void()>(&Client::Disconnect);
  ReportOfflineOnce();
  // Dials without waiting for the monitor's first result. If Connected arrives while this attempt
  // is pending, the connectingToServer check turns the second dial away.
  OpenSocketConnection();
  observer.StartMonitor();
}

// Dropping the socket factory blocks OpenSocketConnection until the next Initialize, and
// Disconnect cancels a retry still waiting. The initialized flag, user id and core subscriptions
// stay, so a restarted core brings the same user back without another Init.
void Client::Deinitialize() {
  ClientState& state = State();
  if (InternetReachabilityObserver* observer = InternetReachabilityObserver::Existing()) observer->StopMonitor();
  state.socketFactory.reset();
  InternetReachabilityObserver::Connected -= ::Engine::Delegate<void()>(&Client::OpenSocketConnection);
  InternetReachabilityObserver::Disconnected -= ::Engine::Delegate<void()>(&Client::Disconnect);
  Disconnect();
}

void Client::Reset() {
  ClientState& state = State();
  // Has to come before the state is replaced, since it reaches the socket through it, and before
  // the socket closes, so that OnSocketClosed cannot schedule a retry. Unlike Disconnect, this
  // path does not raise Disconnected.
  Unsubscribe();
  if (state.socket) state.socket->Disconnect();
  state = ClientState{};
  connectedToServer = false;
  fixedRandomString = nullptr;
  Connected.Clear();
  Disconnected.Clear();
  FirebaseMessageReceived.Clear();
  InternetReachabilityObserver::Connected.Clear();
  InternetReachabilityObserver::Disconnected.Clear();
  WebsocketSynchronization::ClearQueue();
}

// Can be asked before Initialize, as it then reads the configuration itself. The choice goes into
// local strings, leaving the live host, id and code untouched. A missing configuration answers
// false, because nothing is known about the server.
bool Client::IsOffline() {
  ClientState& state = State();
  std::shared_ptr<::TarvoskCloud::Config> config = state.config ? state.config : ReadConfig();
  if (!config) return false;
  std::string host, appId, code;
  Choose(*config, host, appId, code);
  return NoServer(host);
}

void Client::ReportOfflineOnce() {
  ClientState& state = State();
  if (state.offlineReported || !IsOffline()) return;
  state.offlineReported = true;
  ::Orvandel::Log::Info("TarvoskCloud: offline, no cloud server is configured");
}

// ---------------------------------------------------------------- the connection

void Client::OpenSocketConnection() {
  ClientState& state = State();
  if (state.connectingToServer || !state.config || !state.socketFactory) return;
  if (NoServer(state.host)) return;
  // Must precede setting the flag below: Disconnect runs OnDisconnected, which clears
  // connectingToServer. Listeners therefore get a Disconnected event before each dial, even the
  // first.
  Disconnect();
  state.connectingToServer = true;
  ::Orvandel::Log::Info("connecting to tarvosk cloud");
  CancelReconnect();
  const std::string r = RandomString();
  // Signs the dial with the application code without sending the code. With id 7, r "AB" and code
  // "k", the digest is taken over "a:7:AB:k"; r travels beside it in the query, so both must come
  // from the same draw.
  const std::string auth = ::Engine::Digest::MD5Hex("a:" + state.appId + ":" + r + ":" + state.code);
  ::Phoenix::SocketOptions options;
  options.timeout = Channel::PushTimeout;
  options.heartbeatInterval = 30;
  options.rejoinAfter = kRejoinInterval;
  options.logger = std::make_shared<Logger>();
  options.delayedExecutor = state.executor;
  state.socket = std::make_shared<::Phoenix::Socket>(state.socketFactory, std::move(options));
  // The handlers are attached before Connect so that no early open or error is lost. Unsubscribe
  // has to name the same four.
  state.socket->OnOpen += ::Engine::Delegate<void()>(&Client::OnSocketOpened);
  state.socket->OnClose += ::Engine::Delegate<void(uint16_t, const std::string&)>(&Client::OnSocketClosed);
  state.socket->OnMessage +=
      ::Engine::Delegate<void(const std::string&, const ::Phoenix::Message&)>(&Client::OnSocketMessage);
  state.socket->OnError += ::Engine::Delegate<void(const std::string&)>(&Client::OnSocketError);
  state.socket->Connect(state.host + "/socket",
                        {{"user_id", state.userId}, {"app_id", state.appId}, {"r", r}, {"auth", auth}});
  InternetReachabilityObserver::Instance().StartMonitor();
}

// Takes down whatever exists and may be called with nothing open. Disconnected is raised every
// time, so its listeners must tolerate repeats. The user channel leaves first, while its socket is
// still there.
void Client::Disconnect() {
  ClientState& state = State();
  if (state.channel.channel) state.channel.Leave();
  state.channel = Channel();
  CancelReconnect();
  OnDisconnected();
  if (state.socket) {
    // Detached before closing: a close made on purpose must not return through OnSocketClosed and
    // start a retry.
    Unsubscribe();
    state.socket->Disconnect();
    state.socket.reset();
  }
  state.healthChannel.reset();
  // No event of the old socket may reach the next one.
  WebsocketSynchronization::ClearQueue();
}

void Client::Unsubscribe() {
  ClientState& state = State();
  if (!state.socket) return;
  state.socket->OnOpen -= ::Engine::Delegate<void()>(&Client::OnSocketOpened);
  state.socket->OnClose -= ::Engine::Delegate<void(uint16_t, const std::string&)>(&Client::OnSocketClosed);
  state.socket->OnMessage -=
      ::Engine::Delegate<void(const std::string&, const ::Phoenix::Message&)>(&Client::OnSocketMessage);
  state.socket->OnError -= ::Engine::Delegate<void(const std::string&)>(&Client::OnSocketError);
}

// An open socket does not count as connected yet; OnConnected runs when the user channel's join is
// acknowledged. For application 7 and user 42 that topic is "user:7:42", while the health topic is
// the bare word.
void Client::OnSocketOpened() {
  ClientState& state = State();
  JObject payload;
  payload.container.Set("user_id", state.userId);
  state.channel = JoinChannel("user", state.userId, payload, &Client::OnConnected);
  state.channel.AttachListener<JObject>("firebase_message", &Client::OnFirebaseMessageReceived);
  state.healthChannel = state.socket->MakeChannel("health");
  std::shared_ptr<::Phoenix::Push> join = state.healthChannel->Join(Channel::PushTimeout);
  join->Receive(::Phoenix::ReplyStatus::ok, [](const ::Phoenix::Reply&) { StartHealthCheck(); });
}

void Client::OnSocketClosed(uint16_t code, const std::string& message) {
  ::Orvandel::Log::Error("socket closed : " + std::to_string(code) + " " + message);
  // Clears connectingToServer, without which the retry would be refused. The old socket object
  // stays in place until that retry calls Disconnect.
  OnDisconnected();
  TryReconnect();
}

void Client::OnSocketError(const std::string& error) {
  // The engine's text may quote the address, whose query is signed.
  ::Orvandel::Log::Error("socket error : " + WithoutQueries(error));
  OnDisconnected();
  TryReconnect();
}

void Client::OnSocketMessage(const std::string& text, const ::Phoenix::Message& message) {
  // Only the event says the service failed: a chat text may hold the word.
  const bool failed = message.event == ::Phoenix::kErrorEvent;
  const std::string line = JObject::FrameLogText(text);
  if (!failed) {
    ::Orvandel::Log::Info(line);
    return;
  }
  ::Orvandel::Log::Error(line);
  // This order matters: Disconnect cancels a waiting retry, so scheduling one first would lose it.
  // A failure event on one channel takes down the whole socket, whatever its topic.
  Disconnect();
  TryReconnect();
}

void Client::OnConnected() {
  ClientState& state = State();
  // Both flags change before Connected is raised, so that listeners already see the new state.
  state.connectingToServer = false;
  connectedToServer = true;
  ::Orvandel::Log::Info("TarvoskCloud: connected as " + state.userId);
  Connected.Raise();
}

void Client::OnDisconnected() {
  StopHealthCheck();
  State().connectingToServer = false;
  connectedToServer = false;
  Disconnected.Raise();
}

// At most one retry is pending. An error followed by a close lands here twice, and the second call
// restarts the 30-second wait instead of adding another dial.
void Client::TryReconnect() {
  CancelReconnect();
  State().reconnectRoutine = InternetReachabilityObserver::Instance().StartRoutine(DelayedConnection());
}

void Client::CancelReconnect() {
  ClientState& state = State();
  if (!state.reconnectRoutine) return;
  if (InternetReachabilityObserver* observer = InternetReachabilityObserver::Existing())
    observer->StopRoutine(state.reconnectRoutine);
  // Cleared even when no observer is left to stop the routine, so a stale handle is not used
  // later.
  state.reconnectRoutine = {};
}

void Client::StartHealthCheck() {
  // A repeated join acknowledgement replaces the running loop; otherwise two would ping side by
  // side.
  StopHealthCheck();
  State().healthRoutine = InternetReachabilityObserver::Instance().StartRoutine(HealthCheckRoutine());
}

void Client::StopHealthCheck() {
  ClientState& state = State();
  if (!state.healthRoutine) return;
  if (InternetReachabilityObserver* observer = InternetReachabilityObserver::Existing())
    observer->StopRoutine(state.healthRoutine);
  state.healthRoutine = {};
}

// ---------------------------------------------------------------- channels

namespace {

Channel Join(const std::string& topic, const JObject* payload, Channel::Callback callback) {
  ClientState& state = State();
  // Without a socket the caller gets an empty wrapper and its callback does not run, so modules
  // should join after Connected.
  if (!state.socket) return Channel();
  Channel channel(state.socket->MakeChannel(topic));
  channel.Join(payload, std::move(callback));
  return channel;
}

}  // namespace

// Topics read service:application:id, so "chat" and "42" under application 7 give "chat:7:42".
Channel Client::JoinChannel(const std::string& service, const std::string& id, Channel::Callback callback) {
  return Join(service + ":" + State().appId + ":" + id, nullptr, std::move(callback));
}

Channel Client::JoinChannel(const std::string& service, const std::string& channelId, const JObject& payload,
                            Channel::Callback callback) {
  return Join(service + ":" + State().appId + ":" + channelId, &payload, std::move(callback));
}

void Client::OnFirebaseMessageReceived(const JObject& message) {
  ClientState& state = State();
  if (const ::Engine::JsonValue* timestamp = message.container.Find("timestamp")) {
    // A numeric timestamp is echoed from its own number text, avoiding a conversion that could
    // change its digits: 1700000000123 goes back as "1700000000123". A message without a timestamp
    // is not acknowledged but is still raised to listeners.
    const std::string text = timestamp->IsNumber() ? std::string(*timestamp->NumberText()) : timestamp->AsString();
    JObject acknowledgement;
    acknowledgement.container.Set("timestamp", text);
    state.channel.Push("message_received", acknowledgement);
  }
  FirebaseMessageReceived.Raise(message.ToString());
}

void Client::SendFirebaseMessage(const std::string& receiver, const std::map<std::string, std::string>& message) {
  JObject payload;
  payload.container.Set("receiver", receiver);
  payload.container.Set("data", JObject(message).container);
  State().channel.Push("send_firebase_message", payload);
}

void Client::GetUsers(std::function<void(const GetUsersEventArgs&)> callback, const std::vector<std::string>& userIds) {
  // The callback does not run for an empty list or without a user channel. With no error callback
  // passed below, a refused or timed-out request is silent too, so callers must not wait on an
  // answer.
  if (userIds.empty() || !State().channel.channel) return;
  ::Engine::JsonValue ids = ::Engine::JsonValue::MakeArray();
  for (const std::string& id : userIds) ids.Append(id);
  JObject payload;
  payload.container.Set("user_ids", std::move(ids));
  State().channel.Push<GetUsersEventArgs>("get_users", payload, std::move(callback), nullptr);
}

void Client::SetUserData(const std::string& name, const std::optional<std::string>& avatar,
                         const std::optional<std::string>& facebookId) {
  JObject payload;
  payload.container.Set("user_name", name);
  // An absent avatar or Facebook id still puts its key into the payload, with a default JsonValue
  // instead of a string.
  payload.container.Set("avatar", avatar ? ::Engine::JsonValue(*avatar) : ::Engine::JsonValue());
  payload.container.Set("facebook_id", facebookId ? ::Engine::JsonValue(*facebookId) : ::Engine::JsonValue());
  State().channel.Push("set_user_data", payload);
}

void Client::SetCustomData(const JObject& data) {
  JObject payload;
  payload.container.Set("custom_data", data.container);
  State().channel.Push("set_custom_data", payload);
}

void Client::SetCurrentActivity(const std::string& currentActivity) {
  JObject payload;
  payload.container.Set("current_activity", currentActivity);
  State().channel.Push("set_current_activity", payload);
}

void Client::ThrowError() { State().channel.Push("throw_error"); }

// ReadConfig looks the type up under the same name string; if the two differed, it would register
// the type again on every read.
void RegisterCloudConfigType() {
  using C = ::TarvoskCloud::Config;
  ::Orvandel::TypeRegistry::Register<C>("TarvoskCloud.Config")
      .Base<::Orvandel::Config::ConfigNode>()
      .Field("dataContainerKey", &C::dataContainerKey)
      .Field("environment", &C::environment)
      .Field("testApplicationId", &C::testApplicationId)
      .Field("testApplicationCode", &C::testApplicationCode)
      .Field("productionApplicationId", &C::productionApplicationId)
      .Field("productionApplicationCode", &C::productionApplicationCode)
      .Field("localApplicationId", &C::localApplicationId)
      .Field("localApplicationCode", &C::localApplicationCode)
      .Field("localhost", &C::localhost)
      .Field("disconnectOnEnterBackground", &C::disconnectOnEnterBackground)
      .Field("alphaServer", &C::alphaServer)
      .Field("testServer", &C::testServer)
      .Field("productionServer", &C::productionServer);
}

}  // namespace TarvoskCloud
