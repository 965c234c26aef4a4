/*
 * Checks which parts of a chat text or name the filter turns into stars, one star per character.
 * Most tests hand a table of inputs and expected outputs to a shared helper, with flags that
 * choose which checks run. Filters come either from lists given in the test, where an empty set
 * isolates the other checks, or from Shipped(), which reads JSON lists below the current resource
 * root. The last test changes that root, so it must put it back before it ends.
 */
#include "engine/text/BadWordFilter.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/resources/Resources.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

namespace Engine {
namespace {

// Capitalisation is left out, so upper-case input keeps its case in tests that use this mask.
constexpr uint32_t kAll = BadWordFilter::BadWords | BadWordFilter::Domains | BadWordFilter::Punctuation;

struct Case {
  const char* text;
  const char* filtered;
};

// The input is printed on failure, since the starred output alone would not tell which row failed.
void ExpectFiltered(const BadWordFilter& filter, uint32_t checks, const std::vector<Case>& cases) {
  for (const Case& c : cases) EXPECT_EQ(filter.Filter(c.text, checks), c.filtered) << c.text;
}

TEST(BadWordFilterTest, TheShippedListsReplaceWholeWordsOfEveryLanguage) {
  const std::shared_ptr<const BadWordFilter> filter = BadWordFilter::Shipped();
  // Case is ignored, also for letters outside ASCII, and an underscore ends a word just as a space
  // does. A listed phrase is starred with its space: the second Arabic row has 3 + 1 + 8
  // characters and gives 12 stars. The Chinese rows match inside running text, which has no spaces
  // to mark words.
  ExpectFiltered(*filter, BadWordFilter::BadWords,
                 {
                     {"fuck", "****"},
                     {"FuCk you", "**** you"},
                     {"big shit!", "big ****!"},
                     {"shit_head", "****_head"},
                     {"Kurwa mać", "***** mać"},
                     {"JEBAĆ", "*****"},
                     {"يا شرموطة", "يا ******"},
                     {"ابن الشرموطة", "************"},
                     // One star per character, never per byte.
                     {"傻逼玩家", "**玩家"},
                     {"我操你妈的", "我***的"},
                 });
}

TEST(BadWordFilterTest, NamesThatOnlyContainAListedWordStayWhole) {
  const std::shared_ptr<const BadWordFilter> filter = BadWordFilter::Shipped();
  // The names go through all three checks of kAll, so none may look like an address or a run of
  // punctuation either.
  for (const char* name : {"Scunthorpe", "Dickens", "Matsushita", "Cockburn", "Hancock", "Shitake", "Cassandra",
                           "Twatling", "Kurwanowski", "Chujanek", "Skoczek", "كسرى", "زبيدة", "王小明", "张伟",
                           "李娜", "Brannoc the Bold"})
    EXPECT_EQ(filter->Filter(name, kAll), name);
}

TEST(BadWordFilterTest, WebAddressesAreReplacedWithWhatFollowsThem) {
  const BadWordFilter filter({});
  ExpectFiltered(filter, BadWordFilter::Domains,
                 {
                     {"name.com", "********"},
                     {"NAME.COM", "********"},
                     {"go to www.x.org now", "go to ********* now"},
                     {"http://a", "********"},
                     {"see https://cheats.example/free?x=1 ok", "see ******************************* ok"},
                     {"visit shop.example.org/sale today", "visit ********************* today"},
                     {"at name.com.", "at ********."},
                     {"my-site.io:8080", "***************"},
                     {"mail me@mail.net", "mail me@********"},
                     // Not addresses: no known ending, an initial, a dot alone.
                     {"J.R.R. Tolkien", "J.R.R. Tolkien"},
                     {"Mr.Smith", "Mr.Smith"},
                     {"Ready.To", "Ready.To"},
                     {"a..com", "a..com"},
                     {".com", ".com"},
                     {"Józefname.com", "Józefname.com"},
                 });
}

TEST(BadWordFilterTest, RunsOfThreeOrMorePunctuationCharactersAreReplaced) {
  const BadWordFilter filter({});
  // A run is counted in characters, so three ideographic full stops give three stars although each
  // takes three bytes. Different marks add up to one run, while a space or a letter breaks it. In
  // the row with the Spanish marks the opening three are replaced and the single closing one
  // stays.
  ExpectFiltered(filter, BadWordFilter::Punctuation,
                 {
                     {"Hi!!", "Hi!!"},
                     {"Hi!!!", "Hi***"},
                     {"?!?!?", "*****"},
                     {"$$$ rich", "*** rich"},
                     {"a.b.c", "a.b.c"},
                     {"! ! !", "! ! !"},
                     {"¡¿«Hola»", "***Hola»"},
                     {"你好。。。", "你好***"},
                 });
}

TEST(BadWordFilterTest, ChecksRunOnlyWhenAsked) {
  const std::shared_ptr<const BadWordFilter> filter = BadWordFilter::Shipped();
  const char* text = "SHIT at shit.com!!!";
  // With no flag set the text comes back unchanged.
  EXPECT_EQ(filter->Filter(text, 0), text);
  EXPECT_EQ(filter->Filter(text, BadWordFilter::BadWords), "**** at ****.com!!!");
  EXPECT_EQ(filter->Filter(text, BadWordFilter::Domains), "SHIT at ********!!!");
  EXPECT_EQ(filter->Filter(text, BadWordFilter::Punctuation), "SHIT at shit.com***");
  // The address is still recognised although its first part is also a listed word. Its 8
  // characters and the 3 exclamation marks become 11 stars in a row.
  EXPECT_EQ(filter->Filter(text, kAll), "**** at ***********");
  EXPECT_EQ(filter->Filter("", kAll), "");
}

TEST(BadWordFilterTest, TheCapitalisationCheckLowersShoutedWordsOnly) {
  const BadWordFilter filter({});
  // A word with a lower-case letter in it is left alone, and so is the two-letter "OK". A digit
  // does not settle the matter: "ABC1" is lowered, "R2D2" and "XJ9" are not. The first letter
  // keeps its capital, also outside ASCII.
  ExpectFiltered(filter, BadWordFilter::Capitalisation,
                 {
                     {"HELLO THERE", "Hello There"},
                     {"ÉCOLE", "École"},
                     {"BIG Bob OK", "Big Bob OK"},
                     {"McDONALD", "McDONALD"},
                     {"R2D2 XJ9", "R2D2 XJ9"},
                     {"ABC1", "Abc1"},
                 });
}

TEST(BadWordFilterTest, ListsMatchAsTheyAreDeclared) {
  // The empty entry must match nothing. Taken literally it would be found at every position.
  const BadWordFilter filter({{"Test", BadWordFilter::Matching::Words, {"grim", "bad word", ""}},
                              {"Other", BadWordFilter::Matching::Substrings, {"zz"}}});
  // A phrase matches with exactly the spacing it is listed with, so two spaces miss. Only the
  // Substrings list may match inside a longer word, as "zz" does in "buzzard".
  ExpectFiltered(filter, BadWordFilter::BadWords,
                 {
                     {"grim", "****"},
                     {"grimly", "grimly"},
                     {"a bad word here", "a ******** here"},
                     {"a bad  word", "a bad  word"},
                     {"buzzard", "bu**ard"},
                     // Broken bytes count as one character each and stay as they were.
                     {"grim\xff", "****\xff"},
                 });
}

TEST(BadWordFilterTest, AListIsReadFromItsResourceText) {
  struct ListCase {
    const char* json;
    bool readable;
  };
  // Language and matching may be left out, but words must be present and be an array of strings.
  // An unknown matching name refuses the whole list and does not fall back to a default.
  const std::vector<ListCase> cases = {
      {R"({"language":"X","matching":"substrings","words":["a","b"]})", true},
      {R"({"words":[]})", true},
      {R"({"words":"a"})", false},
      {R"({"matching":"words"})", false},
      {R"({"matching":"letters","words":[]})", false},
      {R"({"words":[1]})", false},
      {R"([])", false},
      {R"({"words":[)", false},
  };
  for (const ListCase& c : cases) {
    // Declared inside the loop so that each row starts with an empty message. A message must be
    // there exactly when the list was refused.
    std::string error;
    const auto list = BadWordFilter::ParseList(c.json, &error);
    EXPECT_EQ(list.has_value(), c.readable) << c.json;
    EXPECT_EQ(error.empty(), c.readable) << c.json;
  }
  // The error argument may be left out.
  const auto list = BadWordFilter::ParseList(R"({"language":"X","matching":"substrings","words":["a","b"]})");
  ASSERT_TRUE(list);
  EXPECT_EQ(list->language, "X");
  EXPECT_EQ(list->matching, BadWordFilter::Matching::Substrings);
  EXPECT_EQ(list->words, (std::vector<std::string>{"a", "b"}));
}

TEST(BadWordFilterTest, AMissingOrBrokenListIsLoggedAndTheOthersStillWork) {
  Quenthal::Testing::TempFolder resources;
  std::filesystem::create_directories(resources.Path() / "Text" / "BadWords");
  std::ofstream(resources.Path() / "Text" / "BadWords" / "English.json") << R"({"words":["grim"]})";
  // The JSON is cut off on purpose to make this list unreadable. Arabic gets no file at all, which
  // is the other failure checked below.
  std::ofstream(resources.Path() / "Text" / "BadWords" / "Polish.json") << R"({"words":)";
  // Must exist before Shipped() is called, as the lists are read and their faults logged during
  // that call.
  Quenthal::Testing::LogCapture log;
  Resources::SetRoot(resources.Path());
  const std::shared_ptr<const BadWordFilter> filter = BadWordFilter::Shipped();
  // Compares the pointers, so the second call must return the same filter and not an equal one.
  EXPECT_EQ(BadWordFilter::Shipped(), filter) << "read once for a resource folder";
  Resources::SetRoot({});
  // The filter keeps working after the root has changed. The second word is not in the temporary
  // English list and stays, which shows that the lists of the default folder are not mixed in.
  EXPECT_EQ(filter->Filter("grim fuck", BadWordFilter::BadWords), "**** fuck");
  EXPECT_TRUE(log.Contains("Text/BadWords/Polish is unreadable"));
  EXPECT_TRUE(log.Contains("Text/BadWords/Arabic is missing"));
  EXPECT_NE(BadWordFilter::Shipped(), filter) << "the shipped folder's lists again";
  // Back on the default root the result is reversed: "grim" is not listed there, the other word
  // is.
  EXPECT_EQ(BadWordFilter::Shipped()->Filter("grim fuck", BadWordFilter::BadWords), "grim ****");
}

}  // namespace
}  // namespace Engine
