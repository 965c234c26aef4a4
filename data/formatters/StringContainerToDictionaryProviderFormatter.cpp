#include "data/formatters/StringContainerToDictionaryProviderFormatter.h"

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <vector>

namespace Orvandel::Data {

namespace {
// The number after the last "_"; keys without one sort first, in their order.
int64_t ChunkIndex(const std::string& key) {
  const size_t underscore = key.rfind('_');
  if (underscore == std::string::npos || underscore + 1 >= key.size()) return -1;
  int64_t value = 0;
  for (size_t i = underscore + 1; i < key.size(); ++i) {
    const char c = key[i];
    if (c < '0' || c > '9') return -1;
    value = value * 10 + (c - '0');
    if (value > (int64_t{1} << 40)) return -1;
  }
  return value;
}
}  // namespace

std::string StringContainerToDictionaryProviderFormatter::ChunkKey(const std::string& dataIdentifier, size_t index) {
  return "chunk_" + dataIdentifier + "_" + std::to_string(index);
}

void StringContainerToDictionaryProviderFormatter::PushData(const std::string& data,
                                                            const std::string& dataIdentifier) {
  // Counted in bytes, and a cut never splits a UTF-8 sequence: Base64 texts
  // are cut at exactly the limit, and no chunk holds more characters than it.
  DataEntries chunks;
  size_t start = 0;
  size_t index = 0;
  while (start < data.size()) {
    size_t end = std::min(data.size(), start + MaxStringLength);
    if (end < data.size()) {
      size_t back = end;
      while (back > start && (static_cast<unsigned char>(data[back]) & 0xC0) == 0x80) --back;
      if (back > start) end = back;
    }
    // A chunk the save left as it was keeps the string already held: in a
    // large container one changed property changes one chunk, and copying
    // the others again would cost a pass over the whole text.
    std::string key = ChunkKey(dataIdentifier, index++);
    const std::string_view piece(data.data() + start, end - start);
    std::string* held = cache.Find(key);
    chunks.Append(std::move(key), held && *held == piece ? std::move(*held) : std::string(piece));
    start = end;
  }
  SetAllData(std::move(chunks));
}

std::string StringContainerToDictionaryProviderFormatter::PullData() const {
  std::vector<std::pair<int64_t, const std::string*>> ordered;
  ordered.reserve(cache.size());
  for (const auto& [key, value] : cache) ordered.emplace_back(ChunkIndex(key), &value);
  std::stable_sort(ordered.begin(), ordered.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  std::string joined;
  size_t total = 0;
  for (const auto& e : ordered) total += e.second->size();
  joined.reserve(total);
  for (const auto& e : ordered) joined += *e.second;
  return joined;
}

}  // namespace Orvandel::Data
