/*
 * Sends two kinds of request over one channel and pairs tunnel answers with their callbacks. The
 * score reports build a payload that one SendRequest overload signs and pushes; the other forwards
 * the caller's parameters unsigned and may keep a callback under their "r", which OnProxyResponse
 * later looks up. Connect has to come first, since both overloads refuse to push until the channel
 * is joined.
 */
#include "net/cloud/proxy/ProxyModule.h"

#include <algorithm>

#include "core/logging/Log.h"
#include "engine/crypto/Digest.h"
#include "net/cloud/CloudClient.h"

namespace TarvoskCloud::Proxy {
ProxyResponse ProxyResponse::FromJson(const ::Engine::JsonValue& json) {
  ProxyResponse response;
  if (const ::Engine::JsonValue* data = json.Find("oplux_data")) response.oplux_data = *data;
  response.request_id = json["request_id"].AsString();
  return response;
}

ProxyModule::~ProxyModule() { callbacks.clear(); }

bool ProxyModule::ReportScore(int32_t score, const std::string& category, const std::string& session_id) {
  JObject payload;
  payload.container.Set("score", score);
  // Integer text: the same on every locale.
  payload.container.Set("score_text", std::to_string(score));
  payload.container.Set("category", category);
  payload.container.Set("session_id", session_id);
  return SendRequest("report_score", std::move(payload));
}

bool ProxyModule::ReportClanWarScore(const std::string& opponent_id, bool winner, const std::string& room,
                                     int32_t cw_win_points, const std::string& session_id,
                                     const std::string& cw_event_id) {
  JObject payload;
  payload.container.Set("opponent_id", opponent_id);
  payload.container.Set("winner", winner);
  payload.container.Set("room", room);
  payload.container.Set("cw_win_points", cw_win_points);
  payload.container.Set("session_id", session_id);
  payload.container.Set("cw_event_id", cw_event_id);
  return SendRequest("report_clan_war_score", std::move(payload));
}

bool ProxyModule::SendRequest(const std::string& request, JObject payload) {
  // MD5 gives 32 hex digits, of which the first 16 are kept. The same r goes into the auth text
  // and the payload, so the digest can be recomputed from what was sent.
  const std::string r = ::Engine::Digest::MD5Hex(std::to_string(reqCounter) + Client::RandomString()).substr(0, 16);
  const std::string auth = ::Engine::Digest::MD5Hex("a:" + Client::appId() + ":" + r + ":" + Client::code());
  // Counts attempts, not pushes: a request refused below still uses up a number.
  ++reqCounter;
  payload.container.Set("user_id", Client::userId());
  payload.container.Set("app", Client::appId());
  payload.container.Set("r", r);
  payload.container.Set("auth", auth);
  if (!CanPush()) {
    // A left channel would swallow it unseen.
    ::Orvandel::Log::Warning("TarvoskCloud.Proxy: \"" + request + "\" not sent: the proxy channel is not joined");
    return false;
  }
  channel->Push(request, payload);
  return true;
}

bool ProxyModule::SendRequest(Callback callback, const std::string& endpoint, Parameters parameters) {
  auto find = [&](std::string_view key) {
    return std::find_if(parameters.begin(), parameters.end(), [&](const auto& entry) { return entry.first == key; });
  };
  const auto r = find("r");
  if (r == parameters.end()) return false;
  // The endpoint argument is written under this key below, so a second source for it is refused,
  // without a log line.
  if (find("endpoint") != parameters.end()) return false;
  const std::string requestId = r->second;
  // Its answer would be routed to the waiting request, with or without a callback of its own.
  if (callbacks.contains(requestId)) {
    ::Orvandel::Log::Warning("TarvoskCloud.Proxy: \"oplux_request\" not sent: a request with its \"r\" is waiting");
    return false;
  }
  JObject payload;
  for (const auto& [key, value] : parameters) payload.container.Set(key, value);
  payload.container.Set("endpoint", endpoint);
  if (!CanPush()) {
    ::Orvandel::Log::Warning("TarvoskCloud.Proxy: \"oplux_request\" not sent: the proxy channel is not joined");
    return false;
  }
  // Stored after every check, so a refused call leaves no entry blocking its id, and before the
  // push, so the entry is there when the answer comes. An empty callback is not stored and its
  // answer is ignored.
  if (callback) callbacks[requestId] = std::move(callback);
  channel->Push("oplux_request", payload);
  return true;
}

void ProxyModule::Connect() {
  channel = Client::JoinChannel("proxy", Client::userId(), nullptr);
  channel->AttachListener<ProxyResponse>(
      "proxy_response", ::Engine::Delegate<void(const ProxyResponse&)>::Bind(this, &ProxyModule::OnProxyResponse));
}

void ProxyModule::Disconnect() {
  if (channel) channel->Leave();
  callbacks.clear();
}

void ProxyModule::OnProxyResponse(const ProxyResponse& response) {
  auto waiting = callbacks.find(response.request_id);
  if (waiting == callbacks.end()) return;
  // Moved out and erased before the call, so the callback may send a new request under the same id
  // or call Disconnect. A second answer with that id finds nothing.
  Callback callback = std::move(waiting->second);
  callbacks.erase(waiting);
  if (callback) callback(response.oplux_data);
}

}  // namespace TarvoskCloud::Proxy
