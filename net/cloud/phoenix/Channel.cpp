/*
 * Runs the life of a channel and of the pushes sent on it. A push takes a fresh ref from the
 * socket, is tracked under it in the channel's replies_, and ends in Answer, reached by a server
 * reply, by its timer or by a local call. The join is itself a push that is sent again for each
 * rejoin, and its hooks move the channel between states and flush the buffer. Timers and hooks
 * hold weak pointers, so they do not keep a channel or push alive.
 */
#include "net/cloud/phoenix/Channel.h"

#include "net/cloud/phoenix/Socket.h"

namespace Phoenix {
namespace {

// Any status other than "ok", a missing one included, counts as an error. A response that is no
// object leaves the empty object in place.
Reply ReadReply(const ::Engine::JsonValue& payload) {
  Reply reply;
  const std::string status = payload["status"].AsString();
  reply.status = status == "ok" ? ReplyStatus::ok : ReplyStatus::error;
  if (const ::Engine::JsonValue* response = payload.Find("response"); response && response->IsObject())
    reply.response = *response;
  return reply;
}

}  // namespace

// --- a push -------------------------------------------------------------------

Push::Push(std::weak_ptr<Channel> channel, std::string event, ::Engine::JsonValue payload, double timeout)
    : channel_(std::move(channel)), event_(std::move(event)), payload_(std::move(payload)), timeout_(timeout) {}

Push::~Push() { CancelTimeout(); }

Push& Push::Receive(ReplyStatus status, Callback callback) {
  if (!callback) return *this;
  // Lets a caller attach a hook after the answer came, as with the push that Leave returns, which
  // is already answered.
  if (received_ && received_->status == status) callback(*received_);
  hooks_.emplace_back(status, std::move(callback));
  return *this;
}

void Push::Send() {
  // A buffered push that timed out while waiting is still in the buffer when the join succeeds;
  // this keeps it from being sent after its caller was told of the time-out.
  if (received_ && received_->status == ReplyStatus::timeout) return;
  std::shared_ptr<Channel> channel = channel_.lock();
  if (!channel) return;
  std::shared_ptr<Socket> socket = channel->socket_.lock();
  if (!socket) return;
  // Has to precede building the message, because it assigns the ref. It also restarts the clock:
  // with a time-out of 10, a push buffered for 4 seconds gets a full 10 from here, 14 in all.
  StartTimeout();
  sent_ = true;
  socket->Send(Message{channel->Topic(), event_, ref_, payload_});
}

void Push::Resend(double timeout) {
  timeout_ = timeout;
  CancelTimeout();
  // The old answer must go, or a join that timed out before would be stopped by the check in Send.
  received_.reset();
  sent_ = false;
  Send();
}

void Push::StartTimeout() {
  // Drops the previous ref too, so a late reply to an earlier sending finds nothing in replies_.
  CancelTimeout();
  std::shared_ptr<Channel> channel = channel_.lock();
  std::shared_ptr<Socket> socket = channel ? channel->socket_.lock() : nullptr;
  if (!socket) return;
  ref_ = socket->MakeRef();
  channel->Track(*ref_, shared_from_this());
  // Without an executor there is no timer, and the push waits for its reply alone.
  if (IDelayedExecutor* executor = socket->Executor()) {
    std::weak_ptr<Push> weak = weak_from_this();
    timer_ = executor->Execute(
        [weak] {
          if (auto self = weak.lock()) {
            self->timer_ = 0;
            self->Answer(Reply{ReplyStatus::timeout, ::Engine::JsonValue::MakeObject()});
          }
        },
        timeout_);
  }
}

void Push::CancelTimeout() {
  std::shared_ptr<Channel> channel = channel_.lock();
  if (ref_ && channel) channel->Untrack(*ref_);
  if (timer_) {
    std::shared_ptr<Socket> socket = channel ? channel->socket_.lock() : nullptr;
    if (socket && socket->Executor()) socket->Executor()->Cancel(timer_);
    timer_ = 0;
  }
}

void Push::Answer(const Reply& reply) {
  // The hooks may drop the last owner of this push.
  auto self = shared_from_this();
  // Ends the tracking before the hooks run, so a second reply with the same ref is not delivered.
  CancelTimeout();
  received_ = reply;
  // Copied, since a hook may add further hooks. One added now for this status runs inside Receive,
  // as received_ is already set, and not again in this loop.
  const auto hooks = hooks_;
  for (const auto& [status, callback] : hooks)
    if (status == reply.status) callback(reply);
}

// --- a channel ----------------------------------------------------------------

Channel::Channel(std::weak_ptr<Socket> socket, std::string topic, ::Engine::JsonValue params)
    : socket_(std::move(socket)), topic_(std::move(topic)), params_(std::move(params)) {}

Channel::~Channel() { CancelRejoin(); }

std::shared_ptr<Socket> Channel::SocketIfOpen() const {
  std::shared_ptr<Socket> socket = socket_.lock();
  return socket && socket->IsConnected() ? socket : nullptr;
}

bool Channel::CanPush() const { return state_ == State::Joined && SocketIfOpen(); }

std::shared_ptr<Push> Channel::Join(double timeout, std::optional<::Engine::JsonValue> params) {
  // Stays true after a leave, so a channel that was left cannot be joined again; the old push is
  // returned.
  if (joinedOnce_) return joinPush_;
  joinedOnce_ = true;
  if (params) params_ = std::move(*params);
  joinPush_ = std::make_shared<Push>(weak_from_this(), kJoinEvent, params_, timeout);
  std::weak_ptr<Channel> weak = weak_from_this();
  // These hooks are attached before the caller can add any, so a caller's ok hook already finds
  // the channel joined and can push directly.
  joinPush_->Receive(ReplyStatus::ok, [weak](const Reply&) {
    auto self = weak.lock();
    if (!self) return;
    self->state_ = State::Joined;
    self->CancelRejoin();
    // Taken out first, so that pushes made while these are sent do not change the list being
    // walked.
    auto waiting = std::move(self->buffer_);
    self->buffer_.clear();
    for (const std::shared_ptr<Push>& push : waiting) push->Send();
  });
  joinPush_->Receive(ReplyStatus::error, [weak](const Reply&) {
    if (auto self = weak.lock()) {
      self->state_ = State::Errored;
      self->ScheduleRejoin();
    }
  });
  joinPush_->Receive(ReplyStatus::timeout, [weak](const Reply&) {
    auto self = weak.lock();
    if (!self) return;
    // The server may still have us joined: leave before trying again.
    if (auto socket = self->SocketIfOpen())
      socket->Send(Message{self->topic_, kLeaveEvent, socket->MakeRef(), ::Engine::JsonValue::MakeObject()});
    self->state_ = State::Errored;
    self->ScheduleRejoin();
  });
  Rejoin();
  return joinPush_;
}

void Channel::Rejoin() {
  if (state_ == State::Leaving) return;
  state_ = State::Joining;
  joinPush_->Resend(joinPush_->timeout_);
}

std::shared_ptr<Push> Channel::Leave(double timeout) {
  CancelRejoin();
  // Untracks the join, so a reply still on its way cannot turn the channel back to Joined.
  if (joinPush_) joinPush_->CancelTimeout();
  state_ = State::Leaving;
  std::weak_ptr<Channel> weak = weak_from_this();
  auto onClose = [weak](const Reply&) {
    auto self = weak.lock();
    if (!self) return;
    self->state_ = State::Closed;
    if (auto socket = self->socket_.lock()) socket->Remove(*self);
  };
  auto leavePush = std::make_shared<Push>(weak_from_this(), kLeaveEvent, ::Engine::JsonValue::MakeObject(), timeout);
  leavePush->Receive(ReplyStatus::ok, onClose).Receive(ReplyStatus::timeout, onClose);
  // The server's answer is not awaited: the channel ends now.
  if (SocketIfOpen()) leavePush->Send();
  // Answered locally, which runs onClose at once: the channel becomes Closed and the socket lets
  // go of it before Leave returns.
  leavePush->Answer(Reply{ReplyStatus::ok, ::Engine::JsonValue::MakeObject()});
  return leavePush;
}

std::shared_ptr<Push> Channel::MakePush(const std::string& event, ::Engine::JsonValue payload, double timeout) {
  auto push = std::make_shared<Push>(weak_from_this(), event, std::move(payload), timeout);
  if (CanPush()) {
    push->Send();
  } else {
    // The time-out runs while the push waits, so its caller gets an answer even if the join never
    // succeeds, given an executor.
    push->StartTimeout();
    buffer_.push_back(push);
  }
  return push;
}

void Channel::On(const std::string& event, Listener listener) {
  if (!listener) listeners_.erase(event);
  else listeners_[event] = std::move(listener);
}

void Channel::Trigger(const Message& message) {
  // A hook or listener may make the socket drop this channel in the middle of the call.
  auto self = shared_from_this();
  if (message.event == kReplyEvent) {
    if (!message.ref) return;
    auto found = replies_.find(*message.ref);
    if (found == replies_.end()) return;
    // Held here because Answer erases the map entry that may be the push's last owner.
    std::shared_ptr<Push> push = found->second;
    push->Answer(ReadReply(message.payload));
    return;
  }
  if (message.event == kErrorEvent) {
    // After a leave or a close, an error must not bring the channel back. The error and close
    // events still go on to a listener attached for them.
    if (state_ != State::Leaving && state_ != State::Closed) {
      SetErrored();
      ScheduleRejoin();
    }
  } else if (message.event == kCloseEvent) {
    CancelRejoin();
    state_ = State::Closed;
    if (auto socket = socket_.lock()) socket->Remove(*this);
  }
  auto listener = listeners_.find(message.event);
  if (listener == listeners_.end()) return;
  // Copied: the listener may replace itself.
  Listener call = listener->second;
  call(message);
}

void Channel::SetErrored() {
  // Otherwise the join's timer could fire later and send a leave for a join that has already been
  // given up.
  if (joinPush_) joinPush_->CancelTimeout();
  state_ = State::Errored;
}

void Channel::ScheduleRejoin() {
  CancelRejoin();
  std::shared_ptr<Socket> socket = SocketIfOpen();
  // With a closed socket nothing is scheduled; OnSocketOpen rejoins instead.
  if (!socket || !socket->Executor()) return;
  std::weak_ptr<Channel> weak = weak_from_this();
  rejoinTimer_ = socket->Executor()->Execute(
      [weak] {
        auto self = weak.lock();
        if (!self) return;
        self->rejoinTimer_ = 0;
        // Checked again, since the state or the connection may have changed during the delay.
        if (self->state_ == State::Errored && self->SocketIfOpen()) self->Rejoin();
      },
      socket->Options().rejoinAfter);
}

void Channel::CancelRejoin() {
  if (!rejoinTimer_) return;
  if (auto socket = socket_.lock(); socket && socket->Executor()) socket->Executor()->Cancel(rejoinTimer_);
  rejoinTimer_ = 0;
}

void Channel::OnSocketOpen() {
  // A channel in Joining needs no new join: its frame waited in the socket's buffer and went out
  // just before this call.
  if (joinedOnce_ && state_ == State::Errored) Rejoin();
}

void Channel::OnSocketClosed() {
  CancelRejoin();
  // A closed or leaving channel keeps its state, so the next open does not rejoin it.
  if (state_ == State::Joined || state_ == State::Joining) SetErrored();
}

}  // namespace Phoenix
