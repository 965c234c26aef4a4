/*
 * Flattens the parsed VAST tree into the records the rest of the radio works with. ParseInline and
 * ExtractWrapper both walk the creatives in document order, settle on at most one kind for each
 * (linear before non-linear before companion) and share the small helpers for tracking, clicks and
 * impressions. Nothing is kept between calls and the input is only read.
 */
#include "sdk/radio/VastConversion.h"

#include "engine/text/Blanks.h"
#include "sdk/radio/VStrings.h"
#include "sdk/utilities/QZLogger.h"

namespace BrevundMusicStreaming {

namespace {

// Adds to what the creative already holds, so several groups can be merged by calling this once
// for each. Two "start" entries end up as one key with two URLs, in document order.
void AddTrackings(const TrackingEvents& events, VCreative& creative) {
  for (const Tracking& tracking : events.Tracking)
    creative.TrackingEvents[tracking.EventType].push_back(tracking.EventURL);
}

// An empty click text leaves its key out altogether, so a key that is present has a URL to go with
// it.
void AddClicks(const VideoClicks& clicks, VCreative& creative) {
  if (!clicks.ClickThrough.Text.empty()) creative.VideoClicks[VStrings::Ad_ClickThrough] = clicks.ClickThrough.Text;
  if (!clicks.ClickTracking.Text.empty()) creative.VideoClicks[VStrings::Ad_ClickTracking] = clicks.ClickTracking.Text;
  if (!clicks.CustomClick.Text.empty()) creative.VideoClicks[VStrings::Ad_CustomClick] = clicks.CustomClick.Text;
}

// The keys are positions: the map's size is read before each insertion, so three impressions get
// the keys 0, 1 and 2.
std::map<int32_t, std::string> ImpressionsOf(const std::vector<Impression>& impressions) {
  std::map<int32_t, std::string> urls;
  for (const Impression& impression : impressions) urls.emplace(static_cast<int32_t>(urls.size()), impression.URL);
  return urls;
}

// Only a creative's first linear is read: a second one would give its media
// and clicks the keys the first one already holds.
void ReadLinear(const Linear& linear, VCreative& creative) {
  creative.Type = "Linear";
  // Presence alone decides: an offset that is there but empty still makes the creative skippable.
  if (linear.SkipOffset) {
    creative.SkipOffset = *linear.SkipOffset;
    creative.Skippable = true;
  }
  creative.Duration = linear.Duration;
  AddTrackings(linear.TrackingEvents, creative);
  AddClicks(linear.VideoClicks, creative);
  // An element's text can carry the line breaks and indentation around the URL, hence the trim.
  for (const MediaFile& file : linear.MediaFiles.MediaFile)
    creative.MediaFiles.emplace(static_cast<int32_t>(creative.MediaFiles.size()),
                                std::string(Engine::TrimBlanks(file.MediaUrl)));
}

}  // namespace

VPlayableAd VastConversion::ParseInline(const InLine& inLine, bool isMidRoll) {
  VPlayableAd ad;
  ad.AdSystem = inLine.AdSystem.Text;
  ad.AdSystemVersion = inLine.AdSystem.Version;
  ad.AdTitle = inLine.AdTitle.Text;
  ad.Impressions = ImpressionsOf(inLine.Impressions);
  for (const Creative& element : inLine.Creatives.Creative) {
    VCreative creative;
    creative.ID = element.Id;
    creative.Sequence = element.Sequence;
    // The first kind found wins, so a creative with both a linear and companions is read as a
    // linear only. For a mid-roll, a creative with only companions matches no branch and keeps its
    // default Type.
    if (!element.LinearAds.empty()) {
      ReadLinear(element.LinearAds.front(), creative);
    } else if (!element.NonLinearAds.empty()) {
      creative.Type = "NonLinear";
      PM::QZLogger::Info("NonLinearAds are not supported");
    } else if (!element.CompanionAds.empty() && !isMidRoll) {
      creative.Type = "CompanionAd";
      // The image can be dereferenced without a test because a companion without one is never
      // returned.
      if (const Companion* companion = FindSuitableCompanion(element.CompanionAds, BannerWidth, BannerHeight)) {
        creative.StaticImageUrl = companion->StaticResourceURL->Text;
        creative.CompanionClickThrough = companion->ClickThrough.Text;
        AddTrackings(companion->TrackingEvents, creative);
      }
    }
    // Pushed whatever branch ran, so the list matches the document's creatives one for one.
    ad.Creatives.push_back(std::move(creative));
  }
  // An extension without a type cannot be asked for; a repeated type keeps
  // its first value.
  for (const Extension& extension : inLine.Extensions.Extension)
    if (!extension.Type.empty() && ad.FindExtension(extension.Type) == nullptr)
      ad.Extensions.emplace_back(extension.Type, extension.Value);
  return ad;
}

VWrapper VastConversion::ExtractWrapper(const Wrapper& wrapper) {
  VWrapper record;
  record.AdSystem = wrapper.AdSystem.Text;
  record.VASTAdTagURI = wrapper.AdTagURI.Text;
  if (wrapper.Error) record.ErrorURI = wrapper.Error->Text;
  record.Impressions = ImpressionsOf(wrapper.Impressions);
  for (const Creative& element : wrapper.Creatives.Creative) {
    VCreative creative;
    if (!element.LinearAds.empty()) {
      // A wrapper's tracking and clicks are the ones beside its linear, not
      // inside it.
      creative.Type = "Linear";
      for (const TrackingEvents& events : element.TrackingEvents) AddTrackings(events, creative);
      AddClicks(element.VideoClicks, creative);
    } else if (!element.NonLinearAds.empty()) {
      creative.Type = "NonLinear";
    } else if (!element.CompanionAds.empty()) {
      creative.Type = "CompanionAd";
      creative.Duration = "0";
    }
    record.Creatives.push_back(std::move(creative));
  }
  return record;
}

const Companion* VastConversion::FindSuitableCompanion(const std::vector<CompanionAds>& companionAds, int32_t width,
                                                       int32_t height) {
  // The pointer returned points into companionAds and lasts only as long as that vector is left
  // unchanged.
  for (const CompanionAds& group : companionAds)
    for (const Companion& companion : group.Companions)
      if (companion.Width == width && companion.Height == height && companion.StaticResourceURL) return &companion;
  return nullptr;
}

}  // namespace BrevundMusicStreaming
