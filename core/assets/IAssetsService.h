#pragma once

#include "core/ICoreService.h"

namespace Orvandel::Assets {

// Configured resources and their cached or downloaded files. Its operations
// come with the assets service.
class IAssetsService : public virtual ::Orvandel::ICoreService {
};

}  // namespace Orvandel::Assets
