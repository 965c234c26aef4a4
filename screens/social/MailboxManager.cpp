/*
 * Connects the game to the cloud mailbox: it sends mails, keeps those written offline until the
 * next connection, and runs support commands that arrive as "cmd" mails. Init waits for the game
 * server's start and then follows the cloud's connect and disconnect events. A connection
 * subscribes to mailbox changes, checks for commands and raises MailboxIsReady, which sends the
 * cache. The send methods ask Connected() and cache the mail when it says no. The save holds the
 * offline cache, the invitations and the timestamps of commands already run, which keep one mail
 * from running twice.
 */
#include "screens/social/MailboxManager.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <string>
#include <utility>

#include "app/popups/VARNPopupManager.h"
#include "app/save/VARNSaveLoadManager.h"
#include "app/scenes/VARNScenesManager.h"
#include "balance/utils/VARNUtils.h"
#include "config/TextNumbers.h"
#include "config/tuning/ClansTunables.h"
#include "core/Core.h"
#include "core/assets/download/DownloadAssetsManager.h"
#include "core/logging/Log.h"
#include "engine/core/Application.h"
#include "engine/device/PlayerPrefs.h"
#include "engine/text/NumberParse.h"
#include "engine/text/TextCase.h"
#include "net/cloud/CloudClient.h"
#include "net/cloud/mailbox/MailboxModule.h"
#include "net/server/MultiplayerState.h"
#include "net/server/OPLUXHandler.h"
#include "net/server/OPLUXRequests.h"
#include "net/social/CloudAccount.h"
#include "screens/hub/TopHUDController.h"
#include "state/SharedManager.h"
#include "state/SharedManagerNeighbours.h"

namespace Zuli2Social {

namespace {

using ::Quenthal::VARNSaveLoadManager;
using ::TarvoskCloud::JObject;
using ::TarvoskCloud::Mailbox::MailboxData;
using ::TarvoskCloud::Mailbox::MailboxModule;
using MailDelegate = ::Engine::Delegate<void(const ::TarvoskCloud::Mailbox::Message&)>;

VARNSaveLoadManager& Save() { return VARNSaveLoadManager::Instance(); }

std::vector<std::string> Split(std::string_view text, char separator) {
  const std::vector<std::string_view> pieces = ::Quenthal::TextNumbers::SplitAt(text, separator);
  return {pieces.begin(), pieces.end()};
}

// The separator goes only between parts, so an empty list gives an empty text. Nothing is escaped:
// an id or timestamp containing ";" would come back from Split in pieces.
std::string Join(const std::vector<std::string>& parts, char separator) {
  std::string joined;
  for (size_t i = 0; i < parts.size(); ++i) joined += (i ? std::string(1, separator) : "") + parts[i];
  return joined;
}

std::optional<int64_t> ReadLong(const std::string& text) {
  return ::Engine::ParseLong(text, ::Engine::ParseStyle::Whitespace | ::Engine::ParseStyle::Sign);
}

void LogRun(const std::string& command) { ::Orvandel::Log::Info("Mailbox: command " + command + " run"); }
void LogRefused(const std::string& command, const std::string& reason) {
  ::Orvandel::Log::Warning("Mailbox: command " + command + " refused: " + reason);
}

// Writes "fix save"'s value; false when it does not read as its type.
enum class Written { Yes, Unreadable, NoSuchType };
// The value is read before the save is touched, so an unreadable one leaves the old value in
// place. The type must come lower-cased: "int" with "50" writes 50 through SetInt, while "int
// cloud" goes through SetIntFromCore. Strings take any value.
Written WriteFixedValue(const std::string& type, const std::string& key, const std::string& value) {
  VARNSaveLoadManager& save = Save();
  const auto asBool = [&](auto write) {
    const std::optional<bool> read = ::Engine::ParseBool(value);
    if (!read) return Written::Unreadable;
    write(*read);
    return Written::Yes;
  };
  const auto asInt = [&](auto write) {
    const std::optional<int32_t> read = ::Quenthal::TextNumbers::ParseListInt(value);
    if (!read) return Written::Unreadable;
    write(*read);
    return Written::Yes;
  };
  const auto asFloat = [&](auto write) {
    const std::optional<float> read = ::Quenthal::VARNUtils::ParseFloat(value);
    if (!read) return Written::Unreadable;
    write(*read);
    return Written::Yes;
  };
  const auto asLong = [&](auto write) {
    const std::optional<int64_t> read = ReadLong(value);
    if (!read) return Written::Unreadable;
    write(*read);
    return Written::Yes;
  };
  if (type == "bool") return asBool([&](bool v) { save.SetBool(key, v); });
  if (type == "bool cloud") return asBool([&](bool v) { save.SetBoolFromCore(key, v); });
  if (type == "int") return asInt([&](int32_t v) { save.SetInt(key, v); });
  if (type == "int cloud") return asInt([&](int32_t v) { save.SetIntFromCore(key, v); });
  if (type == "float") return asFloat([&](float v) { save.SetFloat(key, v); });
  if (type == "float cloud") return asFloat([&](float v) { save.SetFloatFromCore(key, v); });
  if (type == "long") return asLong([&](int64_t v) { save.SetLong(key, v); });
  if (type == "string") {
    save.SetString(key, value);
    return Written::Yes;
  }
  if (type == "string cloud") {
    save.SetStringFromCore(key, value);
    return Written::Yes;
  }
  if (type == "o bool cloud") return asBool([&](bool v) { save.SetBoolFromCoreOP(key, v); });
  if (type == "o int cloud") return asInt([&](int32_t v) { save.SetIntFromCoreOP(key, v); });
  if (type == "o float cloud") return asFloat([&](float v) { save.SetFloatFromCoreOP(key, v); });
  if (type == "o long cloud") return asLong([&](int64_t v) { save.SetLongFromCoreOP(key, v); });
  return Written::NoSuchType;
}

// RunCommandFromMailView ignores a name that is not in this list, so a command added to
// ExecuteCommand needs an entry here before a tap can run it.
const std::vector<std::string>& KnownCommands() {
  static const std::vector<std::string> commands{"fix save",     "fix",     "delete local data", "event reset",
                                                 "delete bundle", "delete all bundles", "new day", "force new day",
                                                 "change realm",  "debug"};
  return commands;
}

bool Known(const std::string& command) {
  const auto& known = KnownCommands();
  return std::find(known.begin(), known.end(), command) != known.end();
}

}  // namespace

// ---- start and connection ------------------------------------------------------------

MailboxModule* MailboxManager::Module() {
  auto* module = ::Orvandel::Core::GetService<MailboxModule>();
  return module && module->IsInitialized() ? module : nullptr;
}

// True only when the connect event has come and the module is initialised, so a method that asks
// this first can use Module() without a null check of its own.
bool MailboxManager::Connected() { return isConnectedToServer && Module(); }

void MailboxManager::Init() {
  if (isInitialized) return;
  isInitialized = true;
  ::Orvandel::Log::Info("Social: mailbox started");
  if (::OPLUX::MultiplayerState::isInitialized) {
    InitHelper();
    return;
  }
  ::OPLUX::OPLUXHandler::Initialized += ::Engine::Delegate<void()>(&MailboxManager::InitHelper);
}

void MailboxManager::InitHelper() {
  ::OPLUX::OPLUXHandler::Initialized -= ::Engine::Delegate<void()>(&MailboxManager::InitHelper);
  if (isInitHelperDone) return;
  ::TarvoskCloud::Client::Connected += ::Engine::Delegate<void()>(&MailboxManager::OnConnectToServer);
  // A connection made before the subscription is caught up by hand. Should the event come as well,
  // the flag in OnConnectToServer makes the second call return at once.
  if (::TarvoskCloud::Client::connectedToServer) OnConnectToServer();
  ::TarvoskCloud::Client::Disconnected += ::Engine::Delegate<void()>(&MailboxManager::OnDisconnectFromServer);
  isInitHelperDone = true;
}

void MailboxManager::OnConnectToServer() {
  if (isConnectedToServer) return;
  // Set before MailboxIsReady is raised: the sends in SendCache ask Connected(), and with the flag
  // still false they would put each mail back into the cache.
  isConnectedToServer = true;
  MailboxModule* module = Module();
  if (!module) return;
  if (::Quenthal::TopHUDController* top = ::Quenthal::TopHUDController::Instance()) top->CheckMailbox();
  MailboxIsReady += ::Engine::Delegate<void()>(&MailboxManager::SendCache);
  module->MailboxRefreshed += ::Engine::Delegate<void()>(&MailboxManager::OnMailboxChanged);
  module->MessageReceived += MailDelegate(&MailboxManager::OnMailChanged);
  module->MessageRemoved += MailDelegate(&MailboxManager::OnMailChanged);
  CheckExecuteCommand();
  ::Orvandel::Log::Info("Mailbox: connected, " +
                        std::to_string(module->mailbox ? module->mailbox->messages.size() : 0) + " mails");
  MailboxIsReady.Raise();
}

void MailboxManager::OnDisconnectFromServer() {
  if (!isConnectedToServer) return;
  // Takes back the subscriptions of OnConnectToServer, since the next connection adds them anew
  // and handlers left behind would run twice. When the module is already gone, its events are
  // skipped.
  if (MailboxModule* module = Module()) {
    module->MailboxRefreshed -= ::Engine::Delegate<void()>(&MailboxManager::OnMailboxChanged);
    module->MessageReceived -= MailDelegate(&MailboxManager::OnMailChanged);
    module->MessageRemoved -= MailDelegate(&MailboxManager::OnMailChanged);
  }
  MailboxIsReady -= ::Engine::Delegate<void()>(&MailboxManager::SendCache);
  isConnectedToServer = false;
}

void MailboxManager::OnMailboxChanged() {
  CheckExecuteCommand();
  MailboxRefreshed.Raise();
}

void MailboxManager::OnMailChanged(const Message&) { OnMailboxChanged(); }

// ---- the mailbox ---------------------------------------------------------------------

const MailboxData* MailboxManager::GetMails() {
  // The result points into the module's own mailbox and is no copy, so do not hold it across a
  // refresh. Null stands for no connection, a cloud that does not run for this player, or no
  // mailbox yet.
  if (!Connected() || !CloudRunsForThisPlayer()) return nullptr;
  const MailboxModule* module = Module();
  return module->mailbox ? &*module->mailbox : nullptr;
}

const std::vector<::TarvoskCloud::User>* MailboxManager::GetBlackList() {
  const MailboxData* mails = GetMails();
  return mails ? &mails->blacklist : nullptr;
}

bool MailboxManager::IsInBlackList(const std::string& userId) {
  const std::vector<::TarvoskCloud::User>* list = GetBlackList();
  return list && std::any_of(list->begin(), list->end(), [&](const auto& user) { return user.id == userId; });
}

void MailboxManager::AddToBlackList(const std::string& userId) {
  // Unlike the sends, a change made without a connection is not kept for later; the same holds for
  // the three methods below.
  if (Connected()) Module()->Blacklist(userId);
}

void MailboxManager::RemoveFromBlackList(const std::string& userId) {
  if (Connected()) Module()->CancelBlacklist(userId);
}

void MailboxManager::RemoveMessage(const std::string& timestamp) {
  if (Connected()) Module()->RemoveMessage(timestamp);
}

void MailboxManager::MarkAsRead(const std::string& timestamp) {
  if (Connected()) Module()->MarkAsRead(timestamp);
}

// ---- sending and the offline cache ---------------------------------------------------

bool MailboxManager::SendTextMessage(const std::string& userId, const std::string& title, const std::string& text,
                                     const std::string& customdata) {
  // Filtered before the branch, so the cache holds filtered words too; a mail replayed by
  // SendCache passes the filter a second time. A false result means the mail was cached, not lost.
  const std::string cleanTitle = ::Quenthal::VARNUtils::FilterText(title);
  const std::string cleanText = ::Quenthal::VARNUtils::FilterText(text);
  if (!Connected()) {
    AddToCache("text_message", userId, cleanTitle, cleanText, "", nullptr, customdata, "");
    return false;
  }
  Module()->SendMessage(userId, TextMessage(cleanTitle, cleanText, customdata).ToJObject(), "player_message");
  return true;
}

bool MailboxManager::SendRewardMessage(const std::string& title, const std::string& text, const Items& items,
                                       const std::string& type) {
  return SendRewardMessageTo(::OPLUX::OPLUXRequests::playerID(), title, text, items, type);
}

bool MailboxManager::SendRewardMessageTo(const std::string& recipient, const std::string& title,
                                         const std::string& text, const Items& items, const std::string& type) {
  // A reward without items is neither sent nor cached. SendCache relies on this to drop an entry
  // whose items could not be rebuilt.
  if (items.empty()) return false;
  if (!Connected()) {
    AddToCache("reward_message", recipient, title, text, type, &items, "", "");
    return false;
  }
  ::Engine::JsonValue amounts = ::Engine::JsonValue::MakeObject();
  for (const auto& [key, amount] : items) amounts.Set(key, amount);
  ::Engine::JsonValue info = ::Engine::JsonValue::MakeObject();
  info.Set("score", 0);
  info.Set("rank", 0);
  info.Set("league", 0);
  // For the types "custom" and "world_boss_dmg", MailRewardTables shows scope as the text and
  // category as the title. The remaining fields are filled with zeros and empty values, as no
  // ranking result is passed in.
  info.Set("scope", text);
  info.Set("category", title);
  info.Set("best", 0);
  info.Set("range", ::Engine::JsonValue::MakeArray());
  info.Set("custom_data", ::Engine::JsonValue::MakeObject());
  JObject reward;
  reward.container.Set("ranking_type", type);
  reward.container.Set("items", std::move(amounts));
  reward.container.Set("info", std::move(info));
  Module()->SendMessage(recipient, reward, "reward");
  return true;
}

bool MailboxManager::SendInvitationMessage(const std::string& userId, const std::string& clanId,
                                           const std::string& name, const std::string& text,
                                           const std::string& badge) {
  if (!Connected()) {
    // The cache has no fields of its own for a clan's name and badge: the name goes in the title
    // and the badge in customData. SendCache reads them back the same way, so both places must
    // change together.
    AddToCache("invitation_message", userId, name, text, "invitation", nullptr, badge, clanId);
    return false;
  }
  Module()->SendMessage(userId, InvitationMessage(clanId, name, text, badge).ToJObject(), "invitation");
  return true;
}

namespace {

MessageDataCollection ReadCache() {
  const std::string text = Save().GetString(MailboxManager::CacheKey, "");
  // No cache and an unreadable one both give an empty collection, so callers need no error path.
  // The saved text is left alone here; the next AddToCache overwrites it.
  if (text.empty()) return {};
  std::optional<MessageDataCollection> read = MessageDataCollection::Parse(text);
  if (!read) {
    ::Orvandel::Log::Warning("Mailbox: the offline mails do not read back; they are dropped");
    return {};
  }
  return std::move(*read);
}

}  // namespace

void MailboxManager::AddToCache(const std::string& messageType, const std::string& userId, const std::string& title,
                                const std::string& text, const std::string& type, const Items* items,
                                const std::string& customData, const std::string& clanId) {
  MessageDataCollection cache = ReadCache();
  MessageCache& entry = cache.messages.emplace_back();
  entry.messageType = messageType;
  entry.userId = userId;
  entry.clanId = clanId;
  entry.title = title;
  entry.text = text;
  entry.type = type;
  entry.customData = customData;
  // Names and amounts go into two parallel lists: {"gems":5,"gold":100} becomes dicKeys
  // ["gems","gold"] and dicVals [5,100]. The pointer is null for mails that carry no items.
  if (items)
    for (const auto& [key, amount] : *items) {
      entry.dicKeys.push_back(key);
      entry.dicVals.push_back(amount);
    }
  Save().SetString(CacheKey, cache.ToJsonText());
}

void MailboxManager::SendCache() {
  const MessageDataCollection cache = ReadCache();
  if (cache.messages.empty()) return;
  // Emptied first: an entry that finds the mailbox gone again caches itself anew.
  Save().SetString(CacheKey, MessageDataCollection{}.ToJsonText());
  for (const MessageCache& entry : cache.messages) {
    if (entry.messageType == "text_message") {
      SendTextMessage(entry.userId, entry.title, entry.text, entry.customData);
    } else if (entry.messageType == "reward_message") {
      Items items;
      // Lists of different lengths cannot be paired, so the items stay empty and the send below
      // drops the mail. A name listed twice keeps its last amount.
      if (entry.dicKeys.size() == entry.dicVals.size())
        for (size_t i = 0; i < entry.dicKeys.size(); ++i) items[entry.dicKeys[i]] = entry.dicVals[i];
      if (items.empty()) ::Orvandel::Log::Warning("Mailbox: an offline reward mail \"" + entry.title + "\" lost its items; dropped");
      // An entry an earlier version kept names no one: the current player's.
      SendRewardMessageTo(entry.userId.empty() ? ::OPLUX::OPLUXRequests::playerID() : entry.userId, entry.title,
                          entry.text, items, entry.type);
    } else if (entry.messageType == "invitation_message") {
      SendInvitationMessage(entry.userId, entry.clanId, entry.title, entry.text, entry.customData);
    }
  }
}

// ---- clan invitations of the day -----------------------------------------------------

void MailboxManager::AddInvitation(const std::string& id) {
  std::vector<std::string> ids = Split(Save().GetString(InvitationsKey, ""), ';');
  ids.push_back(id);
  Save().SetString(InvitationsKey, Join(ids, ';'));
}

bool MailboxManager::IsExistInvitation(const std::string& id) {
  const std::vector<std::string> ids = Split(Save().GetString(InvitationsKey, ""), ';');
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

void MailboxManager::RemoveInvitations() { Save().SetString(InvitationsKey, ""); }

// ---- support commands ----------------------------------------------------------------

std::vector<std::string> MailboxManager::CommandsRun() {
  const std::string text = Save().GetString(CommandsRunKey, "");
  return text.empty() ? std::vector<std::string>{} : Split(text, ';');
}

std::vector<std::string> MailboxManager::PruneCommandsRun() {
  std::vector<std::string> run = CommandsRun();
  const MailboxModule* module = Module();
  // With no mailbox at hand every mail would look removed and all marks would be lost, so the list
  // is returned untouched.
  if (!module || !module->mailbox) return run;
  const auto& mails = module->mailbox->messages;
  const size_t before = run.size();
  // A mark is needed only while its mail is still there. With "100;200" saved and only mail 200
  // left, the list becomes "200", which keeps it from growing for ever.
  std::erase_if(run, [&](const std::string& timestamp) {
    return std::none_of(mails.begin(), mails.end(), [&](const Message& mail) { return mail.timestamp == timestamp; });
  });
  if (run.size() != before) Save().SetString(CommandsRunKey, Join(run, ';'));
  return run;
}

void MailboxManager::MarkRun(const std::string& timestamp) {
  std::vector<std::string> run = CommandsRun();
  if (std::find(run.begin(), run.end(), timestamp) != run.end()) return;
  run.push_back(timestamp);
  Save().SetString(CommandsRunKey, Join(run, ';'));
}

void MailboxManager::UnmarkRun(const std::string& timestamp) {
  std::vector<std::string> run = CommandsRun();
  if (std::erase(run, timestamp) > 0) Save().SetString(CommandsRunKey, Join(run, ';'));
}

void MailboxManager::Consume(const Message& message) {
  // Marked first: the removal does nothing without a connection, and the mark then keeps the mail
  // from being run again while it stays in the mailbox.
  MarkRun(message.timestamp);
  RemoveMessage(message.timestamp);
}

bool MailboxManager::IsCommandMail(const Message& message) {
  // A "cmd" mail from anyone but the system sender is not run. A mail in the run list no longer
  // counts as a command mail either, which is what stops a second tap.
  if (message.type != "cmd" || message.user.id != SystemSender) return false;
  const std::vector<std::string> run = CommandsRun();
  return std::find(run.begin(), run.end(), message.timestamp) == run.end();
}

bool MailboxManager::IsAutoCommand(const std::string& command) {
  const std::string name = ::Engine::ToLowerInvariant(command);
  // These commands run without a tap when the mail sets auto_consumable to 1. Other commands from
  // the system sender stay listed for the player even with that flag.
  return name == "new day" || name == "force new day" || name == "change realm" || name == "fix";
}

bool MailboxManager::AsksConfirmation(const std::string& command) {
  const std::string name = ::Engine::ToLowerInvariant(command);
  // These overwrite or delete stored data, so RunCommandFromMailView asks the player first.
  return name == "fix save" || name == "delete local data" || name == "event reset" || name == "delete bundle" ||
         name == "delete all bundles";
}

bool MailboxManager::IsListed(const Message& message) {
  if (message.type != "cmd") return true;
  const CMDMessage command = message.GetData<CMDMessage>();
  if (command.auto_consumable != 1) return true;
  // With the flag set, a "fix save" from the system sender is listed, since it needs a tap, while
  // a "new day" is hidden, since it runs by itself. From any other sender both are hidden.
  return message.user.id == SystemSender && !IsAutoCommand(command.command);
}

void MailboxManager::CheckExecuteCommand() {
  if (!::PMBindings::Tuning::Read(::PMBindings::Tuning::Clans::GAME_ENABLED_AUTO_EXECUTE_COMMAND)) return;
  // Commands run only while the main scene is current and no change of scene is under way;
  // otherwise the mail waits for a later check.
  if (!::Quenthal::VARNScenesManager::IsCurrentScene("Main_Scene") ||
      ::Quenthal::VARNScenesManager::IsWhileChangingScene)
    return;
  const MailboxModule* module = Module();
  if (!module || !module->mailbox || !CloudRunsForThisPlayer()) return;
  const std::vector<std::string> run = PruneCommandsRun();
  for (size_t i = 0;; ++i) {
    if (!module || !module->mailbox || i >= module->mailbox->messages.size()) return;
    const Message& candidate = module->mailbox->messages[i];
    if (candidate.type != "cmd" || candidate.user.id != SystemSender) continue;
    if (std::find(run.begin(), run.end(), candidate.timestamp) != run.end()) continue;
    const CMDMessage command = candidate.GetData<CMDMessage>();
    if (command.auto_consumable != 1 || !IsAutoCommand(command.command)) continue;
    // A copy, since candidate refers into the mailbox's list, which the command may change while
    // it runs. The timestamp is still needed afterwards.
    const Message mail = candidate;
    // Marked before it runs, so a check its effects start cannot run it again.
    MarkRun(mail.timestamp);
    const CommandResult result = ExecuteCommand(command);
    // The command may have changed the mailbox, or the core, while it ran.
    module = Module();
    if (result == CommandResult::Refused) {
      // Kept for a later check, once what it needs is there.
      UnmarkRun(mail.timestamp);
      continue;
    }
    MailboxRefreshed.Raise();
    RemoveMessage(mail.timestamp);
    // One command that ran is enough for a check, and the rest wait for the next. An unreadable
    // one has changed nothing, so the walk goes on.
    if (result != CommandResult::Unreadable) return;
  }
}

// Carries out one command by its lower-cased name and tells the caller what to do with the mail.
// Refused means that something the command needs is not there, and the mail is kept. Unreadable
// means that the value cannot work later either, so the mail is used up like one that ran.
// Removing the mail is left to CheckExecuteCommand and RunCommandFromMailView.
MailboxManager::CommandResult MailboxManager::ExecuteCommand(const CMDMessage& cmdMessage) {
  const std::string name = ::Engine::ToLowerInvariant(cmdMessage.command);
  const std::string& value = cmdMessage.value;
  const auto run = [&](bool save) {
    if (save) Save().Save();
    LogRun(name);
    return CommandResult::Run;
  };
  const auto unreadable = [&](const std::string& why) {
    LogRefused(name, why);
    return CommandResult::Unreadable;
  };
  if (name == "fix save") {
    const std::vector<std::string> parts = Split(value, ';');
    // Exactly three parts are wanted, so a value that itself contains ";" is refused.
    // "int;some_key;50" gives the type int, the key some_key and the number 50.
    if (parts.size() != 3) return unreadable("\"" + value + "\" is no type;key;value");
    const std::string type = ::Engine::ToLowerInvariant(parts[0]);
    switch (WriteFixedValue(type, parts[1], parts[2])) {
      case Written::Unreadable:
        return unreadable("\"" + parts[2] + "\" does not read as " + type);
      case Written::NoSuchType:
        ::Orvandel::Log::Info("Mailbox: fix save names no type \"" + type + "\"; nothing written");
        return run(true);
      case Written::Yes:
        return run(true);
    }
  }
  if (name == "fix") {
    const std::vector<std::string> parts = Split(value, ';');
    if (parts.size() < 2) return unreadable("\"" + value + "\" is no flag;bool");
    // Only these two flags can be written this way. Another name is ignored, yet the mail counts
    // as run.
    if (parts[0] == VipBonusFlag || parts[0] == RestoredPurchasesFlag) {
      const std::optional<bool> flag = ::Engine::ParseBool(parts[1]);
      if (!flag) return unreadable("\"" + parts[1] + "\" is no bool");
      Save().SetBoolFromCore(parts[0], *flag);
    }
    return run(true);
  }
  if (name == "delete local data") {
    ::Engine::PlayerPrefs::DeleteAll();
    return run(true);
  }
  if (name == "event reset") {
    Save().SetStringFromCore("event_data", "");
    return run(true);
  }
  if (name == "delete bundle" || name == "delete all bundles") {
    auto* downloads = ::Orvandel::Core::GetService<::DownloadAssetsManagerSpace::DownloadAssetsManager>();
    if (!downloads) {
      LogRefused(name, "no content bundles are kept");
      return CommandResult::Refused;
    }
    if (name == "delete all bundles") {
      downloads->DeleteCachedBundle();
      return run(false);
    }
    // The id comes from the cloud: one the assets do not know, or assets not
    // started, refuses the mail and still consumes it, as it cannot run later.
    try {
      downloads->DeleteCachedBundle(value);
    } catch (const std::exception& e) {
      return unreadable(e.what());
    }
    return run(false);
  }
  if (name == "new day") {
    ::Quenthal::SharedManager::SetNewDayFlag(1);
    return run(false);
  }
  if (name == "force new day") {
    ::Quenthal::SharedManager* state = ::Quenthal::SharedManager::Instance();
    // An instance is needed here, unlike for "new day", whose flag is set by a static call.
    // Refused leaves the mail for a check made once the game state exists.
    if (!state) {
      LogRefused(name, "no game state");
      return CommandResult::Refused;
    }
    state->ForceDayChange();
    return run(false);
  }
  if (name == "change realm") {
    using N = ::Quenthal::SharedManagerNeighbours;
    // Read here, and the read number sent: the server reading the text
    // otherwise than the device would move the player to another realm.
    const std::optional<int32_t> realm = ::Quenthal::TextNumbers::ParseListInt(value);
    if (!realm) return unreadable("\"" + value + "\" is no realm number");
    if (!N::SelectRealm) {
      LogRefused(name, "no game server");
      return CommandResult::Refused;
    }
    // Run is reported without waiting for the server's answer. The realm id is stored only by the
    // success callback; a refusal is only logged, and the mail is used up in both cases. The
    // callbacks hold copies, because they may run after this method has returned.
    const std::string id = std::to_string(*realm);
    N::SelectRealm(
        id, true,
        [realm = *realm] {
          ::Quenthal::SharedManager::SetrealmId(realm);
          N::GetPlayerProfile.IfPresent();
        },
        [id] { ::Orvandel::Log::Warning("Mailbox: the game server refused realm " + id); });
    return run(false);
  }
  if (name == "debug") {
    if (!::Engine::Application::IsDeveloperBuild()) {
      LogRefused(name, "not a developer build");
      return CommandResult::Refused;
    }
    ::Quenthal::VARNPopupManager* popups = ::Quenthal::VARNPopupManager::Instance();
    if (!popups) {
      LogRefused(name, "no popups");
      return CommandResult::Refused;
    }
    popups->ShowDebugMenu();
    return run(false);
  }
  LogRefused(name, "not a command of this game");
  return CommandResult::Unknown;
}

void MailboxManager::RunCommandFromMailView(const Message& message, std::function<void()> hideMail) {
  if (!IsCommandMail(message)) return;
  const CMDMessage command = message.GetData<CMDMessage>();
  const std::string name = ::Engine::ToLowerInvariant(command.command);
  // Handled before the rest and never used up, so the menu can be opened from the same mail again.
  if (name == "debug") {
    ExecuteCommand(command);
    return;
  }
  if (!Known(name)) return;
  // Everything is captured by value, because the confirmation popup may call this after the method
  // has returned, when the caller's message may be gone. A command that needs no question calls it
  // straight away.
  const auto consume = [message, command, hideMail] {
    // The mail may have run meanwhile (a second tap, a check).
    if (!IsCommandMail(message)) return;
    // A refused command keeps its mail and leaves the view open. All other results use the mail
    // up, so one whose value does not read does not stay for ever.
    if (ExecuteCommand(command) == CommandResult::Refused) return;
    Consume(message);
    MailboxRefreshed.Raise();
    if (hideMail) hideMail();
  };
  if (!AsksConfirmation(name)) {
    consume();
    return;
  }
  ::Quenthal::VARNPopupManager* popups = ::Quenthal::VARNPopupManager::Instance();
  // Without a popup the player cannot agree, so the command is not run and the mail stays for
  // another try.
  if (!popups) {
    LogRefused(name, "no popup to confirm it");
    return;
  }
  popups->ShowConfirmationPopup(::Quenthal::VARNPopupManager::Localized("ID_SUPPORT_COMMAND_TITLE"),
                                ::Quenthal::VARNPopupManager::LocalizedFormat("ID_SUPPORT_COMMAND_BODY", command.command),
                                {}, ::Quenthal::VARNPopupManager::Action(consume));
}

}  // namespace Zuli2Social
