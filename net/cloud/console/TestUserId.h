#pragma once
// The throw-away cloud user id of the developer console and the sample
// panels: 8 digits, each 0 to 8 (never 9, so it cannot be taken for a game
// server's id), made on first use, kept under the device preference
// "kvr_id" and reused on later runs. Main thread.

#include <string>

namespace TarvoskCloud {

inline constexpr const char* TestUserIdKey = "kvr_id";

// The stored id; a new one, stored and saved at once, when it is empty.
std::string TestUserId();

}  // namespace TarvoskCloud
