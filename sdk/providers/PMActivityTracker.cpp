/*
 * Keeps a short text history of activities and, separately, counters per application and
 * impression type. The history is written whether or not the tracker exists; the counters live in
 * an optional that Create fills and Destroy empties, and without it counting is skipped and reads
 * give 0.
 */
#include "sdk/providers/PMActivityTracker.h"

#include <array>

namespace PM {
namespace {

constexpr std::array<const char*, 7> kActivityNames = {"init_provider",      "show_interstitial", "show_banner",
                                                       "show_video",         "cache_interstitial", "cache_banner",
                                                       "cache_video"};
// The names are looked up by enum value, so a new kind placed last without a name stops the build
// here.
static_assert(kActivityNames.size() == static_cast<size_t>(PMActivityType::cache_video) + 1);

}  // namespace

void PMActivityTracker::Create() {
  // A second call keeps the counts already gathered.
  if (!log_) log_.emplace();
}

void PMActivityTracker::Destroy() { log_.reset(); }

std::string PMActivityTracker::ActivityText(PMActivityType kind, const std::string& providerTag) {
  const auto index = static_cast<size_t>(kind);
  // A value outside the table gives "unknown" instead of reading past its end.
  return std::string(index < kActivityNames.size() ? kActivityNames[index] : "unknown") + " " + providerTag;
}

void PMActivityTracker::TrackActivity(PMActivityType kind, const std::string& providerTag) {
  Last10AdsDisplayed.push_back(ActivityText(kind, providerTag));
  while (Last10AdsDisplayed.size() > KeptActivities) Last10AdsDisplayed.pop_front();
}

void PMActivityTracker::TrackAppRequest(const std::string& appId, PMImpressionType impressionType) {
  // A new pair starts at 0, so its first request makes 1.
  if (log_) ++log_->requests[{appId, impressionType}];
}

void PMActivityTracker::TrackAppImpression(const std::string& appId, PMImpressionType impressionType) {
  if (log_) ++log_->impressions[{appId, impressionType}];
}

int PMActivityTracker::AppRequests(const std::string& appId, PMImpressionType impressionType) {
  return CountOf(&Log::requests, appId, impressionType);
}

int PMActivityTracker::AppImpressions(const std::string& appId, PMImpressionType impressionType) {
  return CountOf(&Log::impressions, appId, impressionType);
}

int PMActivityTracker::CountOf(const Counts Log::*counts, const std::string& appId, PMImpressionType impressionType) {
  if (!log_) return 0;
  const Counts& table = (*log_).*counts;
  auto found = table.find({appId, impressionType});
  return found == table.end() ? 0 : found->second;
}

}  // namespace PM
