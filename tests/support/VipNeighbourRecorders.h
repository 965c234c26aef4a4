#pragma once
// What the VIP manager asks of its neighbours: the avatar manager's avatar
// updates, recorded by a fake added in place of it (it is one, so Instance
// finds it; its own work still runs), and the reward mails, read back from
// the mailbox's offline cache. Main thread.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "screens/heroes/AvatarManager.h"
#include "app/save/VARNSaveLoadManager.h"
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

// The reward mails sent while no mailbox is connected, as the mailbox keeps
// them in its offline cache until the next connection.
class OfflineRewardMails {
 public:
  struct Mail {
    std::string title, text;
    std::map<std::string, int32_t> items;
    std::string type;
  };
  std::vector<Mail> Sent() const {
    std::vector<Mail> mails;
    const auto cache = Zuli2Social::MessageDataCollection::Parse(
        VARNSaveLoadManager::Instance().GetString(Zuli2Social::MailboxManager::CacheKey, ""));
    if (!cache) return mails;
    for (const auto& entry : cache->messages) {
      if (entry.messageType != "reward_message") continue;
      Mail& mail = mails.emplace_back(Mail{entry.title, entry.text, {}, entry.type});
      for (size_t i = 0; i < entry.dicKeys.size() && i < entry.dicVals.size(); ++i)
        mail.items[entry.dicKeys[i]] = entry.dicVals[i];
    }
    return mails;
  }
  void Clear() const { VARNSaveLoadManager::Instance().SetString(Zuli2Social::MailboxManager::CacheKey, ""); }
};

}  // namespace Quenthal::Testing
