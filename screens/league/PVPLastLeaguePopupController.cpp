#include "screens/league/PVPLastLeaguePopupController.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/save/VARNSaveLoadManager.h"
#include "balance/calculator/LeagueConfig.h"
#include "core/logging/Log.h"
#include "engine/text/DateTime.h"
#include "net/server/Client.h"
#include "net/server/MultiplayerState.h"
#include "net/server/OPLUXRequests.h"
#include "net/server/PlayerProfile.h"
#include "net/server/api/MultiplayerSettings.h"
#include "net/server/cache/PicturesCache.h"
#include "net/server/models/RankingArgs.h"
#include "screens/league/PositionSnapshot.h"
#include "state/SharedManager.h"

namespace Quenthal {
namespace {

using Screen = PVPMainViewPopupController;

VARNSaveLoadManager& Save() { return VARNSaveLoadManager::Instance(); }

int32_t LastTier() { return Save().GetInt(Screen::LastTierKey, OPLUX::PlayerProfile::league()); }

}  // namespace

void PVPLastLeaguePopupTweens::TweenPopup(EnumTweenDirection direction, Callback callback) {
  Play(
      direction, {},
      [this] {
        if (auto* controller = GetComponent<PVPLastLeaguePopupController>()) controller->UpdateRank();
      },
      callback);
}

void PVPLastLeaguePopupController::Awake() {
  // Standings avatars are small; the shared cache holds a screenful of them.
  OPLUX::MultiplayerSettings::facebookPictureResolution = 64;
  OPLUX::PicturesCache::SetMaxBufferSize(25);
}

int32_t PVPLastLeaguePopupController::WeeksAgo(int32_t serverWeek, int32_t lastLeagueWeek) {
  return std::clamp(serverWeek - lastLeagueWeek, 1, 3);
}

void PVPLastLeaguePopupController::UpdateRank() {
  rankRequested = true;
  placedKinds.clear();
  const int32_t weeksAgo = WeeksAgo(OPLUX::MultiplayerState::week, OPLUX::PlayerProfile::previousLeagueWeek());
  auto request = OPLUX::OPLUXRequests::GetLeagueList(
      OPLUX::OPLUXRequests::Callback<OPLUX::GetRankingsArgs>::Bind(this, &PVPLastLeaguePopupController::GetLeagueListSuccesful),
      weeksAgo, std::nullopt, true);
  // No failure handler: the queue sends it again and the client reports errors.
  if (OPLUX::Client* client = OPLUX::Client::Instance())
    client->requestQueue.Add(request);
  else
    ::Orvandel::Log::Error("PVPLastLeague: no game-server client runs; the standings are not asked for");
}

void PVPLastLeaguePopupController::SaveLastRank() {
  Save().SetString(Screen::LastPositionLeagueKey, Save().GetString(Screen::CurrentPositionLeagueKey, ""));
  Save().SetString(Screen::CurrentPositionLeagueKey, "");
}

void PVPLastLeaguePopupController::LoadLastRank() {
  if (SharedManager* shared = SharedManager::Instance())
    shared->lastPositionsInLeague = PositionSnapshot::Read(Save().GetString(Screen::LastPositionLeagueKey, ""));
}

void PVPLastLeaguePopupController::GetLeagueListSuccesful(const OPLUX::GetRankingsArgs& args) {
  if (hide) return;
  if (args.rankings.empty()) {
    noData = true;
    return;
  }
  noData = false;
  Save().SetString(Screen::LastUpdateLeagueKey, std::to_string(::Engine::DateTime::UtcNow().ToUnixSeconds()));
  SaveLastRank();
  if (SharedManager* shared = SharedManager::Instance()) shared->firstDownloadLeague = true;
  const int32_t league = LastTier();
  const auto config = OPLUX::LeagueCalculator::Config();
  static const std::vector<OPLUX::LeagueConfig::PromotionRange> noRanges;
  const auto& ranges = config && league >= 0 && league < static_cast<int32_t>(config->leagues.size())
                           ? config->leagues[static_cast<size_t>(league)].promotionRanges
                           : noRanges;
  LoadLastRank();
  playersInLeague = static_cast<int32_t>(args.rankings.size());
  placedKinds = Screen::PlaceGroupItems(args.rankings, ranges, league);
  for (const OPLUX::Ranking& row : args.rankings) {
    if (!row.isUser) continue;
    positionInLeague = row.rank;
    score = static_cast<int32_t>(std::trunc(row.score));
  }
}

}  // namespace Quenthal
