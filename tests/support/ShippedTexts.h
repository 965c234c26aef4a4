#pragma once
// Checks on the shipped text tables, for tests that add texts.

#include <string>
#include <vector>

namespace Orvandel::Localization {
class ILocalizationService;
}

namespace TestSupport {

// The languages the game ships texts in.
inline constexpr const char* kShippedLanguages[] = {"English", "Polish", "Arabic", "ChineseSimplified"};

// Each key has a text in every shipped language; with `translated`, one of
// its own in every language beside English.
void ExpectTextsInEveryLanguage(Orvandel::Localization::ILocalizationService& locale,
                                const std::vector<std::string>& keys, bool translated = false);

}  // namespace TestSupport
