#pragma once
// The rewarded-video placements, handed to the plug-ins service by name.

#include <cstdint>
#include <string>

namespace Quenthal {

enum class VIDEO_VARIANTS : int32_t { MENU = 0 };

inline std::string VideoVariantName(VIDEO_VARIANTS variant) {
  switch (variant) {
    case VIDEO_VARIANTS::MENU:
      return "MENU";
  }
  return "MENU";
}

}  // namespace Quenthal
