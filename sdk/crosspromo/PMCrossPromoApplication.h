#pragma once
// One promoted application of a campaign: its creatives of each kind, its
// videos, when it may be promoted (start date, frequency cap) and the
// keywords it answers to. Its last display is kept in the device preference
// store under "PMCP_" + application id + "_" + priority, so a new priority
// starts a fresh memory. Main thread.

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/text/DateTime.h"
#include "sdk/crosspromo/PMCrossPromoCreative.h"
#include "sdk/crosspromo/PMCrossPromoTypes.h"
#include "sdk/crosspromo/PMCrossPromoVideoData.h"
#include "sdk/providers/AdSequenceReader.h"

namespace PM {

class PMCrossPromoApplication {
 public:
  using CreativePointer = std::shared_ptr<PMCrossPromoCreative>;
  using ScreenAdPointer = std::shared_ptr<PMCrossPromoScreenAd>;

  std::string appId;
  std::vector<CreativePointer> creatives;  // interstitials, fullscreen and rect
  std::vector<CreativePointer> banners;
  std::vector<ScreenAdPointer> screenAds;
  // Absent unless the document gives the application segments.
  std::optional<std::vector<PMCrossPromoVideoData>> videoAds;
  std::optional<std::vector<PMCrossPromoVideoData>> interstitialVideoAds;
  int32_t type = 0;
  ::Engine::DateTime startTime;
  PMCrossPromoFrequention frequency = PMCrossPromoFrequention::everytime;
  int32_t specifiedFrequenctionTime = 1;  // seconds, for once_per_specified_time
  std::string trackingLink;
  int32_t id = -1;  // the key in its campaign's logic
  // Absent: the application passes every keyword test.
  std::optional<std::set<std::string>> keywords;
  // The keyword entry under which it was last chosen.
  std::optional<Ad> lastKeyword;
  std::optional<std::string> link;
  ::Engine::DateTime lastDisplayTime = ::Engine::DateTime::MinValue();

  int32_t Priority() const { return priority_; }
  // A new value re-reads the display memory kept under it.
  void SetPriority(int32_t value);

  // The device key of the display memory.
  std::string DisplayMemoryKey() const;
  void RefreshLastDisplayTime();
  // One impression of the keyword it was chosen under, and the display time
  // remembered.
  void WasDisplayed();
  // The frequency cap allows a display now.
  bool CanBeDisplayed() const;
  bool CanBeDisplayed(const ::Engine::DateTime& now) const;

  // Weighted draws; none from an empty list.
  CreativePointer GetCreative() const;
  CreativePointer GetBanner() const;
  ScreenAdPointer GetScreenAd() const;
  std::optional<PMCrossPromoVideoData> GetVideo() const;
  std::optional<PMCrossPromoVideoData> GetInterstitialVideo() const;

  bool IsAnyInterstitial() const { return !creatives.empty(); }
  bool IsAnyBanner() const { return !banners.empty(); }
  bool IsAnyScreenAd() const { return !screenAds.empty(); }
  bool IsAnyVideoAd() const { return videoAds && !videoAds->empty(); }
  bool IsAnyInterstitialVideo() const { return interstitialVideoAds && !interstitialVideoAds->empty(); }

  bool AppIsInstalled() const;

  // The index a weighted draw takes for r in [0, 1]: the first item at
  // which the running sum of weights reaches r, the first item when the
  // weights never do; none for no items.
  static std::optional<size_t> DrawIndex(const std::vector<float>& weights, float r);

 private:
  int32_t priority_ = 0;
};

}  // namespace PM
