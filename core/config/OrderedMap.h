#pragma once
// A string-keyed map that keeps its keys in insertion order, as the property
// tree's maps must (the merge and the JSON writer walk them in that order).
// Small maps are searched linearly; bigger ones (long lists read from JSON)
// get a hash index so that adding stays constant time.

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Orvandel {

template <class Value>
class OrderedMap {
 public:
  using Entry = std::pair<std::string, Value>;
  using const_iterator = typename std::vector<Entry>::const_iterator;

  OrderedMap() = default;
  OrderedMap(const OrderedMap& other) : entries_(other.entries_) {
    if (other.index_) BuildIndex();
  }
  OrderedMap& operator=(const OrderedMap& other) {
    if (this != &other) {
      entries_ = other.entries_;
      index_.reset();
      if (other.index_) BuildIndex();
    }
    return *this;
  }
  OrderedMap(OrderedMap&&) noexcept = default;
  OrderedMap& operator=(OrderedMap&&) noexcept = default;

  const_iterator begin() const { return entries_.begin(); }
  const_iterator end() const { return entries_.end(); }
  size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }

  // The value under the key, or null when the key is absent.
  const Value* Find(std::string_view key) const {
    const size_t i = IndexOf(key);
    return i == npos ? nullptr : &entries_[i].second;
  }
  bool Contains(std::string_view key) const { return IndexOf(key) != npos; }

  // Appends the entry; the caller has checked that the key is new.
  void Append(std::string key, Value value) {
    entries_.emplace_back(std::move(key), std::move(value));
    if (index_) {
      index_->emplace(entries_.back().first, entries_.size() - 1);
    } else if (entries_.size() > LinearLimit) {
      BuildIndex();
    }
  }

  bool Erase(std::string_view key) {
    const size_t i = IndexOf(key);
    if (i == npos) return false;
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(i));
    if (index_) {
      if (entries_.size() > LinearLimit) {
        BuildIndex();
      } else {
        index_.reset();
      }
    }
    return true;
  }

  void Clear() {
    entries_.clear();
    index_.reset();
  }

  void Reserve(size_t count) { entries_.reserve(count); }

 private:
  static constexpr size_t npos = static_cast<size_t>(-1);
  static constexpr size_t LinearLimit = 8;

  struct Hash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  using Index = std::unordered_map<std::string, size_t, Hash, std::equal_to<>>;

  size_t IndexOf(std::string_view key) const {
    if (index_) {
      const auto it = index_->find(key);
      return it == index_->end() ? npos : it->second;
    }
    for (size_t i = 0; i < entries_.size(); ++i) {
      if (entries_[i].first == key) return i;
    }
    return npos;
  }

  void BuildIndex() {
    index_ = std::make_unique<Index>();
    index_->reserve(entries_.size() * 2);
    for (size_t i = 0; i < entries_.size(); ++i) index_->emplace(entries_[i].first, i);
  }

  std::vector<Entry> entries_;
  std::unique_ptr<Index> index_;
};

}  // namespace Orvandel
