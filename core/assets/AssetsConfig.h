#pragma once
// The section's older name. Obsolete: "This type for Assets Config Node is
// obsolete. Use AssetsConfigNode instead."

#include "core/assets/AssetsConfigNode.h"

namespace Orvandel::Assets {

class AssetsConfig : public AssetsConfigNode {};

}  // namespace Orvandel::Assets
