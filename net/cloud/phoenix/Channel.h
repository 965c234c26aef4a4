#pragma once
// A Phoenix channel on a socket, and the pushes sent on it.
//
// A channel is joined once; an error reply, a join time-out or a
// "phx_error" from the server makes it errored, and it joins again after
// the socket's rejoin interval while the socket is open. A leave ends it for
// good: later pushes wait in its buffer and time out. Pushes made before the
// join is acknowledged wait in the buffer too (their time-outs run). Each
// event name has at most one listener: attaching another replaces it.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "net/cloud/phoenix/PhoenixTypes.h"

namespace Phoenix {

class Socket;
class Channel;

class Push : public std::enable_shared_from_this<Push> {
 public:
  using Callback = std::function<void(const Reply&)>;

  Push(std::weak_ptr<Channel> channel, std::string event, ::Engine::JsonValue payload, double timeout);
  ~Push();

  // Adds a hook for a reply status; a reply already received runs it now.
  Push& Receive(ReplyStatus status, Callback callback);

  const std::string& Event() const { return event_; }
  const std::optional<std::string>& Ref() const { return ref_; }

 private:
  friend class Channel;
  void Send();
  void Resend(double timeout);
  void StartTimeout();
  void CancelTimeout();
  void Answer(const Reply& reply);

  std::weak_ptr<Channel> channel_;
  std::string event_;
  ::Engine::JsonValue payload_;
  double timeout_;
  std::optional<std::string> ref_;
  std::optional<Reply> received_;
  std::vector<std::pair<ReplyStatus, Callback>> hooks_;
  uint32_t timer_ = 0;
  bool sent_ = false;
};

class Channel : public std::enable_shared_from_this<Channel> {
 public:
  enum class State { Closed, Errored, Joined, Joining, Leaving };
  using Listener = std::function<void(const Message&)>;

  Channel(std::weak_ptr<Socket> socket, std::string topic, ::Engine::JsonValue params);
  ~Channel();

  const std::string& Topic() const { return topic_; }
  State GetState() const { return state_; }

  // The join push, with these parameters when given (else those the channel
  // was made with); a second join of the same channel returns the first.
  std::shared_ptr<Push> Join(double timeout, std::optional<::Engine::JsonValue> params = std::nullopt);
  std::shared_ptr<Push> Leave(double timeout);
  std::shared_ptr<Push> MakePush(const std::string& event, ::Engine::JsonValue payload, double timeout);
  // One listener per event name; an empty listener removes it.
  void On(const std::string& event, Listener listener);
  void Off(const std::string& event) { listeners_.erase(event); }

 private:
  friend class Socket;
  friend class Push;
  bool CanPush() const;
  std::shared_ptr<Socket> SocketIfOpen() const;
  // A frame of this channel's topic, from the socket.
  void Trigger(const Message& message);
  void Rejoin();
  void ScheduleRejoin();
  void CancelRejoin();
  void OnSocketOpen();
  void OnSocketClosed();
  void Track(const std::string& ref, const std::shared_ptr<Push>& push) { replies_[ref] = push; }
  void Untrack(const std::string& ref) { replies_.erase(ref); }
  void SetErrored();

  std::weak_ptr<Socket> socket_;
  std::string topic_;
  ::Engine::JsonValue params_;
  State state_ = State::Closed;
  bool joinedOnce_ = false;
  std::shared_ptr<Push> joinPush_;
  std::vector<std::shared_ptr<Push>> buffer_;
  // Pushes waiting for their reply, kept alive until it or the time-out comes.
  std::map<std::string, std::shared_ptr<Push>> replies_;
  std::map<std::string, Listener> listeners_;
  uint32_t rejoinTimer_ = 0;
};

}  // namespace Phoenix
