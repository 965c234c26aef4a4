/*
 * Puts a null-tolerant wrapper around a shared Phoenix channel. With no channel inside, joins,
 * leaves and listener calls do nothing and pushes return null. Pushes go through the two-argument
 * Push, which logs and builds them; the callback form then hooks the replies on the result,
 * turning responses into a JObject or error text.
 */
#include "net/cloud/Channel.h"

#include "core/logging/Log.h"

namespace TarvoskCloud {

void Channel::Join(const JObject* payload, Callback callback) {
  if (!channel) return;
  JoinCallback = std::move(callback);
  // The handler is stored in the channel itself, so a shared pointer captured there would keep the
  // channel alive for good.
  std::weak_ptr<::Phoenix::Channel> weak = channel;
  // A failed channel process ends this channel; the owner joins anew.
  channel->On(::Phoenix::kErrorEvent, [weak](const ::Phoenix::Message& message) {
    ::Orvandel::Log::Error(message.topic + " : " + JObject::LogText(message.payload));
    if (auto wrapped = weak.lock()) wrapped->Leave(PushTimeout);
  });
  std::optional<::Engine::JsonValue> params;
  if (payload) params = payload->container;
  std::shared_ptr<::Phoenix::Push> join = channel->Join(PushTimeout, std::move(params));
  // Calling an empty std::function throws, so the reply is hooked only when there is a callback.
  if (JoinCallback)
    join->Receive(::Phoenix::ReplyStatus::ok, [callback = JoinCallback](const ::Phoenix::Reply&) { callback(); });
}

void Channel::Leave() {
  if (channel) channel->Leave(PushTimeout);
}

std::shared_ptr<::Phoenix::Push> Channel::Push(const std::string& event, const JObject& payload) {
  if (!channel) return nullptr;
  ::Orvandel::Log::Info("sending " + channel->Topic() + " : \"" + event + "\" " + payload.ToLogString());
  return channel->MakePush(event, payload.container, PushTimeout);
}

std::shared_ptr<::Phoenix::Push> Channel::Push(const std::string& event, const JObject& payload,
                                               SuccessCallback success, ErrorCallback error) {
  std::shared_ptr<::Phoenix::Push> push = Push(event, payload);
  if (!push) return push;
  if (success)
    push->Receive(::Phoenix::ReplyStatus::ok,
                  [success = std::move(success)](const ::Phoenix::Reply& reply) { success(JObject(reply.response)); });
  return AttachErrorHandler(std::move(push), std::move(error));
}

std::shared_ptr<::Phoenix::Push> Channel::AttachErrorHandler(std::shared_ptr<::Phoenix::Push> push, ErrorCallback error) {
  // Without an error callback, error replies and time-outs go unobserved.
  if (!push || !error) return push;
  push->Receive(::Phoenix::ReplyStatus::error,
                [error](const ::Phoenix::Reply& reply) { error(JObject(reply.response).ToString()); });
  push->Receive(::Phoenix::ReplyStatus::timeout, [error](const ::Phoenix::Reply&) { error("timeout"); });
  return push;
}

void Channel::AttachListener(const std::string& event, Callback callback) {
  if (!channel) return;
  // An empty callback removes the event's listener.
  if (!callback) {
    channel->Off(event);
    return;
  }
  channel->On(event, [callback = std::move(callback)](const ::Phoenix::Message&) { callback(); });
}

const std::string& Channel::Topic() const {
  // Static, since the caller gets a reference that must outlive the call.
  static const std::string none;
  return channel ? channel->Topic() : none;
}

}  // namespace TarvoskCloud
