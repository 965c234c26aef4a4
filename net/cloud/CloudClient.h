#pragma once
// The cloud client: one Phoenix socket per device, authenticated for the
// game server's player id, carrying the user channel ("user:<app>:<id>"),
// the health channel ("health") and the modules' channels.
//
// Init(id) starts it once the module core is initialised; from then on it
// keeps the connection up by itself. Every attempt first raises
// Disconnected; Connected follows the user channel's join. A socket error
// or close, or a frame whose event is "phx_error", waits 30 s of real time
// and tries again; no health pong for 70 s, regained reachability and a
// resume try at once; lost reachability and a pause (when the section asks)
// disconnect. An endpoint under ".invalid" (the shipped placeholders) opens
// no socket. Every frame and push is logged as an info line, secrets
// masked; the socket address and the application code never are.
// Static state only; main thread.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/StdFunction.h"
#include "net/cloud/Channel.h"
#include "net/cloud/CloudConfig.h"
#include "net/cloud/User.h"

namespace Phoenix {
class Socket;
struct Message;
}  // namespace Phoenix

namespace TarvoskCloud {

class Client {
 public:
  // The user channel's join was acknowledged.
  static inline bool connectedToServer = false;
  // An attempt whose socket has neither joined nor failed yet.
  static bool connectingToServer();
  static bool initialized();
  // The id given to Init (the game server's player id); empty before.
  static const std::string& userId();
  static const std::string& PlayerId() { return userId(); }
  static const std::string& appId();
  static const std::string& code();
  static const std::string& host();
  // The section read by Initialize; none before.
  static std::shared_ptr<::TarvoskCloud::Config> Config();
  // The current socket; none while disconnected.
  static std::shared_ptr<::Phoenix::Socket> Socket();

  static inline ::Engine::Event<> Connected;
  static inline ::Engine::Event<> Disconnected;
  // A relayed user message, as JSON text.
  static inline ::Engine::Event<const std::string&> FirebaseMessageReceived;

  // Starts the client for a user id: an empty id is refused with an error
  // line; the id it already runs for changes nothing; another id ends the
  // running client first. Connects now when the core is initialised, else
  // on its InitializationSucceeded.
  static void Init(const std::string& userId);
  static void Initialize();
  static void Deinitialize();
  // (Re)connects now; does nothing while an attempt is under way.
  static void OpenSocketConnection();
  static void Disconnect();

  // Makes and joins the channel service + ":" + appId + ":" + id; the
  // callback runs on the join's acknowledgement.
  static Channel JoinChannel(const std::string& service, const std::string& id, Channel::Callback callback);
  static Channel JoinChannel(const std::string& service, const std::string& channelId, const JObject& payload,
                             Channel::Callback callback);

  // User-channel operations: before the first socket open they do nothing,
  // and none reports a failure.
  static void SendFirebaseMessage(const std::string& receiver, const std::map<std::string, std::string>& message);
  static void GetUsers(std::function<void(const GetUsersEventArgs&)> callback, const std::vector<std::string>& userIds);
  static void SetUserName(const std::string& name) { SetUserData(name, std::nullopt, std::nullopt); }
  static void SetUserData(const std::string& name, const std::optional<std::string>& avatar,
                          const std::optional<std::string>& facebookId);
  static void SetCustomData(const JObject& data);
  static void SetCurrentActivity(const std::string& currentActivity);
  static void ThrowError();

  // 16 capital letters "A" to "Z", fresh from the system's random source:
  // the socket's and the proxy's nonces.
  static std::string RandomString();
  // Tests fix the letters with this; empty (the start value): random ones.
  static inline std::function<std::string()> fixedRandomString;

  // The configured endpoint is a placeholder: the client stays offline.
  static bool IsOffline();
  // Logs "TarvoskCloud: offline, …" the first time it is asked in a run
  // while offline; the first cloud module to start asks.
  static void ReportOfflineOnce();

  // Drops the socket without raising anything and forgets every value, for
  // a fresh runtime (RunWideState::Reset calls it).
  static void Reset();

 private:
  static void OnSocketOpened();
  static void OnSocketClosed(uint16_t code, const std::string& message);
  static void OnSocketMessage(const std::string& text, const ::Phoenix::Message& message);
  static void OnSocketError(const std::string& error);
  static void OnConnected();
  static void OnDisconnected();
  static void OnFirebaseMessageReceived(const JObject& message);
  static void TryReconnect();
  static void CancelReconnect();
  static void StartHealthCheck();
  static void StopHealthCheck();
  static void Unsubscribe();
};

}  // namespace TarvoskCloud
