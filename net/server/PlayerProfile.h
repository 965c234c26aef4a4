#pragma once
// The local player's identity on the game server: whether the player has a
// league, which one, the nickname and the real-time regions. Set from the
// server's league and player-data replies and by the nickname entry; held in
// memory only, so they start over in every new run, except the nickname's
// device copy and the mark that the player chose it. Main thread.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/RunWide.h"
#include "net/server/SmallCustomData.h"

namespace OPLUX {

class PlayerProfile {
 public:
  static constexpr const char* DeviceNicknameKey = "MyNickname";
  static constexpr const char* NameSetManualyKey = "oplux_nameSetManualy";

  static inline bool isAssignedToLeague = false;
  // Index of the player's league; 0 is the first.
  static inline int32_t league = 0;
  // The nickname of the server account, else the device's copy.
  static std::string myNickname();
  // Stores the nickname in the account and raises facebookNameSet with it.
  static void SetUserNickname(const std::string& nickname);
  // Raised with the nickname whenever it is set.
  static inline ::Engine::Event<const std::string&> facebookNameSet;
  // The player chose the nickname (rather than being given one); writing it
  // saves at once.
  static bool IsNameManualySet();
  static void SetIsNameManualySet(bool manually);
  // The player's best real-time region and the regions to be matched in.
  static inline std::string preferredRegion;
  static inline std::vector<std::string> regions;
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

 private:
  static inline std::string accountNickname_;
  // Put back to their start values by RunWideState::Reset.
  static inline ::Engine::RunWide runWide_{isAssignedToLeague, league,          accountNickname_, facebookNameSet,
                                           preferredRegion,    regions,         country,          smallCustomData,
                                           playerProfileId,    customData};
};

}  // namespace OPLUX
