#pragma once
// The stored position snapshots the league boards compare with for their
// arrows: "id;rank;" per player, in list order. Main thread.

#include <cstdint>
#include <map>
#include <string>

namespace Quenthal::PositionSnapshot {

// id -> rank. A pair whose rank does not read is skipped (that row then
// shows no move); a snapshot naming one id twice keeps its first place; the
// empty piece after the last ";" is no pair.
std::map<std::string, int32_t> Read(const std::string& text);

}  // namespace Quenthal::PositionSnapshot
