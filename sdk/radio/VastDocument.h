#pragma once
// The part of an audio-ad network's VAST reply that the radio reads, as the
// tree VUtils::Deserialize fills (the XML form of each class is in
// VastDocument.cpp). Everything else in a reply is passed over. An absent
// element or attribute reads as empty; the few whose presence means
// something are optional. Members share their class's name, as the reply's
// elements do, so their types are written qualified.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace BrevundMusicStreaming {

class XmlForm;

// Elements that hold nothing but their text.
struct Error {
  std::string Text;
};
struct VASTAdTagURI {
  std::string Text;
};
struct StaticResource {
  std::string Text;
};
struct ClickThrough {
  std::string Text;
};
struct ClickTracking {
  std::string Text;
};
struct CustomClick {
  std::string Text;
};
struct AdParameter {
  std::string Text;
};
struct AltText {
  std::string Text;
};
struct AdTitle {
  std::string Text;
};
struct Impression {
  std::string URL;
};

struct AdSystem {
  std::string Version;
  std::string Text;
};

struct Extension {
  std::string Type;
  std::string Value;
};

struct Extensions {
  std::vector<BrevundMusicStreaming::Extension> Extension;
};

struct Tracking {
  std::string EventType;
  std::string Offset;  // read, not used
  std::string EventURL;
};

struct TrackingEvents {
  std::vector<BrevundMusicStreaming::Tracking> Tracking;
};

struct VideoClicks {
  BrevundMusicStreaming::ClickThrough ClickThrough;
  BrevundMusicStreaming::ClickTracking ClickTracking;
  BrevundMusicStreaming::CustomClick CustomClick;
};

// Its attributes are read but nothing uses them.
struct MediaFile {
  std::string Id;
  std::string DeliveryMethod;
  std::string MimeType;
  std::string BitRate;
  std::string Width;
  std::string ApiFramework;
  int32_t Height = 0;
  bool Scalable = false;
  bool MaintainAspect = false;
  std::string MediaUrl;
};

struct MediaFiles {
  std::vector<BrevundMusicStreaming::MediaFile> MediaFile;
};

struct Linear {
  // Present means the ad may be skipped.
  std::optional<std::string> SkipOffset;
  std::string Duration;
  BrevundMusicStreaming::TrackingEvents TrackingEvents;
  BrevundMusicStreaming::VideoClicks VideoClicks;
  BrevundMusicStreaming::MediaFiles MediaFiles;
  std::vector<AdParameter> AdParameters;
};

// Read, not played: the radio has nothing to show one on.
struct NonLinearAd {
  std::string Id;
  std::string Width;
  std::string Height;
  std::string ExpandedWidth;
  std::string ExpandedHeight;
  std::string MinSuggestedDuration;
  std::string ApiFramework;
  bool Scalable = false;
  bool MaintainAspectRatio = false;
  std::optional<StaticResource> StaticResourceURL;
  BrevundMusicStreaming::TrackingEvents TrackingEvents;
  BrevundMusicStreaming::ClickThrough ClickThrough;
  std::vector<AdParameter> AdParameters;
};

struct Companion {
  std::string Id;
  std::string ApiFramework;
  int32_t Width = 0;
  int32_t Height = 0;
  int32_t ExpandedWidth = 0;
  int32_t ExpandedHeight = 0;
  // A companion without one has no image to show.
  std::optional<StaticResource> StaticResourceURL;
  BrevundMusicStreaming::TrackingEvents TrackingEvents;
  BrevundMusicStreaming::ClickThrough ClickThrough;
  std::vector<AltText> AltTexts;
  std::vector<AdParameter> AdParameters;
};

struct CompanionAds {
  std::vector<Companion> Companions;
};

struct Creative {
  std::string Sequence;
  std::string Id;
  std::vector<BrevundMusicStreaming::TrackingEvents> TrackingEvents;
  BrevundMusicStreaming::VideoClicks VideoClicks;
  std::vector<Linear> LinearAds;
  std::vector<NonLinearAd> NonLinearAds;
  std::vector<BrevundMusicStreaming::CompanionAds> CompanionAds;
};

struct Creatives {
  std::vector<BrevundMusicStreaming::Creative> Creative;
};

struct InLine {
  BrevundMusicStreaming::AdSystem AdSystem;
  BrevundMusicStreaming::AdTitle AdTitle;
  std::optional<BrevundMusicStreaming::Error> Error;
  std::vector<Impression> Impressions;
  BrevundMusicStreaming::Creatives Creatives;
  BrevundMusicStreaming::Extensions Extensions;
};

struct Wrapper {
  BrevundMusicStreaming::AdSystem AdSystem;
  BrevundMusicStreaming::VASTAdTagURI AdTagURI;
  std::optional<BrevundMusicStreaming::Error> Error;
  std::vector<Impression> Impressions;
  BrevundMusicStreaming::Creatives Creatives;
  std::vector<BrevundMusicStreaming::Extension> Extensions;  // read, not used
};

struct Ad {
  std::string Id;
  std::vector<InLine> InLines;
  std::vector<Wrapper> Wrappers;
};

// The root element "VAST".
struct VAST {
  std::string Version;
  std::vector<Ad> Ads;
  std::optional<BrevundMusicStreaming::Error> Error;
};

const XmlForm& XmlFormOf(const VAST*);

}  // namespace BrevundMusicStreaming
