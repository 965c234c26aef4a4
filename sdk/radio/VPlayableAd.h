#pragma once
// One audio ad as the radio plays it: its creatives, the wrappers it was
// reached through (outermost first), its impressions and extensions, its
// timing in seconds, and the tracking URLs it calls. Event tracking calls
// each event's URLs at most once per ad; click tracking calls on every
// click. Calls are sent and forgotten: their replies are not looked at.
// Main thread.

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "sdk/radio/VCreative.h"
#include "sdk/radio/VWrapper.h"

namespace BrevundMusicStreaming {

class VPlayableAd {
 public:
  // Real time since start at which playback last started or resumed.
  float StartTime = 0;
  float TimeLeft = 0;
  // Playing time still due from StartTime on.
  float Duration = 0;
  float CurrentTimePosition = 0;
  float SkipTime = 0;
  float TotalDuration = 0;
  float FirstQuartile = 0;
  float Midpoint = 0;
  float ThirdQuartile = 0;
  float Complete = 0;  // not used
  std::string LinkText;
  std::string AdSystem;
  std::string AdSystemVersion;
  std::string AdTitle;
  bool Skippable = false;
  std::map<int32_t, std::string> Impressions;
  std::map<int32_t, std::string> CreativeViews;  // not filled
  // Extension type to its text, in the order the reply gave them.
  std::vector<std::pair<std::string, std::string>> Extensions;
  std::vector<VWrapper> Wrappers;
  std::vector<VCreative> Creatives;
  std::vector<std::string> ConsumedEvents;

  // Duration, skip time and quartiles from the first creative and the
  // extensions.
  void UpdateEventTimeValues();
  // Each says whether the time it set is above zero.
  bool SetDuration();
  bool SetSkipTime();
  // "hh:mm:ss.fff", or seconds alone, or "p%" of the total duration.
  float ParseTimeFromString(std::string_view text) const;

  // The first creative's first MPEG media URL; empty when it has none.
  std::string GetMediaUrl() const;
  // The wrappers' impressions, outermost first, then the ad's own.
  std::vector<std::string> GetImpressionUrls() const;
  std::string GetBannerImageUrl() const;
  std::string GetBannerClickUrl() const;

  void DoEventTracking(const std::string& eventName);
  bool IsEventFired(std::string_view eventName) const;
  void TrackEvent(const std::string& eventName, const std::vector<std::string>& urls);

  // Fires click tracking and gives the click-through URL to open.
  std::string GetClickUrlForStatus();
  void DoClickTracking();
  static std::vector<std::string> ParseClickTrackingUrls(const std::vector<VCreative>& creatives);

  void SetLinkText();

  // The extension of that type; nullptr when there is none.
  const std::string* FindExtension(std::string_view type) const;

 private:
  const VCreative* FirstCreative() const { return Creatives.empty() ? nullptr : &Creatives.front(); }
};

}  // namespace BrevundMusicStreaming
