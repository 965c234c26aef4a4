// SharedManager: the quick match's entry, the region pings and the
// hand-over to cloud matchmaking.
#include <algorithm>
#include <optional>
#include <string>

#include "combat/fight/FightResultNeighbours.h"
#include "config/PM_RemoteParameters.h"
#include "config/tuning/PvpTunables.h"
#include "core/Core.h"
#include "core/IEngineHostService.h"
#include "engine/core/Debug.h"
#include "net/cloud/CloudClient.h"
#include "net/cloud/MatchmakingManagerKVR.h"
#include "net/realtime/RegionPinger.h"
#include "net/realtime/Zuli2Matchmaking.h"
#include "net/realtime/pvp/RealTimePvPManager.h"
#include "state/SharedManager.h"

namespace Quenthal {

namespace Tuning = PMBindings::Tuning;

namespace {

// What the region ping answers when it cannot or may not ping.
constexpr int32_t kNoPing = 9999;

bool InQuickFightTutorial() {
  using N = FightResultNeighbours;
  return N::TutorialStep && N::TutorialStep(N::Track::QuickFight) == N::QuickFightRunning;
}

}  // namespace

void SharedManager::StartMatchmakingPvP(bool forceBot, bool) {
  if (!InQuickFightTutorial()) {
    if (!IsConnectedToInternet()) {
      ::Engine::Debug::LogError("Quick match: no internet connection");
      ShowNoInternetPopup();
      return;
    }
    if (trophiesPerClass.empty()) {
      ShowNoInternetPopup();
      return;
    }
  }
  const auto entry = trophiesPerClass.find(currentPvpCharacter());
  const int32_t trophies = entry == trophiesPerClass.end() ? 0 : entry->second;
  const bool liveSearch = trophies > Tuning::Read(Tuning::Pvp::MM_MAX_TROPHIES_TO_FORCE_BOT_ONLY) &&
                          !PMBindings::PM_RemoteParameters::MATCHMAKING_PVP_VS_BOT_ONLY() && !forceBot &&
                          TarvoskCloud::Client::connectedToServer;
  if (!liveSearch) {
    StartMatchmakingPvP_Common(true);
    return;
  }
  RealTimePvPManager::ToggleLoadingIndicator(true);
  ::Engine::Handle<SharedManager> self(this);
  CheckPhotonPings(PingCallback([self](int32_t bestPing) {
    pingCoroutine = {};
    if (SharedManager* state = self.Get()) state->StartMatchmakingPvP_Common(MatchmakingMaxAvailablePing() < bestPing);
  }));
}

void SharedManager::CheckPhotonPings(PingCallback callback) {
  Orvandel::EngineHost::IEngineHostService* host = Orvandel::Core::EngineHost();
  if (!Tuning::Read(Tuning::Pvp::MATCHMAKING_PINGING_AVAILABLE) || !RegionPinger::peerExists || !host) {
    callback(kNoPing);
    return;
  }
  IsWhileCheckingPing = true;
  RegionPinger::appId = PMBindings::PM_RemoteParameters::PHOTON_APP_ID();
  if (!RegionPinger::hasRegionList) RegionPinger::ConnectToNameServer();
  pingCoroutine = host->StartRoutine(PingAvailableRegions(std::move(callback)));
}

::Engine::Routine SharedManager::PingAvailableRegions(PingCallback callback) {
  std::optional<int32_t> best;
  std::string region;
  co_await RegionPinger::PingRegions(RegionPinger::Answer([&](std::optional<int32_t> ping, const std::string& name) {
    best = ping;
    region = name;
  }));
  BestRegion = region;
  IsWhileCheckingPing = false;
  callback(best.value_or(kNoPing));
}

void SharedManager::StopPing() {
  if (pingCoroutine)
    if (Orvandel::EngineHost::IEngineHostService* host = Orvandel::Core::EngineHost()) host->StopRoutine(pingCoroutine);
  pingCoroutine = {};
}

int32_t SharedManager::MatchmakingMaxAvailablePing() {
  const int32_t base = PMBindings::PM_RemoteParameters::MATCHMAKING_MAX_AVAILABLE_PING();
  return std::min(base + matchmakingThreshold, 2 * base);
}

void SharedManager::StartMatchmakingPvP_Common(bool forceBot) {
  if (forceBot)
    RealTimePvPManager::ToggleLoadingIndicator(true);
  else
    RealTimePvPManager::SetupConnection();
  TarvoskCloud::MatchmakingManagerKVR::forceBot = forceBot;
  Zuli2Matchmaking::isVsFriend = false;
  TarvoskCloud::MatchmakingManagerKVR::Match(std::to_string(static_cast<int32_t>(currentPvpCharacter())), false);
}

}  // namespace Quenthal
