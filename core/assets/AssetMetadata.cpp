/*
 * Converts the metadata to and from JSON text; writing keeps a fixed key order and leaves out an
 * absent mimeType.
 */
#include "core/assets/AssetMetadata.h"

#include <nlohmann/json.hpp>

namespace Orvandel::Assets {

std::string AssetMetadata::ToJson() const {
  nlohmann::ordered_json j = nlohmann::ordered_json::object();
  j["fileVersion"] = fileVersion;
  if (mimeType) j["mimeType"] = *mimeType;
  j["fileExtension"] = fileExtension;
  return j.dump();
}

std::optional<AssetMetadata> AssetMetadata::FromJson(const std::string& text) {
  // With exceptions off, malformed text yields a discarded value instead of a throw.
  const auto j = nlohmann::json::parse(text, nullptr, false);
  if (j.is_discarded() || !j.is_object()) return std::nullopt;
  AssetMetadata m;
  // Missing or wrongly typed fields keep their defaults: a fileVersion of -1 reads as 0.
  if (auto it = j.find("fileVersion"); it != j.end() && it->is_number_unsigned()) m.fileVersion = it->get<uint32_t>();
  if (auto it = j.find("mimeType"); it != j.end() && it->is_string()) m.mimeType = it->get<std::string>();
  if (auto it = j.find("fileExtension"); it != j.end() && it->is_string()) m.fileExtension = it->get<std::string>();
  return m;
}

}  // namespace Orvandel::Assets
