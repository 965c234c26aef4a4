#pragma once
// Pings the service's regions one at a time: every ping routine started
// waits for the one before it, measures, and writes the ping into its
// region; Done tells when no ping is waiting or running, and BestRegion is
// the region of the lowest ping that answered since BeginRound. A ping is
// the round trip of a room kit's greeting by the relay of that region; a
// region whose relay cannot be reached, or does not answer within
// AnswerLimit seconds, does not answer (NoAnswerPing), as does every region
// while the layer has no kit. Main thread.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "net/realtime/RealtimeKitClient.h"

namespace Quenthal {

class RegionPingManager {
 public:
  static constexpr int32_t NoAnswerPing = 9999;
  static constexpr float AnswerLimit = 2;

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
};

}  // namespace Quenthal
