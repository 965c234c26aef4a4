#pragma once

#include "core/ICoreService.h"
#include "engine/text/DateTime.h"

namespace Orvandel {

// A source of the current date and time, reached through
// Core::GetService; this system has no implementation.
class IDateTimeProviderService : public virtual ::Orvandel::ICoreService {
 public:
  virtual ::Engine::DateTime Current() = 0;
};

}  // namespace Orvandel
