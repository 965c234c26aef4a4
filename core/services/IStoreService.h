#pragma once

#include "core/ICoreService.h"
#include "core/services/StoreEventDelegates.h"

namespace Orvandel {

// The framework's store service; this system has no implementation.
class IStoreService : public virtual ::Orvandel::ICoreService {
};

}  // namespace Orvandel
