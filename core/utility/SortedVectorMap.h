#pragma once
// A map kept as one sorted vector of entries: the same ordered, unique-key
// dictionary as std::map (the reflection layer describes it as one, so it is
// stored and read in the same form), for maps that are filled once in key
// order and then walked or searched. Entries sit side by side, so walking
// ten thousand of them touches memory in order instead of chasing one heap
// node per entry.
//
// Adding a key past the last one is an append; any other insertion moves the
// entries after it. Like a vector, and unlike std::map, an insertion may move
// every entry: iterators and references are good only until the next one.

#include <algorithm>
#include <functional>
#include <iterator>
#include <utility>
#include <vector>

namespace Orvandel {

template <class K, class V, class Compare = std::less<K>>
class SortedVectorMap {
 public:
  using key_type = K;
  using mapped_type = V;
  using value_type = std::pair<K, V>;
  using key_compare = Compare;
  using iterator = typename std::vector<value_type>::iterator;
  using const_iterator = typename std::vector<value_type>::const_iterator;

  iterator begin() { return entries_.begin(); }
  iterator end() { return entries_.end(); }
  const_iterator begin() const { return entries_.begin(); }
  const_iterator end() const { return entries_.end(); }
  size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  void clear() { entries_.clear(); }
  void reserve(size_t count) { entries_.reserve(count); }
  key_compare key_comp() const { return compare_; }

  iterator find(const K& key) {
    auto it = LowerBound(key);
    return it != entries_.end() && !compare_(key, it->first) ? it : entries_.end();
  }
  const_iterator find(const K& key) const {
    auto it = const_cast<SortedVectorMap*>(this)->LowerBound(key);
    return it != entries_.end() && !compare_(key, it->first) ? const_iterator(it) : end();
  }

  // Adds a default value under the key; the entry of a present key otherwise.
  template <class Key>
  std::pair<iterator, bool> try_emplace(Key&& key) {
    auto it = LowerBound(key);
    if (it != entries_.end() && !compare_(key, it->first)) return {it, false};
    return {entries_.emplace(it, std::piecewise_construct, std::forward_as_tuple(std::forward<Key>(key)),
                             std::forward_as_tuple()),
            true};
  }
  // The hint is where the key would go; a wrong hint costs only a search.
  template <class Key>
  iterator try_emplace(const_iterator hint, Key&& key) {
    if (FitsBefore(hint, key))
      return entries_.emplace(hint, std::piecewise_construct, std::forward_as_tuple(std::forward<Key>(key)),
                              std::forward_as_tuple());
    return try_emplace(std::forward<Key>(key)).first;
  }
  template <class Key, class Value>
  iterator emplace_hint(const_iterator hint, Key&& key, Value&& value) {
    if (FitsBefore(hint, key)) return entries_.emplace(hint, std::forward<Key>(key), std::forward<Value>(value));
    auto it = LowerBound(key);
    if (it != entries_.end() && !compare_(key, it->first)) return it;
    return entries_.emplace(it, std::forward<Key>(key), std::forward<Value>(value));
  }

  V& operator[](const K& key) { return try_emplace(key).first->second; }
  size_t count(const K& key) const { return find(key) != end() ? 1 : 0; }

  // Sets every entry of the range, keys distinct, in one pass over the map
  // (rather than one shift of the entries per added key).
  template <class It>
  void insert_or_assign(It first, It last) {
    std::vector<value_type> added;
    for (; first != last; ++first) {
      auto it = find(first->first);
      if (it != entries_.end()) it->second = first->second;
      else added.emplace_back(first->first, first->second);
    }
    if (added.empty()) return;
    const auto byKey = [this](const value_type& a, const value_type& b) { return compare_(a.first, b.first); };
    std::sort(added.begin(), added.end(), byKey);
    const auto middle = static_cast<std::ptrdiff_t>(entries_.size());
    entries_.insert(entries_.end(), std::make_move_iterator(added.begin()), std::make_move_iterator(added.end()));
    std::inplace_merge(entries_.begin(), entries_.begin() + middle, entries_.end(), byKey);
  }

  size_t erase(const K& key) {
    auto it = find(key);
    if (it == entries_.end()) return 0;
    entries_.erase(it);
    return 1;
  }
  // Removes every entry the predicate picks, in one pass.
  template <class Pred>
  size_t erase_if(Pred pick) {
    return std::erase_if(entries_, pick);
  }

  friend bool operator==(const SortedVectorMap& a, const SortedVectorMap& b) { return a.entries_ == b.entries_; }

 private:
  iterator LowerBound(const K& key) {
    return std::lower_bound(entries_.begin(), entries_.end(), key,
                            [this](const value_type& entry, const K& k) { return compare_(entry.first, k); });
  }
  // True when the key belongs right before `hint`: after the entry before
  // it and before the entry at it.
  bool FitsBefore(const_iterator hint, const K& key) const {
    if (hint != entries_.begin() && !compare_(std::prev(hint)->first, key)) return false;
    return hint == entries_.end() || compare_(key, hint->first);
  }

  std::vector<value_type> entries_;
  [[no_unique_address]] Compare compare_;
};

}  // namespace Orvandel
