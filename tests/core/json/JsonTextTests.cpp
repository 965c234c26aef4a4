/*
 * Pins down how JSON text turns into a PropertyTree and back into text. Most tests read a
 * document, look at single properties or nested trees, and compare the text written from the tree
 * with the expected one. The expected texts follow the writer's order, in which the scalars of a
 * level come before its nested objects and lists. Later parts cover escapes and broken UTF-8, the
 * number grammar, pretty printing and the errors for malformed input. The last test feeds cut,
 * damaged and random input and accepts only a tree or the format error.
 */
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "core/config/PropertyTree.h"
#include "core/json/InvalidJsonFormatException.h"
#include "core/json/Json.h"
#include "core/json/JsonParser.h"
#include "core/json/JsonProperty.h"
#include "core/json/JsonUtility.h"

namespace {

using Orvandel::PropertyTree;
using namespace Orvandel::Serialization::Json;

// The lenient way in: it takes text after the document and a missing close.
// GetPropertyTreeFromCompleteJson is the strict counterpart.
std::shared_ptr<PropertyTree> Read(std::string_view text) { return Json::GetPropertyTreeFromJson(text); }

// Looks up a property and views it as a JsonProperty, so that its kind and quoting can be checked.
// On a missing key or another property class it records a failure and returns a stand-alone
// "<missing>" property, so the calling test goes on without touching a null pointer. The reference
// is good only as long as the tree keeps the property.
const JsonProperty& JsonAt(const PropertyTree& tree, std::string_view key) {
  auto property = tree.GetProperty(key);
  EXPECT_TRUE(property) << key;
  static const JsonProperty missing("<missing>");
  if (!property) return missing;
  auto* json = dynamic_cast<const JsonProperty*>(property.get());
  EXPECT_TRUE(json) << key << " is not a JSON property";
  return json ? *json : missing;
}

// --- reading and writing ---------------------------------------------------

TEST(JsonText, ReadsKindsAndWritesBackByteForByte) {
  // Comes back byte for byte only because the scalar stands before the nested levels; with "a" at
  // the end the writer would move it to the front.
  const std::string text = R"({"a":1,"b":[true,null,"x"],"c":{}})";
  auto tree = Read(text);
  ASSERT_TRUE(tree);
  EXPECT_FALSE(tree->HasSequentialLayout);

  EXPECT_EQ(JsonAt(*tree, "a").Value(), "1");
  EXPECT_EQ(JsonAt(*tree, "a").ObjectType, JsonObjectType::Number);
  EXPECT_FALSE(JsonAt(*tree, "a").EnquoteValue);

  auto b = tree->GetPropertyTree("b");
  ASSERT_TRUE(b);
  // A list is a tree with this flag set and its elements keyed by position as text, "0", "1", "2".
  EXPECT_TRUE(b->HasSequentialLayout);
  struct Element {
    const char* key;
    const char* text;
    JsonObjectType kind;
  };
  for (const Element& e : {Element{"0", "true", JsonObjectType::Boolean}, Element{"1", "null", JsonObjectType::Null},
                           Element{"2", "x", JsonObjectType::String}}) {
    EXPECT_EQ(JsonAt(*b, e.key).Value(), e.text) << e.key;
    EXPECT_EQ(JsonAt(*b, e.key).ObjectType, e.kind) << e.key;
  }
  EXPECT_TRUE(JsonAt(*b, "2").EnquoteValue);

  auto c = tree->GetPropertyTree("c");
  ASSERT_TRUE(c);
  EXPECT_TRUE(c->Properties().empty());
  EXPECT_TRUE(c->PropertyTrees().empty());
  // An empty object and an empty list both have no children, so this flag is what keeps {} from
  // being written as [].
  EXPECT_FALSE(c->HasSequentialLayout);

  EXPECT_EQ(Json::GetJsonFromPropertyTree(*tree), text);
}

TEST(JsonText, RoundTripsKeepLiteralsAsWritten) {
  // Each literal would change if it passed through a numeric type: 1.50 would lose its zero, 1E+2
  // its spelling, -0 perhaps its sign and the 30-digit number its precision. Coming back unchanged
  // means the text of the number is what is kept.
  const std::vector<std::string> texts = {
      R"({"n":1.50,"e":1E+2,"z":-0,"big":123456789012345678901234567890})",
      R"({"s":"","t":true,"f":false,"n":null})",
      R"([])",
      R"([[],{},[[1]]])",
      R"({"a\/b":"c\/d","q":"say \"hi\"","u":"é😀"})",
  };
  for (const auto& text : texts) {
    EXPECT_EQ(Json::GetJsonFromPropertyTree(*Read(text)), text) << text;
  }
}

TEST(JsonText, WhiteSpaceAroundTokensIsDropped) {
  // The no-break space (C2 A0) and the line separator U+2028 (E2 80 A8) count as blanks between
  // tokens just like tabs and line breaks. The blank inside "x y" is content and stays.
  auto tree = Read(" {\n\t\"a\" : 12 ,\r\n \"b\" : [ 1 , \"x y\" ] ,\"c\":\xC2\xA0true\xE2\x80\xA8}  ");
  EXPECT_EQ(Json::GetJsonFromPropertyTree(*tree), R"({"a":12,"c":true,"b":[1,"x y"]})");
}

TEST(JsonText, PropertiesAreWrittenBeforeNestedTrees) {
  // Positions count scalars and nested levels together, so the object gets key "1" and the 3 gets
  // key "2". Writing puts the scalars first, so a mixed list comes back as 1, 3, {"k":2}, in
  // another order than it was read.
  auto list = Read(R"([1,{"k":2},3])");
  ASSERT_TRUE(list->HasSequentialLayout);
  EXPECT_EQ(JsonAt(*list, "0").Value(), "1");
  EXPECT_EQ(JsonAt(*list, "2").Value(), "3");
  ASSERT_TRUE(list->GetPropertyTree("1"));
  EXPECT_EQ(JsonAt(*list->GetPropertyTree("1"), "k").Value(), "2");
  EXPECT_EQ(Json::GetJsonFromPropertyTree(*list), R"([1,3,{"k":2}])");

  auto object = Read(R"({"t":{"x":1},"p":"v","l":[],"q":2})");
  EXPECT_EQ(Json::GetJsonFromPropertyTree(*object), R"({"p":"v","q":2,"t":{"x":1},"l":[]})");
}

TEST(JsonText, PlainPropertiesAreQuotedAndJsonPropertiesFollowTheirKind) {
  PropertyTree tree;
  // A property added as plain text carries no JSON kind, so 12 is written in quotes here and bare
  // in the next property, whose kind is Number.
  tree.AddProperty("plain", "12");
  tree.AddProperty("number", std::make_shared<JsonProperty>("12", JsonObjectType::Number));
  tree.AddProperty("text", std::make_shared<JsonProperty>("a\"b"));
  auto list = std::make_shared<PropertyTree>();
  list->HasSequentialLayout = true;
  list->AddProperty("0", std::make_shared<JsonProperty>("null", JsonObjectType::Null));
  tree.AddPropertyTree("list", list);
  EXPECT_EQ(Json::GetJsonFromPropertyTree(tree), R"({"plain":"12","number":12,"text":"a\"b","list":[null]})");
}

TEST(JsonText, TextAfterTheDocumentIsIgnoredAndAMissingCloseReadsToTheEnd) {
  EXPECT_EQ(Json::GetJsonFromPropertyTree(*Read(R"({"a":1} trailing {"b":2})")), R"({"a":1})");
  // The last member is lost: a bare value is stored when a comma or a closing bracket ends it, and
  // 3 is followed by neither. In the next line the comma after 1 is enough to keep "c", although
  // three levels are left open.
  EXPECT_EQ(Json::GetJsonFromPropertyTree(*Read(R"({"a":1,"b":{"c":2},"d":3)")), R"({"a":1,"b":{"c":2}})");
  EXPECT_EQ(Json::GetJsonFromPropertyTree(*Read(R"({"a":{"b":{"c":1,)")), R"({"a":{"b":{"c":1}}})");
  // Empty or blank text gives an empty object tree, not a null pointer.
  EXPECT_EQ(Json::GetJsonFromPropertyTree(*Read("")), "{}");
  EXPECT_EQ(Json::GetJsonFromPropertyTree(*Read("   ")), "{}");
}

TEST(JsonText, TheCompleteReaderRefusesTextCutInsideItsTopLevelValue) {
  // Texts that the lenient reader would accept are refused here if the outermost bracket is never
  // closed. Text after the close is still ignored, and in {"a":"}" the brace is part of a string,
  // so it does not count as a close.
  struct Case {
    const char* text;
    const char* read;  // nullptr: refused
  };
  const Case cases[] = {
      {R"({"Ss":"True"})", R"({"Ss":"True"})"},
      {R"({"a":[1,2]} trailing)", R"({"a":[1,2]})"},
      {R"([1,{"b":2}])", R"([1,{"b":2}])"},
      {R"({"Ss":"True")", nullptr},
      {R"({"Ss":"True",)", nullptr},
      {R"({"a":{"b":1})", nullptr},
      {R"([1,2)", nullptr},
      {R"({"a":"}")", nullptr},
      {"", nullptr},
      {"   ", nullptr},
  };
  for (const auto& c : cases) {
    if (c.read) {
      EXPECT_EQ(Json::GetJsonFromPropertyTree(*Json::GetPropertyTreeFromCompleteJson(c.text)), c.read) << c.text;
    } else {
      EXPECT_THROW(Json::GetPropertyTreeFromCompleteJson(c.text), InvalidJsonFormatException) << c.text;
    }
  }
}

TEST(JsonText, ParseReportsTheClosingBracketOfTheLevel) {
  const std::string text = R"(xx{"a":[1,2],"b":3}yy)";
  size_t end = 0;
  // The start is the position after the opening bracket: in this text '[' is at 7 and the first
  // element at 8. The position reported is that of the closing bracket in the whole text, 11 for
  // the list and 18 for the object, so a caller can go on from there.
  auto inner = JsonParser::ParseJsonToPropertyTree(text, 8, end);  // just after '['
  EXPECT_TRUE(inner->HasSequentialLayout);
  EXPECT_EQ(end, text.find(']'));
  auto level = JsonParser::ParseJsonToPropertyTree(text, 3, end);  // just after '{'
  EXPECT_EQ(end, text.find('}'));
  EXPECT_EQ(Json::GetJsonFromPropertyTree(*level), R"({"b":3,"a":[1,2]})");
}

TEST(JsonText, UnquotedTextThatIsNoLiteralIsReadAsAString) {
  // 01 looks like a number but the grammar allows no leading zero, so it becomes a string, like
  // hello. Both gain quotes when written.
  auto tree = Read(R"({"a":hello,"b":01})");
  EXPECT_EQ(JsonAt(*tree, "a").Value(), "hello");
  EXPECT_EQ(JsonAt(*tree, "a").ObjectType, JsonObjectType::String);
  EXPECT_EQ(JsonAt(*tree, "b").ObjectType, JsonObjectType::String);
  EXPECT_EQ(Json::GetJsonFromPropertyTree(*tree), R"({"a":"hello","b":"01"})");
}

// Sets no exception policy itself, so it relies on the reporting one being in force. For nested
// levels the first also wins: "t" stays the object and does not become the list.
TEST(JsonText, DuplicateKeysKeepTheFirstValueWhenErrorsAreOnlyReported) {
  auto tree = Read(R"({"a":1,"a":2,"t":{},"t":[]})");
  EXPECT_EQ(JsonAt(*tree, "a").Value(), "1");
  EXPECT_FALSE(tree->GetPropertyTree("t")->HasSequentialLayout);
}

// --- escapes ---------------------------------------------------------------

TEST(JsonText, ReadsEscapes) {
  struct Case {
    const char* json;
    // A std::string and not a C string, because one expected value is a single zero byte, which
    // would otherwise end the text.
    std::string value;
  };
  // The surrogate pair shows the arithmetic: 0x10000 + (0xD83D - 0xD800) * 0x400 + (0xDE00 -
  // 0xDC00) = 0x1F600, four bytes in UTF-8. A surrogate without its partner gives U+FFFD (EF BF
  // BD), and the text after it is kept.
  const std::vector<Case> cases = {
      {R"({"v":"\u00e9\n"})", "\xC3\xA9\n"},
      {R"({"v":"\"\\\/\b\f\n\r\t"})", "\"\\/\b\f\n\r\t"},
      {R"({"v":"a\u0041b"})", "aAb"},
      {R"({"v":"\u20AC"})", "\xE2\x82\xAC"},
      {R"({"v":"\ud83d\ude00"})", "\xF0\x9F\x98\x80"},      // a surrogate pair is one character
      {R"({"v":"\ud83dx"})", "\xEF\xBF\xBDx"},              // a lone high surrogate
      {R"({"v":"\ude00"})", "\xEF\xBF\xBD"},                // a lone low surrogate
      {R"({"v":"\u0000"})", std::string(1, '\0')},
      {R"({"v":"\u 41 "})", "A"},                           // blanks around the digits
      {R"({"v":"pre\tfix\"post"})", "pre\tfix\"post"},
  };
  for (const auto& c : cases) {
    auto tree = Read(c.json);
    EXPECT_EQ(JsonAt(*tree, "v").Value(), c.value) << c.json;
  }
  // Keys are decoded the same way as values, so a lookup must use the decoded form.
  auto keyed = Read(R"({"k\"ey\u0041":1})");
  EXPECT_TRUE(keyed->ContainsPropertyKey("k\"eyA"));
}

// A key read from an escape or from high bytes is held apart from the text of
// the value read after it, which may need a rebuilt text of its own too.
TEST(JsonText, AnEscapedKeyKeepsItsTextWhileItsValueIsRead) {
  struct Case {
    const char* json;
    std::string key;
    std::string value;
  };
  // Pairs an escaped key with an escaped value, a raw UTF-8 key with a raw value, and both
  // mixtures. The last two rows need decoding on one side only.
  const std::vector<Case> cases = {
      {R"({"k\u0041":"v\u0042"})", "kA", "vB"},
      {"{\"k\xC3\xA9\":\"v\xC3\xA8\"}", "k\xC3\xA9", "v\xC3\xA8"},
      {"{\"k\\n\":\"v\xC3\xA8\"}", "k\n", "v\xC3\xA8"},
      {"{\"k\xC3\xA9\":\"v\\t\"}", "k\xC3\xA9", "v\t"},
      {R"({"k\"":12})", "k\"", "12"},
      {R"({"plain":"v\u0042"})", "plain", "vB"},
  };
  for (const auto& c : cases) {
    auto tree = Read(c.json);
    EXPECT_EQ(JsonAt(*tree, c.key).Value(), c.value) << c.json;
  }
  // Here a key has to survive longer than one value: "oA" and "lD" belong to whole nested levels,
  // and further decoded keys and values are read inside them.
  auto nested = Read(R"({"o\u0041":{"i\u0042":"x\u0043"},"l\u0044":["a\u0045",{"m":"n\u0046"}],"z":1})");
  ASSERT_TRUE(nested->GetPropertyTree("oA"));
  EXPECT_EQ(JsonAt(*nested->GetPropertyTree("oA"), "iB").Value(), "xC");
  auto list = nested->GetPropertyTree("lD");
  ASSERT_TRUE(list);
  EXPECT_EQ(JsonAt(*list, "0").Value(), "aE");
  ASSERT_TRUE(list->GetPropertyTree("1"));
  EXPECT_EQ(JsonAt(*list->GetPropertyTree("1"), "m").Value(), "nF");
  EXPECT_EQ(JsonAt(*nested, "z").Value(), "1");
}

TEST(JsonText, EscapesWithTheFixedTable) {
  struct Case {
    std::string text;
    std::string escaped;
  };
  // Many rows sit on the edge of an escaped range: U+0604 is escaped and U+0605 copied, U+200B is
  // copied and U+200C escaped, U+FFEF is copied and U+FFF0 escaped. The control characters need an
  // explicit length because the first is a zero byte, and "a\xFF" "b" is split because b would
  // otherwise be read as another hex digit.
  const std::vector<Case> cases = {
      {"", ""},
      {"plain text 123", "plain text 123"},
      {"a/b", "a\\/b"},
      {"\"q\"", "\\\"q\\\""},
      {"back\\slash", "back\\\\slash"},
      {"\b\t\n\f\r", "\\b\\t\\n\\f\\r"},
      {std::string("\x00\x01\x1f", 3), "\\u0000\\u0001\\u001f"},
      {"\x7f", "\\u007f"},
      {"\xC2\x80\xC2\x9F", "\\u0080\\u009f"},
      {"\xC2\xA0", "\xC2\xA0"},                  // no-break space is copied
      {"\xC2\xAD", "\\u00ad"},                   // soft hyphen
      {"\xC3\xA9", "\xC3\xA9"},                  // é is copied
      {"\xD8\x80\xD8\x84\xD8\x85", "\\u0600\\u0604\xD8\x85"},
      {"\xDC\x8F", "\\u070f"},
      {"\xE1\x9E\xB4\xE1\x9E\xB5", "\\u17b4\\u17b5"},
      {"\xE2\x80\x8B\xE2\x80\x8C\xE2\x80\x8F\xE2\x80\x90", "\xE2\x80\x8B\\u200c\\u200f\xE2\x80\x90"},
      {"\xE2\x80\xA8\xE2\x80\xA9\xE2\x80\xAF", "\\u2028\\u2029\\u202f"},
      {"\xE2\x81\xA0\xE2\x81\xAF", "\\u2060\\u206f"},
      {"\xEF\xBB\xBF", "\\ufeff"},
      {"\xEF\xBF\xAF\xEF\xBF\xB0\xEF\xBF\xBD", "\xEF\xBF\xAF\\ufff0\\ufffd"},
      {"\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},  // beyond the first plane: copied
      {"a\xFF" "b", "a\\ufffdb"},                // a broken byte stands for U+FFFD
      {"\xE2\x82", "\\ufffd"},                   // a cut sequence too
  };
  for (const auto& c : cases) EXPECT_EQ(Json::Escape(c.text), c.escaped) << c.text;
}

TEST(JsonText, WritesEscapedKeysAndValues) {
  auto tree = Read(R"({"v":"\u00e9\n"})");
  EXPECT_EQ(Json::GetJsonFromPropertyTree(*tree), "{\"v\":\"\xC3\xA9\\n\"}");
  PropertyTree keyed;
  keyed.AddProperty("tab\tkey", "x\xE2\x80\xA8y");
  EXPECT_EQ(Json::GetJsonFromPropertyTree(keyed), R"({"tab\tkey":"x\u2028y"})");
}

// Only puts quotes around the text. A text with quotes in it becomes valid JSON only if it went
// through Escape first.
TEST(JsonText, EnquoteEscapesNothing) {
  EXPECT_EQ(Json::Enquote("a\"b/c"), "\"a\"b/c\"");
  EXPECT_EQ(Json::Enquote(""), "\"\"");
}

TEST(JsonText, BrokenUtf8ReadsAsReplacementCharacters) {
  // Each cut sequence becomes one replacement character, however many of its bytes are there: F0
  // 9F 98, three bytes of a four-byte character, gives a single U+FFFD. The closing quote after
  // the cut C3 must not be swallowed as its missing second byte.
  auto tree = Read("{\"k\xFF\":\"a\xC3\",\"v\":\"\xE2\x82\xAC\xF0\x9F\x98\",\"u\":x\xFE}");
  EXPECT_TRUE(tree->ContainsPropertyKey("k\xEF\xBF\xBD"));
  EXPECT_EQ(JsonAt(*tree, "k\xEF\xBF\xBD").Value(), "a\xEF\xBF\xBD");
  EXPECT_EQ(JsonAt(*tree, "v").Value(), "\xE2\x82\xAC\xEF\xBF\xBD");
  EXPECT_EQ(JsonAt(*tree, "u").Value(), "x\xEF\xBF\xBD");
  EXPECT_EQ(Json::GetJsonFromPropertyTree(*tree), R"({"k\ufffd":"a\ufffd","v":"€\ufffd","u":"x\ufffd"})");
}

// Quoted text is scanned several bytes at a time: an escape, a raw UTF-8
// character or a broken byte must read the same at any offset and length.
TEST(JsonText, QuotedTextReadsTheSameWhereverItsSpecialCharacterFalls) {
  struct Special {
    const char* title;
    std::string written;
    std::string read;
  };
  const Special specials[] = {
      {"escaped quote", "\\\"", "\""},
      {"raw two-byte character", "\xC3\xA9", "\xC3\xA9"},
      {"broken byte", "\xFF", "\xEF\xBF\xBD"},
  };
  for (const Special& special : specials) {
    // Up to 20 plain characters with the special one at each possible place make 231 texts for
    // each special character, enough to put it at different offsets within a block and in the
    // bytes left over at the end.
    for (size_t length = 0; length <= 20; ++length) {
      for (size_t at = 0; at <= length; ++at) {
        const std::string before(at, 'a'), after(length - at, 'b');
        const std::string text = before + special.written + after;
        // The leading k shifts the key by one byte against the value, so a single document tries
        // the special character at two offsets.
        auto tree = Read("{\"k" + text + "\":\"" + text + "\"}");
        const std::string expected = before + special.read + after;
        ASSERT_TRUE(tree->ContainsPropertyKey("k" + expected)) << special.title << " at " << at << " of " << length;
        EXPECT_EQ(JsonAt(*tree, "k" + expected).Value(), expected) << special.title << " at " << at << " of " << length;
      }
    }
  }
}

// --- numbers and pretty printing ---------------------------------------------

TEST(JsonText, RecognisesTheJsonNumberGrammar) {
  struct Case {
    const char* text;
    bool number;
  };
  // The whole text must be a number: a trailing blank, as in "1 ", already makes it false, so
  // callers have to trim first. A leading plus, a missing digit on either side of the point and an
  // exponent without digits are refused as well.
  const std::vector<Case> cases = {
      {"0", true},     {"-0.5", true}, {"1e10", true}, {"1E+2", true}, {"-12.75e-3", true}, {"10", true},
      {"01", false},   {"1.", false},  {"-", false},   {".5", false},  {"1e", false},        {"1e+", false},
      {"", false},     {"+1", false},  {"1.5.2", false}, {"0x10", false}, {"1 ", false},     {"--1", false},
      {"-01", false},  {"1e5.5", false}, {"Infinity", false}, {"NaN", false},
  };
  for (const auto& c : cases) EXPECT_EQ(JsonUtility::IsValidJsonNumber(c.text), c.number) << c.text;
}

TEST(JsonText, PrettyPrintsWithTabsAndLineBreaks) {
  // Each opening bracket and each comma starts a new line, indented by one tab for each open
  // level, and a colon gets a blank after it.
  EXPECT_EQ(JsonUtility::PrettyPrintJson(R"({"a":[1,2]})"), "{\n\t\"a\": [\n\t\t1,\n\t\t2\n\t]\n}");
  // Inside strings nothing changes, escaped quotes included.
  EXPECT_EQ(JsonUtility::PrettyPrintJson(R"({"k":"{a:[b,c]} \"q,\" \\"})"),
            "{\n\t\"k\": \"{a:[b,c]} \\\"q,\\\" \\\\\"\n}");
  // Unbalanced closings do not indent below zero.
  EXPECT_EQ(JsonUtility::PrettyPrintJson("]]"), "\n]\n]");
  PropertyTree tree;
  tree.AddProperty("x", "1");
  // The second argument switches the writer to this layout; the value keeps its quotes because it
  // is a plain property.
  EXPECT_EQ(Json::GetJsonFromPropertyTree(tree, true), "{\n\t\"x\": \"1\"\n}");
}

// --- malformed text ----------------------------------------------------------

TEST(JsonText, MalformedTextRaisesTheFormatError) {
  struct Case {
    std::string text;
    std::string messageStart;  // empty: any message
  };
  const std::vector<Case> cases = {
      {R"({"":1})", "JSON error at '3' '{\"\":1}': Read a ':' character, but there is no key before it."},
      {R"({"a" 1})", "JSON error at '5' '{\"a\" 1}': Read a '1' character, but because currently not parsing neither key, nor value, this is not allowed."},
      {R"({"a":1 "b":2})", "JSON error at '7' '{\"a\":1 \"b\":2}': Read a '\"' character, but currently parsing unenquoted value, this is not allowed!"},
      {R"({"a":"x""y"})", "JSON error at '8'"},
      {R"({"a":"\q"})", "The incoming character 'q' (113) is not a valid escaped character!"},
      {R"({"a":"\u12G4"})", "The incoming unicode sequence '0x12G4' can not be parsed to an integer!"},
      {R"({"a":"\u12)", "The incoming unicode sequence '0x12' can not be parsed to an integer!"},
      {"{\"a\":\"\\u\xC3\xA9\xC3\xA9\"}", "The incoming unicode sequence"},
      {R"({"a":"\u    "})", "The incoming unicode sequence"},
      {"abc", "JSON error at '0' 'abc': Read a 'a' character"},
      {"1", ""},
      {R"({"a":})", ""},
      {R"({"a":,"b":1})", ""},
      {R"({"a": })", ""},
      {R"([1,])", ""},
      {R"([,1])", ""},
      {R"([1,,2])", ""},
      {R"({"a":[{},]})", ""},
      {R"(\{"a":1})", ""},
      {R"({\"a":1})", ""},
  };
  for (const auto& c : cases) {
    try {
      Read(c.text);
      ADD_FAILURE() << "no error for " << c.text;
    } catch (const InvalidJsonFormatException& e) {
      // Compares only as many characters as the expectation has, so an empty messageStart matches
      // whatever text the exception carries and the row checks only its type.
      EXPECT_EQ(std::string(e.what()).substr(0, c.messageStart.size()), c.messageStart) << c.text;
    } catch (...) {
      ADD_FAILURE() << "another error for " << c.text;
    }
  }
}

TEST(JsonText, ErrorExcerptsAreClippedToTheText) {
  const std::string text = R"({"long_key_number_one":1,"second_key_here":2 "x":3, "more":4})";
  try {
    Read(text);
    FAIL();
  } catch (const InvalidJsonFormatException& e) {
    const size_t at = text.find("\"x\"");
    // The excerpt starts ten characters before the error and is at most 30 long. Here the error is
    // at 45 in a text of 61 characters, so the excerpt runs from 35 to the end and has 26; substr
    // clips the expected text in the same way.
    EXPECT_EQ(std::string(e.what()), "JSON error at '" + std::to_string(at) + "' '" + text.substr(at - 10, 30) +
                                         "': Read a '\"' character, but currently parsing unenquoted value, this is not allowed!");
  }
}

// The brackets are never closed, but a missing close alone is no error for this reader, so the
// depth is what matters. The bound must lie somewhere above the 300 levels read at the end and
// below 200000, and it must be reported as an exception, because a stack overflow could not be
// caught. Lists and objects are both tried.
TEST(JsonText, DeepNestingIsRefusedWithoutExhaustingTheStack) {
  const int depth = 200000;
  for (const char* open : {"[", "{\"a\":"}) {
    std::string text;
    for (int i = 0; i < depth; ++i) text += open;
    EXPECT_THROW(Read(text), InvalidJsonFormatException) << open;
  }
  // Deep but within bounds reads and writes back.
  std::string nested;
  for (int i = 0; i < 300; ++i) nested += "[";
  nested += "1";
  for (int i = 0; i < 300; ++i) nested += "]";
  EXPECT_EQ(Json::GetJsonFromPropertyTree(*Read(nested)), nested);
}

// Any input either reads or raises the format error; nothing else escapes
// and nothing crashes. The inputs are cut and damaged forms of real
// documents and plain random bytes.
TEST(JsonText, NoInputCrashesTheReader) {
  const std::vector<std::string> seeds = {
      R"({"a":1,"b":[true,null,"x"],"c":{}})",
      R"({"name":"h\u00e9ro","stats":{"hp":120.5,"tags":["a\"b","c\\d"],"deep":[[[{"k":[1,2,{"z":"\ud83d\ude00"}]}]]]}})",
      "[1, {\"k\": 2}, 3, \"\xE2\x80\xA8\", -0.5e+3]",
  };
  // The tree is also written back with pretty printing, so the writer meets the same odd content;
  // its result is thrown away. A format error is a good outcome and passes silently, while another
  // standard exception is recorded together with the text that caused it.
  auto check = [](const std::string& text) {
    try {
      auto tree = Read(text);
      ASSERT_TRUE(tree);
      (void)Json::GetJsonFromPropertyTree(*tree, true);
    } catch (const InvalidJsonFormatException&) {
    } catch (const std::exception& e) {
      ADD_FAILURE() << "unexpected error " << e.what() << " for " << text;
    }
  };
  for (const auto& seed : seeds) {
    // Cuts from the end first, with the empty and the whole text included, then cuts from the
    // front, which begin in the middle of strings, escapes and characters.
    for (size_t n = 0; n <= seed.size(); ++n) check(seed.substr(0, n));
    for (size_t n = 0; n < seed.size(); ++n) check(seed.substr(n));
  }
  // A fixed seed repeats the same inputs on each run, so a failure can be reproduced.
  std::mt19937 random(12345);
  // Includes the hex letters, so that unicode escapes are damaged into other valid ones as well as
  // broken ones, and single bytes of UTF-8 characters.
  const std::string alphabet = "{}[]\":,\\/ntrfu0123456789abcdefABCDEF-+.eE \t\n\xC3\xA9\xFF\x80";
  for (int round = 0; round < 3000; ++round) {
    std::string text = seeds[random() % seeds.size()];
    const int edits = 1 + static_cast<int>(random() % 4);
    for (int e = 0; e < edits; ++e) {
      // The + 1 allows an insertion at the very end and keeps the modulo from dividing by zero if
      // the text is empty.
      const size_t at = random() % (text.size() + 1);
      switch (random() % 3) {
        case 0: text.insert(at, 1, alphabet[random() % alphabet.size()]); break;
        case 1: if (at < text.size()) text.erase(at, 1); break;
        default: if (at < text.size()) text[at] = alphabet[random() % alphabet.size()]; break;
      }
    }
    check(text);
  }
  for (int round = 0; round < 500; ++round) {
    // Zero to 63 bytes of arbitrary value, zero bytes included.
    std::string text(random() % 64, '\0');
    for (char& ch : text) ch = static_cast<char>(random() % 256);
    check(text);
    // Random bytes alone are mostly refused at the first character that is not a bracket. Behind
    // an opened member or an opened string they reach the code that reads bare values and quoted
    // text.
    check("{\"a\":" + text);
    check("[\"" + text);
  }
}

}  // namespace
