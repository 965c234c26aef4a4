#pragma once
// The real-time networking service's connection peer and region pinger, as
// far as the quick match uses them. Debt: the service's client comes later;
// until then the peer exists once someone says so, and a ping answers the
// best ping set here one frame after it starts (none: no best region).
// Static state only; main thread.

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Delegate.h"
#include "engine/core/Routine.h"
#include "engine/core/RunWide.h"

namespace Quenthal {

class RegionPinger {
 public:
  // The client's connection peer exists.
  static inline bool peerExists = false;
  // The application id given to the peer.
  static inline std::string appId;
  // The peer holds the service's region list.
  static inline bool hasRegionList = false;
  // Connections to the service's name server asked for.
  static inline int32_t nameServerConnects = 0;
  static void ConnectToNameServer() { ++nameServerConnects; }

  // The best region's ping and name the next ping finds; none: no region
  // answered.
  static inline std::optional<int32_t> bestPing;
  static inline std::string bestRegion = "eu";

  using Answer = ::Engine::Delegate<void(std::optional<int32_t> bestPing, const std::string& region)>;
  // Pings the regions and answers once, a frame later.
  static ::Engine::Routine PingRegions(Answer answer) {
    co_await ::Engine::NextFrame{};
    answer(bestPing, bestPing ? bestRegion : std::string());
  }

 private:
  // Put back to their start values by RunWideState::Reset.
  static inline ::Engine::RunWide runWide_{peerExists, appId, hasRegionList, nameServerConnects, bestPing,
                                           bestRegion};
};

}  // namespace Quenthal
