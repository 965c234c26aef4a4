#pragma once
// The plug-in manager's activity log: the last ten plug-in activities
// started ("init_provider MG", "show_banner AA", ...), and, while the
// tracker exists (the platform engine makes it at its start), the requests
// and impressions of each promoted application by impression type. Class-
// wide for the run; main thread.

#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/RunWide.h"
#include "sdk/providers/PMImpressionType.h"

namespace PM {

enum class PMActivityType : int32_t {
  init_provider = 0,
  show_interstitial = 1,
  show_banner = 2,
  show_video = 3,
  cache_interstitial = 4,
  cache_banner = 5,
  cache_video = 6,
};

class PMActivityTracker {
 public:
  static constexpr size_t KeptActivities = 10;

  static void Create();
  static void Destroy();
  static bool Exists() { return log_.has_value(); }

  // Queues an activity: its text joins Last10AdsDisplayed, the oldest
  // leaving at the eleventh.
  static void TrackActivity(PMActivityType kind, const std::string& providerTag);
  static void TrackAppRequest(const std::string& appId, PMImpressionType impressionType);
  static void TrackAppImpression(const std::string& appId, PMImpressionType impressionType);

  // Counts of the existing tracker; 0 without one.
  static int AppRequests(const std::string& appId, PMImpressionType impressionType);
  static int AppImpressions(const std::string& appId, PMImpressionType impressionType);

  static std::string ActivityText(PMActivityType kind, const std::string& providerTag);

  static inline std::deque<std::string> Last10AdsDisplayed;
  // The activity the tester overlay's labels show last.
  static inline std::string LastAdDisplayed = "NONE";

 private:
  using Counts = std::map<std::pair<std::string, PMImpressionType>, int>;
  struct Log {
    Counts requests;
    Counts impressions;
  };
  static int CountOf(const Counts Log::*counts, const std::string& appId, PMImpressionType impressionType);

  static inline std::optional<Log> log_;

 public:
  static inline ::Engine::RunWide runWide_{Last10AdsDisplayed, LastAdDisplayed, log_};
};

}  // namespace PM
