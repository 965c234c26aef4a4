#pragma once
// One crafting resource kind as the player holds it: its texts and the
// quantity owned. ItemResourcesManager holds one per kind.

#include <cstdint>
#include <string>

#include "balance/types/ItemStatEnums.h"

namespace Quenthal {

struct ItemResource {
  ItemResourceType type = ItemResourceType::None;
  std::string nameID;
  std::string descriptionID;
  int32_t quantity = 0;
};

}  // namespace Quenthal
