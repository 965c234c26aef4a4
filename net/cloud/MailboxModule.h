#pragma once
// The cloud client's mailbox module (desktop stand-in: it starts and stops).

#include "net/cloud/TarvoskCloudModule.h"

namespace TarvoskCloud::Mailbox {

class MailboxModule : public TarvoskCloudModule {
 public:
  // No channel of its own yet.
  void Connect() override {}
  void Disconnect() override {}
};

}  // namespace TarvoskCloud::Mailbox
