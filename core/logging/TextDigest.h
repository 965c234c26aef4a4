#pragma once
// A log argument that stands for a text the log must not show (saved
// contents, cache keys and values, server replies): its length and the start
// of its SHA-256, enough to tell two texts apart. The digest is computed only
// when a line is written, never for a refused one.
//
//   Log::InfoFormat("Uploading {0}.", TextDigest(json));  // "Uploading 812 bytes (sha256 3f9a0c61b2de)."
//
// It refers to the text: the text must outlive the log call.

#include <string>
#include <string_view>

namespace Orvandel {

class TextDigest {
 public:
  explicit TextDigest(std::string_view text) : text_(text) {}
  std::string ToString() const;

 private:
  std::string_view text_;
};

}  // namespace Orvandel
