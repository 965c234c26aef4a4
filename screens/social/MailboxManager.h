#pragma once
// The player's mailbox. For now only what the day change asks of it: the
// pending invitations removed. Instance is set when created and cleared when
// destroyed. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/SceneSingleton.h"
#include "state/SharedManagerNeighbours.h"

namespace Quenthal {

class MailboxManager : public ::Engine::Behaviour, public ::Engine::SceneSingleton<MailboxManager> {
 public:
  // Debt: the mailbox's messages come with the cloud social screens; there
  // are no invitations to remove yet.
  void RemoveInvitations() {}

 private:
  NeighbourEntry<void()> invitationsEntry_{SharedManagerNeighbours::RemoveMailboxInvitations,
                                           [this] { RemoveInvitations(); }};
};

}  // namespace Quenthal
