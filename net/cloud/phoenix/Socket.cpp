#include "net/cloud/phoenix/Socket.h"

#include <algorithm>

#include "engine/json/JsonReader.h"
#include "engine/json/JsonWriter.h"

namespace Phoenix {

std::string Message::ToJson() const {
  std::string out = "{\"topic\":";
  ::Engine::JsonWriter::WriteString(out, topic);
  out += ",\"event\":";
  ::Engine::JsonWriter::WriteString(out, event);
  out += ",\"payload\":";
  ::Engine::JsonWriter::WriteTo(out, payload);
  out += ",\"ref\":";
  if (ref) ::Engine::JsonWriter::WriteString(out, *ref);
  else out += "null";
  out += '}';
  return out;
}

std::optional<Message> Message::FromJson(std::string_view text) {
  ::Engine::JsonReadResult read = ::Engine::JsonReader::Parse(text);
  if (!read || !read.value.IsObject()) return std::nullopt;
  ::Engine::JsonValue& frame = read.value;
  const ::Engine::JsonValue* topic = frame.Find("topic");
  const ::Engine::JsonValue* event = frame.Find("event");
  if (!topic || !topic->IsString() || !event || !event->IsString()) return std::nullopt;
  Message message;
  message.topic = topic->AsString();
  message.event = event->AsString();
  if (const ::Engine::JsonValue* ref = frame.Find("ref")) {
    if (ref->IsString()) message.ref = ref->AsString();
    else if (ref->IsNumber()) message.ref = std::string(*ref->NumberText());
  }
  if (::Engine::JsonValue* payload = frame.Find("payload"); payload && payload->IsObject())
    message.payload = std::move(*payload);
  return message;
}

Socket::Socket(std::shared_ptr<IWebsocketFactory> factory, SocketOptions options)
    : factory_(std::move(factory)), options_(std::move(options)) {}

Socket::~Socket() {
  StopHeartbeat();
  ws_.reset();
}

void Socket::Connect(const std::string& endpoint, const Params& params) {
  if (ws_ || !factory_) return;
  std::string uri = endpoint + "/websocket";
  for (size_t i = 0; i < params.size(); ++i) uri += (i == 0 ? "?" : "&") + params[i].first + "=" + params[i].second;
  WebsocketConfiguration config;
  config.uri = std::move(uri);
  // Each callback checks that this socket still lives: the WebSocket's
  // events may be queued behind the socket's end.
  std::weak_ptr<Socket> weak = weak_from_this();
  config.onOpenCallback = [weak](IWebsocket&) {
    if (auto self = weak.lock()) self->ConnectionOpened();
  };
  config.onCloseCallback = [weak](IWebsocket&, uint16_t code, const std::string& reason) {
    if (auto self = weak.lock()) self->ConnectionClosed(code, reason);
  };
  config.onErrorCallback = [weak](IWebsocket&, const std::string& message) {
    if (auto self = weak.lock()) self->ConnectionError(message);
  };
  config.onMessageCallback = [weak](IWebsocket&, const std::string& data) {
    if (auto self = weak.lock()) self->FrameReceived(data);
  };
  ws_ = factory_->Build(std::move(config));
  if (ws_) ws_->Connect();
}

void Socket::Disconnect() {
  StopHeartbeat();
  open_ = false;
  sendBuffer_.clear();
  if (ws_) {
    ws_->Close();
    ws_.reset();
  }
  for (const std::shared_ptr<Channel>& channel : std::vector(channels_)) channel->OnSocketClosed();
}

std::shared_ptr<Channel> Socket::MakeChannel(const std::string& topic, ::Engine::JsonValue params) {
  auto channel = std::make_shared<Channel>(weak_from_this(), topic, std::move(params));
  channels_.push_back(channel);
  return channel;
}

void Socket::Remove(const Channel& channel) {
  std::erase_if(channels_, [&](const std::shared_ptr<Channel>& held) { return held.get() == &channel; });
}

void Socket::Send(const Message& message) {
  std::string text = message.ToJson();
  if (open_ && ws_) ws_->Send(text);
  else sendBuffer_.push_back(std::move(text));
}

void Socket::Log(LogLevel level, const std::string& message) const {
  if (options_.logger) options_.logger->Log(level, "Phoenix", message);
}

void Socket::ConnectionOpened() {
  open_ = true;
  std::vector<std::string> waiting = std::move(sendBuffer_);
  sendBuffer_.clear();
  for (const std::string& text : waiting) ws_->Send(text);
  ScheduleHeartbeat();
  auto self = shared_from_this();
  for (const std::shared_ptr<Channel>& channel : std::vector(channels_)) channel->OnSocketOpen();
  OnOpen.Raise();
}

void Socket::ConnectionClosed(uint16_t code, const std::string& reason) {
  auto self = shared_from_this();
  open_ = false;
  StopHeartbeat();
  for (const std::shared_ptr<Channel>& channel : std::vector(channels_)) channel->OnSocketClosed();
  OnClose.Raise(code, reason);
}

void Socket::ConnectionError(const std::string& message) {
  auto self = shared_from_this();
  OnError.Raise(message);
}

void Socket::FrameReceived(const std::string& text) {
  std::optional<Message> message = Message::FromJson(text);
  if (!message) {
    Log(LogLevel::Warn, "a frame that is no Phoenix message was dropped");
    return;
  }
  // The handlers may drop this socket; it stays alive for this call.
  auto self = shared_from_this();
  OnMessage.Raise(text, *message);
  if (!ws_) return;
  for (const std::shared_ptr<Channel>& channel : std::vector(channels_))
    if (channel->Topic() == message->topic) channel->Trigger(*message);
}

void Socket::ScheduleHeartbeat() {
  StopHeartbeat();
  if (!Executor()) return;
  std::weak_ptr<Socket> weak = weak_from_this();
  heartbeatTimer_ = Executor()->Execute(
      [weak] {
        auto self = weak.lock();
        if (!self) return;
        self->heartbeatTimer_ = 0;
        if (!self->open_) return;
        self->Send(Message{kHeartbeatTopic, kHeartbeatEvent, self->MakeRef(), ::Engine::JsonValue::MakeObject()});
        self->ScheduleHeartbeat();
      },
      options_.heartbeatInterval);
}

void Socket::StopHeartbeat() {
  if (heartbeatTimer_ && Executor()) Executor()->Cancel(heartbeatTimer_);
  heartbeatTimer_ = 0;
}

}  // namespace Phoenix
