#pragma once
// Collects a gzip-coded reply as it arrives and hands on the decoded body.
// Decoding is capped: a reply that would decode to more than MaxDecodedSize
// bytes gives no body and an error instead.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Orvandel::GameHost {

class GzipDownloadHandler {
 public:
  static inline size_t MaxDecodedSize = 16u * 1024 * 1024;

  // Whether gzip coding is available; probed once, then remembered.
  static bool IsSupported();

  // False (the transfer stops) for a missing or empty block.
  bool ReceiveData(const uint8_t* data, size_t length);
  // The decoded body; empty when decoding failed (see Error).
  const std::vector<uint8_t>& Data();
  std::string Text();
  // Why decoding failed; nothing when it worked.
  const std::optional<std::string>& Error();

  // Compresses a request body in place (RFC 1952, default level) and logs the
  // ratio. False, with a warning and the body unchanged, when that fails.
  static bool CompressBody(std::string& body);

 private:
  void Decode();

  std::vector<uint8_t> buffer_;
  std::vector<uint8_t> decoded_;
  std::optional<std::string> error_;
  bool decodedOnce_ = false;
};

}  // namespace Orvandel::GameHost
