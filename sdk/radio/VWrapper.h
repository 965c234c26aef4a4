#pragma once
// One wrapper followed on the way to an inline ad: where it sent us, and
// what it wants told of the ad it led to.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "sdk/radio/VCreative.h"

namespace BrevundMusicStreaming {

struct VWrapper {
  std::string AdSystem;
  std::string VASTAdTagURI;
  std::optional<std::string> ErrorURI;
  std::map<int32_t, std::string> Impressions;
  std::vector<VCreative> Creatives;
};

}  // namespace BrevundMusicStreaming
