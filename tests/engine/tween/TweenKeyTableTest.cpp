// The flat table behind the tween look-ups: keys must stay findable while
// others leave from the middle of a probe run, across the wrap at the end of
// the array and across growth. Hashes are chosen by hand to force those
// collisions.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/tween/TweenKeyTable.h"

namespace Engine::detail {
namespace {

// The table never reads through its list pointers: any distinct address
// stands for a tween.
TweenCore* Fake(int64_t n) { return reinterpret_cast<TweenCore*>(static_cast<uintptr_t>(0x1000 + 16 * n)); }

template <class Key>
void Add(TweenKeyTable<Key>& table, const Key& key, size_t hash, int64_t n) {
  TweenList& list = table.FindOrAdd(key, hash);
  ASSERT_EQ(list.head, nullptr) << "a new key starts empty";
  list.head = list.tail = Fake(n);
}

template <class Key>
void Remove(TweenKeyTable<Key>& table, const Key& key, size_t hash) {
  TweenList* list = table.Find(key, hash);
  ASSERT_NE(list, nullptr);
  *list = {};
  table.Erase(*list);
}

TEST(TweenKeyTable, KeysSurviveRemovalsInsideTheirProbeRun) {
  // 16 slots to begin with; homes 14 and 15 wrap onto slots 0 and 1.
  struct Case {
    const char* name;
    std::vector<size_t> hashes;  // of keys 0, 1, 2, ...
    std::vector<int64_t> removed;
  };
  const Case cases[] = {
      {"one home, first removed", {3, 3, 3, 3}, {0}},
      {"one home, middle removed", {3, 3, 3, 3}, {1, 2}},
      {"two homes interleaved", {3, 4, 3, 4, 3}, {0, 3}},
      {"a later home is not pulled before it", {3, 3, 5, 5, 4}, {1}},
      {"run wraps past the end", {14, 15, 14, 15, 14}, {0, 1}},
      {"wrapped slot with a home at the start", {15, 15, 0, 0, 15}, {0, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TweenKeyTable<int64_t> table;
    for (size_t k = 0; k < c.hashes.size(); ++k) Add<int64_t>(table, static_cast<int64_t>(k), c.hashes[k], static_cast<int64_t>(k));
    for (int64_t k : c.removed) Remove<int64_t>(table, k, c.hashes[static_cast<size_t>(k)]);
    EXPECT_EQ(table.Count(), c.hashes.size() - c.removed.size());
    for (size_t k = 0; k < c.hashes.size(); ++k) {
      const bool gone = std::find(c.removed.begin(), c.removed.end(), static_cast<int64_t>(k)) != c.removed.end();
      const TweenList* list = table.Find(static_cast<int64_t>(k), c.hashes[k]);
      if (gone) {
        EXPECT_EQ(list, nullptr) << "key " << k;
      } else {
        ASSERT_NE(list, nullptr) << "key " << k;
        EXPECT_EQ(list->head, Fake(static_cast<int64_t>(k))) << "key " << k;
      }
    }
  }
}

TEST(TweenKeyTable, MatchesAMapThroughGrowthAndChurn) {
  // Text keys too long to sit inline, so moves carry their buffers; hashes
  // from a narrow range, so runs are long and overlap.
  TweenKeyTable<std::string> table;
  std::map<std::string, int64_t> model;
  uint64_t state = 12345;
  const auto next = [&state] {
    state = state * 6364136223846793005ull + 1442695040888963407ull;
    return state >> 33;
  };
  const auto keyOf = [](uint64_t n) { return "a text id longer than the inline buffer #" + std::to_string(n); };
  const auto hashOf = [](uint64_t n) { return static_cast<size_t>(n % 7) * 5; };
  for (int step = 0; step < 4000; ++step) {
    const uint64_t n = next() % 300;
    const std::string key = keyOf(n);
    if (model.count(key)) {
      Remove<std::string>(table, key, hashOf(n));
      model.erase(key);
    } else {
      Add<std::string>(table, key, hashOf(n), static_cast<int64_t>(n));
      model[key] = static_cast<int64_t>(n);
    }
    if (step % 500 == 0 || step == 3999) {
      ASSERT_EQ(table.Count(), model.size()) << "step " << step;
      for (uint64_t m = 0; m < 300; ++m) {
        const TweenList* list = table.Find(keyOf(m), hashOf(m));
        const auto it = model.find(keyOf(m));
        if (it == model.end()) {
          ASSERT_EQ(list, nullptr) << "step " << step << " key " << m;
        } else {
          ASSERT_NE(list, nullptr) << "step " << step << " key " << m;
          ASSERT_EQ(list->head, Fake(it->second)) << "step " << step << " key " << m;
        }
      }
    }
  }
}

}  // namespace
}  // namespace Engine::detail
