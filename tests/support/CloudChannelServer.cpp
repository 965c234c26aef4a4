/*
 * Plays a channel service over a loopback WebSocket server: it checks each upgrade, parses each
 * incoming text into a Frame and answers it. A frame passes through OnFrame, which picks the
 * answer under mutex_, then through Reply, and last through SendOut for the frames a service adds.
 * The lock is let go before anything is sent, and Reply takes it again by itself. A second thread
 * sends the delayed frames, so the destructor has to end it before it stops the server.
 */
#include "tests/support/CloudChannelServer.h"

#include <string_view>

#include "engine/crypto/Digest.h"
#include "engine/json/JsonReader.h"
#include "engine/json/JsonWriter.h"

namespace TestSupport {
namespace {

std::optional<CloudChannelServer::Frame> ReadFrame(const std::string& text) {
  Engine::JsonReadResult read = Engine::JsonReader::Parse(text);
  if (!read || !read.value.IsObject()) return std::nullopt;
  CloudChannelServer::Frame frame;
  frame.topic = read.value["topic"].AsString();
  frame.event = read.value["event"].AsString();
  if (const Engine::JsonValue* payload = read.value.Find("payload")) frame.payload = *payload;
  frame.ref = read.value["ref"].AsString();
  frame.text = text;
  return frame;
}

}  // namespace

// The payload goes in as it stands, so it has to be valid JSON already; topic, event and ref are
// escaped here. An empty ref is written as null, as in frames the server pushes unasked.
std::string CloudChannelServer::FrameText(const std::string& topic, const std::string& event, const std::string& payloadJson,
                      const std::string& ref) {
  std::string out = "{\"topic\":";
  Engine::JsonWriter::WriteString(out, topic);
  out += ",\"event\":";
  Engine::JsonWriter::WriteString(out, event);
  out += ",\"payload\":" + payloadJson + ",\"ref\":";
  if (ref.empty()) out += "null";
  else Engine::JsonWriter::WriteString(out, ref);
  return out + "}";
}

bool CloudChannelServer::ValidTarget(const std::string& target, const Settings& settings) {
  constexpr std::string_view path = "/socket/websocket?";
  if (target.rfind(path, 0) != 0) return false;
  std::vector<std::pair<std::string, std::string>> params;
  std::string_view query = std::string_view(target).substr(path.size());
  while (!query.empty()) {
    // The last pair has no '&' after it: for "a=1" find gives npos, and min turns that into 3, the
    // whole rest.
    const size_t end = std::min(query.find('&'), query.size());
    const std::string_view pair = query.substr(0, end);
    const size_t equals = pair.find('=');
    if (equals == std::string_view::npos) return false;
    params.emplace_back(std::string(pair.substr(0, equals)), std::string(pair.substr(equals + 1)));
    // Drops the pair and its '&' without running past the end, which remove_prefix does not allow:
    // "a=1&b=2" loses 4 characters, then min(4, 3) = 3.
    query.remove_prefix(std::min(end + 1, query.size()));
  }
  if (params.size() != 4 || params[0].first != "user_id" || params[1].first != "app_id" || params[2].first != "r" ||
      params[3].first != "auth")
    return false;
  if (params[0].second.empty() || params[1].second != settings.appId) return false;
  const std::string& r = params[2].second;
  if (r.size() != 16) return false;
  for (char c : r)
    if (c < 'A' || c > 'Z') return false;
  return params[3].second == Engine::Digest::MD5Hex("a:" + settings.appId + ":" + r + ":" + settings.code);
}

CloudChannelServer::CloudChannelServer() : CloudChannelServer(Settings{}) {}

CloudChannelServer::CloudChannelServer(Settings settings) : settings_(std::move(settings)) {
  // The handlers are in place before Start, so the first connection already meets them. Returning
  // 0 lets the upgrade go on.
  server_.OnUpgrade([this](const WebSocketHandshake& handshake) {
    if (ValidTarget(handshake.target, settings_)) return 0;
    std::lock_guard lock(mutex_);
    ++refused_;
    return 403;
  });
  server_.OnMessage([this](WebSocketPeer& peer, const std::string& text) { OnFrame(peer, text); });
  server_.Start();
  delayedThread_ = std::thread([this] { RunDelayed(); });
}

CloudChannelServer::~CloudChannelServer() {
  {
    // Set under the lock, so RunDelayed cannot check the flag, miss the change and then sleep
    // through the notify. Frames not yet due are dropped.
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  delayedChanged_.notify_all();
  delayedThread_.join();
  server_.Stop();
}

void CloudChannelServer::RefuseTopic(const std::string& topic) {
  std::lock_guard lock(mutex_);
  refusedTopics_.insert(topic);
}

void CloudChannelServer::WithholdPong(bool withhold) {
  std::lock_guard lock(mutex_);
  withholdPong_ = withhold;
}

void CloudChannelServer::Answer(const std::string& event, const std::string& status, const std::string& responseJson) {
  std::lock_guard lock(mutex_);
  answers_[event] = {status, responseJson};
}

void CloudChannelServer::HoldReplies(bool hold) {
  std::lock_guard lock(mutex_);
  holdReplies_ = hold;
}

void CloudChannelServer::Release() {
  std::vector<std::pair<uint64_t, std::string>> held;
  {
    // Taken out under the lock and sent without it. Frames of a connection that has closed since
    // are dropped, and holding stays on until HoldReplies(false).
    std::lock_guard lock(mutex_);
    held.swap(held_);
  }
  for (const auto& peer : server_.Peers())
    for (const auto& [id, text] : held)
      if (peer->Id() == id) peer->Send(text);
}

void CloudChannelServer::Send(const std::string& text) {
  for (const auto& peer : server_.Peers()) peer->Send(text);
}

void CloudChannelServer::Send(const std::string& topic, const std::string& event, const std::string& payloadJson) {
  Send(FrameText(topic, event, payloadJson, ""));
}

void CloudChannelServer::CloseAll(uint16_t code, const std::string& reason) {
  for (const auto& peer : server_.Peers()) peer->Close(code, reason);
}

void CloudChannelServer::DropAll() {
  for (const auto& peer : server_.Peers()) peer->Drop();
}

std::vector<CloudChannelServer::Frame> CloudChannelServer::Frames() const {
  std::vector<Frame> frames;
  for (const std::string& text : server_.Messages())
    if (std::optional<Frame> frame = ReadFrame(text)) frames.push_back(std::move(*frame));
  return frames;
}

std::vector<CloudChannelServer::Frame> CloudChannelServer::Frames(const std::string& event,
                                                                  const std::string& topic) const {
  std::vector<Frame> matching;
  for (Frame& frame : Frames())
    if (frame.event == event && (topic.empty() || frame.topic == topic)) matching.push_back(std::move(frame));
  return matching;
}

size_t CloudChannelServer::Refused() const {
  std::lock_guard lock(mutex_);
  return refused_;
}

void CloudChannelServer::OnFrame(WebSocketPeer& peer, const std::string& text) {
  const std::optional<Frame> frame = ReadFrame(text);
  if (!frame) return;
  std::string status, response;
  std::vector<Outgoing> out;
  {
    std::lock_guard lock(mutex_);
    if (frame->event == "phx_join") {
      const bool refused = refusedTopics_.contains(frame->topic);
      status = refused ? "error" : "ok";
      response = refused ? "{\"reason\":\"unmatched topic\"}" : "{}";
      if (!refused) ServeJoin(peer, *frame, out);
    } else if (response = "{}"; ServePush(peer, *frame, response, out)) {
      status = "ok";
    } else if (frame->event == "phx_leave" || (frame->topic == "phoenix" && frame->event == "heartbeat")) {
      status = "ok", response = "{}";
    } else if (frame->topic == "health" && frame->event == "ping") {
      status = "ok", response = withholdPong_ ? "{}" : "{\"pong\":true}";
    } else if (auto answer = answers_.find(frame->event); answer != answers_.end()) {
      status = answer->second.first, response = answer->second.second;
    } else {
      return;
    }
  }
  // The lock is free again here, as Reply takes it and one thread cannot lock a std::mutex twice.
  // Unless replies are held, the client sees its request answered before the frames that follow
  // from it.
  Reply(peer, *frame, status, response);
  SendOut(peer, std::move(out));
}

void CloudChannelServer::Reply(WebSocketPeer& peer, const Frame& frame, const std::string& status,
                               const std::string& responseJson) {
  std::string payload = "{\"status\":";
  Engine::JsonWriter::WriteString(payload, status);
  payload += ",\"response\":" + responseJson + "}";
  std::string text = FrameText(frame.topic, "phx_reply", payload, frame.ref);
  {
    std::lock_guard lock(mutex_);
    if (holdReplies_) {
      // Kept with the peer's id, as the connection may be gone by the time of Release.
      held_.emplace_back(peer.Id(), std::move(text));
      return;
    }
  }
  peer.Send(std::move(text));
}

}  // namespace TestSupport
