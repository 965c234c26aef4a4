/*
 * Reads text values as lists of whole numbers. The public list reads differ only in the splitter
 * they hand to ListOrDefault, which fetches the text and falls back to the built-in list.
 */
#include "config/tuning/TuningReads.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>

#include "config/TextNumbers.h"
#include "engine/core/Debug.h"
#include "engine/text/NumberParse.h"

namespace PMBindings::Tuning {
namespace {

// One bad piece voids the whole list: "3;7;14" gives 3, 7 and 14, while "3;x;14" gives no list at
// all.
std::optional<std::vector<int32_t>> SplitAtSemicolons(std::string_view text) {
  std::vector<int32_t> values;
  for (size_t start = 0;;) {
    const size_t end = text.find(';', start);
    const auto value = WholeNumber(text.substr(start, end == std::string_view::npos ? end : end - start));
    if (!value) return std::nullopt;
    values.push_back(*value);
    if (end == std::string_view::npos) return values;
    start = end + 1;
  }
}

std::vector<int32_t> ListOrDefault(const TextTunable& list,
                                   std::optional<std::vector<int32_t>> (*split)(std::string_view)) {
  const std::string text = Read(list);
  if (auto values = split(text); values && !values->empty()) return *std::move(values);
  Engine::Debug::LogWarning(
      fmt::format("PM_RemoteParameters: \"{}\" is \"{}\", not a list of whole numbers; the built-in list is used.",
                  list.key, text));
  // The result is dereferenced unchecked, so a descriptor's built-in text must itself split into
  // whole numbers.
  return *split(list.defaultValue);
}

std::optional<std::vector<int32_t>> SplitAtCommas(std::string_view text) {
  return Quenthal::TextNumbers::CommaStringToIntList(text);
}

}  // namespace

std::optional<int32_t> WholeNumber(std::string_view text) {
  return Engine::ParseInt(text, Engine::ParseStyle::Whitespace | Engine::ParseStyle::Sign);
}

std::vector<int32_t> CommaIntList(const TextTunable& list) { return ListOrDefault(list, &SplitAtCommas); }

std::vector<int32_t> SemicolonIntList(const TextTunable& list) { return ListOrDefault(list, &SplitAtSemicolons); }

// Signed arithmetic lets a negative index clamp to the first entry. With three entries, index 7
// gives entry 2 and index -1 gives entry 0.
int32_t EntryAt(const std::vector<int32_t>& list, int64_t index) {
  const int64_t last = static_cast<int64_t>(list.size()) - 1;
  return list[static_cast<size_t>(std::clamp<int64_t>(index, 0, last))];
}

}  // namespace PMBindings::Tuning
