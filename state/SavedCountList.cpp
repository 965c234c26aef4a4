/*
 * Turns a stored comma-separated text into calls of the caller's setter, and a span of counts back
 * into such a text. The ranged Load wraps that setter in one that clamps, then leaves the parsing
 * to the plain Load, so both treat damaged entries alike.
 */
#include "state/SavedCountList.h"

#include <fmt/format.h>

#include "app/save/VARNSaveLoadManager.h"
#include "balance/utils/VARNUtils.h"
#include "config/TextNumbers.h"
#include "engine/core/Debug.h"

namespace Quenthal::SavedCountList {

void Load(const std::string& key, size_t kinds, const std::function<void(size_t kind, int32_t count)>& set) {
  const std::string text = VARNSaveLoadManager::Instance().GetStringFromCore(key, "");
  if (text.empty() || text == "null") return;
  const auto pieces = TextNumbers::SplitAtCommas(text);
  // Either end can come first. With "3,x,12" and 2 kinds, set(0, 3) runs, "x" is logged and
  // skipped, and 12 is never parsed.
  for (size_t kind = 0; kind < pieces.size() && kind < kinds; ++kind) {
    const auto count = TextNumbers::ParseListInt(pieces[kind]);
    if (!count) {
      Engine::Debug::LogError(
          fmt::format("Saved \"{}\": entry {} (\"{}\") is not a whole number; that kind keeps its count.", key, kind,
                      pieces[kind]));
      continue;
    }
    set(kind, *count);
  }
  if (pieces.size() > kinds)
    Engine::Debug::LogWarning(fmt::format(
        "Saved \"{}\" has {} entries for {} kinds; those past the last kind are ignored.", key, pieces.size(), kinds));
}

void Load(const std::string& key, size_t kinds, SavedRange<int32_t> range,
          const std::function<void(size_t kind, int32_t count)>& set) {
  Load(key, kinds, [&](size_t kind, int32_t count) {
    if (count < range.min || count > range.max) {
      const int32_t used = count < range.min ? range.min : range.max;
      Engine::Debug::LogError(fmt::format("Saved \"{}\": entry {} reads {}, outside {} to {}; {} is used instead.", key,
                                          kind, count, range.min, range.max, used));
      // The count is the lambda's own copy, changed only after the log line has shown the
      // original. With a range of 0 to 99, a saved 120 reaches set as 99.
      count = used;
    }
    set(kind, count);
  });
}

void Write(const std::string& key, std::span<const int32_t> counts) {
  VARNSaveLoadManager::Instance().SetStringFromCore(key, VARNUtils::ToCommaString(counts));
}

}  // namespace Quenthal::SavedCountList
