#pragma once
// A mutable key and value, as the plug-in manager's tools keep small
// records in place (the frame-rate counter's frame count and time).

namespace PM {

template <class K, class V>
struct PMPair {
  K key{};
  V value{};
};

}  // namespace PM
