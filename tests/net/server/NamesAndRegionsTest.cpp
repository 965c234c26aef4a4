// The guest-name generator and the country-to-region table.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "net/server/NameGenerator.h"
#include "net/server/RegionCode.h"

namespace {

using OPLUX::NameGenerator;
using OPLUX::RegionCode;

TEST(NameGeneratorTest, EveryNameIsOneOfTheHundredASpaceAndACapitalLetter) {
  // A set drops duplicates, so a size of 100 proves that the names differ as well as how many
  // there are.
  const std::set<std::string_view> names(NameGenerator::names.begin(), NameGenerator::names.end());
  ASSERT_EQ(names.size(), 100u) << "no name twice";
  EXPECT_EQ(NameGenerator::names.front(), "Phyllis");
  EXPECT_EQ(NameGenerator::names.back(), "Georgia");
  std::set<std::string> givenSeen;
  std::set<char> lettersSeen;
  for (int i = 0; i < 1000; ++i) {
    const std::string name = NameGenerator::GetName();
    SCOPED_TRACE(name);
    // The shortest possible name is one character, a space and a letter. Stopping here also
    // protects the next lines, where size() - 2 is unsigned and would wrap to a huge index for a
    // shorter text.
    ASSERT_GE(name.size(), 3u);
    // "Phyllis K" has 9 characters: the first 7 are the name, index 7 is the space and index 8 the
    // letter.
    const std::string given = name.substr(0, name.size() - 2);
    EXPECT_TRUE(names.count(given));
    EXPECT_EQ(name[name.size() - 2], ' ');
    const char letter = name.back();
    EXPECT_TRUE(letter >= 'A' && letter <= 'Z');
    givenSeen.insert(given);
    lettersSeen.insert(letter);
  }
  // Uniform draws over 1000 names reach nearly every entry.
  EXPECT_GT(givenSeen.size(), 90u);
  // With even draws, a given letter is missed 1000 times with a chance of (25/26)^1000, about 1 in
  // 10^17, so all 26 can be demanded.
  EXPECT_EQ(lettersSeen.size(), 26u);
}

// Matching is exact: "pl" and "PLX" both miss although "PL" is listed. "ZZ", the profile's code
// for a device without a country, gives "none".
TEST(RegionCodeTest, CodesMapToTheirRegionAndAnythingElseToNone) {
  const struct {
    const char* code;
    const char* region;
  } cases[] = {
      {"PL", "eu"},   {"RU", "asia"}, {"KR", "jp"},   {"BR", "us"},   {"NZ", "au"},   {"JP", "jp"},
      {"CY", "asia"}, {"TR", "asia"}, {"ZA", "asia"}, {"CS", "eu"},   {"AN", "us"},   {"AQ", "au"},
      {"ZZ", "none"}, {"--", "none"}, {"SS", "none"}, {"pl", "none"}, {"", "none"},   {"PLX", "none"},
  };
  for (const auto& c : cases) EXPECT_EQ(RegionCode::GetRegion(c.code), c.region) << c.code;
  EXPECT_EQ(RegionCode::GetRegion(), "none");
}

TEST(RegionCodeTest, TheTableHoldsTwoHundredThirtySevenCodesInFiveRegionsAndNone) {
  const auto& table = RegionCode::countryToRegion();
  EXPECT_EQ(table.size(), 237u);
  std::map<std::string, size_t> perRegion;
  for (const auto& [code, region] : table) {
    ++perRegion[region];
    // "--" is the one key allowed to break the rule of two capital letters.
    EXPECT_TRUE(code == "--" || (code.size() == 2 && std::all_of(code.begin(), code.end(), [](char ch) {
                                   return ch >= 'A' && ch <= 'Z';
                                 }))) << code;
  }
  // The counts add up to the table's size: 105 + 2 + 50 + 50 + 28 + 2 = 237. Adding or moving a
  // country means changing both numbers or one pair here.
  const std::map<std::string, size_t> expected = {{"asia", 105}, {"jp", 2},  {"eu", 50},
                                                  {"us", 50},    {"au", 28}, {"none", 2}};
  EXPECT_EQ(perRegion, expected);
}

}  // namespace
