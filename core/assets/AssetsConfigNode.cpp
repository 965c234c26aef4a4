/*
 * Finds a variant's slot by its names and turns the retention setting into a duration. The
 * pointers handed out lead into the section's own vectors, so they hold only until those vectors
 * change.
 */
#include "core/assets/AssetsConfigNode.h"

namespace Orvandel::Assets {

std::vector<AssetsResourceVariant*> AssetsResource::GetVariants() {
  std::vector<AssetsResourceVariant*> list;
  if (variants.empty()) {
    list.push_back(&defaultVariant);
  } else {
    for (auto& variant : variants) list.push_back(&variant);
  }
  return list;
}

std::chrono::system_clock::duration AssetsConfigNode::TemporaryResourcesRetentionPeriod() const {
  // The minimum duration marks a value not computed yet. The default of 7 days gives 168 hours; a
  // later change of temporaryResourcesRetention is not picked up.
  if (retentionPeriod_ == std::chrono::system_clock::duration::min()) {
    retentionPeriod_ = std::chrono::duration_cast<std::chrono::system_clock::duration>(
        std::chrono::hours(24) * temporaryResourcesRetention);
  }
  return retentionPeriod_;
}

AssetsResourceVariant* AssetsConfigNode::FindVariantSlot(const std::string& resourceIdentifier,
                                                         const std::string& variantIdentifier, bool defaultVariant) {
  for (auto& resource : resources) {
    if (resource.identifier != resourceIdentifier) continue;
    if (defaultVariant) return resource.HasVariants() ? nullptr : &resource.defaultVariant;
    for (auto& variant : resource.variants)
      if (variant.identifier == variantIdentifier) return &variant;
    return nullptr;
  }
  return nullptr;
}

}  // namespace Orvandel::Assets
