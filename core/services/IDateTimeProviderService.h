#pragma once

#include "core/ICoreService.h"

namespace Orvandel {

// A source of the current date and time; this system has no implementation.
class IDateTimeProviderService : public virtual ::Orvandel::ICoreService {
};

}  // namespace Orvandel
