/*
 * Checks how the language and culture names follow from LC_ALL and LANG, then that set values win
 * over the environment until std::nullopt clears them. The culture drops the encoding and modifier
 * and turns the underscore into a hyphen, so sr_RS@latin gives sr-RS.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/device/Device.h"

namespace Engine {
namespace {

// Each case sets the locale variables of this test process.
TEST(DeviceLanguageTest, LanguageAndCultureFromTheLocaleSettings) {
  struct Case {
    const char* all;
    const char* lang;
    const char* language;
    const char* culture;
  };
  const Case cases[] = {
      {"", "pl_PL.UTF-8", "Polish", "pl-PL"},
      {"", "en_GB.UTF-8", "English", "en-GB"},
      {"ar_SA.UTF-8", "en_US.UTF-8", "Arabic", "ar-SA"},  // LC_ALL first
      {"", "zh_CN.UTF-8", "ChineseSimplified", "zh-CN"},
      {"", "zh_TW.UTF-8", "ChineseTraditional", "zh-TW"},
      {"", "zh_Hant", "ChineseTraditional", "zh-Hant"},
      {"", "nb_NO.UTF-8", "Norwegian", "nb-NO"},
      {"", "de", "German", "de"},
      {"", "sr_RS@latin", "SerboCroatian", "sr-RS"},
      {"", "C.UTF-8", "Unknown", ""},
      {"", "POSIX", "Unknown", ""},
      {"", "xx_YY", "Unknown", "xx-YY"},
      {"", "", "Unknown", ""},
  };
  // LC_MESSAGES ranks between LC_ALL and LANG, so a value inherited from the shell could hide a
  // case's LANG.
  unsetenv("LC_MESSAGES");
  for (const Case& c : cases) {
    // An empty LC_ALL has to count as unset, or LANG would not be reached.
    setenv("LC_ALL", c.all, 1);
    setenv("LANG", c.lang, 1);
    EXPECT_EQ(Device::SystemLanguage(), c.language) << c.lang;
    EXPECT_EQ(Device::CurrentCultureName(), c.culture) << c.lang;
  }
  Device::SetSystemLanguage("Thai");
  Device::SetCurrentCultureName("th-TH");
  EXPECT_EQ(Device::SystemLanguage(), "Thai");
  EXPECT_EQ(Device::CurrentCultureName(), "th-TH");
  Device::SetSystemLanguage(std::nullopt);
  Device::SetCurrentCultureName(std::nullopt);
  // The last case left both variables empty, so the environment's own answer is Unknown again.
  EXPECT_EQ(Device::SystemLanguage(), "Unknown");
}

}  // namespace
}  // namespace Engine
