#pragma once
// What a ".meta" file beside a cached file records.

#include <cstdint>
#include <optional>
#include <string>

namespace Orvandel::Assets {

struct AssetMetadata {
  uint32_t fileVersion = 0;
  std::optional<std::string> mimeType;  // the Content-Type as received, if any
  std::string fileExtension;

  std::string ToJson() const;
  // Nothing for text that is not a metadata object.
  static std::optional<AssetMetadata> FromJson(const std::string& text);
};

}  // namespace Orvandel::Assets
