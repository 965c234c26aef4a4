/*
 * Checks how a localized text turns a key or a literal with positional parameters into the string
 * it shows, and when that string is worked out again. The tests on the fixture start the core with
 * two languages first, because keys resolve through the running service; the last test runs
 * without it. Value() brings a dirty text up to date, while ToString() reads back what was stored
 * before, so the order of these calls matters to the assertions.
 */
#include <gtest/gtest.h>

#include "core/localization/LocalizedText.h"
#include "core/utility/SystemExceptions.h"
#include "tests/core/localization/LocalizationFixture.h"

namespace LocaleTests {
namespace {

using Orvandel::Localization::LocalizedEntry;
using Orvandel::Localization::LocalizedText;

TEST_F(LocalizationFixture, LocalizedTextsResolveKeysLiteralsAndParameters) {
  StartCore(kTwoLanguages);
  Quenthal::Testing::LogCapture log;
  struct Case {
    LocalizedText text;
    const char* expected;
    size_t errors;
  };
  // A key that is not found comes back as itself without an error, but a failed format returns the
  // unformatted text and logs one. ID_GET2 asks for {1} while one value fills only {0}, so "Get
  // {1}!" stays as it is.
  Case cases[] = {
      {LocalizedText("ID_HELLO"), "Hello", 0},
      {LocalizedText("ID_GET", {LocalizedEntry("5", false)}), "Get 5!", 0},
      {LocalizedText("ID_GET", {LocalizedEntry("ID_SWORD")}), "Get Sword!", 0},  // a key parameter
      {LocalizedText("ID_GET2", {LocalizedEntry("5", false)}), "Get {1}!", 1},  // too few values
      {LocalizedText("{0} + {1}", false, {LocalizedEntry("a", false), LocalizedEntry("ID_SWORD")}), "a + Sword", 0},
      {LocalizedText("{0", false, {LocalizedEntry("a", false)}), "{0", 1},  // malformed
      {LocalizedText("ID_MISSING"), "ID_MISSING", 0},
      {LocalizedText(), "", 0},
  };
  for (Case& c : cases) {
    // Cleared for each case, so the error count belongs to that case alone.
    log.Clear();
    EXPECT_EQ(c.text.Value(), c.expected);
    EXPECT_EQ(log.Count(Engine::LogType::Error), c.errors) << c.expected;
  }
  LocalizedText wrong("ID_GET2", {LocalizedEntry("5", false)});
  log.Clear();
  wrong.Value();
  ASSERT_EQ(log.Lines().size(), 1u);
  // rfind with position 0 returns 0 only when the message starts with this prefix. What the
  // exception says after it is left open.
  EXPECT_EQ(log.Lines()[0].message.rfind(
                "Incorrect parameters count (1) in LocalizedText using localized string key \"ID_GET2\". "
                "FormatException message: ",
                0),
            0u);
}

TEST_F(LocalizationFixture, LocalizedTextsRefreshLazilyAndOncePerBatch) {
  StartCore(kTwoLanguages);
  LocalizedText text("ID_HELLO");
  int dirty = 0, updated = 0;
  text.BecameDirty += [&] { ++dirty; };
  text.ValueUpdated += [&] { ++updated; };
  EXPECT_TRUE(text.IsDirty());
  EXPECT_EQ(text.ToString(), "");  // nothing resolved yet
  EXPECT_EQ(text.Value(), "Hello");
  EXPECT_EQ(updated, 1);
  EXPECT_EQ(text.Value(), "Hello");
  EXPECT_EQ(updated, 1);

  // Each of the three setters raises BecameDirty, but the resolving waits for EndBatchEdit, so
  // ValueUpdated goes from 1 to 2 and not to 4.
  text.BeginBatchEdit();
  text.SetLocalizedStringKey("ID_GET");
  text.SetRawStringParameter(0, "ID_SWORD");
  // The same slot was a literal a moment ago; as a key it shows "Sword" instead of "ID_SWORD".
  text.SetLocalizedStringParameter(0, "ID_SWORD");
  EXPECT_EQ(dirty, 3);
  EXPECT_EQ(updated, 1);
  text.EndBatchEdit();
  EXPECT_EQ(updated, 2);
  EXPECT_EQ(text.ToString(), "Get Sword!");

  // A language change shows after MarkDirty, parameters included.
  Service().SetActiveLanguage("Polish");
  EXPECT_EQ(text.ToString(), "Get Sword!");
  // No Value() call stands between the mark and the read, yet the new language must show.
  text.MarkDirty();
  EXPECT_EQ(text.ToString(), "We\u017a Miecz!");

  // Switching kind keeps the other field.
  text.SetRawString("raw");
  EXPECT_EQ(text.localizedEntry.localizedStringKey, "ID_GET");
  EXPECT_EQ(text.Value(), "raw");
  text.SetLocalizedStringKey("ID_SWORD");
  EXPECT_EQ(text.localizedEntry.rawString, "raw");
}

TEST_F(LocalizationFixture, LocalizedTextParameterSlotsAndNullValues) {
  StartCore(kTwoLanguages);
  Quenthal::Testing::LogCapture log;
  LocalizedText text("{0}|{1}|{2}|{3}", false);
  // Setting slot 3 of an empty list fills slots 0 to 2 with default entries. Those count as keys
  // with an empty name and show as nothing, hence "|||d".
  text.SetRawStringParameter(3, "d");
  ASSERT_EQ(text.localizedTextParams.size(), 4u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(text.localizedTextParams[i].isValueLocalizedStringKey);
    EXPECT_EQ(text.localizedTextParams[i].localizedStringKey, "");
  }
  EXPECT_EQ(text.Value(), "|||d");
  EXPECT_EQ(text.Parameters(), (std::vector<std::string>{"", "", "", "d"}));
  text.SetRawStringParameter(1, "b");
  EXPECT_EQ(text.Value(), "|b||d");
  EXPECT_THROW(text.SetRawStringParameter(-1, "x"), Orvandel::ArgumentException);

  text.SetLocalizedStringKey(static_cast<const char*>(nullptr));
  EXPECT_TRUE(log.Contains("Setting null reference as a key. Make sure this was intended!"));
  text.SetRawString(static_cast<const char*>(nullptr));
  EXPECT_TRUE(log.Contains("Setting null reference as a text. Make sure this was intended!"));
  EXPECT_EQ(text.localizedEntry.rawString, "");
}

TEST(LocalizedTextOffline, WithoutARunningGameKeysShowBareAndUnformatted) {
  // No fixture and so no core: the key is not looked up, and the parameters are left out even for
  // a literal.
  LocalizedText text("ID_GET", {LocalizedEntry("5", false)});
  EXPECT_EQ(text.Value(), "ID_GET");
  LocalizedText literal("Get {0}!", false, {LocalizedEntry("5", false)});
  EXPECT_EQ(literal.Value(), "Get {0}!");
  EXPECT_EQ(LocalizedEntry("ID_X").Value(), "ID_X");
}

}  // namespace
}  // namespace LocaleTests
