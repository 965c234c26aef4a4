/*
 * Checks JSON reading by parsing short texts and comparing the values, the text written back, or
 * the error and its byte position. Good input keeps member order and, apart from a whole -0, the
 * spelling of its numbers, so compact text survives a round trip unchanged. Bad input gives a null
 * value with a reason and a position instead of an exception. Most tests go through one helper
 * that reports a parse error as a test failure.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/json/JsonReader.h"
#include "engine/json/JsonWriter.h"

namespace Engine {
namespace {

JsonValue Read(std::string_view text) {
  JsonReadResult result = JsonReader::Parse(text);
  // A function that returns a value cannot use ASSERT, so a failed parse is recorded here and the
  // caller goes on with the value it gets.
  EXPECT_TRUE(result) << text << ": " << result.error;
  return result.value;
}

TEST(JsonReaderTest, MemberOrderAndNumberTextSurviveARoundTrip) {
  const std::string texts[] = {
      R"({"zeta":1.50,"alpha":-0.0,"mid":{"b":2,"a":[1E+3,2.500e-3,0.10]},"big":123456789012345678901234567890})",
      R"([1,-2,9223372036854775807,-9223372036854775808,18446744073709551615,1e300,true,false,null,"s",{},[]])",
      R"({"k":"v","n":{"deep":{"deeper":[{"x":0.1},{"y":100.000}]}}})",
  };
  // Whole texts are compared, so turning 1.50 into 1.5, or sorting the keys, would fail here.
  for (const std::string& text : texts) EXPECT_EQ(Read(text).ToJson(), text);

  JsonValue value = Read(R"({"zeta":1.50,"alpha":2,"mid":3})");
  ASSERT_EQ(value.Members().size(), 3u);
  EXPECT_EQ(value.Members()[0].key, "zeta");
  EXPECT_EQ(value.Members()[1].key, "alpha");
  EXPECT_EQ(value.Members()[2].key, "mid");
  EXPECT_EQ(value["zeta"].NumberText(), "1.50");
  EXPECT_EQ(value["zeta"].AsDouble(), 1.5);
}

TEST(JsonReaderTest, WhitespaceAroundTokensIsNotKept) {
  EXPECT_EQ(Read(" {\n\t\"a\" : [ 1 , 2 ] ,\r\n \"b\":{ } }\n ").ToJson(), R"({"a":[1,2],"b":{}})");
}

TEST(JsonReaderTest, StringsFromEscapesAndRawUtf8) {
  struct Case {
    const char* text;
    std::string expected;
  };
  // The pair d83d de00 joins to U+1F600. Half a pair becomes U+FFFD, the bytes EF BF BD, and
  // reading goes on after it: in the row with three escapes the first is replaced and the other
  // two still form a pair.
  const Case cases[] = {
      {R"("\u00e9")", "\xC3\xA9"},
      {"\"\xC3\xA9\"", "\xC3\xA9"},
      {R"("\u00E9t\u00e9")", "\xC3\xA9t\xC3\xA9"},
      {R"("\ud83d\ude00")", "\xF0\x9F\x98\x80"},       // pair
      {"\"\xF0\x9F\x98\x80\"", "\xF0\x9F\x98\x80"},    // raw four-byte
      {R"("\ud800")", "\xEF\xBF\xBD"},                  // lone high
      {R"("\udc00x")", "\xEF\xBF\xBDx"},                // lone low
      {R"("\ud800\u0041")", "\xEF\xBF\xBD" "A"},        // high then not a low
      {R"("\ud800\ud83d\ude00")", "\xEF\xBF\xBD\xF0\x9F\x98\x80"},
      {R"("\\ud800")", "\\ud800"},                      // an escaped backslash, not an escape
      {R"("a\"b\\c\/d\b\f\n\r\t")", "a\"b\\c/d\b\f\n\r\t"},
  };
  for (const Case& c : cases) {
    JsonValue value = Read(c.text);
    ASSERT_TRUE(value.IsString()) << c.text;
    EXPECT_EQ(*value.GetString(), c.expected) << c.text;
  }
  // Keys too.
  EXPECT_TRUE(Read(R"({"caf\u00e9":1,"\ud800":2})").Has("caf\xC3\xA9"));
  EXPECT_TRUE(Read(R"({"caf\u00e9":1,"\ud800":2})").Has("\xEF\xBF\xBD"));
}

TEST(JsonReaderTest, MalformedTextFailsWithPositionAndReason) {
  struct Case {
    std::string text;
    size_t position;
    const char* reason;
  };
  // The position counts bytes up to and including the one that broke the parse, so it starts at 1:
  // in "[1 2]" the 2 is byte 4. When the input ends too early it is the length of the text, 0 for
  // an empty one. "[01]" fails at the 1, because 0 is already a whole number.
  const Case cases[] = {
      {"[1, 2", 5, "unexpected end of input"},
      {R"({"a": "unterm)", 13, "missing closing quote"},
      {R"({"a": 1,})", 9, "syntax error"},
      {"[1 2]", 4, "syntax error"},
      {"", 0, "unexpected end of input"},
      {"[1] x", 5, "syntax error"},
      {"{\"a\":\n  tru}", 12, "line 2"},
      {"[01]", 3, "syntax error"},
      {"// comment\n1", 1, "syntax error"},
      {"[1, 1e400]", 9, "overflow parsing '1e400' at byte 9"},
  };
  for (const Case& c : cases) {
    JsonReadResult result = JsonReader::Parse(c.text);
    EXPECT_FALSE(result) << c.text;
    EXPECT_TRUE(result.value.IsNull());
    EXPECT_EQ(result.errorPosition, c.position) << c.text << ": " << result.error;
    EXPECT_NE(result.error.find(c.reason), std::string::npos) << c.text << ": " << result.error;
    // The tag that the nlohmann library puts in its messages must not reach the reader of the
    // error.
    EXPECT_EQ(result.error.find("json.exception"), std::string::npos) << result.error;
  }
}

TEST(JsonReaderTest, InvalidUtf8FailsCleanly) {
  // The last case passes its length, since building the string from the bare literal would stop at
  // the zero byte.
  const std::string cases[] = {
      "\"\xFF\"",             // never valid
      "\"\xC3\"",             // cut sequence
      "\"\xC0\xAF\"",         // overlong
      "\"\xED\xA0\x80\"",     // encoded surrogate
      "{\"\xF5\x80\x80\x80\":1}",
      std::string("\"a\0b\"", 5),  // raw control character
  };
  for (const std::string& text : cases) {
    JsonReadResult result = JsonReader::Parse(text);
    EXPECT_FALSE(result);
    EXPECT_FALSE(result.error.empty());
    EXPECT_GT(result.errorPosition, 0u);
  }
}

TEST(JsonReaderTest, DeepNestingStopsAtTheDepthLimit) {
  const std::string deep = std::string(10000, '[') + std::string(10000, ']');
  JsonReadResult result = JsonReader::Parse(deep);
  EXPECT_FALSE(result);
  // The error falls on the first bracket past the limit, so the other 9871 opening ones are not
  // descended into.
  EXPECT_EQ(result.errorPosition, 129u);
  EXPECT_NE(result.error.find("deeper than 128"), std::string::npos) << result.error;

  // Up to the limit reads; one more does not, objects count alike.
  std::string atLimit = std::string(128, '[') + std::string(128, ']');
  EXPECT_TRUE(JsonReader::Parse(atLimit));
  EXPECT_FALSE(JsonReader::Parse("[" + atLimit + "]"));
  // Two objects, an array and an inner object make four levels; the next text stops at three and
  // is read.
  EXPECT_FALSE(JsonReader::Parse(R"({"a":{"b":[{}]}})", {.maxDepth = 3}));
  EXPECT_TRUE(JsonReader::Parse(R"({"a":{"b":[1]}})", {.maxDepth = 3}));

  // A bracket inside a string does not count.
  JsonReadResult shallow = JsonReader::Parse(R"(["[[[[", ["x"]])", {.maxDepth = 2});
  EXPECT_TRUE(shallow) << shallow.error;
  JsonReadResult tooDeep = JsonReader::Parse("{\"[[\":\n [[1]]}", {.maxDepth = 2});
  EXPECT_FALSE(tooDeep);
  // Two brackets inside the key are skipped. The outer brace is level 1, byte 9 opens level 2 and
  // byte 10 level 3, which is column 3 of its line after a space and a bracket.
  EXPECT_EQ(tooDeep.errorPosition, 10u);
  EXPECT_NE(tooDeep.error.find("line 2, column 3"), std::string::npos) << tooDeep.error;
}

TEST(JsonReaderTest, RepeatedKeysKeepTheirFirstPlaceAndLastValue) {
  EXPECT_EQ(Read(R"({"a":1,"b":2,"a":3})").ToJson(), R"({"a":3,"b":2})");
  // Large objects take the other path.
  std::string text = "{";
  for (int i = 0; i < 40; ++i) text += "\"k" + std::to_string(i) + "\":" + std::to_string(i) + ",";
  text += "\"k5\":\"again\"}";
  JsonValue value = Read(text);
  // Keys k0 to k39 make 40; the repeated k5 adds no member but replaces the value in its old
  // place.
  EXPECT_EQ(value.Size(), 40u);
  EXPECT_EQ(value.Members()[5].key, "k5");
  EXPECT_EQ(value["k5"].AsString(), "again");
  EXPECT_EQ(value.Members()[39].key, "k39");
}

TEST(JsonReaderTest, WholeNumbersKeepTheirShortestText) {
  // Around the lengths that surely fit 64 bits, and past the ranges, where
  // a whole number reads as a floating-point one and keeps its text as well.
  struct Case {
    const char* text;
    const char* kept;
  };
  // Eighteen digits fit a signed 64-bit number whatever they are; nineteen may not. The rows step
  // one past the signed minimum and one past the unsigned maximum. A whole -0 becomes 0, unlike
  // the -0.0 of the round-trip test, which keeps its sign.
  const Case cases[] = {
      {"0", "0"},
      {"-0", "0"},
      {"-7", "-7"},
      {"999999999999999999", "999999999999999999"},
      {"-999999999999999999", "-999999999999999999"},
      {"1000000000000000000", "1000000000000000000"},
      {"-9223372036854775808", "-9223372036854775808"},
      {"-9223372036854775809", "-9223372036854775809"},
      {"18446744073709551615", "18446744073709551615"},
      {"18446744073709551616", "18446744073709551616"},
  };
  for (const Case& c : cases) {
    // Read both inside an array and as the whole document, so the number ends once at a bracket
    // and once at the end of the text.
    const JsonValue array = Read(std::string("[") + c.text + "]");
    EXPECT_EQ(array[0].NumberText(), c.kept) << c.text;
    EXPECT_EQ(Read(c.text).NumberText(), c.kept) << c.text;
  }
  // Beyond a double's range it is refused, as "1e400" is.
  EXPECT_FALSE(JsonReader::Parse("[" + std::string(400, '9') + "]"));
  EXPECT_EQ(Read("-0").AsInt64(), 0);
  EXPECT_EQ(Read("999999999999999999").AsInt64(), 999999999999999999);
}

TEST(JsonReaderTest, ScalarDocuments) {
  EXPECT_EQ(Read("42").AsInt(), 42);
  EXPECT_EQ(Read("\"x\"").AsString(), "x");
  EXPECT_TRUE(Read(" null ").IsNull());
  EXPECT_EQ(Read("true").GetBool(), true);
  // The three leading bytes are skipped, so a file saved with a mark reads like one without.
  EXPECT_EQ(Read("\xEF\xBB\xBF{}").Kind(), JsonKind::Object);  // byte-order mark
}

}  // namespace
}  // namespace Engine
