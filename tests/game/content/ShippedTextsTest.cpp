#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "balance/calculator/Skills.h"
#include "core/Core.h"
#include "core/localization/ILocalizationService.h"
#include "screens/tutorial/MentorController.h"
#include "screens/tutorial/MentorEnums.h"
#include "tests/support/ShippedCoreHost.h"
#include "tests/support/ShippedTexts.h"

namespace {

using Quenthal::EnumSkills;
using Quenthal::EnumTutorialStep;
using Quenthal::MentorController;

using TestSupport::ExpectTextsInEveryLanguage;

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
  for (int i = 0; i < static_cast<int>(EnumSkills::Count); ++i) {
    keys.push_back(skills.GetSkillLocalizeKeyName(static_cast<EnumSkills>(i)));
    keys.push_back(skills.GetSkillLocalizeKeyDescription(static_cast<EnumSkills>(i)));
  }
  ExpectTextsInEveryLanguage(*locale, keys);
  EXPECT_EQ(locale->GetString("ID_SKILL_percentagePointsBonus", "English"), "Health %");
}

// What the hub's arrival speaks and notes: the mentor's steps (by their step
// keys), its text speeches and the download-failure notice, each translated.
TEST(ShippedTexts, EveryHubArrivalSpeechAndNoticeHasATextInEveryLanguage) {
  Quenthal::Testing::ShippedCoreHost core;
  ASSERT_TRUE(core.Started());
  auto* locale = Orvandel::Core::Locale();
  ASSERT_NE(locale, nullptr);

  std::vector<std::string> keys = {"ID_TUTORIAL_SPECIAL_EVENTS", "ID_TUTORIAL_CLANS_INVITATION",
                                   "ID_TUTORIAL_EQUIP_NEW_ITEM_MENU", "ID_NEW_MODE_UNLOCKED_MAIN_MENU",
                                   "ID_ASSET_BUNDLE_FAIL_TITLE", "ID_ASSET_BUNDLE_FAIL_MESSAGE"};
  for (EnumTutorialStep step :
       {EnumTutorialStep::TutorialSkinsUnlocked, EnumTutorialStep::TutorialUpgradeMenu,
        EnumTutorialStep::TutorialArena, EnumTutorialStep::TutorialQuickFight, EnumTutorialStep::TutorialSkillsEnter,
        EnumTutorialStep::RememberAboutSkillPoints, EnumTutorialStep::TutorialSponsorChestOpen})
    keys.push_back(MentorController::StepKey(step));
  EXPECT_EQ(MentorController::StepKey(EnumTutorialStep::RememberAboutSkillPoints), "ID_REMEMBERABOUTSKILLPOINTS");
  ExpectTextsInEveryLanguage(*locale, keys, true);
  // The notice's button; "OK" reads the same in Polish.
  ExpectTextsInEveryLanguage(*locale, {"ID_OK"});
}

// What the first fight's overlay captions and the mentor's presentations
// of the scripted fights' opponents say, each translated.
TEST(ShippedTexts, EveryFirstFightCaptionAndOpponentPresentationHasATextInEveryLanguage) {
  Quenthal::Testing::ShippedCoreHost core;
  ASSERT_TRUE(core.Started());
  auto* locale = Orvandel::Core::Locale();
  ASSERT_NE(locale, nullptr);

  std::vector<std::string> keys = {"ID_TUTORIALINGAME_YOUR_HEALTH",  "ID_TUTORIALINGAME_YOU",
                                   "ID_TUTORIALINGAME_ENEMY_HEALTH", "ID_TUTORIALINGAME_ENEMY",
                                   "ID_TUTORIALINGAME_MOVE",         "ID_TUTORIALINGAME_BLOCK",
                                   "ID_TUTORIALINGAME_JUMP",         "ID_TUTORIALINGAME_ATTACK",
                                   "ID_TUTORIALINGAME_SKILL1",       "ID_TUTORIALINGAME_SKILL2",
                                   "ID_TAP_TO_CONTINUE"};
  for (int fight = 1; fight <= 7; ++fight) keys.push_back("ID_TUTORIALMENTORPRESENTATION_" + std::to_string(fight));
  ExpectTextsInEveryLanguage(*locale, keys, true);
}

// What the settings popup shows and the popups it opens: its captions, the
// switch states, the id line, the session, alias and cloud alerts and the
// support mail's texts, each translated, the id line keeping its parameter.
TEST(ShippedTexts, EverySettingsTextHasATranslationInEveryLanguage) {
  Quenthal::Testing::ShippedCoreHost core;
  ASSERT_TRUE(core.Started());
  auto* locale = Orvandel::Core::Locale();
  ASSERT_NE(locale, nullptr);

  ExpectTextsInEveryLanguage(
      *locale,
      {"ID_OPTIONS", "ID_ENABLED", "ID_DISABLED", "ID_PLAYER_ID", "ID_SESSION_EXPIRED",
       "ID_SESSION_EXPIRED_DESCRIPTION", "ID_CLOUD_GOOGLE_ACCOUNT_ALERT", "ID_CLOUD_LOG_OUT_BUTTON_ALERT",
       "ID_ICLOUD_TITLE", "ID_ICLOUD_BODY", "ID_EMAIL_MESSAGEHERE", "ID_EMAIL_DONOTMODIFY", "ID_MUSIC", "ID_SOUND",
       "ID_NICKNAME", "ID_FRIENDLY_BATTLE_INVITATIONS", "ID_BOOST_IN_GAME", "ID_QUICK_CHESTS", "ID_SOCIAL_LOG_IN",
       "ID_SOCIAL_LOG_OUT", "ID_GAME_SERVICES_LINK", "ID_GAME_SERVICES_UNLINK", "ID_LANGUAGE",
       "ID_CUTSCENES_THEATER", "ID_PROFILES", "ID_NOTIFICATIONS", "ID_RESTORE_PURCHASES", "ID_DEBUG_MENU",
       "ID_SUPPORT", "ID_PRIVACY_SETTINGS", "ID_REDEEM_CODE"},
      true);
  // "Restart" and "OK" read the same in Polish.
  ExpectTextsInEveryLanguage(*locale, {"ID_RESTART", "ID_OK"});
  for (const char* language : TestSupport::kShippedLanguages) {
    std::string text;
    ASSERT_TRUE(locale->TryGetString("ID_PLAYER_ID", language, text));
    EXPECT_NE(text.find("{0}"), std::string::npos) << language;
  }
}

// Every text the friends popup shows is shipped translated, and the shop
// tab's countdown has its place for the time.
TEST(ShippedTexts, EveryFriendsPopupTextHasATranslationInEveryLanguage) {
  Quenthal::Testing::ShippedCoreHost core;
  ASSERT_TRUE(core.Started());
  auto* locale = Orvandel::Core::Locale();
  ASSERT_NE(locale, nullptr);
  ExpectTextsInEveryLanguage(
      *locale,
      {"ID_FRIENDS", "ID_FRIENDS_TAB_FRIENDS", "ID_FRIENDS_TAB_REQUESTS", "ID_FRIENDS_TAB_SENT",
       "ID_FRIENDS_TAB_BLOCKED", "ID_SHOP", "ID_FRIENDS_NO_DATA", "ID_FRIENDS_CLAIM_AND_SEND",
       "ID_FRIENDS_DECLINE_ALL", "ID_FRIENDS_ACCEPT", "ID_FRIENDS_DECLINE", "ID_CHAT", "ID_CANCEL",
       "ID_PROFILE_UNBLOCK", "ID_RANKINGS_TOTAL_POWER", "ID_HEARTS_RECEIVED_TODAY", "ID_TOO_MANY_FRIENDS",
       "ID_NEW_SHOP_CONTENT", "ID_SPECIALOFFER_LASTCHANCE"},
      true);
  for (const char* language : TestSupport::kShippedLanguages) {
    std::string text;
    ASSERT_TRUE(locale->TryGetString("ID_NEW_SHOP_CONTENT", language, text));
    EXPECT_NE(text.find("{0}"), std::string::npos) << language;
  }
}

}  // namespace
