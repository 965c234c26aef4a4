#pragma once

#include "core/ICoreService.h"

namespace Orvandel::Advertisements {

// The framework's advertisement service; this system has no implementation.
class IAdvertsService : public virtual ::Orvandel::ICoreService {
};

}  // namespace Orvandel::Advertisements
