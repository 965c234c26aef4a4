#pragma once
// The text read the named tuning values share, in one place so that its
// source can change without touching the properties.

#include <string>

namespace PMBindings::Tuning {

// The key's text with group B's variant first; the default when both are
// empty.
std::string ReadString(const std::string& key, const std::string& defaultValue);

// Debt: false while the reader has no text read and ReadString answers the
// built-in text; its tests wait for it.
inline constexpr bool kReadsRemoteText = false;

}  // namespace PMBindings::Tuning
