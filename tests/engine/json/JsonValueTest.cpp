/*
 * Checks how a JsonValue is read, built, changed, copied and compared. A number is held as its
 * JSON text and converted when an accessor asks, so the tests look both at the text and at the
 * ranges of the conversions. A request that does not suit the kind gives an empty optional, a
 * fallback, a null value or a null pointer instead of an exception. Values come from constructors,
 * from number text or from JsonReader::Parse, and changed trees are checked through ToJson.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/json/JsonReader.h"
#include "engine/json/JsonValue.h"

namespace Engine {
namespace {

// The optional is dereferenced unchecked, so the text must be a valid JSON number; refused texts
// are tested on FromNumberText directly.
JsonValue Number(std::string_view text) { return *JsonValue::FromNumberText(text); }

TEST(JsonValueTest, TypedAccessorsReportTheWrongKind) {
  const JsonValue values[] = {JsonValue(), JsonValue(true), Number("7"), JsonValue("7"), JsonValue::MakeArray(),
                              JsonValue::MakeObject()};
  // One value of each kind. The number is 7 because GetInt must succeed for it; with 3.5 it would
  // be empty although IsNumber holds.
  for (const JsonValue& v : values) {
    EXPECT_EQ(v.GetBool().has_value(), v.IsBool());
    EXPECT_EQ(v.GetInt().has_value(), v.IsNumber());
    EXPECT_EQ(v.GetDouble().has_value(), v.IsNumber());
    EXPECT_EQ(v.GetString().has_value(), v.IsString());
    EXPECT_EQ(v.NumberText().has_value(), v.IsNumber());
  }
  // There is no conversion between kinds: the string "7" is not read as a number, so the fallback
  // comes back.
  EXPECT_EQ(JsonValue("7").AsInt(-1), -1);
  EXPECT_EQ(JsonValue(3).AsString("none"), "none");
  EXPECT_EQ(JsonValue().AsBool(true), true);
  EXPECT_EQ(JsonValue("x").Size(), 0u);
  // A lookup on the wrong kind gives a null value, which lets a chain such as a["x"][2]["y"] run
  // without a check at each step.
  EXPECT_TRUE(JsonValue(5)["key"].IsNull());
  EXPECT_TRUE(JsonValue(5)[0].IsNull());
}

TEST(JsonValueTest, NumbersReadFromTheirText) {
  struct Case {
    const char* text;
    // An empty integer means the number is not whole or does not fit; it is neither cut nor
    // clamped.
    std::optional<int32_t> asInt;
    std::optional<int64_t> asInt64;
    std::optional<double> asDouble;
  };
  // What counts is the value, not the spelling: 3.0 and 3e2 are whole. 9.3e18 is whole too but
  // above the int64 limit of about 9.22e18, and 1e400 exceeds even a double.
  const Case cases[] = {
      {"42", 42, 42, 42.0},
      {"-7", -7, -7, -7.0},
      {"3.0", 3, 3, 3.0},
      {"3e2", 300, 300, 300.0},
      {"3.5", std::nullopt, std::nullopt, 3.5},
      {"2147483647", 2147483647, 2147483647, 2147483647.0},
      {"2147483648", std::nullopt, 2147483648LL, 2147483648.0},
      {"-2147483648", std::numeric_limits<int32_t>::min(), -2147483648LL, -2147483648.0},
      {"9223372036854775807", std::nullopt, std::numeric_limits<int64_t>::max(), 9223372036854775807.0},
      {"9223372036854775808", std::nullopt, std::nullopt, 9223372036854775808.0},
      {"9.3e18", std::nullopt, std::nullopt, 9.3e18},
      {"1e400", std::nullopt, std::nullopt, std::nullopt},
      {"0.1", std::nullopt, std::nullopt, 0.1},
  };
  for (const Case& c : cases) {
    JsonValue v = Number(c.text);
    EXPECT_EQ(v.GetInt(), c.asInt) << c.text;
    EXPECT_EQ(v.GetInt64(), c.asInt64) << c.text;
    EXPECT_EQ(v.GetDouble(), c.asDouble) << c.text;
  }
  // Floats round once, from the text.
  EXPECT_EQ(Number("0.1").GetFloat(), 0.1f);
  // 16777217 is 2^24 + 1, halfway between the floats 16777216 and 16777218, and the tie goes to
  // the even one.
  EXPECT_EQ(Number("16777217").GetFloat(), 16777216.0f);
  // A float ends near 3.4e38, so this is empty although a double could hold it.
  EXPECT_FALSE(Number("1e39").GetFloat());
}

TEST(JsonValueTest, NumberTextMustBeJson) {
  for (const char* good : {"0", "-0", "1.50", "-1.5e-3", "1E+2", "12345678901234567890123"})
    EXPECT_TRUE(JsonValue::FromNumberText(good)) << good;
  for (const char* bad : {"", "-", "01", "1.", ".5", "1e", "+1", "0x10", "NaN", "1 ", "1.5.5", "Infinity"})
    EXPECT_FALSE(JsonValue::FromNumberText(bad)) << bad;
}

TEST(JsonValueTest, BuiltNumbersGetTheirShortestText) {
  struct Case {
    JsonValue value;
    const char* text;
  };
  // The shortest text that reads back to the same value of its own type: 0.1f gives 0.1, not the
  // longer digits it would have as a double. Whole doubles lose their fraction, so 100.0 becomes
  // 100.
  const Case cases[] = {
      {JsonValue(0), "0"},
      {JsonValue(-12), "-12"},
      {JsonValue(std::numeric_limits<int64_t>::min()), "-9223372036854775808"},
      {JsonValue(std::numeric_limits<uint64_t>::max()), "18446744073709551615"},
      {JsonValue(0.1), "0.1"},
      {JsonValue(0.1f), "0.1"},
      {JsonValue(1.5), "1.5"},
      {JsonValue(100.0), "100"},
      {JsonValue(1e21), "1e+21"},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(c.value.IsNumber()) << c.text;
    EXPECT_EQ(c.value.NumberText(), c.text);
    EXPECT_TRUE(JsonValue::FromNumberText(*c.value.NumberText())) << c.text;
  }
  EXPECT_EQ(JsonValue(0.1f).GetFloat(), 0.1f);
  // JSON has no spelling for NaN or infinity, so such a value becomes null.
  EXPECT_TRUE(JsonValue(std::numeric_limits<double>::quiet_NaN()).IsNull());
  EXPECT_TRUE(JsonValue(std::numeric_limits<float>::infinity()).IsNull());
  // A bool stays a bool, a character text stays a string.
  EXPECT_TRUE(JsonValue(true).IsBool());
  // In C++ a character pointer converts to bool more readily than to a string class, so the string
  // case needs its own constructor.
  EXPECT_TRUE(JsonValue("true").IsString());
}

TEST(JsonValueTest, BuildingAndMutating) {
  // Starts as null; the first Set turns it into an object.
  JsonValue root;
  ASSERT_TRUE(root.Set("name", "Quen"));
  ASSERT_TRUE(root.Set("level", 3));
  JsonValue* items = root.Set("items", JsonValue::MakeArray());
  ASSERT_TRUE(items);
  items->Append(1);
  items->Append("two");
  // Append returns a pointer to the new element inside the tree. Setting a key through it turns
  // that null into an object in place.
  JsonValue* stats = items->Append(JsonValue());
  stats->Set("hp", 10.5);
  EXPECT_EQ(root.ToJson(), R"({"name":"Quen","level":3,"items":[1,"two",{"hp":10.5}]})");

  // Replacing keeps the place; new keys go last.
  root.Set("name", "Thal");
  root.Set("zone", 2);
  EXPECT_EQ(root.Members()[0].key, "name");
  EXPECT_EQ(root["name"].AsString(), "Thal");
  EXPECT_EQ(root.Members().back().key, "zone");

  EXPECT_TRUE(root.Remove("level"));
  EXPECT_FALSE(root.Remove("level"));
  // The array is looked up afresh, because members were added to root after the first pointer was
  // taken.
  EXPECT_TRUE(root.Find("items")->RemoveAt(0));
  EXPECT_FALSE(root.Find("items")->RemoveAt(9));
  EXPECT_EQ(root.ToJson(), R"({"name":"Thal","items":["two",{"hp":10.5}],"zone":2})");

  // Wrong kinds refuse instead of throwing or converting.
  JsonValue text("x");
  EXPECT_EQ(text.Append(1), nullptr);
  EXPECT_EQ(text.Set("k", 1), nullptr);
  EXPECT_FALSE(text.Remove("k"));
  EXPECT_EQ(text.AsString(), "x");
  EXPECT_EQ(root.Append(1), nullptr);
}

TEST(JsonValueTest, EqualityAndCopies) {
  JsonValue a = JsonReader::Parse(R"({"x":[1,2,{"y":"z"}],"n":1.50})").value;
  JsonValue b = a;
  EXPECT_EQ(a, b);
  // Changes the copy three levels down; a still holding "z" shows that the nested values are not
  // shared.
  b.Find("x")->At(2)->Set("y", "changed");
  EXPECT_NE(a, b);
  EXPECT_EQ(a["x"][2]["y"].AsString(), "z");
  // Number text matters; member order matters.
  EXPECT_NE(Number("1.5"), Number("1.50"));
  EXPECT_NE(JsonReader::Parse(R"({"a":1,"b":2})").value, JsonReader::Parse(R"({"b":2,"a":1})").value);
  JsonValue moved = std::move(b);
  EXPECT_EQ(moved["x"][2]["y"].AsString(), "changed");
}

}  // namespace
}  // namespace Engine
