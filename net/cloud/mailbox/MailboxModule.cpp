/*
 * Keeps a local copy of one player's mailbox in step with the service. Connect joins the channel
 * and binds each service event to a handler, which changes the copy first and raises the module's
 * own event afterwards, so subscribers see the new state. Requests take the opposite way, through
 * Push or SendMessage, and leave the copy alone. A removal, for example, goes out as
 * "remove_message" and takes effect here only when "message_removed" reaches OnMessageRemoved.
 */
#include "net/cloud/mailbox/MailboxModule.h"

#include <algorithm>

#include "net/cloud/CloudClient.h"

namespace TarvoskCloud::Mailbox {

template <class T>
using Listener = ::Engine::Delegate<void(const T&)>;

void MailboxModule::Connect() {
  // The mailbox held across a reconnect is the same player's; one held for
  // the account played before must not stand for this one's until its
  // "update_mailbox" comes (commands would run on the wrong save).
  if (mailboxOf_ != Client::userId()) mailbox.reset();
  // The stored channel is replaced on each connect, so all six listeners have to be attached again
  // to the new one. No join callback is given, since "update_mailbox" is what marks the data as
  // ready.
  channel = Client::JoinChannel("mailbox", Client::userId(), nullptr);
  channel->AttachListener<MailboxData>("update_mailbox", Listener<MailboxData>::Bind(this, &MailboxModule::UpdateMailbox));
  channel->AttachListener<Message>("new_message", Listener<Message>::Bind(this, &MailboxModule::OnNewMessage));
  channel->AttachListener<MessageRemovedEventArgs>(
      "message_removed", Listener<MessageRemovedEventArgs>::Bind(this, &MailboxModule::OnMessageRemoved));
  channel->AttachListener<User>("user_blacklisted", Listener<User>::Bind(this, &MailboxModule::OnUserBlacklisted));
  channel->AttachListener<BlacklistCanceledEventArgs>(
      "blacklist_canceled", Listener<BlacklistCanceledEventArgs>::Bind(this, &MailboxModule::OnBlacklistCanceled));
  channel->AttachListener<MarkedAsReadEventArgs>(
      "marked_as_read", Listener<MarkedAsReadEventArgs>::Bind(this, &MailboxModule::OnMarkedAsRead));
}

void MailboxModule::Disconnect() {
  // The optional keeps its value after leaving, so the channel checks in the push methods tell
  // only whether a join was ever made.
  if (channel) channel->Leave();
}

// Sends the requests that need a single text field; RemoveMessage("17"), for instance, sends
// "remove_message" with {"timestamp": "17"}.
void MailboxModule::Push(const std::string& event, const std::string& key, const std::string& value) {
  if (!channel) return;
  JObject payload;
  payload.container.Set(key, value);
  channel->Push(event, payload);
}

void MailboxModule::SendMessage(const std::string& userId, const JObject& message, const std::string& type) {
  if (!channel) return;
  JObject payload;
  payload.container.Set("user_id", userId);
  payload.container.Set("data", message.container);
  payload.container.Set("type", type);
  channel->Push("send_message", payload);
}

void MailboxModule::RemoveMessage(const std::string& timestamp) { Push("remove_message", "timestamp", timestamp); }

void MailboxModule::MarkAsRead(const std::string& timestamp) {
  if (!channel || !mailbox) return;
  const Message* message = Find(timestamp);
  // The read mark is not set here, so two calls before the service answers send two requests.
  // OnMarkedAsRead ignores the second answer.
  if (!message || message->read) return;
  Push("mark_as_read", "timestamp", timestamp);
}

void MailboxModule::Blacklist(const std::string& userId) { Push("blacklist", "user_id", userId); }

void MailboxModule::CancelBlacklist(const std::string& userId) { Push("cancel_blacklist", "user_id", userId); }

void MailboxModule::UpdateMailbox(const MailboxData& data) {
  mailbox = data;
  // The owner is recorded together with the data, because Connect compares it with the current
  // user id to decide whether the held mailbox may stay.
  mailboxOf_ = Client::userId();
  MailboxRefreshed.Raise();
}

// Returns the first mail with this timestamp, or null when there is none or no mailbox is held.
// The pointer leads into the vector, so adding or erasing mails or replacing the mailbox can
// invalidate it; use it at once and do not keep it.
Message* MailboxModule::Find(const std::string& timestamp) {
  if (!mailbox) return nullptr;
  const auto found = std::find_if(mailbox->messages.begin(), mailbox->messages.end(),
                                  [&](const Message& message) { return message.timestamp == timestamp; });
  return found == mailbox->messages.end() ? nullptr : &*found;
}

void MailboxModule::OnNewMessage(const Message& message) {
  if (!mailbox) return;
  mailbox->messages.push_back(message);
  // A handler may change the mailbox: the events get a copy.
  const Message received = message;
  MessageReceived.Raise(received);
  // The general event has already been raised, and a known type now adds a second one: "reward"
  // raises MessageReceived, then RewardReceived, while an unlisted type raises only the first. The
  // typed mail still holds the raw payload, which is parsed when a handler calls GetData.
  if (received.type == "reward") RewardReceived.Raise(received.ConvertTo<MessageOf<Reward>>());
  else if (received.type == "boss_reward") BossRewardReceived.Raise(received.ConvertTo<MessageOf<BossReward>>());
  else if (received.type == "clan_invitation") ClanInvitationReceived.Raise(received.ConvertTo<MessageOf<Clan>>());
}

void MailboxModule::OnMessageRemoved(const MessageRemovedEventArgs& args) {
  if (!mailbox) return;
  // Find is not used because erase needs the iterator.
  const auto found = std::find_if(mailbox->messages.begin(), mailbox->messages.end(),
                                  [&](const Message& message) { return message.timestamp == args.timestamp; });
  if (found == mailbox->messages.end()) return;
  // The mail is moved out before erase destroys it, so that the event can still hand it to
  // subscribers.
  const Message removed = std::move(*found);
  mailbox->messages.erase(found);
  MessageRemoved.Raise(removed);
}

void MailboxModule::OnMarkedAsRead(const MarkedAsReadEventArgs& args) {
  Message* message = Find(args.timestamp);
  // A repeated mark for the same mail stops here, so MessageRead is raised only on the change from
  // unread to read.
  if (!message || message->read) return;
  message->read = true;
  const Message read = *message;
  MessageRead.Raise(read);
}

void MailboxModule::OnUserBlacklisted(const User& user) {
  if (!mailbox) return;
  mailbox->blacklist.push_back(user);
  UserBlacklisted.Raise(user);
}

void MailboxModule::OnBlacklistCanceled(const BlacklistCanceledEventArgs& args) {
  if (!mailbox) return;
  // The service sends only the id; the full user for the event comes from the held list. An id
  // that is not in it raises nothing.
  const auto found = std::find_if(mailbox->blacklist.begin(), mailbox->blacklist.end(),
                                  [&](const User& user) { return user.id == args.user_id; });
  if (found == mailbox->blacklist.end()) return;
  const User user = std::move(*found);
  mailbox->blacklist.erase(found);
  BlacklistCanceled.Raise(user);
}

}  // namespace TarvoskCloud::Mailbox
