#pragma once
// LZF compression of byte arrays: the raw stream of liblzf, no header and
// no length field (the compressed Base64 texts of ghost recordings). A
// corrupt stream (a back reference before the start of the output, a chunk
// cut off at the end) and a stream that would grow beyond
// MaxDecompressedSize fail at once: data from the server never makes the
// buffer grow without end.
//
// Compression runs on the main thread. Decompression keeps no shared state;
// DecompressBytesAsync runs it on a worker thread and calls back there, so
// the receiver passes the result to the main thread itself
// (Orvandel::Utility::ThreadUtility::ExecuteOnMainThread).

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/StdFunction.h"
#include "engine/crypto/ByteView.h"

namespace OPLUX {

class CompressionHelper {
 public:
  static constexpr size_t MaxDecompressedSize = size_t{64} << 20;
  // The uncompressed bytes, or none when cancelled or the stream is corrupt.
  using Callback = std::function<void(std::optional<std::vector<uint8_t>>)>;

  // The LZF stream of the bytes; empty for empty.
  static std::vector<uint8_t> CompressBytes(::Engine::ByteView bytes);
  // The uncompressed bytes; empty for empty; none (with an error line) for
  // a corrupt stream or one beyond MaxDecompressedSize.
  static std::optional<std::vector<uint8_t>> DecompressBytes(::Engine::ByteView bytes);

  // Decompresses on the calling thread and calls back with the result.
  static void DecompressWithCallback(::Engine::ByteView bytes, const Callback& callback);
  // Queues the bytes for the worker thread (started when none runs) and
  // returns. Every call answers exactly once, on the worker thread, in the
  // order of the calls: with the bytes, or with none when cancelled.
  static void DecompressBytesAsync(std::vector<uint8_t> bytes, Callback callback);
  // Every call made so far answers none unless it has answered already.
  static void CancelDecompression();
  // Blocks until every queued call has answered. For orderly shutdown and
  // tests; never on the main thread of a running game.
  static void WaitForDecompression();
};

}  // namespace OPLUX
