#include "state/InventoryTextCache.h"

#include <tuple>

namespace Quenthal {

namespace {
// Every field, also those the JSON leaves out. The binding names each field
// in turn, so a field added to the record (of any type, even one that fits
// in padding) stops the build here until it is compared too.
auto Fields(const JsonEntity_Item& r) {
  const auto& [type, itemClass, rarity, isEquiped, isNew, index, itemLevel, itemQuantity, enchantmentType,
               enchantmentLevel, tier, data, forcedPrefabPath, theme] = r;
  return std::tie(type, itemClass, rarity, isEquiped, isNew, index, itemLevel, itemQuantity, enchantmentType,
                  enchantmentLevel, tier, data, forcedPrefabPath, theme);
}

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
