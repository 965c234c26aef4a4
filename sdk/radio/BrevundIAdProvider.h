#pragma once
// An audio-ad network as the ad request sees it: the VAST request URL of a
// break, the network's name for the radio's analytics, and the ids of the
// ads it delivered, which some networks send back so as not to repeat them.

#include <string>

#include "sdk/radio/Enums.h"

namespace BrevundMusicStreaming {

class BrevundIAdProvider {
 public:
  virtual ~BrevundIAdProvider() = default;

  // May be empty: the network has no URL for that kind of break.
  virtual std::string GetRequestUrl(Enums::AdType adType) = 0;
  virtual std::string GetProviderName() const = 0;
  virtual void AddCompletedAdId(const std::string& id) = 0;
};

}  // namespace BrevundMusicStreaming
