// Every text-reading helper of the foundation meets malformed input: random
// bytes and a table of hostile shapes. Nothing may crash, hang or raise; the
// exception policy only reports here.

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "core/logging/LogCategories.h"
#include "core/logging/MessageArgs.h"
#include "core/reflection/ReflectionUtility.h"
#include "core/utility/Exceptions.h"
#include "core/utility/FileUtility.h"
#include "core/utility/SimpleGuid.h"
#include "core/utility/TextUtility.h"
#include "engine/core/Debug.h"
#include "engine/text/NumberFormat.h"

namespace Orvandel {
namespace {

// Puts the shared error policy into report-only mode for each test and silences the log, so
// hostile input that gets reported neither throws nor floods the output.
class BadInputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Exceptions::Deinitialize();
    Exceptions::Initialize(nullptr);
    // The replaced sink is kept and put back in TearDown, because the sink is shared by the whole
    // process and would otherwise stay silent for later tests.
    previous_ = Engine::Debug::SetSink([](Engine::LogType, std::string_view) {});
  }
  void TearDown() override { Engine::Debug::SetSink(std::move(previous_)); }

  // Builds the same list on every call: a fixed table, one deeply nested type name, then 300
  // generated strings.
  static std::vector<std::string> Inputs() {
    // The explicit length of 3 keeps the zero byte inside "a\0b", which a plain literal would cut
    // to "a". The last byte sequences are an overlong zero, an encoded surrogate (U+D800) and
    // 0x110000, one past the last code point. The very long runs of brackets would expose
    // recursion per character.
    std::vector<std::string> inputs = {
        "", "{", "}", "{{{", "}}}", "{0", "{0,", "{0:", "{0,-99999999999}", "{99999999999999999999}", "{-1}",
        "{0:D99999}", "{0:N99999}", "{0:0.################################################}", "{0:X99}",
        "]]", "[[", "`1[[", "List`1[[", "List`1[[A]", "List`1[[A],[", ",,,, Version=", ", Culture=", "\xff\xfe",
        "\xC0\x80", "\xED\xA0\x80", "\xF4\x90\x80\x80", std::string("a\0b", 3), "operator", "operator<<(",
        "::::", "<<<<", ">>>>", "((((", "))))", " [with ", "z", "zzzzzzzz", std::string(100000, '{'),
        std::string(100000, '['), std::string(50000, '<') + std::string(50000, '>'), "../../../../",
    };
    std::string nested;
    // Gives 10,000 characters with 4,000 opening brackets and no closing one, so a parser that
    // recurses per generic argument goes 2,000 levels deep.
    for (int i = 0; i < 2000; ++i) nested += "X`1[[";
    inputs.push_back(nested);
    // The seed is fixed and the standard defines this generator's output, so a failing string
    // comes back on every run.
    std::mt19937 generator(12345);
    for (int n = 0; n < 300; ++n) {
      std::string random;
      // Lengths run from 0 to 63, so empty strings can occur here too.
      const size_t length = generator() % 64;
      for (size_t i = 0; i < length; ++i) {
        // Mostly the characters the parsers react to, some raw bytes.
        static const char interesting[] = "{}[],:`.<>()0123456789azZ -=/\\";
        // One draw decides both kind and character. Low bits of zero, about one draw in four, take
        // the next byte up as it is: 0x4104 gives 0x41, 'A'. Otherwise the draw indexes the table,
        // where the -1 leaves out the terminating zero: 0x4101 is 16641, and 16641 % 30 = 21 picks
        // '9'.
        const uint32_t r = generator();
        random += (r & 3) ? interesting[r % (sizeof(interesting) - 1)] : static_cast<char>(r >> 8);
      }
      inputs.push_back(random);
    }
    return inputs;
  }

  Engine::Debug::Sink previous_;
};

TEST_F(BadInputTest, ParsersAndFormattersSurviveAnyText) {
  const int32_t number = -42;
  const double real = 1e308;
  const std::string text = "t";
  // One integer, one floating-point number and one text, so that placeholders 0 to 2 resolve and
  // their format parts are reached; higher indexes have no argument.
  const MessageArg args[] = {number, real, text};
  for (const auto& input : Inputs()) {
    // Names the failing input, cut to 40 characters because some inputs are 100,000 long.
    SCOPED_TRACE(input.substr(0, 40));
    // Results are discarded, as only survival counts. An exception ends the block for this input,
    // so the calls after it are not tried, but the loop goes on to the next input. The input also
    // serves as format, culture and path, and the separators 0xD800 and 0x110000 are not valid
    // characters. The index loop goes one past the end of short inputs.
    EXPECT_NO_THROW({
      (void)FormatComposite(input, args);
      (void)MessageArgs(input, number).GetMessage();
      (void)Engine::FormatNumberLenient(INT64_MIN, input);
      (void)Engine::FormatNumberLenient(UINT64_MAX, input);
      (void)Engine::FormatNumberLenient(real, input);
      (void)Engine::FormatNumberLenient(-0.0f, input);
      (void)FilteredLogger::LogCategories::FromFunctionName(input);
      (void)Utility::ReflectionUtility::GetType(input);
      (void)Utility::ReflectionUtility::GetTypeIncludingFormerNames(input);
      (void)Utility::ReflectionUtility::StripAssemblyDetails(input);
      (void)Utility::SimpleGuid::NextGuid(input, 3);
      (void)Utility::SimpleGuid::NextGuidOfLength(input, 2);
      for (int format = 0; format <= 5; ++format)
        (void)Utility::TextUtility::ToCase(input, static_cast<Utility::TextCaseFormat>(format), input);
      (void)Utility::TextUtility::ToSentenceCase(input, U'{');
      (void)Utility::TextUtility::ToSentenceCase(input, static_cast<char32_t>(0xD800));
      (void)Utility::TextUtility::ToSentenceCase(input, static_cast<char32_t>(0x110000));
      (void)Utility::TextUtility::IsAnyCharacterRightToLeft(input);
      for (size_t i = 0; i < std::min<size_t>(input.size() + 1, 8); ++i)
        (void)Utility::TextUtility::IsCharacterRAndAlCat(input, i);
      (void)Utility::FileUtility::GetFilePathInBaseApk(input);
      (void)Utility::FileUtility::FixPathFileProtocol(input);
      (void)Utility::FileUtility::GetGlobalPathToFile(input, Utility::TargetDirectory::Cache);
    });
  }
}

// Negative numbers print as two's complement at the width of their own type: -42 is FFFFFFD6 in 32
// bits, but has eight more leading F digits in 64. Widening each argument to 64 bits before
// formatting would break the first and third case.
TEST_F(BadInputTest, HexadecimalTextKeepsTheIntegersWidth) {
  const int32_t minus42 = -42;
  const int64_t longMinus42 = -42;
  const int8_t small = -1;
  struct Case {
    MessageArg arg;
    std::string expected;
  };
  const Case cases[] = {{minus42, "FFFFFFD6"}, {longMinus42, "FFFFFFFFFFFFFFD6"}, {small, "FF"}};
  for (const auto& c : cases) {
    const MessageArg args[] = {c.arg};
    EXPECT_EQ(FormatComposite("{0:X}", args), c.expected);
  }
  // The smallest 64-bit value has no positive counterpart in its type, so a formatter that simply
  // negates it overflows. All three formats must still give the magnitude 2^63.
  EXPECT_EQ(Engine::FormatNumberLenient(INT64_MIN, "X"), "8000000000000000");
  EXPECT_EQ(Engine::FormatNumberLenient(INT64_MIN, "D"), "-9223372036854775808");
  EXPECT_EQ(Engine::FormatNumberLenient(INT64_MIN, "N0"), "-9,223,372,036,854,775,808");
}

}  // namespace
}  // namespace Orvandel
