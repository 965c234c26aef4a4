#pragma once
// The player's mailbox: the mailbox data while it is connected for the
// current player, the event raised after its content changed (on the main
// thread), and what the day change asks of it: the pending invitations
// removed. Debt: the cloud client's mailbox connects it (SetMails); until
// then there is no mailbox data. Instance is set when created and cleared
// when destroyed. Main thread.

#include <optional>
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

class MailboxManager : public ::Engine::Behaviour, public ::Engine::SceneSingleton<MailboxManager> {
 public:
  // The current mailbox's data; null while none is connected.
  static const MailboxData* GetMails() {
    const MailboxManager* mailbox = Instance();
    return mailbox && mailbox->mails_ ? &*mailbox->mails_ : nullptr;
  }
  // The mailbox's content as it now stands (none: disconnected); raises
  // MailboxRefreshed.
  void SetMails(std::optional<MailboxData> mails) {
    mails_ = std::move(mails);
    MailboxRefreshed.Raise();
  }
  static inline ::Engine::Event<> MailboxRefreshed;

  // Debt: the mailbox's messages come with the cloud social screens; there
  // are no invitations to remove yet.
  void RemoveInvitations() {}

  // Put back to their start values by RunWideState::Reset.
  static inline ::Engine::RunWide runWide_{MailboxRefreshed};

 private:
  std::optional<MailboxData> mails_;
  NeighbourEntry<void()> invitationsEntry_{SharedManagerNeighbours::RemoveMailboxInvitations,
                                           [this] { RemoveInvitations(); }};
};

}  // namespace Quenthal
