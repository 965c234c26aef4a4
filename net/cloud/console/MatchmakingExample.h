#pragma once
// The matchmaking sample panel: searches ("join"), challenges a friend
// ("invite"), withdraws the own challenge and answers received ones, on the
// running matchmaking module. Its handlers only write error-log lines.

#include <string>

#include "net/cloud/console/SamplePanel.h"

namespace TarvoskCloud {

class MatchmakingExample : public SamplePanel {
 public:
  std::string friendId = "id";
  std::string pool;

  void DrawImmediateGui() override;
};

}  // namespace TarvoskCloud
