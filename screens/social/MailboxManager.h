#pragma once
// The game's only door to the cloud mailbox. It starts once (Init, after
// the clan's first load, waiting for the game-server client when that is
// not ready) and follows the cloud connection: while connected it hands out
// the current player's mails and block list and sends the game's mails (a
// player's text, a clan invitation, a reward to oneself); while not, those
// mails wait in the device preference "cache_mailbox" and go out at the
// next connection (MailboxIsReady). It remembers the players invited to the
// clan today ("Invitations") and, after every change of the mailbox, runs
// the support commands the service sent.
//
// Support commands ("cmd" mails) run only from the sender "system". The
// automatic check (switch "GAME_ENABLED_AUTO_EXECUTE_COMMAND", in the hub,
// no scene change) runs one auto-consumable command a check, and only those
// that lose nothing: "new day", "force new day", "change realm", "fix". The
// others run from the mail view's button, those that delete or overwrite
// data after the player confirms; "debug" only in a developer build. A mail
// runs once: its timestamp stays in "mailbox_commands_run" until the mail is
// gone. A value that does not read as its type writes and saves nothing; its
// mail is consumed with a warning. Static state only; main thread.

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/RunWide.h"
#include "net/cloud/User.h"
#include "net/cloud/mailbox/MailboxData.h"
#include "screens/social/MailPayloads.h"

namespace TarvoskCloud::Mailbox {
class MailboxModule;
}

namespace Zuli2Social {

class MailboxManager {
 public:
  using Message = ::TarvoskCloud::Mailbox::Message;
  using Items = std::map<std::string, int32_t>;

  static inline bool isInitialized = false;
  // The connection is up and the module hooked; cleared on a disconnect.
  static inline bool isConnectedToServer = false;
  static inline bool isInitHelperDone = false;
  // After every change of the mailbox, and after a command ran.
  static inline ::Engine::Event<> MailboxRefreshed;
  // Each time the mailbox connection comes up.
  static inline ::Engine::Event<> MailboxIsReady;

  static constexpr const char* CacheKey = "cache_mailbox";
  static constexpr const char* InvitationsKey = "Invitations";
  static constexpr const char* CommandsRunKey = "mailbox_commands_run";
  static constexpr const char* SystemSender = "system";
  // The cloud flags "fix" may set: the daily VIP bonus and the restored
  // purchases.
  static constexpr const char* VipBonusFlag = "Vradiska";
  static constexpr const char* RestoredPurchasesFlag = "Kemo";

  // The running module; null when the core has none.
  static ::TarvoskCloud::Mailbox::MailboxModule* Module();
  static void Init();

  // The held mailbox while connected for the stored player; null otherwise.
  static const ::TarvoskCloud::Mailbox::MailboxData* GetMails();
  static const std::vector<::TarvoskCloud::User>* GetBlackList();
  static bool IsInBlackList(const std::string& userId);
  // While connected only; dropped otherwise.
  static void AddToBlackList(const std::string& userId);
  static void RemoveFromBlackList(const std::string& userId);
  static void RemoveMessage(const std::string& timestamp);
  static void MarkAsRead(const std::string& timestamp);

  // True when sent, false when kept in the offline cache. A reward without
  // items is neither (false).
  static bool SendTextMessage(const std::string& userId, const std::string& title, const std::string& text,
                              const std::string& customdata);
  // To the player's own id; kept offline, it still goes to the account that
  // earned it, whichever account is connected when it goes out.
  static bool SendRewardMessage(const std::string& title, const std::string& text, const Items& items,
                                const std::string& type);
  static bool SendInvitationMessage(const std::string& userId, const std::string& clanId, const std::string& name,
                                    const std::string& text, const std::string& badge);
  static void AddToCache(const std::string& messageType, const std::string& userId, const std::string& title,
                         const std::string& text, const std::string& type, const Items* items,
                         const std::string& customData, const std::string& clanId);
  static void SendCache();

  static void AddInvitation(const std::string& id);
  static bool IsExistInvitation(const std::string& id);
  static void RemoveInvitations();

  // ---- support commands ----
  enum class CommandResult {
    Run,         // done (and saved where the command saves)
    Refused,     // not allowed here; nothing done, the mail stays
    Unreadable,  // its value does not read, or names nothing known; nothing written
    Unknown,     // no such command
  };
  // A "cmd" mail whose command may run here (from "system", not run yet).
  static bool IsCommandMail(const Message& message);
  // Commands that may run without the player: they delete nothing.
  static bool IsAutoCommand(const std::string& command);
  // Commands that delete or overwrite data: the player confirms them.
  static bool AsksConfirmation(const std::string& command);
  // A mail the mailbox screen lists: every mail but the auto-consumable
  // commands the automatic check may run.
  static bool IsListed(const Message& message);
  static void CheckExecuteCommand();
  static CommandResult ExecuteCommand(const CMDMessage& cmdMessage);
  // The mail view's command button on this mail; `hideMail` hides the view
  // once the mail is consumed. A confirmation popup keeps `hideMail` until
  // the player answers, by when the view may be gone: a `hideMail` that
  // names a view must reach it through a `Handle`.
  static void RunCommandFromMailView(const Message& message, std::function<void()> hideMail = {});

 private:
  static void InitHelper();
  static bool SendRewardMessageTo(const std::string& recipient, const std::string& title, const std::string& text,
                                  const Items& items, const std::string& type);
  static void OnConnectToServer();
  static void OnDisconnectFromServer();
  static void OnMailboxChanged();
  static void OnMailChanged(const Message&);
  static bool Connected();
  static void MarkRun(const std::string& timestamp);
  static void UnmarkRun(const std::string& timestamp);
  // Marks the mail run, then asks the service to remove it.
  static void Consume(const Message& message);
  static std::vector<std::string> CommandsRun();
  // The record without the mails the mailbox no longer holds, saved so.
  static std::vector<std::string> PruneCommandsRun();

  // Put back to their start values by RunWideState::Reset.
  static inline ::Engine::RunWide runWide_{isInitialized, isConnectedToServer, isInitHelperDone, MailboxRefreshed,
                                           MailboxIsReady};
};

}  // namespace Zuli2Social
