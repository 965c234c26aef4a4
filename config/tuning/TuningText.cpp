#include "config/tuning/TuningText.h"

#include "config/PM_RemoteParameters.h"

namespace PMBindings::Tuning {

std::string ReadString(const std::string& key, const std::string& defaultValue) {
  // Debt: the reader has no text read yet, so the built-in text answers.
  (void)key;
  return defaultValue;
}

}  // namespace PMBindings::Tuning
