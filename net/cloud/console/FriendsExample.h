#pragma once
// The friends sample panel: the friends list, received and sent
// invitations and the block list of the running friends module, one mode
// at a time, with a button per operation.

#include <cstdint>
#include <string>

#include "net/cloud/console/SamplePanel.h"

namespace TarvoskCloud {

class FriendsExample : public SamplePanel {
 public:
  enum class Mode : int32_t { Friends = 0, Invites = 1, Pending = 2, Blacklist = 3 };
  Mode mode = Mode::Friends;
  std::string friendToInvite;

  void DrawImmediateGui() override;
};

}  // namespace TarvoskCloud
