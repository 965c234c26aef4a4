/*
 * Checks that each key has a non-empty text in each shipped language and, on request, one that
 * differs from the English.
 */
#include "tests/support/ShippedTexts.h"

#include <gtest/gtest.h>

#include "core/localization/ILocalizationService.h"

namespace TestSupport {

void ExpectTextsInEveryLanguage(Orvandel::Localization::ILocalizationService& locale,
                                const std::vector<std::string>& keys, bool translated) {
  for (const char* language : kShippedLanguages) {
    for (const std::string& key : keys) {
      std::string text, english;
      EXPECT_TRUE(locale.TryGetString(key, language, text)) << language << " " << key;
      EXPECT_FALSE(text.empty()) << language << " " << key;
      // Compares contents, not pointers; without an English text there is nothing to compare, so
      // the check is skipped.
      if (translated && std::string(language) != "English" && locale.TryGetString(key, "English", english)) {
        EXPECT_NE(text, english) << language << " " << key << " is not translated";
      }
    }
  }
}

}  // namespace TestSupport
