#pragma once
// The plug-in manager's static facade as the game calls it. Its instance is
// the module core's plug-ins bridge: without one every query answers false
// and every call does nothing. Ready once the bridge reports itself
// initialised (its remote parameter document read, or its download failed).
// Main thread.
//
// The platform game services have no achievement call on the desktop, so
// achievement progress is logged and kept here, the last percent per id.

#include <map>
#include <optional>
#include <string>

namespace PM {

class PluginManager {
 public:
  static bool IsPluginManagerReady();
  // True while the bridge's configuration says this build is under store review.
  static bool IsInReview();
  // An analytics event without parameters, through the bridge's tracking.
  static void LogEvent(const std::string& eventName);
  static void ReportAchievement(const std::string& achievementId, float percent);

  // The last percent reported for the achievement in this run.
  static std::optional<float> ReportedAchievement(const std::string& achievementId);
};

}  // namespace PM
