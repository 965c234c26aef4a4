// The event reader against the library parser it stands beside: for every
// text, sound or damaged, both accept the same and give the same events.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <random>
#include <string>
#include <vector>

#include "engine/json/JsonReader.h"

namespace Engine {
namespace {

// Events as one line each: kind letter, then the text.
class Recorder final : public JsonEvents {
 public:
  // Filled in call order. The vector is not cleared between reads, so comparing two reads takes a
  // fresh recorder for each.
  std::vector<std::string> events;
  bool Null() override { return Add("n"); }
  bool Bool(bool value) override { return Add(value ? "t" : "f"); }
  // The characters are kept as the reader passes them, so 1.50 gives #1.50 and a reader that
  // dropped the zero would fail the comparison.
  bool Number(std::string_view text) override { return Add("#" + std::string(text)); }
  bool String(std::string& text) override { return Add("s" + text); }
  bool Key(std::string& key) override { return Add("k" + key); }
  bool BeginObject() override { return Add("{"); }
  bool EndObject() override { return Add("}"); }
  bool BeginArray() override { return Add("["); }
  bool EndArray() override { return Add("]"); }

 private:
  // Returns true for each event, because a false would end the read, as the handler in the last
  // test shows. With this recorder a failed scan therefore comes from the text.
  bool Add(std::string event) {
    events.push_back(std::move(event));
    return true;
  }
};

// The same lines from the library's own events.
struct LibraryRecorder {
  using json = nlohmann::json;
  std::vector<std::string> events;
  bool null() { return Add("n"); }
  bool boolean(bool value) { return Add(value ? "t" : "f"); }
  // The library passes integers as values, so the text is rebuilt from the number. The sign of -0
  // is lost that way: the line is #0, and the reader has to report the same for the lists to
  // match.
  bool number_integer(json::number_integer_t value) { return Add("#" + std::to_string(value)); }
  // Receives whole numbers without a minus that fit 64 bits, up to 18446744073709551615. One more,
  // 18446744073709551616, no longer fits and goes to number_float with its text.
  bool number_unsigned(json::number_unsigned_t value) { return Add("#" + std::to_string(value)); }
  // The text is recorded and the double ignored, since a double cannot tell 1.50 from 1.5 and
  // would round long whole numbers.
  bool number_float(json::number_float_t, const json::string_t& text) { return Add("#" + text); }
  bool string(json::string_t& text) { return Add("s" + text); }
  // JSON text holds no binary values, but the library's event interface requires the method.
  bool binary(json::binary_t&) { return false; }
  bool start_object(std::size_t) { return Add("{"); }
  bool key(json::string_t& key) { return Add("k" + key); }
  bool end_object() { return Add("}"); }
  bool start_array(std::size_t) { return Add("["); }
  bool end_array() { return Add("]"); }
  // Returning false makes sax_parse report a damaged text by its result, without an exception.
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) { return false; }

 private:
  bool Add(std::string event) {
    events.push_back(std::move(event));
    return true;
  }
};

// Texts without an escaped surrogate: the reader mends a lone one before
// reading, the library refuses it, so those are compared elsewhere.
void ExpectSameAsLibrary(const std::string& text) {
  // Compares three things for one text: the verdict of Scan, the verdict of Parse and, where the
  // text is accepted, the events. Events before a fault are left out, because both sides may
  // notice the same fault after a different number of them.
  LibraryRecorder library;
  // Passing both ends instead of a C string keeps NUL bytes inside the text visible to the
  // library.
  const bool libraryOk = nlohmann::json::sax_parse(text.data(), text.data() + text.size(), &library);
  Recorder ours;
  const JsonScanResult scan = JsonReader::Scan(text, ours);
  // A failure here leaves this helper but not the calling test, so a loop that should stop at the
  // first mismatch has to ask HasFatalFailure.
  ASSERT_EQ(scan.ok, libraryOk) << "text: " << text << "\nerror: " << scan.error;
  EXPECT_EQ(JsonReader::Parse(text).ok, libraryOk) << "text: " << text;
  if (libraryOk) {
    EXPECT_EQ(ours.events, library.events) << "text: " << text;
  }
}

// Starting texts for both comparison tests. Well-formed does not mean accepted: 1e400 is beyond a
// double and the library refuses it, so that seed checks for the same refusal. A literal is split
// where a letter such as e would otherwise be read as part of the hex escape before it.
const char* const kSeeds[] = {
    R"({"zeta":1.50,"alpha":-0.0,"mid":{"b":2,"a":[1E+3,2.500e-3,0.10]},"big":123456789012345678901234567890})",
    R"([1,-2,9223372036854775807,-9223372036854775808,18446744073709551615,18446744073709551616,-9223372036854775809])",
    R"([1e300,1e400,-1e400,1e-400,0.0000001,-0,0,true,false,null,"",{},[]])",
    " {\n\t\"a\" : [ 1 , 2 ] ,\r\n \"b\":{ } }\n ",
    R"(["\"\\\/\b\f\n\r\t","\u0041\u00e9\u20ac\ud83d\ude00","\u0000x","caf\u00E9"])",
    "[\"Gr\xC3\xBC\xC3\x9F" "e\",\"\xE2\x82\xAC\",\"\xF0\x9F\x98\x80\",\"\x7F\"]",
    "\xEF\xBB\xBF{\"bom\":true}",
    R"({"Class":"2","Skills":{"Charge":"3","Nova":0},"Items":[{"Type":"1","Data":{"HP":"12.5","DMG":0}}]})",
    "42", "\"text\"", "-7.25e-2", "null",
};

TEST(JsonScanTest, SoundAndDamagedTextsReadAsTheLibraryReadsThem) {
  // Grammar faults come first, then broken UTF-8: a lone continuation byte, overlong forms (C0
  // AF), an encoded surrogate (ED A0 80), a value above U+10FFFF (F4 90 80 80) and a cut sequence.
  // Near the end stand half a byte order mark and a whole one in the middle of a text.
  const char* const faults[] = {
      "", " ", "[", "]", "{", "}", "[1,]", "{\"a\":}", "{\"a\" 1}", "{1:2}", "[01]", "[-]", "[1.]", "[.5]",
      "[1e]", "[1e+]", "[+1]", "[tru]", "[nul]", "[truex]", "1 2", "[\"\\x\"]", "[\"\\u12G4\"]", "[\"a\nb\"]",
      "[\"\x80\"]", "[\"\xC0\xAF\"]", "[\"\xE0\x80\xAF\"]", "[\"\xED\xA0\x80\"]", "[\"\xF4\x90\x80\x80\"]",
      "[\"\xF0\x9F\x98\"]", "\"open", "[1]x", "{\"a\":1,}", "\xEF\xBB", "[\xEF\xBB\xBF" "1]", "NaN", "[Infinity]",
  };
  for (const char* text : kSeeds) ExpectSameAsLibrary(text);
  for (const char* text : faults) ExpectSameAsLibrary(text);
  // Whole numbers around the lengths that surely fit 64 bits.
  for (const char* text : {"[0,-0,-1]", "[999999999999999999,-999999999999999999]",
                           "[1000000000000000000,-1000000000000000000]", "[18446744073709551616,-9223372036854775809]"})
    ExpectSameAsLibrary(text);
  // A NUL byte ends the text after a value, and is refused anywhere else.
  using namespace std::string_literals;
  // The s suffix keeps the bytes after a NUL; as plain C strings these texts would end at it.
  for (const std::string& text : {"1\0"s, "[1]\0garbage"s, "{\"a\":1} \0}}}"s, "\0"s, " \0"s, "[1\0]"s,
                                  "[\"a\0b\"]"s})
    ExpectSameAsLibrary(text);
}

TEST(JsonScanTest, MutatedTextsReadAsTheLibraryReadsThem) {
  // Byte edits of the seeds with the characters that matter to a reader.
  std::string alphabet = "{}[]\",:\\ 0123456789-+.eEtrufalsn\t\n\xC3\xA9\xE2\x82\xAC\xF0\x9F\x80\x98\xBF\x01";
  // Added separately because building the string from a literal stops at the first NUL.
  alphabet += '\0';
  // The fixed seed gives the same sequence of edits on each run, so a mismatch can be repeated.
  std::mt19937 random(20261228);
  for (int round = 0; round < 20000; ++round) {
    std::string text = kSeeds[random() % std::size(kSeeds)];
    const int edits = 1 + static_cast<int>(random() % 3);
    for (int e = 0; e < edits && !text.empty(); ++e) {
      // The position may equal the length, which lets an insert append. Erase and overwrite have
      // no byte there, so they check the position first and leave the text as it is.
      const size_t at = random() % (text.size() + 1);
      const char c = alphabet[random() % alphabet.size()];
      switch (random() % 3) {
        case 0: text.insert(text.begin() + static_cast<std::ptrdiff_t>(at), c); break;
        case 1:
          if (at < text.size()) text.erase(at, 1);
          break;
        default:
          if (at < text.size()) text[at] = c;
      }
    }
    if (text.find("\\ud") != std::string::npos || text.find("\\uD") != std::string::npos) continue;
    ExpectSameAsLibrary(text);
    // Stops at the first mismatch instead of repeating similar failures over the remaining rounds.
    if (HasFatalFailure()) return;
  }
}

TEST(JsonScanTest, AHandlerStopsTheReadAndAFaultIsPlaced) {
  struct StopAtSecondNumber final : JsonEvents {
    int numbers = 0;
    bool Null() override { return true; }
    bool Bool(bool) override { return true; }
    // The first number gives 1 < 2 and goes on, the second gives 2 < 2 and stops the read, so the
    // 3 in the text is not reported.
    bool Number(std::string_view) override { return ++numbers < 2; }
    bool String(std::string&) override { return true; }
    bool Key(std::string&) override { return true; }
    bool BeginObject() override { return true; }
    bool EndObject() override { return true; }
    bool BeginArray() override { return true; }
    bool EndArray() override { return true; }
  } stopper;
  const JsonScanResult stopped = JsonReader::Scan("[1,2,3]", stopper);
  EXPECT_FALSE(stopped.ok);
  // Separates a handler's stop from a fault in the text; ok is false in both cases.
  EXPECT_TRUE(stopped.stopped);
  EXPECT_EQ(stopper.numbers, 2);

  Recorder recorder;
  const JsonScanResult fault = JsonReader::Scan("{\"a\":[1,}", recorder);
  EXPECT_FALSE(fault.ok);
  EXPECT_FALSE(fault.stopped);
  // Scan and Parse must describe the same fault with the same words and position, so callers can
  // switch between them.
  EXPECT_EQ(fault.error, JsonReader::Parse("{\"a\":[1,}").error);
  EXPECT_EQ(fault.errorPosition, JsonReader::Parse("{\"a\":[1,}").errorPosition);

  // The depth limit holds for events as for trees.
  const std::string deep = std::string(5, '[') + std::string(5, ']');
  // The limit is inclusive: five nested arrays pass with 5, while with 4 the fifth bracket is
  // refused.
  EXPECT_TRUE(JsonReader::Scan(deep, recorder, JsonReadOptions{5}).ok);
  const JsonScanResult tooDeep = JsonReader::Scan(deep, recorder, JsonReadOptions{4});
  EXPECT_FALSE(tooDeep.ok);
  EXPECT_NE(tooDeep.error.find("nesting deeper than 4 levels"), std::string::npos) << tooDeep.error;
}

}  // namespace
}  // namespace Engine
