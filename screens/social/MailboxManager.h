#pragma once
// The player's mailbox: the mailbox data while it is connected for the
// current player, the event raised after its content changed (on the main
// thread), reward mails to the player's own mailbox, and what the day change
// asks of it: the pending invitations removed. Debt: the cloud client's
// mailbox connects it (SetMails) and sets isInitialized, isConnectedToServer
// and raises MailboxIsReady; until then there is no mailbox data and reward
// mails are held back in the device's offline cache ("cache_mailbox", one
// "reward_message" entry each), which outlives a restart. Instance is set
// when created and cleared when destroyed. Main thread.

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/RunWide.h"
#include "engine/core/SceneSingleton.h"
#include "state/SharedManagerNeighbours.h"

namespace Quenthal {

struct MailboxMessage {
  std::string id;
  bool read = false;
};

struct MailboxData {
  // None when the mailbox sent no message list.
  std::optional<std::vector<MailboxMessage>> messages;
};

// A reward mail to the player's own mailbox.
struct MailboxRewardMessage {
  std::string title;
  std::string text;
  // Reward keys ("gems", "regular", ...) and their quantities.
  std::map<std::string, int32_t> items;
  std::string type;
};

class MailboxManager : public ::Engine::Behaviour, public ::Engine::SceneSingleton<MailboxManager> {
 public:
  // Starts the mailbox for the session; the clan manager calls it after the
  // first clan load. Debt: the least form only says so; the mailbox issue
  // makes it wait for the client and connect.
  static void Init();
  // The current mailbox's data; null while none is connected.
  static const MailboxData* GetMails() {
    const MailboxManager* mailbox = Instance();
    return mailbox && mailbox->mails_ ? &*mailbox->mails_ : nullptr;
  }
  // The mailbox's content as it now stands (none: disconnected); raises
  // MailboxRefreshed.
  void SetMails(std::optional<MailboxData> mails);
  static inline ::Engine::Event<> MailboxRefreshed;

  // The mailbox has started; it is connected to its cloud service. Debt:
  // unset until the cloud client's mailbox sets them.
  static inline bool isInitialized = false;
  static inline bool isConnectedToServer = false;
  // Raised once the mailbox is connected.
  static inline ::Engine::Event<> MailboxIsReady;

  // Sends a reward mail to the player's own mailbox; false, and nothing
  // sent, without items. While no mailbox is connected the mail is held
  // back (heldBackRewardMessages) and sent once one is. Debt: sending comes
  // with the cloud client's mailbox; a sent mail is only logged. Virtual, so
  // a test can record the mails.
  virtual bool SendRewardMessage(const std::string& title, const std::string& text,
                                 const std::map<std::string, int32_t>& items, const std::string& type);
  // The held-back mails in order, as the offline cache holds them.
  std::vector<MailboxRewardMessage> heldBackRewardMessages;
  static constexpr const char* OfflineCacheKey = "cache_mailbox";
  static constexpr const char* RewardMessageEntry = "reward_message";

  MailboxManager();

  // The players blocked in the mailbox, and those a clan invitation was sent
  // to; false for both while no mailbox lives.
  static bool IsInBlackList(const std::string& playerId) {
    const MailboxManager* mailbox = Instance();
    return mailbox && mailbox->blackList.count(playerId) > 0;
  }
  static bool IsExistInvitation(const std::string& playerId) {
    const MailboxManager* mailbox = Instance();
    return mailbox && mailbox->invitations.count(playerId) > 0;
  }
  std::set<std::string> blackList, invitations;
  // A connected mailbox blocks or unblocks the player; nothing otherwise.
  // Debt: the cloud client's mailbox sends the command; until then the
  // list changes at once.
  static void AddToBlackList(const std::string& playerId);
  static void RemoveFromBlackList(const std::string& playerId);
  // Remembers a clan invitation sent to the player, also in the device
  // preference "Invitations" (the ids joined by ";").
  static void AddInvitation(const std::string& playerId);
  static constexpr const char* InvitationsKey = "Invitations";

  // Debt: the mailbox's messages come with the cloud social screens; there
  // are no invitations to remove yet.
  void RemoveInvitations() {}

  // The cloud flag a support command sets to count the purchases as restored.
  static constexpr const char* RestoredPurchasesFlag = "Kemo";
  // Runs one support command (compared lower-cased) with its value. Debt:
  // only "fix" of the restored-purchases flag for now ("Kemo;true"), written
  // to the cloud save and saved; the other commands come with the mailbox.
  void ExecuteCommand(const std::string& command, const std::string& value);

  // Put back to their start values by RunWideState::Reset.
  static inline ::Engine::RunWide runWide_{MailboxRefreshed, isInitialized, isConnectedToServer, MailboxIsReady};

 private:
  void Send(const MailboxRewardMessage& message) const;
  void WriteOfflineCache() const;
  std::optional<MailboxData> mails_;
  NeighbourEntry<void()> invitationsEntry_{SharedManagerNeighbours::RemoveMailboxInvitations,
                                           [this] { RemoveInvitations(); }};
};

}  // namespace Quenthal
