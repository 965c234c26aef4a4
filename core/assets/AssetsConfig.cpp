/*
 * Lists the variants a caller has to walk for a resource, with the default variant filling in for
 * an empty list.
 */
#include "core/assets/AssetsConfig.h"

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

}  // namespace Orvandel::Assets
