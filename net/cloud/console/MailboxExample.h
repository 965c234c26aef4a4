#pragma once
// The mailbox sample panel: sends a text mail to any receiver and lists the
// running mailbox module's mails or its block list, with their operations.

#include <cstdint>
#include <string>

#include "net/cloud/console/SamplePanel.h"

namespace TarvoskCloud {

class MailboxExample : public SamplePanel {
 public:
  enum class Mode : int32_t { Messages = 0, Blacklist = 1 };
  Mode mode = Mode::Messages;
  std::string receiverId;
  std::string text;

  void DrawImmediateGui() override;
};

}  // namespace TarvoskCloud
