#include "screens/social/MailboxManager.h"

#include <string>
#include <utility>

#include "app/save/VARNSaveLoadManager.h"
#include "core/logging/Log.h"
#include "engine/json/JsonReader.h"
#include "engine/json/JsonValue.h"
#include "engine/text/TextCase.h"

namespace Quenthal {

namespace {

::Engine::JsonValue CachedMail(const MailboxRewardMessage& message) {
  ::Engine::JsonValue items = ::Engine::JsonValue::MakeObject();
  for (const auto& [key, count] : message.items) items.Set(key, ::Engine::JsonValue(count));
  ::Engine::JsonValue mail = ::Engine::JsonValue::MakeObject();
  mail.Set("title", message.title);
  mail.Set("text", message.text);
  mail.Set("items", std::move(items));
  mail.Set("type", message.type);
  ::Engine::JsonValue entry = ::Engine::JsonValue::MakeObject();
  entry.Set(MailboxManager::RewardMessageEntry, std::move(mail));
  return entry;
}

// Entries of other kinds, or spoiled ones, are passed over.
std::vector<MailboxRewardMessage> ReadOfflineCache(const std::string& text) {
  std::vector<MailboxRewardMessage> held;
  if (text.empty()) return held;
  const ::Engine::JsonReadResult read = ::Engine::JsonReader::Parse(text);
  if (!read || !read.value.IsArray()) {
    ::Orvandel::Log::Warning("Mailbox: the offline cache holds no list; its mails are dropped");
    return held;
  }
  for (const ::Engine::JsonValue& entry : read.value.Items()) {
    const ::Engine::JsonValue& mail = entry[MailboxManager::RewardMessageEntry];
    if (!mail.IsObject()) continue;
    MailboxRewardMessage message;
    message.title = mail["title"].AsString();
    message.text = mail["text"].AsString();
    message.type = mail["type"].AsString();
    for (const auto& member : mail["items"].Members()) message.items[member.key] = member.value.AsInt();
    if (!message.items.empty()) held.push_back(std::move(message));
  }
  return held;
}

}  // namespace

MailboxManager::MailboxManager()
    : heldBackRewardMessages(ReadOfflineCache(VARNSaveLoadManager::Instance().GetString(OfflineCacheKey, ""))) {}

void MailboxManager::WriteOfflineCache() const {
  ::Engine::JsonValue list = ::Engine::JsonValue::MakeArray();
  for (const MailboxRewardMessage& message : heldBackRewardMessages) list.Append(CachedMail(message));
  VARNSaveLoadManager::Instance().SetString(OfflineCacheKey, heldBackRewardMessages.empty() ? "" : list.ToJson());
}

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
    WriteOfflineCache();
    for (const MailboxRewardMessage& message : held) Send(message);
  }
  MailboxRefreshed.Raise();
}

bool MailboxManager::SendRewardMessage(const std::string& title, const std::string& text,
                                       const std::map<std::string, int32_t>& items, const std::string& type) {
  if (items.empty()) return false;
  MailboxRewardMessage message{title, text, items, type};
  if (!mails_) {
    // Each held-back mail joins the cache; none replaces another.
    heldBackRewardMessages.push_back(std::move(message));
    WriteOfflineCache();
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
