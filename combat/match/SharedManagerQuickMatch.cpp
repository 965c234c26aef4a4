// SharedManager: the quick match's entry, the region pings and the
// hand-over to cloud matchmaking.
#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "combat/fight/FightResultNeighbours.h"
#include "config/PM_RemoteParameters.h"
#include "config/TextNumbers.h"
#include "config/tuning/PvpTunables.h"
#include "core/Core.h"
#include "core/IEngineHostService.h"
#include "engine/core/Debug.h"
#include "net/cloud/CloudClient.h"
#include "net/cloud/MatchmakingManagerKVR.h"
#include "net/realtime/RealtimeKitClient.h"
#include "net/realtime/RegionPingManager.h"
#include "net/realtime/Zuli2Matchmaking.h"
#include "net/realtime/pvp/RealTimePvPManager.h"
#include "net/server/PlayerProfile.h"
#include "state/SharedManager.h"

namespace Quenthal {

namespace Tuning = PMBindings::Tuning;

namespace {

// What the region ping answers when it cannot or may not ping.
constexpr int32_t kNoPing = 9999;

// An unset TutorialStep hook counts as not being in the tutorial, so the usual checks of the entry
// then apply.
bool InQuickFightTutorial() {
  using N = FightResultNeighbours;
  return N::TutorialStep && N::TutorialStep(N::Track::QuickFight) == N::QuickFightRunning;
}

}  // namespace

void SharedManager::StartMatchmakingPvP(bool forceBot, bool) {
  // The running tutorial skips both checks, so it can go on offline or before any trophies are
  // known; the lookup below then reads 0.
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
  // All four conditions must hold for a live search. The trophy limit is exclusive: with a limit
  // of 100, a class at 100 still meets a bot and one at 101 may search.
  const bool liveSearch = trophies > Tuning::Read(Tuning::Pvp::MM_MAX_TROPHIES_TO_FORCE_BOT_ONLY) &&
                          !PMBindings::PM_RemoteParameters::MATCHMAKING_PVP_VS_BOT_ONLY() && !forceBot &&
                          TarvoskCloud::Client::connectedToServer;
  if (!liveSearch) {
    StartMatchmakingPvP_Common(true);
    return;
  }
  if (RealTimePvPManager* pvp = RealTimePvPManager::Instance()) pvp->ToggleLoadingIndicator(true);
  ::Engine::Handle<SharedManager> self(this);
  // The pings take a while, so the callback holds a handle and asks it again when the answer
  // comes; if the state is gone by then, no match starts.
  CheckRegionPings(PingCallback([self](int32_t bestPing) {
    pingCoroutine = {};
    // A best ping above the limit forces a bot. A failed ping answers 9999, which does the same
    // under any lower limit.
    if (SharedManager* state = self.Get()) state->StartMatchmakingPvP_Common(MatchmakingMaxAvailablePing() < bestPing);
  }));
}

void SharedManager::CheckRegionPings(PingCallback callback) {
  Orvandel::EngineHost::IEngineHostService* host = Orvandel::Core::EngineHost();
  // Here the callback runs before this call returns, and no routine is started.
  if (!Tuning::Read(Tuning::Pvp::MATCHMAKING_PINGING_AVAILABLE) || !RealtimeKitClient::peerExists || !host) {
    callback(kNoPing);
    return;
  }
  IsWhileCheckingPing = true;
  RealtimeKitClient::appId = PMBindings::PM_RemoteParameters::PHOTON_APP_ID();
  // A region list fetched earlier is reused; the name server is needed only to get the first one.
  if (!RealtimeKitClient::availableRegions) RealtimeKitClient::ConnectToNameServer();
  pingCoroutine = host->StartRoutine(PingAvailableRegions(std::move(callback)));
}

::Engine::Routine SharedManager::PingAvailableRegions(PingCallback callback) {
  using Kit = RealtimeKitClient;
  constexpr float kPollTime = 0.1f;
  // Every end answers, so that a search waiting on the pings goes on.
  auto end = [&](int32_t ping) {
    IsWhileCheckingPing = false;
    callback(ping);
  };
  while (!Kit::availableRegions) {
    // Without a connection under way the list would not come and this loop would wait on, so it
    // gives up with kNoPing.
    if (!Kit::IsConnectingOrConnectedToNameServer()) {
      ::Engine::Debug::LogError("Call ConnectToNameServer to ping available regions.");
      end(kNoPing);
      co_return;
    }
    co_await ::Engine::WaitForSeconds{0.25f};
  }
  if (Kit::state == Kit::ClientState::ConnectedToNameServer) Kit::Disconnect();
  // Kept by this ping, whatever the client's list does meanwhile.
  const std::vector<std::shared_ptr<Region>> regions = *Kit::availableRegions;
  if (regions.empty()) {
    ::Engine::Debug::LogError("No regions available. Are you sure your appid is valid and setup?");
    end(kNoPing);
    co_return;
  }

  if (!pingManager) pingManager = std::make_shared<RegionPingManager>();
  // This copy keeps the manager alive across the waits below, even if the shared pointer is
  // replaced meanwhile.
  const std::shared_ptr<RegionPingManager> pings = pingManager;
  pings->BeginRound();
  Orvandel::EngineHost::IEngineHostService* host = Orvandel::Core::EngineHost();
  for (const std::shared_ptr<Region>& region : regions) {
    // A region without a code gets no ping routine; 9999 ranks it as unreachable.
    if (!region->HasCode()) {
      region->Ping = kNoPing;
      continue;
    }
    if (host) host->StartRoutine(pings->PingSocket(region));
  }
  while (!pings->Done()) co_await ::Engine::WaitForSeconds{kPollTime};

  const std::shared_ptr<Region> best = pings->BestRegion();
  if (best) {
    BestRegion = best->Code;
    OPLUX::PlayerProfile::SetPreferredRegion(best->Code);
  }
  IsWhileCheckingPing = false;

  // The allowed regions are the remote list less those that pinged above the limit. With "eu,us",
  // a limit of 150 and us at 180, only eu stays. A listed region that the client does not know is
  // kept, as nothing measured it.
  const std::string remoteRegions = Tuning::Read(Tuning::Pvp::MATCHMAKING_AVAILABLE_REGIONS);
  std::vector<std::string> allowed;
  for (std::string_view code : TextNumbers::SplitAtCommas(remoteRegions)) allowed.emplace_back(code);
  const int32_t limit = MatchmakingMaxAvailablePing();
  for (const std::shared_ptr<Region>& region : regions)
    if (region->Ping > limit) std::erase(allowed, region->Code);
  OPLUX::PlayerProfile::SetRegions(allowed);
  // Answer last: the callback may start the match at once, and the preferred and allowed regions
  // must be in the profile by then.
  end(best ? best->Ping : kNoPing);
}

// Stopping does not run the callback, so the search that waited on it gets no answer from here.
// Clearing the handle makes a second call harmless to the host.
void SharedManager::StopPing() {
  if (pingCoroutine)
    if (Orvandel::EngineHost::IEngineHostService* host = Orvandel::Core::EngineHost()) host->StopRoutine(pingCoroutine);
  pingCoroutine = {};
  IsWhileCheckingPing = false;
}

// The limit grows with matchmakingThreshold up to twice the base: base 150 with threshold 75 gives
// 225, with threshold 400 it gives 300.
int32_t SharedManager::MatchmakingMaxAvailablePing() {
  const int32_t base = PMBindings::PM_RemoteParameters::MATCHMAKING_MAX_AVAILABLE_PING();
  return std::min(base + matchmakingThreshold, 2 * base);
}

void SharedManager::StartMatchmakingPvP_Common(bool forceBot) {
  if (RealTimePvPManager* pvp = RealTimePvPManager::Instance()) {
    if (forceBot)
      pvp->ToggleLoadingIndicator(true);
    else
      pvp->SetupConnection();
  }
  // Both flags are static and are set before Match, so that the request does not start with those
  // of an earlier search.
  TarvoskCloud::MatchmakingManagerKVR::forceBot = forceBot;
  Zuli2Matchmaking::isVsFriend = false;
  TarvoskCloud::MatchmakingManagerKVR::Match(std::to_string(static_cast<int32_t>(currentPvpCharacter())), false);
}

}  // namespace Quenthal
