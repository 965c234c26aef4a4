/*
 * Answers questions about one room member by going through the connection handle to the kit on
 * each call, so properties and master status are never cached here. Initialize has to run first:
 * without a connection, property reads come back empty, ping is 0 and writes return false.
 * AddTravelTimes works apart from this, on figures the record keeps itself.
 */
#include "net/realtime/Player.h"

#include <cmath>

#include "engine/core/Debug.h"
#include "net/realtime/PhotonConnection.h"

namespace Orvandel::Networking::PhotonCore {

void Player::Initialize(PhotonConnection& connection, int32_t actorNumber) {
  connection_ = &connection;
  actorNumber_ = actorNumber;
  inputInternal = {};
}

IConnection* Player::connection() const { return connection_.Get(); }

const Kit::KitPlayer* Player::KitPlayer() const {
  const PhotonConnection* owner = connection_.Get();
  return owner ? owner->KitPlayerOf(actorNumber_) : nullptr;
}

// A "ping" that is absent or not readable as an integer gives 0, so 0 can also mean nothing was
// published.
float Player::ping() const {
  const NetworkValue value = GetPlayerProperty("ping");
  const std::optional<int32_t> ms = IntOf(value);
  return ms ? static_cast<float>(*ms) : 0.0f;
}

bool Player::isMasterClient() const {
  PhotonConnection* owner = connection_.Get();
  return owner && owner->kit() && owner->kit()->MasterClientActor() == actorNumber_;
}

NetworkValue Player::GetPlayerProperty(const std::string& key) const {
  const Kit::KitPlayer* player = KitPlayer();
  const NetworkValue* value = player ? Kit::FindProperty(player->CustomProperties, key) : nullptr;
  return value ? *value : NoValue();
}

bool Player::SetPlayerProperty(const std::string& key, const NetworkValue& value) {
  PhotonConnection* owner = connection_.Get();
  if (!owner || !owner->kit() || !KitPlayer()) return false;
  // Nothing of this after the call: the sender's own report may end the connection.
  return owner->kit()->SetPlayerCustomProperty(actorNumber_, key, value);
}

void Player::AddTravelTimes(float sample, float toTT) {
  fromTT.push_back(sample);
  if (fromTT.size() > static_cast<size_t>(AverageCount)) fromTT.erase(fromTT.begin());
  // Summed afresh from the window, so rounding errors do not build up. A single sample of 50
  // averages 5; ten of them average 50.
  averageFromTTInternal = 0;
  // Divided by the full count even with fewer samples, as the peers do.
  for (float s : fromTT) averageFromTTInternal += s / static_cast<float>(AverageCount);
  averageToTTInternal = toTT;
  const float difference = averageToTTInternal - averageFromTTInternal;
  // Sizes are compared without sign: after a gap of 4, one of -6 passes and one of 3 does not. The
  // stored gap is replaced either way, so a narrower gap lowers the bar for the next sample.
  if (std::fabs(difference) > std::fabs(previousDifference)) {
    ::Engine::Debug::Log("Calculate new difference time");
    const PhotonConnection* owner = connection_.Get();
    const float modifier = owner && owner->gameTimeConst() ? owner->gameTimeConst()->timeModifier() : 0.0f;
    perfectTimeModifier = modifier + previousDifference * 0.5f;
  }
  previousDifference = difference;
}

}  // namespace Orvandel::Networking::PhotonCore
