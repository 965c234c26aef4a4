#pragma once
// MP3 bytes of silence: MPEG-1 Layer III frames at 32 kbit/s, 44.1 kHz,
// mono, whose granules carry no data. Each frame is 1152 samples long.

#include <cmath>
#include <string>

namespace TestSupport {

inline constexpr int SilentMpegFrameSamples = 1152;
inline constexpr int SilentMpegRate = 44100;

// Frames for at least the given length; SilentMpegSeconds says how long they play.
inline int SilentMpegFrames(double seconds) {
  return static_cast<int>(std::ceil(seconds * SilentMpegRate / SilentMpegFrameSamples));
}
inline double SilentMpegSeconds(int frames) {
  return static_cast<double>(frames) * SilentMpegFrameSamples / SilentMpegRate;
}

inline std::string SilentMpeg(int frames) {
  // 144 * 32000 / 44100 = 104 bytes a frame, without padding.
  std::string frame(104, '\0');
  frame[0] = static_cast<char>(0xFF);
  frame[1] = static_cast<char>(0xFB);  // MPEG-1, Layer III, no CRC
  frame[2] = static_cast<char>(0x10);  // 32 kbit/s, 44.1 kHz
  frame[3] = static_cast<char>(0xC0);  // mono
  std::string bytes;
  bytes.reserve(frame.size() * static_cast<size_t>(frames));
  for (int i = 0; i < frames; ++i) bytes += frame;
  return bytes;
}

}  // namespace TestSupport
