#pragma once
// Room kits of one process on the relay's room core, for tests: frames go
// through memory and reach each kit at its own Service(), the server clock
// moves only when told (AdvanceMs, which also runs the core's keep-alive
// and room time-outs), and the round trip every kit reports is settable.
// Frames keep the wire's bounds as over TCP: one out of them ends its link.
// Kits may outlive the service: their links then end "relay closed the
// connection". One thread.

#include <cstdint>
#include <memory>

#include "net/realtime/kit/RoomKit.h"

namespace Orvandel::Networking::Kit {

class InProcessRoomService {
 public:
  InProcessRoomService();
  ~InProcessRoomService();
  InProcessRoomService(const InProcessRoomService&) = delete;
  InProcessRoomService& operator=(const InProcessRoomService&) = delete;

  std::unique_ptr<RoomKit> MakeKit();

  // Milliseconds since the service started: the server time of every kit.
  int64_t NowMs() const;
  void AdvanceMs(int64_t ms);
  void SetRoundTripMs(int32_t ms);
  // The round trip of kits connecting to this region. Once any region has
  // one, a kit asking for a region without one cannot connect, as a region
  // out of reach.
  void SetRegionRoundTripMs(Region region, int32_t ms);
  size_t RoomCount() const;
  // Drops a kit's link from the service's side, as a lost network does.
  void DropClient(int32_t client);

  struct State;

 private:
  std::shared_ptr<State> state_;
};

}  // namespace Orvandel::Networking::Kit
