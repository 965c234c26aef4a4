#pragma once
// One member of the room as the layer sees it: the kit's player by actor
// number, its published "ping", its queue of timed inputs and its
// travel-time statistics. A player who leaves and comes back is a new
// Player with an empty queue. Main thread.

#include <cstdint>
#include <vector>

#include "engine/core/Handle.h"
#include "net/realtime/IConnection.h"
#include "net/realtime/NetworkingInput.h"
#include "net/realtime/kit/RoomKit.h"

namespace Orvandel::Networking::PhotonCore {

class PhotonConnection;

class Player final : public IPlayer {
 public:
  static constexpr int32_t AverageCount = 10;

  void Initialize(PhotonConnection& connection, int32_t actorNumber);

  int32_t actorID() const override { return actorNumber_; }
  float ping() const override;
  bool isMasterClient() const override;
  IConnection* connection() const override;
  INetworkingInput& input() override { return inputInternal; }
  NetworkValue GetPlayerProperty(const std::string& key) const override;
  bool SetPlayerProperty(const std::string& key, const NetworkValue& value) override;
  void Disconected() {}

  // A travel-time sample from "ReciveToTT".
  void AddTravelTimes(float fromTT, float toTT);

  Input::NetworkingInput inputInternal;
  std::vector<float> fromTT;
  float averageFromTTInternal = 0;
  float averageToTTInternal = 0;
  float perfectTimeModifier = 0;
  float previousDifference = 0;

 private:
  const Kit::KitPlayer* KitPlayer() const;
  // The record may outlive its connection (a caller keeps it): then it has
  // no kit player and answers neutrally.
  ::Engine::Handle<PhotonConnection> connection_;
  int32_t actorNumber_ = 0;
};

}  // namespace Orvandel::Networking::PhotonCore
