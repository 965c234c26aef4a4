#include "net/realtime/RegionPingManager.h"

#include <utility>

namespace Quenthal {

::Engine::Routine RegionPingManager::PingSocket(std::shared_ptr<Region> region) {
  const std::shared_ptr<Round> round = round_;
  ++round->pending;
  // A ping stopped on the way (its host gone) still leaves the round.
  struct Leave {
    Round& round;
    bool holdsTurn = false;
    ~Leave() {
      --round.pending;
      if (holdsTurn) round.busy = false;
    }
  } leave{*round};

  while (round->busy) co_await ::Engine::NextFrame{};
  round->busy = leave.holdsTurn = true;
  co_await ::Engine::NextFrame{};
  const auto measured = measuredPings.find(region->Code);
  region->Ping = measured == measuredPings.end() ? NoAnswerPing : measured->second;
  if (measured != measuredPings.end()) round->answered.push_back(std::move(region));
}

std::shared_ptr<Region> RegionPingManager::BestRegion() const {
  std::shared_ptr<Region> best;
  for (const auto& region : round_->answered)
    if (!best || region->Ping < best->Ping) best = region;
  return best;
}

}  // namespace Quenthal
