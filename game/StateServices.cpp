#include "game/StateServices.h"

#include <string>
#include <vector>

#include "net/server/Client.h"
#include "net/server/RewardManager.h"
#include "screens/chests/UIChestProgressMini.h"
#include "screens/clans/RequestManager.h"
#include "screens/engagement/vip/UIVipProgressMini.h"
#include "screens/hub/InternetReachabilityManager.h"
#include "state/SharedManagerNeighbours.h"

namespace Quenthal {

namespace {

void DeactivateProgressMinis() {
  if (auto* vip = UIVipProgressMini::Instance()) vip->DeactivateComponent();
  if (auto* chest = UIChestProgressMini::Instance()) chest->DeactivateComponent();
}

}  // namespace

void RegisterStateServices() {
  static NeighbourEntry<void()> reachability{SharedManagerNeighbours::RestartReachabilityCheck,
                                             [] { InternetReachabilityManager::Instance().StartCheck(); }};
  static NeighbourEntry<void()> newDayFlag{SharedManagerNeighbours::RequestNewDayFlag,
                                           &RequestManager::RequestNewDayFlag};
  static NeighbourEntry<void()> league{SharedManagerNeighbours::ManageLeagueByClient,
                                       &OPLUX::Client::ManageLeagueByClient};
  static NeighbourEntry<std::vector<std::string>()> bossRewards{SharedManagerNeighbours::BossRewards,
                                                                [] { return OPLUX::RewardManager::BossReward; }};
  static NeighbourEntry<void()> minis{SharedManagerNeighbours::DeactivateProgressMinis, &DeactivateProgressMinis};
}

}  // namespace Quenthal
