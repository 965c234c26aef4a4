#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "config/PM_RemoteParameters.h"

namespace {

using PMBindings::PM_RemoteParameters;

// A remote document held in a map; it remembers every key asked for.
class RemoteParametersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    PM_RemoteParameters::SetSource([this](const std::string& key) {
      asked.push_back(key);
      auto it = document.find(key);
      return it == document.end() ? std::string() : it->second;
    });
  }
  void TearDown() override {
    PM_RemoteParameters::SetSource({});
    PM_RemoteParameters::SetIsAB_B_User(false);
  }

  std::map<std::string, std::string> document;
  std::vector<std::string> asked;
};

TEST_F(RemoteParametersTest, TypedReadsConvertTheTextOrGiveTheDefault) {
  struct Case {
    const char* text;  // null: the key is absent
    int32_t asInt;     // with default -1
    float asFloat;     // with default -1
    int asBool;        // with default false (0) and with default true: 1 true, 0 false, -1 the default
  };
  const Case cases[] = {
      {nullptr, -1, -1.0f, -1},
      {"", -1, -1.0f, -1},
      {"42", 42, 42.0f, -1},
      {" -7 ", -7, -7.0f, -1},
      {"+3", 3, 3.0f, -1},
      {"1,000", -1, 1.0f, -1},   // the comma is a decimal point, never a group mark
      {"12.0", -1, 12.0f, -1},
      {"0,75", -1, 0.75f, -1},
      {"1,000.5", -1, -1.0f, -1},  // two decimal points
      {"2.5e1", -1, 25.0f, -1},
      {"2147483648", -1, 2147483648.0f, -1},
      {"TRUE", -1, -1.0f, 1},
      {"FALSE", -1, -1.0f, 0},
      {"true", -1, -1.0f, 1},
      {" False\t", -1, -1.0f, 0},
      {"1", 1, 1.0f, -1},
      {"yes", -1, -1.0f, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text ? std::string("\"") + c.text + "\"" : std::string("absent"));
    document.clear();
    if (c.text) document["_GAME_KEY"] = c.text;
    EXPECT_EQ(PM_RemoteParameters::GET_REMOTE_PARAMETER_INT("_GAME_KEY", -1), c.asInt);
    EXPECT_FLOAT_EQ(PM_RemoteParameters::GET_REMOTE_PARAMETER_FLOAT("_GAME_KEY", -1.0f), c.asFloat);
    EXPECT_EQ(PM_RemoteParameters::GET_REMOTE_PARAMETER_BOOL("_GAME_KEY", false), c.asBool == 1);
    EXPECT_EQ(PM_RemoteParameters::GET_REMOTE_PARAMETER_BOOL("_GAME_KEY", true), c.asBool != 0);
  }
}

TEST_F(RemoteParametersTest, GroupBReadsTheVariantFirstAndFallsBackToThePlainKey) {
  struct Case {
    const char* variant;  // null: absent
    int32_t groupB;
  };
  const Case cases[] = {{"9", 9}, {nullptr, 5}, {"", 5}, {"nine", 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.variant ? c.variant : "absent");
    document = {{"_GAME_LIMIT", "5"}};
    if (c.variant) document["_GAME_LIMIT___B"] = c.variant;
    PM_RemoteParameters::SetIsAB_B_User(true);
    EXPECT_EQ(PM_RemoteParameters::GET_REMOTE_PARAMETER_INT("_GAME_LIMIT", 1), c.groupB);
    PM_RemoteParameters::SetIsAB_B_User(false);
    asked.clear();
    EXPECT_EQ(PM_RemoteParameters::GET_REMOTE_PARAMETER_INT("_GAME_LIMIT", 1), 5);
    EXPECT_EQ(asked, std::vector<std::string>{"_GAME_LIMIT"}) << "group A never asks for the variant";
  }
  // Bool and float variants alike; a bad variant gives the plain value, not the default.
  document = {{"_GAME_ON", "FALSE"}, {"_GAME_ON___B", "TRUE"}, {"_GAME_RATE", "0,5"}, {"_GAME_RATE___B", "x"}};
  PM_RemoteParameters::SetIsAB_B_User(true);
  EXPECT_TRUE(PM_RemoteParameters::GET_REMOTE_PARAMETER_BOOL("_GAME_ON", false));
  EXPECT_FLOAT_EQ(PM_RemoteParameters::GET_REMOTE_PARAMETER_FLOAT("_GAME_RATE", 2.0f), 0.5f);
}

TEST_F(RemoteParametersTest, NamedParametersReadTheirKeysWithTheirDefaults) {
  using Holidays = PM_RemoteParameters::HolidaysType;
  EXPECT_FALSE(PM_RemoteParameters::CHRISTMAS_MENU());
  EXPECT_EQ(PM_RemoteParameters::HEROVALLEY_UNLOCK_AT_LEVEL(), 10);
  EXPECT_EQ(PM_RemoteParameters::HOLIDAYS_TYPE(), Holidays::none);
  EXPECT_TRUE(PM_RemoteParameters::SAFE_RATE_ME_POPUP());
  EXPECT_TRUE(PM_RemoteParameters::TOUCH_EFFECT_IN_MAIN_MENU());

  document = {{"_GAME_CHRISTMAS_MENU", "TRUE"},
              {"_GAME_HEROVALLEY_UNLOCK_AT_LEVEL", "14"},
              {"_GAME_HOLIDAYS_TYPE", "2"},
              {"_GAME_SAFE_RATE_ME_POPUP_ENABLED", "FALSE"},
              {"_GAME_TOUCH_EFFECT_IN_MAIN_MENU", "FALSE"}};
  EXPECT_TRUE(PM_RemoteParameters::CHRISTMAS_MENU());
  EXPECT_EQ(PM_RemoteParameters::HEROVALLEY_UNLOCK_AT_LEVEL(), 14);
  EXPECT_EQ(PM_RemoteParameters::HOLIDAYS_TYPE(), Holidays::easter);
  EXPECT_FALSE(PM_RemoteParameters::SAFE_RATE_ME_POPUP());
  EXPECT_FALSE(PM_RemoteParameters::TOUCH_EFFECT_IN_MAIN_MENU());

  for (const auto& [text, expected] : std::vector<std::pair<const char*, Holidays>>{
           {"1", Holidays::christmas}, {"0", Holidays::none}, {"3", Holidays::none}, {"-1", Holidays::none}}) {
    document["_GAME_HOLIDAYS_TYPE"] = text;
    EXPECT_EQ(PM_RemoteParameters::HOLIDAYS_TYPE(), expected) << text;
  }
  // A group-B variant counts for named ones too.
  document["_GAME_CHRISTMAS_MENU___B"] = "FALSE";
  PM_RemoteParameters::SetIsAB_B_User(true);
  EXPECT_FALSE(PM_RemoteParameters::CHRISTMAS_MENU());
}

}  // namespace
