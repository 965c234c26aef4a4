#include "state/InventoryTextCache.h"

#include <cstdint>
#include <optional>
#include <tuple>

namespace Quenthal {

namespace {
// Every field, also those the JSON leaves out; a field added to the record
// must be added here too, or a changed record could keep its old text.
auto Fields(const JsonEntity_Item& r) {
  return std::tie(r.Type, r.ItemClass, r.Rarity, r.IsEquiped, r.IsNew, r.Index, r.ItemLevel, r.ItemQuantity,
                  r.EnchantmentType, r.EnchantmentLevel, r.Tier, r.Data, r.ForcedPrefabPath, r.Theme);
}
// The record laid out as Fields lists it: a field added to the record makes
// it larger and stops the build here until Fields names it.
struct ListedFields {
  EnumItemType Type;
  EnumClass ItemClass;
  EnumItemRarity Rarity;
  bool IsEquiped;
  bool IsNew;
  int32_t Index;
  int32_t ItemLevel;
  int64_t ItemQuantity;
  ::Quenthal::EnchantmentType EnchantmentType;
  int32_t EnchantmentLevel;
  int32_t Tier;
  std::optional<std::string> Data;
  std::optional<std::string> ForcedPrefabPath;
  std::string Theme;
};
static_assert(sizeof(ListedFields) == sizeof(JsonEntity_Item), "InventoryTextCache: Fields must list every field");

bool SameValues(const JsonEntity_Item& a, const JsonEntity_Item& b) { return Fields(a) == Fields(b); }
}  // namespace


const std::string& InventoryTextCache::Text(const List& list) {
  size_t used = 0;
  size_t total = 2;
  bool changed = !built_;
  for (const auto& record : list) {
    if (!record) continue;
    if (used == entries_.size()) entries_.emplace_back();
    Entry& entry = entries_[used++];
    if (entry.text.empty() || !SameValues(entry.values, *record)) {
      entry.values = *record;
      entry.text.clear();
      JsonEntity_Item::AppendJSON(entry.text, *record);
      changed = true;
    }
    total += entry.text.size() + 1;
  }
  if (used != entries_.size()) {
    entries_.resize(used);
    changed = true;
  }
  if (!changed) return text_;
  text_.clear();
  text_.reserve(total);
  text_ += '[';
  for (size_t i = 0; i < used; ++i) {
    if (i > 0) text_ += ',';
    text_ += entries_[i].text;
  }
  text_ += ']';
  built_ = true;
  return text_;
}

}  // namespace Quenthal
