#pragma once
// The game's door to the game-server client: it starts the client, tells
// whether the player is known to the server and reports scores, so that
// the game never holds the client object. Its events relay the server
// calendar's day and week changes and the client's first player-data set.
// Main thread.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/RunWide.h"

namespace OPLUX {

class OPLUXHandler {
 public:
  // Starts the client once; later calls keep it.
  static void StartOPLUXManager();
  // The profile holds a server player id (or a caller marked the player
  // logged in).
  static bool IsLoggedIn();
  static inline bool isLoggedIn = false;
  static bool IsInitialized();

  // Nothing without a running client.
  static void ReportScore(float score, std::optional<std::string> primaryData,
                          std::optional<std::vector<uint8_t>> additionalData, const std::string& category);
  // One more win, added to the category's score.
  static void ReportWin(const std::string& category);
  // Added to the open board's score.
  static void ReportAdditiveHighscore(float score);

  // Raised when the client has set the player's data on the server;
  // subscribers stay until they remove themselves.
  static inline ::Engine::Event<> Initialized;
  static inline ::Engine::Event<> WeekEnded;
  static inline ::Engine::Event<> DayEnded;

 private:
  // Joins the calendar's events (again after a new run dropped them).
  static void SubscribeRelays();
  static void RelayWeekEnded() { WeekEnded.Raise(); }
  static void RelayDayEnded() { DayEnded.Raise(); }
  static inline ::Engine::RunWide runWide_{isLoggedIn};
};

}  // namespace OPLUX
