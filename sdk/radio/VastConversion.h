#pragma once
// Turns the parts of a VAST document into the radio's own records: an
// inline ad into a playable ad, a wrapper into the record of the redirect
// it asks for. Absent parts give empty fields; nothing here fails.
// Following the redirect is the ad request's business, not this one's.

#include <cstdint>
#include <vector>

#include "sdk/radio/VPlayableAd.h"
#include "sdk/radio/VWrapper.h"
#include "sdk/radio/VastDocument.h"

namespace BrevundMusicStreaming {

class VastConversion {
 public:
  // The banner the radio shows beside an ad.
  static constexpr int32_t BannerWidth = 300;
  static constexpr int32_t BannerHeight = 250;

  // A mid-roll ad keeps no companion banner: the player shows none between
  // songs.
  static VPlayableAd ParseInline(const InLine& inLine, bool isMidRoll);
  static VWrapper ExtractWrapper(const Wrapper& wrapper);
  // The first companion of exactly that size that has an image; nullptr
  // when none has.
  static const Companion* FindSuitableCompanion(const std::vector<CompanionAds>& companionAds, int32_t width,
                                                int32_t height);
};

}  // namespace BrevundMusicStreaming
