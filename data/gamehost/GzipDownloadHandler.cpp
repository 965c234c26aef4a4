/*
 * Gathers the gzip bytes of a reply and decodes them lazily: Data, Text and Error each trigger
 * Decode, which keeps its result until more bytes arrive. The static part probes for gzip support
 * and compresses request bodies.
 */
#include "data/gamehost/GzipDownloadHandler.h"

#include <cmath>
#include <mutex>

#include "core/logging/Log.h"
#include "engine/compression/Compression.h"

namespace Orvandel::GameHost {

bool GzipDownloadHandler::IsSupported() {
  static std::once_flag once;
  static bool supported = false;
  // Concurrent first callers wait here until the one probe has finished.
  std::call_once(once, [] {
    auto empty = Engine::Compression::Compress(std::string_view{});
    // The probe is a round trip of empty input, so both directions have to work.
    supported = empty.ok && Engine::Compression::Decompress(empty.data).ok;
    if (!supported) Log::Warning("Compression not supported on this platform. Disabling compression.");
  });
  return supported;
}

bool GzipDownloadHandler::ReceiveData(const uint8_t* data, size_t length) {
  if (!data || length == 0) return false;
  buffer_.insert(buffer_.end(), data, data + length);
  // New bytes make an earlier result stale; the next read decodes the whole buffer again.
  decodedOnce_ = false;
  return true;
}

void GzipDownloadHandler::Decode() {
  if (decodedOnce_) return;
  // Set before the attempt, so a failure is remembered too and not repeated on each read.
  decodedOnce_ = true;
  decoded_.clear();
  error_.reset();
  // A reply without bytes is an empty body, not an error.
  if (buffer_.empty()) return;
  auto result = Engine::Compression::Decompress(buffer_, Engine::CompressionFormat::Gzip, MaxDecodedSize);
  if (result) {
    decoded_ = std::move(result.data);
  } else {
    error_ = "Unable to decode the gzip reply: " + result.error;
  }
}

const std::vector<uint8_t>& GzipDownloadHandler::Data() {
  Decode();
  return decoded_;
}

std::string GzipDownloadHandler::Text() {
  Decode();
  return std::string(decoded_.begin(), decoded_.end());
}

const std::optional<std::string>& GzipDownloadHandler::Error() {
  Decode();
  return error_;
}

bool GzipDownloadHandler::CompressBody(std::string& body) {
  auto compressed = Engine::Compression::Compress(body, Engine::CompressionFormat::Gzip);
  if (!compressed) {
    Log::Warning(
        "Exception while compressing request. Will send uncompressed data. For more details see the exception:\n" +
        compressed.error);
    return false;
  }
  // A body of 2000 bytes packed into 508 gives 25.4, logged as 25%. Small bodies can exceed 100%,
  // since gzip adds a header and trailer.
  const float percent = static_cast<float>(compressed.data.size()) / static_cast<float>(body.size()) * 100.0f;
  // "{0:#}": rounded to a whole number, no digits at all for 0.
  const long rounded = std::lround(percent);
  Log::Info([&] {
    return "Compressing request data. Data size after compression is " +
           (rounded == 0 ? std::string() : std::to_string(rounded)) + "% of original size.";
  });
  body.assign(compressed.data.begin(), compressed.data.end());
  return true;
}

}  // namespace Orvandel::GameHost
