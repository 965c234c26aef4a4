#pragma once
// The text read the named tuning values share, in one place so that its
// source can change without touching the properties.

#include <string>

namespace PMBindings::Tuning {

// The key's text with group B's variant first; the default when both are
// empty.
std::string ReadString(const std::string& key, const std::string& defaultValue);

}  // namespace PMBindings::Tuning
