#pragma once
// Counts the plug-in manager's ad requests, displays and clicks per
// provider tag and ad type, and the applications chosen in the more-games
// window. Only counting happens on this platform: no attribution provider
// takes the ad tracker's reports here, so nothing is sent. Class-wide for
// the run; main thread.

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/RunWide.h"
#include "sdk/providers/PMAdType.h"

namespace PM {

class PMAdTracker {
 public:
  static void TrackRequest(const std::string& providerTag, PMAdType adType, const std::string& appId,
                           const std::string& variant, const std::string& creativeId);
  static void TrackDisplay(const std::string& providerTag, PMAdType adType, const std::string& appId,
                           const std::string& variant, const std::string& creativeId);
  static void TrackClick(const std::string& providerTag, PMAdType adType, const std::string& appId,
                         const std::string& variant, const std::string& creativeId);
  static void TrackSelectMGApp(PMAdType adType, const std::string& appTitle);

  static int Requests(const std::string& providerTag, PMAdType adType);
  static int Displays(const std::string& providerTag, PMAdType adType);
  static int Clicks(const std::string& providerTag, PMAdType adType);
  // The titles chosen in the more-games window, oldest first.
  static const std::vector<std::string>& SelectedMGApps() { return selectedMGApps_; }

 private:
  using Counts = std::map<std::pair<std::string, PMAdType>, int>;
  static int CountOf(const Counts& counts, const std::string& providerTag, PMAdType adType);

  static inline Counts requests_;
  static inline Counts displays_;
  static inline Counts clicks_;
  static inline std::vector<std::string> selectedMGApps_;

 public:
  static inline ::Engine::RunWide runWide_{requests_, displays_, clicks_, selectedMGApps_};
};

}  // namespace PM
