#pragma once
// The cloud mailbox on the channel "mailbox:<app>:<user>". The service sends
// the whole mailbox after every join ("update_mailbox") and then each
// change; the module holds the last mailbox (kept across disconnects of
// the same player; a connection for another user id drops it) and
// raises an event per change. Pushes (mails to players, removals, read
// marks, block list) wait for no reply: the held mailbox changes only when
// the service answers with the matching event. Before the first mailbox,
// mail events are dropped; before the first join, pushes do nothing.
// Main thread.

#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "net/cloud/Channel.h"
#include "net/cloud/TarvoskCloudModule.h"
#include "net/cloud/mailbox/MailboxData.h"

namespace TarvoskCloud::Mailbox {

class MailboxModule : public TarvoskCloudModule {
 public:
  std::optional<MailboxData> mailbox;
  std::optional<Channel> channel;

  ::Engine::Event<> MailboxRefreshed;
  ::Engine::Event<const Message&> MessageReceived;
  ::Engine::Event<const Message&> MessageRemoved;
  ::Engine::Event<const Message&> MessageRead;
  ::Engine::Event<const User&> UserBlacklisted;
  ::Engine::Event<const User&> BlacklistCanceled;
  ::Engine::Event<const MessageOf<Reward>&> RewardReceived;
  ::Engine::Event<const MessageOf<BossReward>&> BossRewardReceived;
  ::Engine::Event<const MessageOf<Clan>&> ClanInvitationReceived;

  // `message` is the mail's payload record, written by its field names.
  void SendMessage(const std::string& userId, const JObject& message, const std::string& type);
  void RemoveMessage(const std::string& timestamp);
  // Only for a held mail that is unread.
  void MarkAsRead(const std::string& timestamp);
  void Blacklist(const std::string& userId);
  void CancelBlacklist(const std::string& userId);
  void UpdateMailbox(const MailboxData& data);

  void Connect() override;
  void Disconnect() override;

 private:
  void Push(const std::string& event, const std::string& key, const std::string& value);
  Message* Find(const std::string& timestamp);
  void OnNewMessage(const Message& message);
  void OnMessageRemoved(const MessageRemovedEventArgs& args);
  void OnMarkedAsRead(const MarkedAsReadEventArgs& args);
  void OnUserBlacklisted(const User& user);
  void OnBlacklistCanceled(const BlacklistCanceledEventArgs& args);

  // The user id the held mailbox came for.
  std::string mailboxOf_;
};

}  // namespace TarvoskCloud::Mailbox
