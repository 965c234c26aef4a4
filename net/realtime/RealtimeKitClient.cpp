/*
 * Marks the ask as pending and, where a kit factory is set, answers it in the same call:
 * SetRegions gets one entry per region code and moves the state to connected.
 */
#include "net/realtime/RealtimeKitClient.h"

#include "net/realtime/PhotonConnection.h"
#include "net/realtime/kit/Region.h"

namespace Quenthal {

void RealtimeKitClient::ConnectToNameServer() {
  state = ClientState::ConnectingToNameServer;
  if (!::Orvandel::Networking::PhotonCore::PhotonConnection::kitFactory) return;
  std::vector<Region> served;
  // Takes each value below none; the regions start with a Ping of 0.
  for (int32_t code = 0; code < static_cast<int32_t>(::Orvandel::Networking::Region::none); ++code)
    served.push_back({std::string(::Orvandel::Networking::RegionName(static_cast<::Orvandel::Networking::Region>(code)))});
  SetRegions(served);
}

}  // namespace Quenthal
