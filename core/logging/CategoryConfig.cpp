/*
 * Ors one flag per switch into a mask: information and error give 1 | 4 = 5, no switch gives None.
 */
#include "core/logging/CategoryConfig.h"

namespace Orvandel::FilteredLogger {

Severity CategoryConfig::EvaluateSeverityFilter(bool info, bool warning, bool error) {
  Severity mask = Severity::None;
  if (info) mask = mask | Severity::Info;
  if (warning) mask = mask | Severity::Warning;
  if (error) mask = mask | Severity::Error;
  return mask;
}

}  // namespace Orvandel::FilteredLogger
