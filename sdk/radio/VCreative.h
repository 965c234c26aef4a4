#pragma once
// One creative of an audio ad as the radio keeps it: its kind, its timing
// texts, its banner and the URLs to call for its events and clicks.

#include <map>
#include <string>
#include <vector>

namespace BrevundMusicStreaming {

struct VCreative {
  // "Linear", "NonLinear", "CompanionAd", or empty for a creative the radio
  // cannot use.
  std::string Type;
  std::string ID;
  std::string Sequence;
  // Hours, minutes and seconds separated by colons, seconds with optional
  // fractions; "0" for a wrapper's companion creative.
  std::string Duration;
  std::string SkipOffset;
  bool Skippable = false;
  std::string StaticImageUrl;
  std::string CompanionClickThrough;
  // Event name to the URLs to call for it, in document order.
  std::map<std::string, std::vector<std::string>> TrackingEvents;
  // "clickThrough", "clickTracking" and "customClick".
  std::map<std::string, std::string> VideoClicks;
  // Position in the reply to URL.
  std::map<int32_t, std::string> MediaFiles;
};

}  // namespace BrevundMusicStreaming
