#pragma once
// Deflate compression through zlib: gzip streams (RFC 1952), zlib streams
// (RFC 1950) and raw deflate (RFC 1951). Decoding has a cap on the decoded
// size, so a small hostile stream cannot blow up memory; every failure
// (cap, truncated or corrupt stream, trailing data) is an error result.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/crypto/ByteView.h"

namespace Engine {

enum class CompressionFormat { Gzip, Zlib, Deflate };

struct CompressionResult {
  bool ok = false;
  std::vector<uint8_t> data;
  std::string error;  // why it failed; empty on success

  explicit operator bool() const { return ok; }
  std::string Text() const { return BytesToText(data); }
};

class Compression {
 public:
  static constexpr size_t DefaultMaxDecodedSize = 64u * 1024 * 1024;
  static constexpr int DefaultLevel = -1;  // zlib's default (6)

  // level 0 (store) to 9 (best), or DefaultLevel.
  static CompressionResult Compress(ByteView data, CompressionFormat format = CompressionFormat::Gzip,
                                    int level = DefaultLevel);
  // A gzip input may hold several members one after the other (as `cat`
  // of two .gz files gives); their contents are joined.
  static CompressionResult Decompress(ByteView data, CompressionFormat format = CompressionFormat::Gzip,
                                      size_t maxDecodedSize = DefaultMaxDecodedSize);
};

}  // namespace Engine
