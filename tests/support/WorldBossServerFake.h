#pragma once
// The world boss state's neighbours, recorded: whether the game server's
// client is up, the information requests and fight reports held until the
// test answers them, the damage reward table, the mailbox's readiness and
// the mails sent. Filled while the fake lives.

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "state/SharedManagerNeighbours.h"
#include "state/WorldBossData.h"
#include "tests/support/SlotFills.h"

namespace Quenthal::Testing {

class WorldBossServerFake : public SlotFills {
 public:
  using W = WorldBossNeighbours;
  struct InfoRequest {
    std::function<void(const WorldBossSessionInfo&)> done;
    std::function<void()> failed;
  };
  struct Report {
    float damage = 0;
    std::function<void(const WorldBossReportReply&)> done;
    std::function<void()> failed;
  };
  struct Mail {
    std::string title, text;
    std::map<std::string, int32_t> items;
    std::string type;
  };

  WorldBossServerFake() {
    Fill(W::GameServerInitialized, [this] { return online; });
    Fill(W::GetWorldBossInfo, [this](std::function<void(const WorldBossSessionInfo&)> done,
                                     std::function<void()> failed) {
      infoRequests.push_back({std::move(done), std::move(failed)});
    });
    Fill(W::ReportWorldBossFightResult, [this](float damage, std::function<void(const WorldBossReportReply&)> done,
                                               std::function<void()> failed) {
      reports.push_back({damage, std::move(done), std::move(failed)});
    });
    Fill(W::GetDmgRewards, [this](int32_t boss) {
      rewardsAskedFor.push_back(boss);
      return dmgRewards;
    });
    Fill(W::MailboxReady, [this] { return mailboxReady; });
    Fill(W::WaitForMailbox, [this](bool wait) { waitsForMailbox = wait; });
    Fill(W::SendRewardMessage, [this](const std::string& title, const std::string& text,
                                      const std::map<std::string, int32_t>& items, const std::string& type) {
      for (const auto& [item, quantity] : items)
        if (std::find(refusedItems.begin(), refusedItems.end(), item) != refusedItems.end()) return false;
      mails.push_back({title, text, items, type});
      return true;
    });
  }

  // Answers the oldest open information request.
  void Answer(const WorldBossSessionInfo& info) {
    InfoRequest request = std::move(infoRequests.front());
    infoRequests.erase(infoRequests.begin());
    request.done(info);
  }
  void Fail() {
    InfoRequest request = std::move(infoRequests.front());
    infoRequests.erase(infoRequests.begin());
    request.failed();
  }

  bool online = true;
  bool mailboxReady = true;
  // The mailbox refuses a mail holding one of these.
  std::vector<std::string> refusedItems;
  bool waitsForMailbox = false;
  std::vector<InfoRequest> infoRequests;
  std::vector<Report> reports;
  std::vector<WorldBossDamageReward> dmgRewards;
  std::vector<int32_t> rewardsAskedFor;
  std::vector<Mail> mails;

};

// The state as a session's information leaves it, without the server: boss
// 1 with those fights and damage per class number, an hour left.
inline void SetWorldBossSession(WorldBossData& boss, std::map<std::string, int32_t> freeFights,
                                std::map<std::string, float> damage = {}, int32_t bossType = 1,
                                int32_t remainingSeconds = 3600) {
  WorldBossSessionInfo info;
  info.bossType = bossType;
  info.bossRemainingTime = remainingSeconds;
  const int64_t now = SharedManagerNeighbours::ServerTimeNow ? SharedManagerNeighbours::ServerTimeNow() : 0;
  boss.endSessonTime = static_cast<int32_t>(now + remainingSeconds);
  info.bossFreeFights = std::move(freeFights);
  info.bossHeroesDamage = std::move(damage);
  boss.getWorldBossInfoArgs = std::move(info);
  boss.isReady = true;
  boss.onInfoUpdate.Raise();
}

}  // namespace Quenthal::Testing
