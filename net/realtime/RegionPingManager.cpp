#include "net/realtime/RegionPingManager.h"

#include <optional>
#include <utility>

#include "engine/core/ScopeExit.h"
#include "engine/core/Time.h"
#include "net/realtime/PhotonConnection.h"

namespace Quenthal {

namespace {
// Hears whether the relay greeted the pinging kit, or the kit gave up.
struct Greeting final : ::Orvandel::Networking::Kit::IRoomKitCallbacks {
  bool greeted = false;
  bool ended = false;
  void OnConnectedToMaster() override { greeted = true; }
  void OnDisconnected(const std::string&) override { ended = true; }
};
}  // namespace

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

  // The relay's greeting of a kit of this region: its round trip is the ping.
  std::optional<int32_t> measured;
  const auto& factory = ::Orvandel::Networking::PhotonCore::PhotonConnection::kitFactory;
  std::unique_ptr<::Orvandel::Networking::Kit::RoomKit> kit = factory ? factory() : nullptr;
  if (kit) {
    Greeting greeting;
    kit->SetCallbacks(&greeting);
    // Gone with the routine when its host stops it halfway.
    const ::Engine::ScopeExit unhook([&kit] { kit->SetCallbacks(nullptr); });
    kit->Connect("ping", ::Orvandel::Networking::StringToRegion(region->Code));
    const float limit = ::Engine::Time::UnscaledTime() + AnswerLimit;
    for (;;) {
      kit->Service();
      if (greeting.greeted || greeting.ended || ::Engine::Time::UnscaledTime() >= limit) break;
      co_await ::Engine::NextFrame{};
    }
    if (greeting.greeted) measured = kit->RoundTripTime();
    kit->Disconnect();
  }
  region->Ping = measured.value_or(NoAnswerPing);
  if (measured) round->answered.push_back(std::move(region));
}

std::shared_ptr<Region> RegionPingManager::BestRegion() const {
  std::shared_ptr<Region> best;
  for (const auto& region : round_->answered)
    if (!best || region->Ping < best->Ping) best = region;
  return best;
}

}  // namespace Quenthal
