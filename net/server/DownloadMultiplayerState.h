#pragma once
// The content-bundle downloader's view of the game server, answered by the
// client's state: an event design's bundle is fetched and loaded only once
// the server has named the running event.

#include <optional>

#include "core/assets/download/DownloadAssetsNeighbours.h"
#include "net/server/MultiplayerState.h"

namespace OPLUX {

class DownloadMultiplayerState : public DownloadAssetsManagerSpace::IMultiplayerState {
 public:
  bool isInitialized() override { return MultiplayerState::isInitialized; }
  std::optional<DownloadAssetsManagerSpace::EventLeagueConfig> GetEventLeagueConfig() override {
    if (!MultiplayerState::EventLeagueConfig) return std::nullopt;
    return DownloadAssetsManagerSpace::EventLeagueConfig{MultiplayerState::EventLeagueConfig->CurrentEvent};
  }
};

}  // namespace OPLUX
