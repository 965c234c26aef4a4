#pragma once
// Pings the service's regions one at a time: every ping routine started
// waits for the one before it, measures, and writes the ping into its
// region; Done tells when no ping is waiting or running, and BestRegion is
// the region of the lowest ping that answered since BeginRound. Debt: the
// service's ping comes with its client; until then a ping takes one frame
// and measures what measuredPings gives for the region's code, and a code
// without an entry does not answer (NoAnswerPing). Main thread.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/core/RunWide.h"
#include "net/realtime/RealtimeKitClient.h"

namespace Quenthal {

class RegionPingManager {
 public:
  static constexpr int32_t NoAnswerPing = 9999;
  // What the stand-in measures per region code, in milliseconds.
  static inline std::map<std::string, int32_t> measuredPings;

  // Forgets the regions that answered before, so that a round in which
  // none answers has no best region.
  void BeginRound() { round_->answered.clear(); }
  ::Engine::Routine PingSocket(std::shared_ptr<Region> region);
  bool Done() const { return round_->pending == 0; }
  // None when no region of this round answered.
  std::shared_ptr<Region> BestRegion() const;

 private:
  // Shared with the running pings, which may outlive the manager.
  struct Round {
    int32_t pending = 0;
    bool busy = false;
    std::vector<std::shared_ptr<Region>> answered;
  };
  std::shared_ptr<Round> round_ = std::make_shared<Round>();
  // Put back to their start values by RunWideState::Reset.
  static inline ::Engine::RunWide runWide_{measuredPings};
};

}  // namespace Quenthal
