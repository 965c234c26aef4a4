#pragma once
// The plug-in manager's small types that callers pass or read: the game's
// state for the ad rules, the device model, and a scheduled local
// notification.

#include <cstdint>
#include <map>
#include <string>

#include "engine/text/DateTime.h"

namespace PM {

enum class PMGameState : int32_t { gameplay = 0, main_menu = 1, store = 2 };

// The device models the game tells apart; every other device is Unknown.
enum class PMDeviceType : int32_t {
  Unknown = 0,
  iPhone1G = 1,
  iPhone3G = 2,
  iPhone3GS = 3,
  iPhone4 = 4,
  iPhone4S = 5,
  iPodTouch1 = 19,
  iPodTouch2 = 20,
  iPodTouch3 = 21,
  iPodTouch4 = 22,
  iPodTouch5 = 23,
  iPad1 = 25,
  iPadAir = 29,
  iPadMini = 31,
};

struct ScheduledNotification {
  std::string text;
  // Local time.
  ::Engine::DateTime fireDate;
  std::map<std::string, std::string> parameters;
};

}  // namespace PM
