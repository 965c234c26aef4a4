#pragma once
// A cloud channel as the modules use it: join with an acknowledgement,
// leave, pushes with typed replies and error callbacks, and one listener per
// event name. Error callbacks get the service's error response as JSON
// text, or "timeout" when no reply came within the push time-out (10 s).
// A "phx_error" on the channel logs an error and leaves it for good; its
// owner joins a new channel after the next Client::Connected. Every push is
// logged as an info line with its secrets masked. Main thread only.

#include <memory>
#include <string>

#include "engine/core/StdFunction.h"
#include "net/cloud/JObject.h"
#include "net/cloud/phoenix/Channel.h"

namespace TarvoskCloud {

class Channel {
 public:
  using Callback = std::function<void()>;
  using SuccessCallback = std::function<void(const JObject&)>;
  using ErrorCallback = std::function<void(const std::string&)>;

  static constexpr double PushTimeout = 10;

  Channel() = default;
  explicit Channel(std::shared_ptr<::Phoenix::Channel> wrapped) : channel(std::move(wrapped)) {}

  void Join(Callback callback) { Join(nullptr, std::move(callback)); }
  // payload null: the empty join payload.
  void Join(const JObject* payload, Callback callback);
  void Join(const JObject& payload, Callback callback) { Join(&payload, std::move(callback)); }
  void Leave();

  std::shared_ptr<::Phoenix::Push> Push(const std::string& event, const JObject& payload = JObject());
  std::shared_ptr<::Phoenix::Push> Push(const std::string& event, const JObject& payload, SuccessCallback success,
                                        ErrorCallback error);
  template <class T>
  std::shared_ptr<::Phoenix::Push> Push(const std::string& event, std::function<void(const T&)> callback,
                                        ErrorCallback error) {
    return Push<T>(event, JObject(), std::move(callback), std::move(error));
  }
  template <class T>
  std::shared_ptr<::Phoenix::Push> Push(const std::string& event, const JObject& payload,
                                        std::function<void(const T&)> callback, ErrorCallback error) {
    SuccessCallback typed;
    if (callback) typed = [callback = std::move(callback)](const JObject& response) { callback(response.ToObject<T>()); };
    return Push(event, payload, std::move(typed), std::move(error));
  }
  static std::shared_ptr<::Phoenix::Push> AttachErrorHandler(std::shared_ptr<::Phoenix::Push> push, ErrorCallback error);

  void AttachListener(const std::string& event, Callback callback);
  template <class T>
  void AttachListener(const std::string& event, std::function<void(const T&)> callback) {
    if (!channel) return;
    if (!callback) {
      channel->Off(event);
      return;
    }
    channel->On(event, [callback = std::move(callback)](const ::Phoenix::Message& message) {
      callback(JObject(message.payload).ToObject<T>());
    });
  }

  const std::string& Topic() const;
  bool IsJoined() const { return channel && channel->GetState() == ::Phoenix::Channel::State::Joined; }

  std::shared_ptr<::Phoenix::Channel> channel;
  Callback JoinCallback;
};

}  // namespace TarvoskCloud
