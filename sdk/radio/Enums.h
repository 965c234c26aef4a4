#pragma once
// The two kinds of ad break of the radio.

#include <cstdint>

namespace BrevundMusicStreaming::Enums {

enum class AdType : int32_t {
  Preroll = 0,  // before the first song
  Midroll = 1,  // between songs
};

}  // namespace BrevundMusicStreaming::Enums
