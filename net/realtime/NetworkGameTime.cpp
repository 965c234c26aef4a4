/*
 * Turns server timestamps into match seconds and derives the input delay from the pings in the
 * room.
 */
#include "net/realtime/NetworkGameTime.h"

#include <algorithm>

#include "net/realtime/Networking.h"
#include "net/realtime/PhotonConnection.h"

namespace Orvandel::Networking::Misc {

float NetworkGameTime::timestamp() const {
  // Unsigned subtraction wraps where signed would overflow: start 2147483647 and server time
  // -2147483648 differ by 1, read as 0.001. Before the start the result is negative.
  const auto elapsed = static_cast<int32_t>(static_cast<uint32_t>(connection_->GetServerTime()) -
                                            static_cast<uint32_t>(startGameTimeInternal));
  return static_cast<float>(elapsed) * 0.001f;
}

void NetworkGameTime::UpdateTimeModifier() {
  const int32_t me = connection_->myID();
  bool others = false;
  float highest = 0;
  for (const auto& player : connection_->players()) {
    if (!player || player->actorID() == me) continue;
    others = true;
    highest = std::max(highest, player->ping());
  }
  if (!others) return;
  const auto* photon = dynamic_cast<const PhotonCore::PhotonConnection*>(connection_);
  const float ownRoundTrip = photon ? static_cast<float>(photon->RoundTripTime()) : 0.0f;
  // With a highest ping of 60 and an own round trip of 40 this gives 0.15; 100 and 100 would give
  // 0.3 and stop at maxInputDelay.
  inputDelayInternal = std::min(Networking::maxInputDelay, (highest + ownRoundTrip) * 0.001f * 1.5f);
}

void NetworkGameTime::GameStart(int32_t startGameTime) {
  startGameTimeInternal = startGameTime;
  timeModifierInternal = 0;
}

}  // namespace Orvandel::Networking::Misc
