#pragma once
// What the modes' reward documents and claims share: a member of a JSON
// object (none when the value is no object), an int member read as 0 when
// missing, a product that saturates instead of overflowing, and a list of
// claimed positions saved as decimal numbers joined by commas. Main thread.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/JsonValue.h"

namespace Quenthal::ModeRewardReading {

const ::Engine::JsonValue* Member(const ::Engine::JsonValue* object, std::string_view key);
int32_t IntOf(const ::Engine::JsonValue* object, std::string_view key);
int32_t SaturatedProduct(int32_t a, int32_t b);

// The positions saved under the key; none when the text holds no list.
std::vector<int32_t> ClaimedPositions(const std::string& key);
// Appends the position unless it is there, and writes the key; the caller saves.
void AddClaimedPosition(const std::string& key, int32_t position);

}  // namespace Quenthal::ModeRewardReading
