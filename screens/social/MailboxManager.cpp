#include "screens/social/MailboxManager.h"

#include <string>
#include <utility>

#include "core/logging/Log.h"

namespace Quenthal {

void MailboxManager::SetMails(std::optional<MailboxData> mails) {
  mails_ = std::move(mails);
  // A mailbox that connects takes the mails held back meanwhile, in order.
  if (mails_ && !heldBackRewardMessages.empty()) {
    std::vector<MailboxRewardMessage> held = std::move(heldBackRewardMessages);
    heldBackRewardMessages.clear();
    for (const MailboxRewardMessage& message : held) Send(message);
  }
  MailboxRefreshed.Raise();
}

bool MailboxManager::SendRewardMessage(const std::string& title, const std::string& text,
                                       const std::map<std::string, int32_t>& items, const std::string& type) {
  if (items.empty()) return false;
  MailboxRewardMessage message{title, text, items, type};
  if (!mails_) {
    heldBackRewardMessages.push_back(std::move(message));
    return true;
  }
  Send(message);
  return true;
}

void MailboxManager::Send(const MailboxRewardMessage& message) const {
  std::string listed;
  for (const auto& [key, count] : message.items)
    listed += (listed.empty() ? "" : ", ") + key + " " + std::to_string(count);
  ::Orvandel::Log::Info("Mailbox: reward mail \"" + message.title + "\" (" + message.type + ") sent with " + listed);
}

}  // namespace Quenthal
