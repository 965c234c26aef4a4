#include "screens/league/UITrophyRoadProfile.h"

#include <cmath>
#include <string>

#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Sprite.h"
#include "net/server/PlayerProfile.h"
#include "screens/league/TrophyRoadManager.h"
#include "screens/league/UITrophyRoadSectionsController.h"
#include "state/SharedManager.h"

namespace Quenthal {

void UITrophyRoadProfile::SetProfileInformations() {
  const TrophyRoadManager* road = TrophyRoadManager::instance();
  const int32_t highest = road ? road->TrophiesHighestAmount() : 0;
  if (auto* label = labelNickname.Get()) label->SetTextDirectly(OPLUX::PlayerProfile::myNickname());
  if (auto* label = labelTrophiesHighest.Get()) label->SetTextDirectly(std::to_string(highest));
  // The highest rank whose threshold the best total has reached.
  TrophyRoadRank rank = TrophyRoadRank::None;
  if (const UITrophyRoadSectionsController* strip = UITrophyRoadSectionsController::instance())
    for (const auto& [r, threshold] : strip->trophyRoadRanksThresholds)
      if (highest >= threshold && r > rank) rank = r;
  if (auto* badge = spriteHighestRank.Get()) {
    badge->GetGameObject()->SetActive(rank != TrophyRoadRank::None);
    if (rank != TrophyRoadRank::None) badge->SetSprite("badge" + std::to_string(static_cast<int>(rank)));
  }
  SharedManager* shared = SharedManager::Instance();
  if (auto* label = labelTeamPower.Get())
    label->SetTextDirectly(std::to_string(shared ? static_cast<int64_t>(std::lround(shared->MyTeamPower())) : 0));
  if (auto* label = labelGamesPlayed.Get())
    label->SetTextDirectly(std::to_string(SharedManager::realTimePvP_wins() + SharedManager::realTimePvP_losses()));
  if (auto* label = labelBestLeaguePosition.Get()) {
    const int32_t position = SharedManager::previousHighestPosition();
    label->SetTextDirectly(position > 0 ? std::to_string(position) : "-");
  }
}

}  // namespace Quenthal
