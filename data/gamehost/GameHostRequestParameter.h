#pragma once

namespace Orvandel::GameHost {

// Form field names of the game-host protocol.
struct GameHostRequestParameter {
  static constexpr const char* SessionId = "sessid";
  static constexpr const char* Random = "r";
  static constexpr const char* Authorization = "auth";
  static constexpr const char* Contents = "Contents";
  static constexpr const char* ContentsUpdateMode = "UpdateMode";
  static constexpr const char* ReturnMode = "RetMode";
};

}  // namespace Orvandel::GameHost
