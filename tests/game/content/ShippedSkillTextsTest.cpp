/*
 * Starts the shipped core, gathers text keys from a fixed list and from the skill calculator, then
 * looks each one up in four languages through the core's localization service. A key fails when
 * its lookup reports no text or yields an empty one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "balance/calculator/Skills.h"
#include "core/Core.h"
#include "core/localization/ILocalizationService.h"
#include "tests/support/ShippedCoreHost.h"

namespace {

using Quenthal::EnumSkills;

// Every text the skills screen and the skill refusals ask for is shipped in
// every language, so no key ever shows through.
TEST(ShippedTexts, EverySkillNameDescriptionAndRefusalHasATextInEveryLanguage) {
  Quenthal::Testing::ShippedCoreHost core;
  ASSERT_TRUE(core.Started());
  auto* locale = Orvandel::Core::Locale();
  ASSERT_NE(locale, nullptr);
  auto& skills = *Quenthal::GMCalculator::Skills::Instance();

  std::vector<std::string> keys = {"ID_MAX_SKILL_LEVEL_REACHED_TITLE",   "ID_MAX_SKILL_LEVEL_REACHED_BODY",
                                   "ID_NO_SKILL_POINTS_AVAILABLE_TITLE", "ID_NO_SKILL_POINTS_AVAILABLE_BODY",
                                   "ID_OK",                              "ID_MULTIPLAYER_ERROR_TITLE",
                                   "ID_INTERNET_NOT_REACHABLE",          "ID_WOULD_YOU_LIKE_TO_PLAY_OFFLINE_TRAINING"};
  // Walking the enum by number covers a skill added before Count without a change here, as long as
  // the values run on from 0 without gaps.
  for (int i = 0; i < static_cast<int>(EnumSkills::Count); ++i) {
    keys.push_back(skills.GetSkillLocalizeKeyName(static_cast<EnumSkills>(i)));
    keys.push_back(skills.GetSkillLocalizeKeyDescription(static_cast<EnumSkills>(i)));
  }
  for (const char* language : {"English", "Polish", "Arabic", "ChineseSimplified"}) {
    for (const std::string& key : keys) {
      std::string text;
      // EXPECT rather than ASSERT lets one run report every missing language and key pair.
      EXPECT_TRUE(locale->TryGetString(key, language, text)) << language << " " << key;
      EXPECT_FALSE(text.empty()) << language << " " << key;
    }
  }
  // A text that merely repeated its key would pass the checks above, so one exact value is
  // compared too.
  EXPECT_EQ(locale->GetString("ID_SKILL_percentagePointsBonus", "English"), "Health %");
}

}  // namespace
