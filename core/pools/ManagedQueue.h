#pragma once
// A first-in-first-out queue from which any element can be removed.

#include <cstddef>
#include <list>
#include <optional>

#include "engine/core/StdFunction.h"

namespace Orvandel {

template <class T>
class ManagedQueue {
 public:
  void Enqueue(T element) { list_.push_back(std::move(element)); }
  // The front element, removed; nothing when empty.
  std::optional<T> Dequeue() {
    if (list_.empty()) return std::nullopt;
    T front = std::move(list_.front());
    list_.pop_front();
    return front;
  }
  // The front element, or nothing when empty.
  const T* Peek() const { return list_.empty() ? nullptr : &list_.front(); }
  // Removes the first occurrence.
  bool Remove(const T& element) {
    for (auto it = list_.begin(); it != list_.end(); ++it) {
      if (*it == element) {
        list_.erase(it);
        return true;
      }
    }
    return false;
  }
  // Removes every element the predicate holds for, front to back; returns how many.
  size_t RemoveAllMatching(const std::function<bool(const T&)>& predicate) {
    size_t removed = 0;
    for (auto it = list_.begin(); it != list_.end();) {
      if (predicate && predicate(*it)) {
        it = list_.erase(it);
        ++removed;
      } else {
        ++it;
      }
    }
    return removed;
  }
  bool Contains(const T& element) const {
    for (const auto& e : list_)
      if (e == element) return true;
    return false;
  }
  void Clear() { list_.clear(); }
  size_t Count() const { return list_.size(); }

  auto begin() const { return list_.begin(); }
  auto end() const { return list_.end(); }

 private:
  std::list<T> list_;
};

}  // namespace Orvandel
