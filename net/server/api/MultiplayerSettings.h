#pragma once
// The client's static settings: the server chosen at start-up from the
// configured environment, the remote switch, reward amounts of the social
// features and what the application information sets (turn order, the
// server's environment name, league thresholds).

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/RunWide.h"

namespace OPLUX {

class MultiplayerSettings {
 public:
  // The server's environment, from its own name for it.
  enum class Enviroment : int32_t { Unknown = 0, Test = 1, Production = 2, ProductionCluster = 3 };

  static inline std::string serverUrl;
  static inline std::string applicationId;
  static inline std::string applicationCode;
  static inline int32_t coinsForWin = 0;
  static inline int32_t coinsForFBLogin = 0;
  static inline int32_t randomRoundsToFBPrompt = 0;
  static inline std::optional<float> maximumAdditiveHighscoreChange;
  static inline std::string fbExclusiveAvatarName;
  // Turn order from the application information.
  static inline bool isAba = false;
  // The remote switch "OPLUX_ENABLED" is off.
  static inline bool multiplayerBlocked = false;
  // The server's own name ("test", "prod", "prod_cluster").
  static inline std::string enviroment;
  static inline std::vector<int32_t> leagueThresholds;
  static inline int32_t coinsForInvitedFriend = 0;
  static inline int32_t coinsForChallenge = 0;
  // Pixel size asked for social profile pictures.
  static inline int32_t facebookPictureResolution = 256;
  static inline int32_t ghostVersion = 1;

  // The server address names a cluster (or cloud) deployment.
  static bool isCluster() {
    return serverUrl.find("cluster") != std::string::npos || serverUrl.find("cloud") != std::string::npos;
  }
  static Enviroment GetEnviroment() {
    if (enviroment == "test") return Enviroment::Test;
    if (enviroment == "prod") return Enviroment::Production;
    if (enviroment == "prod_cluster") return Enviroment::ProductionCluster;
    return Enviroment::Unknown;
  }

  static inline ::Engine::RunWide runWide_{serverUrl,
                                           applicationId,
                                           applicationCode,
                                           coinsForWin,
                                           coinsForFBLogin,
                                           randomRoundsToFBPrompt,
                                           maximumAdditiveHighscoreChange,
                                           fbExclusiveAvatarName,
                                           isAba,
                                           multiplayerBlocked,
                                           enviroment,
                                           leagueThresholds,
                                           coinsForInvitedFriend,
                                           coinsForChallenge,
                                           facebookPictureResolution,
                                           ghostVersion};
};

}  // namespace OPLUX
