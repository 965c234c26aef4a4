#pragma once
// The switches only the debug tools set, kept in the device store as 0/1
// ("LockEnemies", "disable_ui_in_game", "disable_tophud_in_game"). Only a
// developer build reads them: in a release build each is off, whatever the
// device holds, so an edited store cannot make enemies immortal or hide the
// fight's UI. Main thread.

#include <string>

namespace Quenthal {

class DeveloperSwitches {
 public:
  static constexpr const char* LockEnemiesKey = "LockEnemies";

  // The device bool under key (default false); false in a release build.
  static bool Get(const std::string& key);
};

}  // namespace Quenthal
