#pragma once
// The proxy module: signed reports to the back end over the cloud
// connection, on the channel "proxy:<app>:<user>". Each signed request
// carries "user_id", "app", "r" (16 hex digits from the request counter and
// random letters) and "auth" (MD5 of "a:<app>:<r>:<code>"). The tunnel
// carries a game-server request and routes its "proxy_response" back by
// request id; a disconnect drops the callbacks still waiting. A report made
// while the channel is not joined is not sent: it returns false, so the
// caller can report another way. Main thread.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/StdFunction.h"
#include "net/cloud/Channel.h"
#include "net/cloud/TarvoskCloudModule.h"

namespace TarvoskCloud::Proxy {

// The payload of "proxy_response".
struct ProxyResponse {
  ::Engine::JsonValue oplux_data;
  std::string request_id;
  static ProxyResponse FromJson(const ::Engine::JsonValue& json);
};

class ProxyModule : public TarvoskCloudModule {
 public:
  // String-keyed parameters in the order they go out.
  using Parameters = std::vector<std::pair<std::string, std::string>>;
  using Callback = std::function<void(const ::Engine::JsonValue&)>;

  ~ProxyModule() override;

  // Each true when the report was pushed on the joined channel.
  bool ReportScore(int32_t score, const std::string& category, const std::string& session_id);
  bool ReportClanWarScore(const std::string& opponent_id, bool winner, const std::string& room, int32_t cw_win_points,
                          const std::string& session_id, const std::string& cw_event_id);
  // Signs the payload and pushes it as the event `request`.
  bool SendRequest(const std::string& request, JObject payload);
  // Tunnels a game-server request; `parameters` must hold "r" (its request
  // id) and no "endpoint". True when pushed.
  bool SendRequest(Callback callback, const std::string& endpoint, Parameters parameters);

  void Connect() override;
  void Disconnect() override;

  int32_t reqCounter = 0;
  std::optional<Channel> channel;
  std::map<std::string, Callback> callbacks;

 private:
  void OnProxyResponse(const ProxyResponse& response);
  bool CanPush() const { return channel && channel->IsJoined(); }
};

}  // namespace TarvoskCloud::Proxy
