/*
 * Converts messages to and from JSON frames and keeps one WebSocket for a set of channels. Connect
 * builds the WebSocket, whose callbacks lead to the Connection methods and FrameReceived; these
 * update open_ and pass the event to the listeners and channels. Frames sent while the connection
 * is not open wait in sendBuffer_ as text and go out when it opens. Disconnect and the destructor
 * hand the WebSocket to Retire, after which its events are ignored. Handlers may drop the socket
 * or change its channels, hence the self pointers and the copied channel lists.
 */
#include "net/cloud/phoenix/Socket.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/json/JsonReader.h"
#include "engine/json/JsonWriter.h"
#include "engine/net/HttpForm.h"

namespace Phoenix {

std::string Message::ToJson() const {
  std::string out = "{\"topic\":";
  ::Engine::JsonWriter::WriteString(out, topic);
  out += ",\"event\":";
  ::Engine::JsonWriter::WriteString(out, event);
  out += ",\"payload\":";
  ::Engine::JsonWriter::WriteTo(out, payload);
  out += ",\"ref\":";
  // A message without a ref still carries the key, as null.
  if (ref) ::Engine::JsonWriter::WriteString(out, *ref);
  else out += "null";
  out += '}';
  return out;
}

// Strict about topic and event, lenient about the rest: a payload that is no object becomes an
// empty one, and a ref of another type is left out.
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
    // A numeric ref becomes its text, so 7 and "7" both find the push tracked under "7".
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
  // The last owner may let go inside one of the WebSocket's own events.
  if (ws_) Retire(std::move(ws_));
}

namespace {

// Long enough for the close handshake of a live connection to finish.
constexpr double kRetiredSocketGrace = 1;

}  // namespace

void Socket::Connect(const std::string& endpoint, const Params& params) {
  // A connection that closed by itself leaves ws_ set, so connecting again does nothing until
  // Disconnect has retired the old WebSocket.
  if (ws_ || !factory_) return;
  std::string uri = endpoint + "/websocket";
  // The pairs k1=v1 and k2=v2 make the address end in "/websocket?k1=v1&k2=v2"; with no pairs
  // there is no question mark.
  for (size_t i = 0; i < params.size(); ++i)
    // Escaped: ids may come from other services.
    uri += (i == 0 ? "?" : "&") + ::Engine::HttpForm::Escape(params[i].first) + "=" +
           ::Engine::HttpForm::Escape(params[i].second);
  WebsocketConfiguration config;
  config.uri = std::move(uri);
  // Each callback checks that this socket still lives and still holds that
  // WebSocket: the events of a retired one may come after the socket's end.
  std::weak_ptr<Socket> weak = weak_from_this();
  // The returned pointer also keeps the socket alive while the event is handled.
  auto current = [weak](const IWebsocket& ws) {
    std::shared_ptr<Socket> self = weak.lock();
    return self && self->ws_.get() == &ws ? self : nullptr;
  };
  config.onOpenCallback = [current](IWebsocket& ws) {
    if (auto self = current(ws)) self->ConnectionOpened();
  };
  config.onCloseCallback = [current](IWebsocket& ws, uint16_t code, const std::string& reason) {
    if (auto self = current(ws)) self->ConnectionClosed(code, reason);
  };
  config.onErrorCallback = [current](IWebsocket& ws, const std::string& message) {
    if (auto self = current(ws)) self->ConnectionError(message);
  };
  config.onMessageCallback = [current](IWebsocket& ws, const std::string& data) {
    if (auto self = current(ws)) self->FrameReceived(data);
  };
  // Stored before Connect is called, so that an event raised during Connect passes the check in
  // current.
  ws_ = factory_->Build(std::move(config));
  if (ws_) ws_->Connect();
}

void Socket::Disconnect() {
  StopHeartbeat();
  open_ = false;
  // Unsent frames belong to the ended connection. Joins among them are not lost: their channels
  // become errored below and join again on the next open.
  sendBuffer_.clear();
  // Moving empties ws_, so the close event of this WebSocket is filtered out and OnClose is not
  // raised for a wanted disconnect. That is why the channels are told directly in the next step.
  if (ws_) Retire(std::move(ws_));
  for (const std::shared_ptr<Channel>& channel : std::vector(channels_)) channel->OnSocketClosed();
}

void Socket::Retire(std::unique_ptr<IWebsocket> ws) {
  ws->Close();
  // Its own event may be on the stack, and its end may wait on its worker:
  // it is released by a timer on a later frame, once its close frame went out.
  // With no frames to come (no timers, no runtime) it goes now.
  if (!Executor() || !::Engine::Runtime::Current()) return;
  // Shared because a std::function must be copyable, which a captured unique_ptr would prevent.
  // The action does nothing; the WebSocket lives as long as the executor holds it.
  std::shared_ptr<IWebsocket> parked(std::move(ws));
  Executor()->Execute([parked] {}, kRetiredSocketGrace);
}

std::shared_ptr<Channel> Socket::MakeChannel(const std::string& topic, ::Engine::JsonValue params) {
  auto channel = std::make_shared<Channel>(weak_from_this(), topic, std::move(params));
  channels_.push_back(channel);
  return channel;
}

void Socket::Remove(const Channel& channel) {
  // Compares addresses, so another channel with the same topic stays. Removal may release the last
  // owner of the channel, so callers hold their own pointer to it.
  std::erase_if(channels_, [&](const std::shared_ptr<Channel>& held) { return held.get() == &channel; });
}

void Socket::Send(const Message& message) {
  // Turned into text at once, so a frame that has to wait keeps the content it had at this moment.
  std::string text = message.ToJson();
  if (open_ && ws_) ws_->Send(text);
  else sendBuffer_.push_back(std::move(text));
}

void Socket::Log(LogLevel level, const std::string& message) const {
  if (options_.logger) options_.logger->Log(level, "Phoenix", message);
}

void Socket::ConnectionOpened() {
  open_ = true;
  // Sent before the channels hear of the opening, so waiting frames keep their order and come
  // ahead of the new joins.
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
  // Walks a copy, as a channel may leave the list while it is being told.
  for (const std::shared_ptr<Channel>& channel : std::vector(channels_)) channel->OnSocketClosed();
  OnClose.Raise(code, reason);
}

// Only reports the error. The open flag and the channels change when the connection closes, not
// here.
void Socket::ConnectionError(const std::string& message) {
  auto self = shared_from_this();
  OnError.Raise(message);
}

void Socket::FrameReceived(const std::string& text) {
  std::optional<Message> message = Message::FromJson(text);
  if (!message) {
    // Only the fact is logged, not the text of the frame.
    Log(LogLevel::Warn, "a frame that is no Phoenix message was dropped");
    return;
  }
  // The handlers may drop this socket; it stays alive for this call.
  auto self = shared_from_this();
  OnMessage.Raise(text, *message);
  // A listener of OnMessage may have disconnected; the frame then no longer goes to the channels.
  if (!ws_) return;
  // Every channel with this topic gets the frame. The copy keeps each one alive even if an earlier
  // one's listener removes it.
  for (const std::shared_ptr<Channel>& channel : std::vector(channels_))
    if (channel->Topic() == message->topic) channel->Trigger(*message);
}

void Socket::ScheduleHeartbeat() {
  // At most one heartbeat timer exists, even if the connection opens again.
  StopHeartbeat();
  if (!Executor()) return;
  std::weak_ptr<Socket> weak = weak_from_this();
  heartbeatTimer_ = Executor()->Execute(
      [weak] {
        auto self = weak.lock();
        if (!self) return;
        // The timer has fired, so its id is cleared before StopHeartbeat could try to cancel it.
        self->heartbeatTimer_ = 0;
        if (!self->open_) return;
        self->Send(Message{kHeartbeatTopic, kHeartbeatEvent, self->MakeRef(), ::Engine::JsonValue::MakeObject()});
        // Each beat arms the next one. With an interval of 30, beats follow about 30 and 60
        // seconds after the opening, until the socket closes.
        self->ScheduleHeartbeat();
      },
      options_.heartbeatInterval);
}

void Socket::StopHeartbeat() {
  // An id of 0 means no timer, so stopping twice does no harm.
  if (heartbeatTimer_ && Executor()) Executor()->Cancel(heartbeatTimer_);
  heartbeatTimer_ = 0;
}

}  // namespace Phoenix
