#pragma once
// A timed input: what one player asked for, to be run on every client when
// the match clock reaches executeTimestamp. A subclass packs itself into one
// int and back; the two must be inverse, since the receiving client rebuilds
// the input from that int alone.

#include <cstdint>

namespace Orvandel::Networking {

class NetworkInputData {
 public:
  virtual ~NetworkInputData() = default;
  // Seconds on the match clock; 0 when made.
  float executeTimestamp = 0;

  virtual int32_t GetCompressedInput() const = 0;
  virtual void DecompresInput(int32_t compressedInput) = 0;
};

}  // namespace Orvandel::Networking
