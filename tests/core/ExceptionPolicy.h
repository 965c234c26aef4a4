#pragma once
#include <memory>
#include <string>

#include "core/utility/Exceptions.h"
#include "core/utility/SmartProperty.h"

namespace Orvandel::Testing {

// The exception policy for one test: raise or only report.
inline void SetThrowExceptions(bool raise) {
  Exceptions::Initialize(std::make_shared<SmartProperty<std::string>>(raise ? "true" : "false"));
}

}  // namespace Orvandel::Testing
