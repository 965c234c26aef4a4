#pragma once
// Recording fakes of the neighbours the VIP manager asks: the avatar
// manager's avatar updates and the mailbox's reward mails. Each is added in
// place of its stand-in (it is one, so Instance finds it) and keeps what it
// was asked, in order; the stand-in's own least work still runs. Main thread.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "screens/heroes/AvatarManager.h"
#include "screens/social/MailboxManager.h"

namespace Quenthal::Testing {

class RecordingAvatarManager final : public AvatarManager {
 public:
  void UpdateAvatar() override {
    ++updates;
    AvatarManager::UpdateAvatar();
  }
  int32_t updates = 0;
};

class RecordingMailboxManager final : public MailboxManager {
 public:
  bool SendRewardMessage(const std::string& title, const std::string& text,
                         const std::map<std::string, int32_t>& items, const std::string& type) override {
    sent.push_back({title, text, items, type});
    return MailboxManager::SendRewardMessage(title, text, items, type);
  }
  std::vector<MailboxRewardMessage> sent;
};

}  // namespace Quenthal::Testing
