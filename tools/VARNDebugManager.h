#pragma once
// The developer debug menu's league buttons. Only a developer build carries
// them out: in a release build each logs that it was refused and changes
// nothing, since a league end resets the day's PvP fights and grants a
// league reward. Debt: the menu's other buttons come with the debug tools.
// Main thread.

namespace Quenthal {

class VARNDebugManager {
 public:
  // Ends the league period as the server would: the last league becomes the
  // lowest, the position snapshots empty, a big league reward waits, the
  // next league-result popup shows its demonstration relegation, and the
  // hub's PvP button shows the league end.
  static void ClickLeagueEnd();
};

}  // namespace Quenthal
