/*
 * Works out an ad's timing, picks its media, banner and click addresses, and calls its tracking
 * URLs through VNetwork. UpdateEventTimeValues turns the creative's and extensions' texts into
 * seconds and has to run after those are filled in. Tracking gathers URLs from the wrappers first
 * and then from the ad's own creatives; ConsumedEvents remembers which events were already
 * handled, while clicks are not remembered. Timing and media come from the first creative alone,
 * whereas banners, events and clicks search all of them.
 */
#include "sdk/radio/VPlayableAd.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/text/NumberParse.h"
#include "engine/text/Utf8.h"
#include "sdk/radio/VNetwork.h"
#include "sdk/radio/VStrings.h"

namespace BrevundMusicStreaming {

namespace {

// Time parts read as .NET reads a float: blanks around, group marks,
// exponent, invariant culture. A part that is not finite or below 0 is no
// time: an ad network's "NaN" or "-30" must not give a break that never ends.
std::optional<float> ReadTimePart(std::string_view text) {
  const std::optional<float> value = Engine::ParseFloat(text, Engine::ParseStyle::Any);
  if (!value || !std::isfinite(*value) || *value < 0) return std::nullopt;
  return value;
}

// Turns NaN, infinity and negative results into 0, so later time arithmetic starts from a usable
// number.
float NoTimeUnlessSound(float seconds) { return std::isfinite(seconds) && seconds >= 0 ? seconds : 0; }

// Gives at least one part even for an empty text, which is why the caller may read parts[0]
// unchecked. The parts are views into the text and must not outlive it.
std::vector<std::string_view> SplitAtColons(std::string_view text) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  for (size_t colon = text.find(':'); colon != std::string_view::npos; colon = text.find(':', start)) {
    parts.push_back(text.substr(start, colon - start));
    start = colon + 1;
  }
  parts.push_back(text.substr(start));
  return parts;
}

void AppendUrls(const std::vector<VCreative>& creatives, const std::string& eventName,
                std::vector<std::string>& urls) {
  for (const VCreative& creative : creatives) {
    const auto found = creative.TrackingEvents.find(eventName);
    if (found != creative.TrackingEvents.end()) urls.insert(urls.end(), found->second.begin(), found->second.end());
  }
}

const std::string* ClickThroughOf(const std::vector<VCreative>& creatives) {
  for (const VCreative& creative : creatives) {
    const auto found = creative.VideoClicks.find(VStrings::Ad_ClickThrough);
    if (found != creative.VideoClicks.end()) return &found->second;
  }
  return nullptr;
}

}  // namespace

// "00:01:30.5" gives 0 * 3600 + 1 * 60 + 30.5 = 90.5. Unreadable hours or minutes count as 0, but
// unreadable seconds make the whole time 0. With a TotalDuration of 30, "25%" gives 7.5 and "-10%"
// gives 0.
float VPlayableAd::ParseTimeFromString(std::string_view text) const {
  if (text.find('%') != std::string_view::npos) {
    std::string digits(text);
    std::erase(digits, '%');
    const int32_t percent = Engine::ParseInt(digits, Engine::ParseStyle::Whitespace | Engine::ParseStyle::Sign)
                                .value_or(0);
    // A percentage needs the total first; while that is still 0 the answer is 0.
    if (TotalDuration == 0) return 0;
    return NoTimeUnlessSound(TotalDuration * static_cast<float>(percent) / 100.0f);
  }
  const std::vector<std::string_view> parts = SplitAtColons(text);
  float hours = 0;
  float minutes = 0;
  std::string_view secondsText = parts[0];
  if (parts.size() >= 3) {
    hours = ReadTimePart(parts[0]).value_or(0);
    minutes = ReadTimePart(parts[1]).value_or(0);
    secondsText = parts[2];
  }
  const std::optional<float> seconds = ReadTimePart(secondsText);
  if (!seconds) return 0;
  // Parts each sound can still add up past the largest float.
  return NoTimeUnlessSound(*seconds + hours * 3600.0f + minutes * 60.0f);
}

bool VPlayableAd::SetDuration() {
  const VCreative* first = FirstCreative();
  TotalDuration = first != nullptr ? ParseTimeFromString(first->Duration) : 0;
  return TotalDuration > 0;
}

// An extension whose type contains "skipTime" makes the ad skippable even if its first creative is
// not. When several match, the last one's text counts. On the early return SkipTime and Skippable
// keep their earlier values.
bool VPlayableAd::SetSkipTime() {
  std::string extensionSkipTime;
  bool extensionFound = false;
  for (const auto& [type, value] : Extensions) {
    if (type.find("skipTime") == std::string::npos) continue;
    if (value != extensionSkipTime) extensionSkipTime = value;
    extensionFound = true;
  }
  const VCreative* first = FirstCreative();
  if ((first == nullptr || !first->Skippable) && !extensionFound) return false;
  // The creative's own offset goes before the extension's; the extension is the fallback for an
  // empty offset.
  const std::string& text = first != nullptr && !first->SkipOffset.empty() ? first->SkipOffset : extensionSkipTime;
  SkipTime = ParseTimeFromString(text);
  Skippable = true;
  // False here does not mean unskippable: with a time of 0 Skippable is already true.
  return SkipTime > 0;
}

// The duration has to come first, since a skip time such as "50%" is taken from TotalDuration. A
// 30-second ad gets its quartile marks at 7.5, 15 and 22.5.
void VPlayableAd::UpdateEventTimeValues() {
  SetDuration();
  SetSkipTime();
  TimeLeft = TotalDuration;
  Duration = TotalDuration;
  FirstQuartile = 0.25f * TotalDuration;
  Midpoint = 0.5f * TotalDuration;
  ThirdQuartile = 0.75f * TotalDuration;
}

// Looks for the ending anywhere in the URL, so "a.mp3?x=1" matches too; the comparison is
// case-sensitive.
std::string VPlayableAd::GetMediaUrl() const {
  const VCreative* first = FirstCreative();
  if (first == nullptr) return {};
  for (const auto& [position, url] : first->MediaFiles)
    if (url.find(".mp3") != std::string::npos || url.find(".mpg") != std::string::npos) return url;
  return {};
}

std::vector<std::string> VPlayableAd::GetImpressionUrls() const {
  std::vector<std::string> urls;
  for (const VWrapper& wrapper : Wrappers)
    for (const auto& [position, url] : wrapper.Impressions) urls.push_back(url);
  for (const auto& [position, url] : Impressions) urls.push_back(url);
  return urls;
}

// The first companion creative decides, even if its image URL is empty. GetBannerClickUrl stops at
// the same creative, so image and link belong together.
std::string VPlayableAd::GetBannerImageUrl() const {
  for (const VCreative& creative : Creatives)
    if (creative.Type == "CompanionAd") return creative.StaticImageUrl;
  return {};
}

std::string VPlayableAd::GetBannerClickUrl() const {
  for (const VCreative& creative : Creatives)
    if (creative.Type == "CompanionAd") return creative.CompanionClickThrough;
  return {};
}

bool VPlayableAd::IsEventFired(std::string_view eventName) const {
  return std::find(ConsumedEvents.begin(), ConsumedEvents.end(), eventName) != ConsumedEvents.end();
}

void VPlayableAd::DoEventTracking(const std::string& eventName) {
  if (IsEventFired(eventName)) return;
  // Recorded before the URLs are gathered, so an event without URLs also counts as fired and a
  // repeated call ends at the check above.
  ConsumedEvents.push_back(eventName);
  std::vector<std::string> urls;
  for (const VWrapper& wrapper : Wrappers) AppendUrls(wrapper.Creatives, eventName, urls);
  AppendUrls(Creatives, eventName, urls);
  if (!urls.empty()) TrackEvent(eventName, urls);
}

void VPlayableAd::TrackEvent(const std::string&, const std::vector<std::string>& urls) {
  for (const std::string& url : urls) VNetwork::Get(url, {}, {});
}

// Within a creative the click-tracking URL comes before the custom one; missing keys are skipped
// and duplicates kept.
std::vector<std::string> VPlayableAd::ParseClickTrackingUrls(const std::vector<VCreative>& creatives) {
  std::vector<std::string> urls;
  for (const VCreative& creative : creatives) {
    for (const char* key : {VStrings::Ad_ClickTracking, VStrings::Ad_CustomClick}) {
      const auto found = creative.VideoClicks.find(key);
      if (found != creative.VideoClicks.end()) urls.push_back(found->second);
    }
  }
  return urls;
}

void VPlayableAd::DoClickTracking() {
  for (const VWrapper& wrapper : Wrappers) {
    const std::vector<std::string> urls = ParseClickTrackingUrls(wrapper.Creatives);
    if (!urls.empty()) TrackEvent(VStrings::Ad_ClickTracking, urls);
  }
  const std::vector<std::string> urls = ParseClickTrackingUrls(Creatives);
  if (!urls.empty()) TrackEvent(VStrings::Ad_ClickTracking, urls);
}

// Not a plain getter: each call sends the click tracking again, so call it once per click. The
// ad's own address is preferred, then the outermost wrapper that has one.
std::string VPlayableAd::GetClickUrlForStatus() {
  DoClickTracking();
  if (const std::string* own = ClickThroughOf(Creatives)) return *own;
  for (const VWrapper& wrapper : Wrappers)
    if (const std::string* wrapped = ClickThroughOf(wrapper.Creatives)) return *wrapped;
  return {};
}

// Matches the whole name and returns the first hit. The pointer refers into Extensions and is
// invalid once that vector changes.
const std::string* VPlayableAd::FindExtension(std::string_view type) const {
  for (const auto& [name, value] : Extensions)
    if (name == type) return &value;
  return nullptr;
}

void VPlayableAd::SetLinkText() {
  const std::string* text = FindExtension("linkTxt");
  // Needs at least four code points: "Shop" is kept, while "Buy" or a missing text becomes
  // "Advertisement". Counting code points rather than bytes treats accented and non-Latin letters
  // alike.
  LinkText = text != nullptr && Engine::CodePointCount(*text) > 3 ? *text : "Advertisement";
}

}  // namespace BrevundMusicStreaming
