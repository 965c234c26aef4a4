#pragma once
// Parameter documents, campaign documents and the cross-promotion document
// change what the plug-in manager does, so they are fetched over https only;
// the testers' tools and the next-launch address share this one test.

#include <string_view>

namespace PM {

inline constexpr std::string_view HttpsRequiredMessage = "Provide config url starting with https://";

// Compared as written: "HTTPS://" is as secure, but no sender uses it.
inline bool IsHttpsAddress(std::string_view address) { return address.starts_with("https://"); }

}  // namespace PM
