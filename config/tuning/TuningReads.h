#pragma once
// Short forms of the reader's variant reads for the tuning sources, where
// hundreds of one-line values each name a key and its default.

#include <cstdint>
#include <string>

#include "config/PM_RemoteParameters.h"

namespace PMBindings::Tuning {

inline int32_t Int(const std::string& key, int32_t defaultValue) {
  return PM_RemoteParameters::GET_REMOTE_PARAMETER_INT(key, defaultValue);
}
inline float Float(const std::string& key, float defaultValue) {
  return PM_RemoteParameters::GET_REMOTE_PARAMETER_FLOAT(key, defaultValue);
}
inline bool Bool(const std::string& key, bool defaultValue) {
  return PM_RemoteParameters::GET_REMOTE_PARAMETER_BOOL(key, defaultValue);
}

}  // namespace PMBindings::Tuning
