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
  rewrites_.clear();
  fresh_.clear();
  size_t used = 0;
  // Every rewrite fits its entry's old place and no entry came or went.
  bool inPlace = built_;
  for (const auto& record : list) {
    if (!record) continue;
    if (used == entries_.size()) entries_.emplace_back();
    Entry& entry = entries_[used];
    if (!entry.written || !SameValues(entry.values, *record)) {
      // The part after the members depends on the stats alone.
      const bool headOnly = entry.written && entry.values.Data == record->Data;
      entry.values = *record;
      const size_t at = fresh_.size();
      JsonEntity_Item::AppendJSONHead(fresh_, *record);
      const size_t headLength = fresh_.size() - at;
      if (!headOnly) JsonEntity_Item::AppendJSONTail(fresh_, *record);
      const size_t length = fresh_.size() - at;
      rewrites_.push_back({used, at, length, headLength, headOnly});
      if (!entry.written || length != (headOnly ? entry.headLength : entry.length)) inPlace = false;
    }
    ++used;
  }
  if (used != entries_.size()) inPlace = false;
  if (inPlace) {
    for (const Rewrite& r : rewrites_) {
      Entry& entry = entries_[r.index];
      text_.replace(entry.offset, r.length, fresh_, r.offset, r.length);
      entry.headLength = r.headLength;
    }
    return text_;
  }
  Rebuild(used);
  return text_;
}

void InventoryTextCache::Rebuild(size_t used) {
  next_.clear();
  next_.reserve(text_.size() + fresh_.size() + 2);
  next_ += '[';
  size_t r = 0;
  for (size_t i = 0; i < used;) {
    if (i > 0) next_ += ',';
    if (r < rewrites_.size() && rewrites_[r].index == i) {
      const Rewrite& rewrite = rewrites_[r++];
      Entry& entry = entries_[i++];
      const size_t offset = next_.size();
      next_.append(fresh_, rewrite.offset, rewrite.length);
      // A rewrite of the head alone keeps the old stats part after it.
      if (rewrite.headOnly) next_.append(text_, entry.offset + entry.headLength, entry.length - entry.headLength);
      entry.headLength = rewrite.headLength;
      entry.offset = offset;
      entry.length = next_.size() - offset;
      entry.written = true;
      continue;
    }
    // Unchanged entries up to the next rewrite stand side by side, with
    // their commas, in the old text: one copy moves them all.
    const size_t end = r < rewrites_.size() ? rewrites_[r].index : used;
    const size_t from = entries_[i].offset;
    const size_t to = entries_[end - 1].offset + entries_[end - 1].length;
    const size_t base = next_.size();
    next_.append(text_, from, to - from);
    for (; i < end; ++i) entries_[i].offset = base + (entries_[i].offset - from);
  }
  next_ += ']';
  entries_.resize(used);
  text_.swap(next_);
  built_ = true;
}

}  // namespace Quenthal
