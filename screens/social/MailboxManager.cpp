#include "screens/social/MailboxManager.h"

#include <string>
#include <utility>

#include "app/save/VARNSaveLoadManager.h"
#include "core/logging/Log.h"
#include "engine/text/TextCase.h"

namespace Quenthal {

void MailboxManager::Init() { ::Orvandel::Log::Info("Social: mailbox started"); }

void MailboxManager::AddToBlackList(const std::string& playerId) {
  if (GetMails()) Instance()->blackList.insert(playerId);
}

void MailboxManager::RemoveFromBlackList(const std::string& playerId) {
  if (GetMails()) Instance()->blackList.erase(playerId);
}

void MailboxManager::AddInvitation(const std::string& playerId) {
  MailboxManager* mailbox = Instance();
  if (!mailbox) return;
  mailbox->invitations.insert(playerId);
  std::string joined;
  for (const std::string& id : mailbox->invitations) joined += (joined.empty() ? "" : ";") + id;
  VARNSaveLoadManager::Instance().SetString(InvitationsKey, joined);
}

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

void MailboxManager::ExecuteCommand(const std::string& command, const std::string& value) {
  if (::Engine::ToLowerInvariant(command) != "fix") {
    ::Orvandel::Log::Info("Mailbox: support command \"" + command + "\" is not run here yet");
    return;
  }
  const size_t split = value.find(';');
  const bool twoParts = split != std::string::npos && value.find(';', split + 1) == std::string::npos;
  if (!twoParts || value.substr(0, split) != RestoredPurchasesFlag) {
    ::Orvandel::Log::Info("Mailbox: the fix \"" + value + "\" names no flag it may set");
    return;
  }
  // A bool as the runtime reads one: "true" or "false" in any case.
  const std::string flag = ::Engine::ToLowerInvariant(value.substr(split + 1));
  if (flag != "true" && flag != "false") {
    ::Orvandel::Log::Warning("Mailbox: the fix \"" + value + "\" holds no bool; nothing set");
    return;
  }
  VARNSaveLoadManager::Instance().SetBoolFromCore(RestoredPurchasesFlag, flag == "true");
  VARNSaveLoadManager::Instance().Save();
}

}  // namespace Quenthal
