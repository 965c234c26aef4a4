#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "data/OrderedDictionary.h"

namespace {

using Orvandel::Data::OrderedDictionary;
using Entries = std::vector<std::pair<std::string, int>>;

Entries Walk(const OrderedDictionary<int>& d) { return Entries(d.begin(), d.end()); }

// Entries added in bulk are indexed only when a lookup needs them; every
// lookup, replacement and removal afterwards sees all of them at their places.
TEST(OrderedDictionary, LookupsAfterBulkAppendsSeeEveryEntryInPlace) {
  OrderedDictionary<int> d;
  d.Append("a", 1);
  d.Append("b", 2);
  d.Append("c", 3);
  ASSERT_NE(d.Find("c"), nullptr);
  EXPECT_EQ(*d.Find("c"), 3);
  d.Append("d", 4);  // after the index was built once
  d.Set("b", 20);    // replaced in place
  d.Set("e", 5);     // new: at the end
  EXPECT_EQ(Walk(d), (Entries{{"a", 1}, {"b", 20}, {"c", 3}, {"d", 4}, {"e", 5}}));
  EXPECT_TRUE(d.Remove("a"));
  d.Append("f", 6);
  EXPECT_FALSE(d.Contains("a"));
  for (const auto& [key, value] : Entries{{"b", 20}, {"c", 3}, {"d", 4}, {"e", 5}, {"f", 6}}) {
    ASSERT_NE(d.Find(key), nullptr) << key;
    EXPECT_EQ(*d.Find(key), value) << key;
  }
  EXPECT_FALSE(d.TryAdd("f", 7));
  EXPECT_EQ(Walk(d), (Entries{{"b", 20}, {"c", 3}, {"d", 4}, {"e", 5}, {"f", 6}}));
  d.Clear();
  EXPECT_FALSE(d.Contains("b"));
  d.Append("b", 1);
  EXPECT_EQ(*d.Find("b"), 1);
}

// A copy taken before the index caught up is a dictionary of its own.
TEST(OrderedDictionary, ACopyWithEntriesNotYetIndexedFindsThemAndStaysApart) {
  OrderedDictionary<int> original;
  original.Append("x", 1);
  ASSERT_TRUE(original.Contains("x"));
  original.Append("y", 2);
  OrderedDictionary<int> copy = original;
  copy.Set("y", 20);
  copy.Remove("x");
  EXPECT_EQ(Walk(copy), (Entries{{"y", 20}}));
  EXPECT_EQ(*original.Find("y"), 2);
  EXPECT_EQ(Walk(original), (Entries{{"x", 1}, {"y", 2}}));
}

}  // namespace
