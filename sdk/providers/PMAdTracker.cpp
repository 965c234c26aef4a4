/*
 * Counts requests, displays and clicks in three maps keyed by provider tag and ad type, and lists
 * the chosen application titles. The application, variant and creative ids take no part in the
 * key: they only reach the debug log, so two creatives of one provider and type share a count.
 */
#include "sdk/providers/PMAdTracker.h"

#include "sdk/utilities/QZLogger.h"

namespace PM {
namespace {

std::string Describe(const char* what, const std::string& providerTag, PMAdType adType, const std::string& appId,
                     const std::string& variant, const std::string& creativeId) {
  // The type is written as its number: a video request reads "PMAdTracker: request <tag> type 3
  // app ...".
  return std::string("PMAdTracker: ") + what + " " + providerTag + " type " +
         std::to_string(static_cast<int>(adType)) + " app " + appId + " variant " + variant + " creative " +
         creativeId;
}

}  // namespace

void PMAdTracker::TrackRequest(const std::string& providerTag, PMAdType adType, const std::string& appId,
                               const std::string& variant, const std::string& creativeId) {
  ++requests_[{providerTag, adType}];
  // The count above is taken in any case; only the text depends on the debug flag, so it is not
  // built when logging is off.
  if (QZLogger::DEBUG()) QZLogger::Info(Describe("request", providerTag, adType, appId, variant, creativeId));
}

void PMAdTracker::TrackDisplay(const std::string& providerTag, PMAdType adType, const std::string& appId,
                               const std::string& variant, const std::string& creativeId) {
  ++displays_[{providerTag, adType}];
  if (QZLogger::DEBUG()) QZLogger::Info(Describe("display", providerTag, adType, appId, variant, creativeId));
}

void PMAdTracker::TrackClick(const std::string& providerTag, PMAdType adType, const std::string& appId,
                             const std::string& variant, const std::string& creativeId) {
  ++clicks_[{providerTag, adType}];
  if (QZLogger::DEBUG()) QZLogger::Info(Describe("click", providerTag, adType, appId, variant, creativeId));
}

void PMAdTracker::TrackSelectMGApp(PMAdType adType, const std::string& appTitle) {
  // A title chosen twice is listed twice.
  selectedMGApps_.push_back(appTitle);
  if (QZLogger::DEBUG())
    QZLogger::Info("PMAdTracker: more-games app " + appTitle + " type " + std::to_string(static_cast<int>(adType)));
}

int PMAdTracker::Requests(const std::string& providerTag, PMAdType adType) {
  return CountOf(requests_, providerTag, adType);
}
int PMAdTracker::Displays(const std::string& providerTag, PMAdType adType) {
  return CountOf(displays_, providerTag, adType);
}
int PMAdTracker::Clicks(const std::string& providerTag, PMAdType adType) {
  return CountOf(clicks_, providerTag, adType);
}

int PMAdTracker::CountOf(const Counts& counts, const std::string& providerTag, PMAdType adType) {
  // Looked up with find, as operator[] would add an empty entry for a pair that was merely asked
  // about.
  auto found = counts.find({providerTag, adType});
  return found == counts.end() ? 0 : found->second;
}

}  // namespace PM
