#include "state/InventoryTextCache.h"

#include <string_view>
#include <tuple>

namespace Quenthal {

namespace {
// Every field but the stats, which are compared apart. The binding names
// each field in turn, so a field added to the record (of any type, even one
// that fits in padding) stops the build here until it is compared too.
auto FieldsButData(const JsonEntity_Item& r) {
  [[maybe_unused]] const auto& [type, itemClass, rarity, isEquiped, isNew, index, itemLevel, itemQuantity,
                                enchantmentType, enchantmentLevel, tier, data, forcedPrefabPath, theme] = r;
  return std::tie(type, itemClass, rarity, isEquiped, isNew, index, itemLevel, itemQuantity, enchantmentType,
                  enchantmentLevel, tier, forcedPrefabPath, theme);
}

// What comes between the members and the stats when they are written.
constexpr std::string_view kDataMember = ",\"Data\":";

// How many records ahead a save asks the memory for.
constexpr size_t kAhead = 4;
}  // namespace

bool InventoryTextCache::SameData(const Entry& entry, const JsonEntity_Item& record) const {
  if (!entry.dataInText) return entry.values.Data == record.Data;
  if (!record.Data) return false;
  const size_t at = entry.offset + entry.headLength + kDataMember.size();
  return std::string_view(text_).substr(at, entry.length - entry.headLength - kDataMember.size() - 1) == *record.Data;
}

bool InventoryTextCache::Same(const Entry& entry, const JsonEntity_Item& record) const {
  return FieldsButData(entry.values) == FieldsButData(record) && SameData(entry, record);
}

const std::string& InventoryTextCache::Text(const List& list) {
  rewrites_.clear();
  fresh_.clear();
  size_t used = 0;
  // Every rewrite fits its entry's old place and no entry came or went.
  bool inPlace = built_;
  for (size_t i = 0; i < list.size(); ++i) {
    const auto& record = list[i];
    // The records and their stats lie apart on the heap: asking a few ahead
    // hides most of the wait for them.
    if (i + kAhead < list.size()) {
      if (const JsonEntity_Item* ahead = list[i + kAhead].get()) {
        __builtin_prefetch(ahead);
        if (ahead->Data) __builtin_prefetch(ahead->Data->data());
      }
    }
    if (!record) continue;
    if (used == entries_.size()) entries_.emplace_back();
    Entry& entry = entries_[used];
    if (!entry.written || !Same(entry, *record)) {
      // The part after the members depends on the stats alone.
      const bool headOnly = entry.written && SameData(entry, *record);
      const size_t at = fresh_.size();
      JsonEntity_Item::AppendJSONHead(fresh_, *record);
      const size_t headLength = fresh_.size() - at;
      if (!headOnly) {
        JsonEntity_Item::AppendJSONTail(fresh_, *record);
        // Stats copied as they are can be read back from the text.
        const std::string_view tail = std::string_view(fresh_).substr(at + headLength);
        entry.dataInText = record->Data && !record->Data->empty() &&
                           tail.size() == kDataMember.size() + record->Data->size() + 1 &&
                           tail.substr(kDataMember.size(), record->Data->size()) == *record->Data;
      }
      entry.values = *record;
      if (entry.dataInText) entry.values.Data.reset();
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
