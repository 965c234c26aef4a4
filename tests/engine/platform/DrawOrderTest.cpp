#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/platform/DrawOrder.h"

namespace Engine {
namespace {

struct Drawn {
  float z;
  int order;
};

// The item indices in draw order as the integer keys give it, and as a
// stable sort comparing the depths and orders themselves gives it.
std::vector<uint32_t> ByKeys(const std::vector<Drawn>& items) {
  std::vector<DrawKey> keys, scratch;
  for (size_t i = 0; i < items.size(); ++i) keys.push_back({MakeDrawKey(items[i].z, items[i].order), static_cast<uint32_t>(i)});
  SortDrawKeys(keys, scratch);
  std::vector<uint32_t> out;
  for (const DrawKey& k : keys) out.push_back(k.item);
  return out;
}
std::vector<uint32_t> ByComparison(const std::vector<Drawn>& items) {
  std::vector<uint32_t> out(items.size());
  for (size_t i = 0; i < out.size(); ++i) out[i] = static_cast<uint32_t>(i);
  std::stable_sort(out.begin(), out.end(), [&](uint32_t a, uint32_t b) {
    if (items[a].z != items[b].z) return items[a].z > items[b].z;
    return items[a].order < items[b].order;
  });
  return out;
}

TEST(DrawOrderTest, FartherFirstThenCreationOrderThenGatherOrder) {
  const float inf = std::numeric_limits<float>::infinity();
  struct Case {
    const char* what;
    std::vector<Drawn> items;
  };
  const Case cases[] = {
      {"depths", {{0, 1}, {5, 2}, {-5, 3}, {2.5f, 4}, {-0.001f, 5}}},
      {"equal depths by creation", {{1, 30}, {1, 10}, {1, 20}}},
      {"one component's items keep their order", {{1, 7}, {1, 7}, {0, 7}, {1, 7}}},
      {"minus zero is zero", {{-0.0f, 2}, {0.0f, 1}, {-0.0f, 0}}},
      {"negative and extreme orders", {{0, INT_MIN}, {0, -1}, {0, INT_MAX}, {0, 0}, {0, 1}}},
      {"extreme depths", {{inf, 1}, {-inf, 2}, {std::numeric_limits<float>::max(), 3}, {-1e-30f, 4}, {1e-30f, 5}}},
  };
  for (const Case& c : cases) EXPECT_EQ(ByKeys(c.items), ByComparison(c.items)) << c.what;
}

TEST(DrawOrderTest, ManyItemsOverEveryByteOfTheKey) {
  // Depths and orders spread over whole ranges, with repeats, so that every
  // radix pass runs and ties are common.
  std::vector<Drawn> items;
  uint32_t state = 12345;
  const auto next = [&] { return state = state * 1664525u + 1013904223u; };
  for (int i = 0; i < 5000; ++i) {
    const float z = static_cast<float>(static_cast<int>(next() % 64) - 32) * (i % 3 == 0 ? 0.37f : 100.0f);
    const int order = static_cast<int>(next() % 40) * (i % 2 ? 1 : 50000000);
    items.push_back({z, order});
  }
  EXPECT_EQ(ByKeys(items), ByComparison(items));
}

}  // namespace
}  // namespace Engine
