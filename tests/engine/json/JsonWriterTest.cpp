/*
 * Checks the text JsonWriter produces, from single strings up to whole trees, and that JsonReader
 * reads it back to an equal value. Strings have two forms, one keeping UTF-8 as it is and one in
 * pure ASCII, and the same rules apply to keys and values. The last two tests cover the shortcuts
 * for objects that hold just strings: writing members directly must match writing a tree, and a
 * text may be taken over unparsed only if parsing and writing would return the same bytes.
 */
#include <gtest/gtest.h>

#include <utility>

#include "engine/json/JsonReader.h"
#include "engine/json/JsonWriter.h"

namespace Engine {
namespace {

// WriteString appends to the buffer and adds the quotes itself, so the expected texts include
// them.
std::string Escaped(std::string_view text, bool escapeNonAscii) {
  std::string out;
  JsonWriter::WriteString(out, text, escapeNonAscii);
  return out;
}

TEST(JsonWriterTest, StringEscapes) {
  struct Case {
    std::string text;
    std::string plain;
    std::string ascii;
  };
  const Case cases[] = {
      {"abc", R"("abc")", R"("abc")"},
      {"q\"b\\s/", R"("q\"b\\s/")", R"("q\"b\\s/")"},
      {"\b\f\n\r\t", R"("\b\f\n\r\t")", R"("\u0008\u000c\u000a\u000d\u0009")"},
      {std::string("\x01\x1f\0", 3), R"("\u0001\u001f\u0000")", R"("\u0001\u001f\u0000")"},
      {"\x7f", "\"\x7f\"", R"("\u007f")"},
      {"caf\xC3\xA9", "\"caf\xC3\xA9\"", R"("caf\u00e9")"},
      {"\xE2\x80\xA8", "\"\xE2\x80\xA8\"", R"("\u2028")"},
      {"\xEF\xBF\xBF", "\"\xEF\xBF\xBF\"", R"("\uffff")"},
      {"\xF0\x9F\x98\x80", "\"\xF0\x9F\x98\x80\"", R"("\ud83d\ude00")"},
      {"\xF4\x8F\xBF\xBF", "\"\xF4\x8F\xBF\xBF\"", R"("\udbff\udfff")"},
      // Invalid UTF-8 is written as U+FFFD, one per bad byte.
      {"a\xFF" "b", "\"a\xEF\xBF\xBD" "b\"", R"("a\ufffdb")"},
      {"\xC3", "\"\xEF\xBF\xBD\"", R"("\ufffd")"},
      {"\xED\xA0\x80", "\"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\"", R"("\ufffd\ufffd\ufffd")"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Escaped(c.text, false), c.plain);
    std::string ascii = Escaped(c.text, true);
    EXPECT_EQ(ascii, c.ascii);
    // The range excludes control characters as well as 0x7F, which plain mode passes through.
    for (char ch : ascii) EXPECT_TRUE(ch >= 32 && ch <= 126) << ascii;
  }
}

TEST(JsonWriterTest, EscapedOutputReadsBackToTheSameText) {
  const std::string texts[] = {"plain", "tab\there", "\xC3\xA9\xE4\xB8\xAD\xF0\x9F\x98\x80", std::string("nul\0", 4)};
  for (const std::string& text : texts) {
    for (bool ascii : {false, true}) {
      JsonValue value(text);
      JsonReadResult back = JsonReader::Parse(JsonWriter::Write(value, {.escapeNonAscii = ascii}));
      ASSERT_TRUE(back) << back.error;
      EXPECT_EQ(back.value, value);
    }
  }
}

TEST(JsonWriterTest, CompactAndPrettyLayouts) {
  // The number 2.50 and the empty containers are there on purpose: the number must keep its zero,
  // and the containers must stay on one line when pretty.
  JsonValue value =
      JsonReader::Parse(R"({"name":"caf\u00e9","list":[1,2.50,[]],"empty":{},"nested":{"k":null,"b":true}})").value;
  EXPECT_EQ(JsonWriter::Write(value), "{\"name\":\"caf\xC3\xA9\",\"list\":[1,2.50,[]],\"empty\":{},\"nested\":{\"k\":null,\"b\":true}}");
  EXPECT_EQ(JsonWriter::Write(value, {.escapeNonAscii = true}),
            R"({"name":"caf\u00e9","list":[1,2.50,[]],"empty":{},"nested":{"k":null,"b":true}})");
  // The expected text holds the é itself, so this file has to be compiled as UTF-8 to match the
  // bytes the writer gives.
  const char* pretty = R"({
  "name": "café",
  "list": [
    1,
    2.50,
    []
  ],
  "empty": {},
  "nested": {
    "k": null,
    "b": true
  }
})";
  EXPECT_EQ(JsonWriter::Write(value, {.pretty = true}), pretty);
  EXPECT_EQ(value.ToJson(true), pretty);
  EXPECT_EQ(JsonWriter::Write(JsonReader::Parse("[1,[2]]").value, {.pretty = true, .indent = 4}),
            "[\n    1,\n    [\n        2\n    ]\n]");
  // The added line breaks and spaces must not change the value when read back.
  EXPECT_EQ(JsonReader::Parse(JsonWriter::Write(value, {.pretty = true})).value, value);
}

TEST(JsonWriterTest, KeysAreEscapedLikeValues) {
  JsonValue value;
  value.Set("a\"b\n\xC3\xA9", 1);
  EXPECT_EQ(value.ToJson(), "{\"a\\\"b\\n\xC3\xA9\":1}");
  EXPECT_EQ(JsonWriter::Write(value, {.escapeNonAscii = true}), R"({"a\"b\u000a\u00e9":1})");
}

TEST(JsonWriterTest, StringMembersAreWrittenAsTheWriterWritesStrings) {
  const std::pair<std::string_view, std::string_view> members[] = {
      {"TYPE", "3"}, {"", ""}, {"a\"b", "c\\d"}, {"tab", "x\ty"}, {"caf\xC3\xA9", "\xF0\x9F\x98\x80"}};
  // The braces are written by hand, while WriteStringMember puts the commas between members.
  std::string direct = "{";
  JsonValue tree = JsonValue::MakeObject();
  for (const auto& [key, text] : members) {
    JsonWriter::WriteStringMember(direct, key, text);
    tree.MutableMembers()->push_back(JsonMember{std::string(key), JsonValue(text)});
  }
  direct += '}';
  EXPECT_EQ(direct, JsonWriter::Write(tree));
}

// The copy is only safe where reading and writing again gives the same
// bytes: every text it takes must do so, and the ones it refuses show why.
TEST(JsonWriterTest, WrittenStringObjectsAreThoseThatWriteBackUnchanged) {
  struct Case {
    std::string text;
    bool taken;
  };
  const Case cases[] = {
      {R"({})", true},
      {R"({"TYPE":"3","POWER":"12.5","HP":""})", true},
      {R"({"k":"a b/c~!"})", true},
      {R"({"k":"v","k":"w"})", false},  // the read keeps one of them
      {R"({"k":"v", "l":"w"})", false},
      {R"( {"k":"v"})", false},
      {R"({"k":"a\"b"})", false},
      {R"({"k":"\u0041"})", false},
      {"{\"k\":\"caf\xC3\xA9\"}", false},
      {"{\"k\":\"\x7f\"}", false},
      {R"({"k":3})", false},
      {R"({"k":null})", false},
      {R"({"k":{"l":"v"}})", false},
      {R"(["k","v"])", false},
      {R"({"k":"v",})", false},
      {R"({"k":"v"}})", false},
      {R"({"k""v"})", false},
      {R"({"k":"v")", false},
      {R"({"k)", false},
      {"", false},
  };
  for (const Case& c : cases) {
    // For each text taken, the claim is then proved by really reading and writing it.
    EXPECT_EQ(JsonWriter::IsWrittenStringObject(c.text), c.taken) << c.text;
    if (!c.taken) continue;
    const JsonReadResult read = JsonReader::Parse(c.text);
    ASSERT_TRUE(read) << c.text;
    EXPECT_EQ(JsonWriter::Write(read.value), c.text);
  }
  // Past the keys it can hold unique ones, it leaves the text to the reader.
  std::string wide = "{";
  // The keys k0 to k63 are distinct and the text would write back unchanged. Refusing it costs a
  // parse but gives no wrong answer, so a false here does not mean that the text differs.
  for (int i = 0; i < 64; ++i) JsonWriter::WriteStringMember(wide, "k" + std::to_string(i), "v");
  wide += '}';
  EXPECT_FALSE(JsonWriter::IsWrittenStringObject(wide));
}

}  // namespace
}  // namespace Engine
