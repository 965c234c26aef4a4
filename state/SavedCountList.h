#pragma once
// The saved form of a list of counts, one per kind by kind number: whole
// numbers joined with "," ("3,0,12"), under one cloud key of the save
// facade. Reading is kind by kind, so a damaged save costs only what is
// damaged: "" and "null" are empty lists, a list shorter than the kinds
// leaves the rest as they are, entries past the last kind are ignored and a
// piece that is no whole number leaves its kind as it is; each fault is
// logged. Main thread.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "app/save/SavedRange.h"
#include "engine/core/StdFunction.h"

namespace Quenthal::SavedCountList {

// Calls set(kind, count) for every entry of the saved list that reads, for
// kinds 0 to kinds - 1.
void Load(const std::string& key, size_t kinds, const std::function<void(size_t kind, int32_t count)>& set);
// The same, with each count read within its range (SavedRange.h): one
// outside it reads as the nearer end, with one error line.
void Load(const std::string& key, size_t kinds, SavedRange<int32_t> range,
          const std::function<void(size_t kind, int32_t count)>& set);
// Writes the counts, kind 0 first.
void Write(const std::string& key, std::span<const int32_t> counts);

}  // namespace Quenthal::SavedCountList
