#pragma once
// The local player's identity on the game server: whether the player has a
// league, which one, and the nickname. Set from the server's league and
// player-data replies; held in memory only, so they start over in every new
// run. Main thread.

#include <cstdint>
#include <string>
#include "engine/core/RunWide.h"

#include "net/server/SmallCustomData.h"

namespace OPLUX {

class PlayerProfile {
 public:
  static inline bool isAssignedToLeague = false;
  // Index of the player's league; 0 is the first.
  static inline int32_t league = 0;
  static inline std::string myNickname;
  // The player's country code as the server's profile reports it.
  static inline std::string country;
  // The JSON text of the profile's small custom data, sent with the
  // player-data request; empty until set.
  static inline std::string smallCustomData;
  static void SetSmallCustomData(const SmallCustomData& data) { smallCustomData = data.ToJson(); }
  // The id the server files the player's profile under (the save's data
  // point id) and the profile's custom data (the encoded hero records);
  // both empty until set, and sent with the next player-data request.
  static inline std::string playerProfileId;
  static inline std::string customData;
  static void SetPlayerProfileId(const std::string& id) { playerProfileId = id; }
  static void SetCustomData(const std::string& data) { customData = data; }
  // Put back to their start values by RunWideState::Reset.
  static inline ::Engine::RunWide runWide_{isAssignedToLeague, league,    myNickname, country, smallCustomData,
                                           playerProfileId,    customData};
};

}  // namespace OPLUX
