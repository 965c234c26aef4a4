/*
 * Checks the ordered key-value map and its typed values mainly through their compact JSON, so one
 * string comparison covers keys, order and values at once. The tests build maps from initializer
 * lists, change them with Set, SetAll, Remove or the PutAt and Truncate pair, and compare the text
 * or the map itself. A table of single values then checks type and text side by side, because
 * int32 1 and int64 1 are different values.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "sdk/providers/PropertyMap.h"

namespace {

using PM::PropertyMap;
using PM::PropertyType;
using PM::PropertyValue;

TEST(PropertyMap, KeepsTheFirstOrderOfKeysAndReplacesInPlace) {
  PropertyMap map{{"b", int32_t{1}}, {"a", "x"}, {"c", nullptr}};
  map.Set("a", true);
  map.Set("d", 2.5f);
  EXPECT_EQ(map.ToCompactJson(), R"({"b":1,"a":true,"c":null,"d":2.5})");
  // A key holding null is still present: Find gives a pointer to its null value, and nullptr only
  // for a key that was not set.
  ASSERT_NE(map.Find("c"), nullptr);
  EXPECT_TRUE(map.Find("c")->IsNull());
  EXPECT_EQ(map.Find("missing"), nullptr);
  EXPECT_TRUE(map.Remove("b"));
  EXPECT_FALSE(map.Remove("b"));
  EXPECT_EQ(map.ToCompactJson(), R"({"a":true,"c":null,"d":2.5})");
}

TEST(PropertyMap, SetAllReplacesByNameWhereverTheKeysStandAndAppendsTheNewOnes) {
  PropertyMap customer{{"session", int32_t{1}}, {"a", int32_t{1}}, {"b", int32_t{1}}, {"c", int32_t{1}}};
  // session, a and b stand at other places here than in the map, so matching by position would
  // fail. x comes before c in the argument but is new, so it lands behind all the old keys.
  customer.SetAll({{"a", int32_t{2}}, {"b", int32_t{2}}, {"x", "new"}, {"c", int32_t{2}}, {"session", int32_t{2}}});
  EXPECT_EQ(customer.ToCompactJson(), R"({"session":2,"a":2,"b":2,"c":2,"x":"new"})");
  // An empty argument removes nothing, as SetAll merges.
  customer.SetAll({});
  EXPECT_EQ(customer.Size(), 5u);
}

TEST(PropertyMap, RewritingInPlaceGivesTheMapAsIfBuiltAfresh) {
  // Each shape rewrites the last one: longer, shorter, other keys and other
  // value types at the same places.
  const PropertyMap shapes[] = {
      {{"a", int32_t{1}}, {"b", "a text long enough to live on the heap"}},
      {{"a", "x"}, {"c", nullptr}, {"a longer key that lives on the heap", 2.5f}, {"d", true}},
      {{"e", int64_t{7}}},
      {},
      {{"b", "again"}, {"a", int32_t{3}}},
  };
  PropertyMap rewritten;
  for (const PropertyMap& shape : shapes) {
    size_t next = 0;
    // The indexes run from 0 without a gap, and next ends as the shape's size. Going from the
    // four-entry shape to the one-entry one, PutAt writes index 0 only and Truncate(1) drops the
    // three left over; for the empty shape Truncate(0) does all the work.
    for (const auto& [key, value] : shape) rewritten.PutAt(next++, key, value);
    rewritten.Truncate(next);
    EXPECT_EQ(rewritten, shape);
    EXPECT_EQ(rewritten.ToCompactJson(), shape.ToCompactJson());
  }
}

TEST(PropertyMap, ValuesKeepTheirType) {
  const struct {
    PropertyValue value;
    PropertyType type;
    const char* json;
  } cases[] = {
      {PropertyValue(int32_t{-7}), PropertyType::Int32, "-7"},
      {PropertyValue(int64_t{12345678901}), PropertyType::Int64, "12345678901"},
      {PropertyValue(0.1f), PropertyType::Float, "0.1"},
      {PropertyValue(std::numeric_limits<float>::quiet_NaN()), PropertyType::Float, "null"},
      {PropertyValue(false), PropertyType::Bool, "false"},
      // A C string is text, never a bool.
      {PropertyValue("B"), PropertyType::Text, "\"B\""},
      {PropertyValue("say \"hi\"\n"), PropertyType::Text, R"("say \"hi\"\n")"},
      {PropertyValue(std::optional<int32_t>()), PropertyType::Null, "null"},
      {PropertyValue(std::optional<std::string>("Epic")), PropertyType::Text, "\"Epic\""},
      {PropertyValue(), PropertyType::Null, "null"},
  };
  // NaN keeps the type Float though its text is null, as JSON has no NaN, so the type and the text
  // need separate checks.
  for (const auto& k : cases) {
    EXPECT_EQ(k.value.Type(), k.type) << k.json;
    EXPECT_EQ(k.value.ToJson(), k.json);
  }
  // Equal only with the same type.
  EXPECT_NE(PropertyValue(int32_t{1}), PropertyValue(int64_t{1}));
  EXPECT_NE(PropertyValue(int32_t{1}), PropertyValue(1.0f));
  EXPECT_EQ(PropertyValue("1"), PropertyValue(std::string("1")));
}

}  // namespace
