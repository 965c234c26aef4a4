#pragma once
// A string-keyed dictionary that keeps its entries in insertion order, as the
// data layer's maps must: a provider loads its entries in its keys index
// order, a formatter writes them back in the order it holds them, and the
// property registry saves its records in the order they were registered.
// Replacing the value of a present key keeps its place; removing a key
// closes the gap.
//
// The key index is built as lookups need it: a dictionary filled by Append
// (a copy of keys known to be distinct) and then only walked never builds
// one. Lookups may extend the index, so one dictionary is not read from two
// threads at once.

#include <cassert>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Orvandel::Data {

template <class Value>
class OrderedDictionary {
 public:
  using Entry = std::pair<std::string, Value>;
  using iterator = typename std::vector<Entry>::iterator;
  using const_iterator = typename std::vector<Entry>::const_iterator;

  OrderedDictionary() = default;
  OrderedDictionary(std::initializer_list<Entry> entries) {
    for (const Entry& e : entries) Set(e.first, e.second);
  }

  iterator begin() { return entries_.begin(); }
  iterator end() { return entries_.end(); }
  const_iterator begin() const { return entries_.begin(); }
  const_iterator end() const { return entries_.end(); }
  size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }

  // Adds the entry at the end, or replaces the value of a present key in place.
  void Set(std::string_view key, Value value) {
    if (Value* present = Find(key)) {
      *present = std::move(value);
      return;
    }
    Append(std::string(key), std::move(value));
  }
  // Adds the entry when the key is absent; false (and unchanged) otherwise.
  bool TryAdd(std::string_view key, Value value) {
    if (Contains(key)) return false;
    Append(std::string(key), std::move(value));
    return true;
  }
  // Adds an entry whose key the caller knows to be absent, such as one of
  // another map's keys.
  void Append(std::string key, Value value) {
    assert(!Contains(key));
    entries_.emplace_back(std::move(key), std::move(value));
  }

  Value* Find(std::string_view key) {
    const auto& index = Index();
    const auto it = index.find(key);
    return it == index.end() ? nullptr : &entries_[it->second].second;
  }
  const Value* Find(std::string_view key) const {
    const auto& index = Index();
    const auto it = index.find(key);
    return it == index.end() ? nullptr : &entries_[it->second].second;
  }
  bool Contains(std::string_view key) const { return Index().find(key) != index_.end(); }

  // Room for this many entries without growing on the way.
  void Reserve(size_t count) { entries_.reserve(count); }

  bool Remove(std::string_view key) {
    Index();
    const auto it = index_.find(key);
    if (it == index_.end()) return false;
    const size_t at = it->second;
    index_.erase(it);
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(at));
    for (size_t i = at; i < entries_.size(); ++i) index_[entries_[i].first] = i;
    indexed_ = entries_.size();
    return true;
  }

  void Clear() {
    entries_.clear();
    index_.clear();
    indexed_ = 0;
  }

  std::vector<std::string> Keys() const {
    std::vector<std::string> keys;
    keys.reserve(entries_.size());
    for (const Entry& e : entries_) keys.push_back(e.first);
    return keys;
  }

  friend bool operator==(const OrderedDictionary& a, const OrderedDictionary& b) { return a.entries_ == b.entries_; }

 private:
  // Looked up by any string view, without building a string for it.
  struct KeyHash {
    using is_transparent = void;
    size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
  };
  using KeyIndex = std::unordered_map<std::string, size_t, KeyHash, std::equal_to<>>;

  // The index, brought up to date with the entries appended since last time.
  const KeyIndex& Index() const {
    if (entries_.size() - indexed_ > 1) index_.reserve(entries_.size());
    for (; indexed_ < entries_.size(); ++indexed_) index_.emplace(entries_[indexed_].first, indexed_);
    return index_;
  }

  std::vector<Entry> entries_;
  mutable KeyIndex index_;
  mutable size_t indexed_ = 0;  // entries_[0, indexed_) are in index_
};

}  // namespace Orvandel::Data
