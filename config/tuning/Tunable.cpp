/*
 * Turns a descriptor into its current value by passing its key and default to PM_RemoteParameters.
 * The variant rule picks the reader, and the value's type picks the Read overload.
 */
#include "config/tuning/Tunable.h"

#include "config/PM_RemoteParameters.h"

namespace PMBindings::Tuning {

using Remote = PM_RemoteParameters;

// KeyOnly uses one reader name for every type, so the type of defaultValue selects its overload;
// the GroupB readers carry the type in their names.
int32_t Read(const Tunable<int32_t>& value) {
  return value.variant == VariantRule::KeyOnly ? Remote::GET_REMOTE_PARAMETER_NO_VARIANT(value.key, value.defaultValue)
                                               : Remote::GET_REMOTE_PARAMETER_INT(value.key, value.defaultValue);
}

float Read(const Tunable<float>& value) {
  return value.variant == VariantRule::KeyOnly ? Remote::GET_REMOTE_PARAMETER_NO_VARIANT(value.key, value.defaultValue)
                                               : Remote::GET_REMOTE_PARAMETER_FLOAT(value.key, value.defaultValue);
}

bool Read(const Tunable<bool>& value) {
  return value.variant == VariantRule::KeyOnly ? Remote::GET_REMOTE_PARAMETER_NO_VARIANT(value.key, value.defaultValue)
                                               : Remote::GET_REMOTE_PARAMETER_BOOL(value.key, value.defaultValue);
}

// The text comes back as a string of its own, which the caller may keep.
std::string Read(const TextTunable& value) {
  return value.variant == VariantRule::KeyOnly ? Remote::GET_REMOTE_PARAMETER_NO_VARIANT(value.key, value.defaultValue)
                                               : Remote::GET_REMOTE_PARAMETER_STRING(value.key, value.defaultValue);
}

}  // namespace PMBindings::Tuning
