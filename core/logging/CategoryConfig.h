#pragma once
// One category of an output configuration: a dotted path with its own
// severity mask and minimum priority.

#include <cstdint>
#include <span>
#include <string>

#include "core/logging/Severity.h"

namespace Orvandel::FilteredLogger {

struct CategoryConfig {
  std::string category;
  Severity logTypeFilter = EverySeverity;
  uint32_t minimumPriority = 0;
  bool readOnlyCategory = false;  // an editing flag; no effect at run time

  // The mask of the three switches (information 1, warning 2, error 4).
  static Severity EvaluateSeverityFilter(bool info, bool warning, bool error);
  static Severity EvaluateSeverityFilter(std::span<const bool, 3> switches) {
    return EvaluateSeverityFilter(switches[0], switches[1], switches[2]);
  }
};

}  // namespace Orvandel::FilteredLogger
