#pragma once
// Small sequence helpers used by the module core and by game code.

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/StdFunction.h"
#include "engine/random/Random.h"

namespace Orvandel {

class ExtensionMethods {
 public:
  // Dependency order: depth-first post-order over the source, so unrelated
  // items keep their source order and an item's dependencies come first, in
  // the order the dependency function gives them. With throwOnCycle, meeting
  // an item again before it is placed fails with "Cyclic dependency found on
  // item '<text>'".
  template <class T>
  static std::vector<T> TopologicalSort(const std::vector<T>& source,
                                        const std::function<std::vector<T>(const T&)>& dependencies,
                                        bool throwOnCycle, const std::function<std::string(const T&)>& text) {
    std::vector<T> result;
    std::set<T> visited, placed;
    std::function<void(const T&)> visit = [&](const T& item) {
      if (visited.count(item)) {
        if (throwOnCycle && !placed.count(item))
          throw std::runtime_error("Cyclic dependency found on item '" + text(item) + "'");
        return;
      }
      visited.insert(item);
      for (const T& d : dependencies(item)) visit(d);
      result.push_back(item);
      placed.insert(item);
    };
    for (const T& item : source) visit(item);
    return result;
  }

  template <class T>
  static void Swap(std::vector<T>& list, int indexA, int indexB) {
    const int n = static_cast<int>(list.size());
    if (indexA < 0 || indexB < 0 || indexA >= n || indexB >= n) return;
    std::swap(list[static_cast<size_t>(indexA)], list[static_cast<size_t>(indexB)]);
  }

  // In place, from the back: for n from the count down to 2, swap element
  // n - 1 with one at a uniform index below n.
  template <class T>
  static void Shuffle(std::vector<T>& list) {
    Shuffle(list, ::Engine::Random::Source());
  }
  template <class T>
  static void Shuffle(std::vector<T>& list, ::Engine::RandomSource& random) {
    for (int n = static_cast<int>(list.size()); n >= 2; --n) {
      const int k = random.Range(0, n);
      std::swap(list[static_cast<size_t>(k)], list[static_cast<size_t>(n - 1)]);
    }
  }

  // An element at a uniform index, or the default value for an empty list.
  template <class T>
  static T PickRandom(const std::vector<T>& list) {
    return PickRandom(list, ::Engine::Random::Source());
  }
  template <class T>
  static T PickRandom(const std::vector<T>& list, ::Engine::RandomSource& random) {
    if (list.empty()) return T{};
    return list[static_cast<size_t>(random.Range(0, static_cast<int>(list.size())))];
  }

  template <class T>
  static T Last(const std::vector<T>& list) {
    return list.empty() ? T{} : list.back();
  }

  // A sequence of exactly that one item.
  template <class T>
  static std::vector<T> Yield(T item) {
    std::vector<T> one;
    one.push_back(std::move(item));
    return one;
  }

  template <class T, class K>
  static std::vector<T> DistinctBy(const std::vector<T>& source, const std::function<K(const T&)>& key) {
    std::vector<T> out;
    std::set<K> seen;
    for (const T& item : source)
      if (seen.insert(key(item)).second) out.push_back(item);
    return out;
  }

  // One T per direct child of the component's object (the first on each), in
  // child order.
  template <class T>
  static std::vector<T*> GetFirstComponents(const ::Engine::Component& component) {
    std::vector<T*> out;
    for (::Engine::Transform* child : component.GetTransform()->Children())
      if (T* found = child->GetGameObject()->GetComponent<T>()) out.push_back(found);
    return out;
  }
};

}  // namespace Orvandel
