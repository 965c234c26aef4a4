/*
 * Pins the game-wide constants: save keys, tuning numbers, class defaults, local prices and
 * colours, plus the functions that work out a value when called. The first group needs no engine
 * objects and uses plain tests. The second group uses the GameConstants fixture, which starts the
 * cloud save, adds a SharedManager and replaces the random source with a recorder. Background
 * choices are checked through the bounds of the recorded draws, so their outcome does not depend
 * on chance. Profile id, game type, event type and offline mode are static state that the code
 * reads on each call, so a test sets them before asking.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/save/VARNSaveLoadManager.h"
#include "balance/constants/VARNConstants.h"
#include "combat/fight/GameManager.h"
#include "engine/core/GameObject.h"
#include "engine/random/Random.h"
#include "screens/hub/XPLevelManager.h"
#include "state/SharedManager.h"
#include "tests/support/CloudSaveFake.h"
#include "tests/support/RemoteParametersFake.h"

namespace Quenthal {
namespace {

// Answers the lowest value of every integer draw and keeps the ranges asked
// for, so a test sees the bounds a draw was made within.
class RangeRecorder : public Engine::RandomSource {
 public:
  // Seeding does nothing, because the draws do not depend on a sequence.
  void InitState(int32_t) override {}
  // The upper bound of an integer draw is exclusive, so a stored pair (1, 3) stands for the
  // results 1 and 2. Float draws below are not recorded.
  int32_t Range(int32_t min, int32_t max) override {
    ranges.emplace_back(min, max);
    return min;
  }
  float Range(float min, float) override { return min; }
  float Value() override { return 0; }
  Engine::Vector2 InsideUnitCircle() override { return {}; }

  std::vector<std::pair<int32_t, int32_t>> ranges;
};

// The whole name has to match, including its case. "Cutscene_80" and the name with a trailing
// space would slip through a prefix test, and 1 and 9 mark the two ends of the numbered range.
TEST(VARNConstants, OnlyTheIntroAndCutscenesTwoToEightAreCutscenes) {
  const std::pair<const char*, bool> cases[] = {
      {"Cutscene_Intro", true}, {"Cutscene_2", true},  {"Cutscene_5", true},       {"Cutscene_8", true},
      {"Cutscene_1", false},    {"Cutscene_9", false}, {"Cutscene_", false},       {"cutscene_intro", false},
      {"Cutscene_80", false},   {"Main_Scene", false}, {"", false},                {"Cutscene_8 ", false},
  };
  for (auto [name, cutscene] : cases) EXPECT_EQ(VARNConstants::IsCutscene(name), cutscene) << name;
}

// Saves hold these exact spellings; a "corrected" one loses the player's data.
TEST(VARNConstants, StoredValueNamesKeepTheirSpellings) {
  // Two of the welcome offer keys are stored with "Weldome" and the third with "Welcome", so
  // neither spelling may be applied to all three. The gold and ingot constants ending in New map
  // to keys ending in 2.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {VARNConstants::Quenthal_IsWelcomeOfferShown(), "Quenthal_IsWeldomeOfferShown"},
      {VARNConstants::Quenthal_IsWelcomeOfferBought(), "Quenthal_IsWeldomeOfferBought"},
      {VARNConstants::Quenthal_IsWelcomeOfferCheaperBought(), "Quenthal_IsWelcomeOfferCheaperBought"},
      {VARNConstants::Quenthal_Save_Time_To_End_Special_Offert, "Quenthal_Save_Time_To_End_Special_Offert"},
      {VARNConstants::Quenthal_Save_SharedGoldNew, "Quenthal_Save_SharedGold2"},
      {VARNConstants::Quenthal_Save_SharedIngotsNew, "Quenthal_Save_SharedIngots2"},
      {VARNConstants::Quenthal_Save_SharedSkipTokens, "Quenthal_Save_SkipTokens"},
      {VARNConstants::Quenthal_Save_SkillPoints, "Quenthal_Save_SkillPoints"},
      {VARNConstants::Quenthal_Save_ArenaTries, "Quenthal_Save_ArenaTries"},
      {VARNConstants::GameServicesDataPointKey, "GameServices"},
      {VARNConstants::VARNAutoRecording, "SettingAutoRecording"},
      {VARNConstants::Quenthal_Resources_AnimationsSets, "Animations"},
      {VARNConstants::IntroSceneName, "Main_Scene"},
      {VARNConstants::ChristmasSceneName, "ChristmasEventScene"},
  };
  for (auto [key, expected] : cases) EXPECT_EQ(key, expected);
}

// These keys are functions because the profile can change while the game runs; a key built once
// would keep pointing at the first profile's progress. The level keys take the form name, "_", id,
// "False".
TEST(VARNConstants, ProfileKeysFollowTheCurrentSaveIdAtEveryRead) {
  SharedManager::CurrentPlayerSaveID = 0;
  EXPECT_EQ(VARNConstants::Quenthal_Save_LastPassedLevel(), "Quenthal_Save_LastPassedLevel_0False");
  EXPECT_EQ(VARNConstants::Quenthal_Save_ProgressOnLevel(), "Quenthal_Save_ProgressOnLevel_0False");
  SharedManager::CurrentPlayerSaveID = 2;
  EXPECT_EQ(VARNConstants::Quenthal_SaveIDSuffix(), "_2");
  EXPECT_EQ(VARNConstants::Quenthal_Save_LastPassedLevel(), "Quenthal_Save_LastPassedLevel_2False");
  EXPECT_EQ(VARNConstants::Quenthal_Save_ProgressOnLevel(), "Quenthal_Save_ProgressOnLevel_2False");
  // The id is static and this test has no fixture, so it is put back to 0 to keep later tests on
  // the first profile's keys.
  SharedManager::CurrentPlayerSaveID = 0;
  // The experience key names its profile itself, without "False".
  EXPECT_EQ(VARNConstants::Quenthal_Save_XP(3), "Quenthal_Save_XP_3");
}

// Sample cells of the fighter and presentation tables, as tuned.
TEST(VARNConstants, FighterAndPresentationNumbers) {
  // Both sides are float, and a literal such as 1.1f is converted the same way on each, so exact
  // comparison holds without a tolerance.
  const std::pair<float, float> cases[] = {
      {VARNConstants::MinDistanceToStopMoving, 50},
      {VARNConstants::MinDistanceToStopJumpChasingMageVSArcher, 500},
      {VARNConstants::BaseAttackSpeed, 1.1f},
      {VARNConstants::VulnerabilityTimeAfterDodge, 0.35f},
      {VARNConstants::MinimumDistanceToPerformJumpOver, 350},
      {VARNConstants::MinimumDistanceToPerformDoubleJumpAttack, 1400},
      {VARNConstants::ShieldDecreasedHPMultiplier, 0.4f},
      {VARNConstants::ReceivedDamageFactorWhileLaying, 0.6f},
      {VARNConstants::MinimumDistanceToPreciseBlow, 150},
      {VARNConstants::MinimumDistanceToCharm, 200},
      {VARNConstants::DefaultStartCharactersDistance(), 175},
      {VARNConstants::gameplayEffectsParticlesPositionZBackground, 255},
      {VARNConstants::IPhoneXHorizontalOffset, 55},
      {VARNConstants::VARNPopupOverlayAlpha, 0.65f},
      {VARNConstants::VARNSlowMotionTimeScale, 0.3f},
      {VARNConstants::heroValleyLockedButtonsDimness, 0.45f},
  };
  for (auto [value, expected] : cases) EXPECT_EQ(value, expected);
  const std::pair<int, int> limits[] = {
      {VARNConstants::MaxMessagesPerFriend, 20}, {VARNConstants::MaxTierLevel, 5},
      {VARNConstants::MaxPointsDistributedInSkill, 25}, {VARNConstants::MaxAvailableSaves, 3},
      {VARNConstants::HardcoreModeIncreasedLevel, 65}, {VARNConstants::ChestWithForcedRareSecondHeroHelmet, 3},
  };
  for (auto [value, expected] : limits) EXPECT_EQ(value, expected);
  // This colour is stored as bare lower-case digits without '#' or alpha, so the text cannot be
  // compared directly with upper-case eight-digit forms.
  EXPECT_EQ(VARNConstants::DefaultColorHairHex(EnumSkeleton::RedDragon), "ffffff");
}

// Only values 4 and 5 separate close from far range; the others give the same distance for both.
// Values outside the eight classes, 8 and -1 here, fall back to 100.
TEST(VARNConstants, MinimumDistanceByClassAndRange) {
  struct Case {
    int classValue;
    float closeRange, farRange;
  };
  const Case cases[] = {
      {0, 250, 250}, {1, 250, 250}, {2, 250, 250}, {3, 150, 150}, {4, 225, 500},
      {5, 225, 400}, {6, 100, 100}, {7, 200, 200}, {8, 100, 100}, {-1, 100, 100},
  };
  for (const Case& c : cases) {
    // The cast lets numbers that name no class reach the function, which a list of enumerators
    // could not do.
    const auto type = static_cast<EnumClass>(c.classValue);
    EXPECT_EQ(VARNConstants::MinimumDinstancePerWeapon(type, true), c.closeRange) << c.classValue;
    EXPECT_EQ(VARNConstants::MinimumDinstancePerWeapon(type, false), c.farRange) << c.classValue;
  }
}

// The order within a pair is part of the check, since arrays compare element by element: the same
// two skills swapped would fail.
TEST(VARNConstants, DefaultSkillsAreTheClassPairInOrder) {
  using S = EnumSkillType;
  const std::pair<EnumClass, std::array<S, 2>> cases[] = {
      {EnumClass::WeaponShield, {S::Charge, S::PowerField}}, {EnumClass::Spearman, {S::Stabs, S::Bash}},
      {EnumClass::Reaper, {S::BoneSpike, S::LifeDrain}},     {EnumClass::Assassin, {S::ShurikenToss, S::ShadowTeleport}},
      {EnumClass::Archer, {S::SuperShot, S::JumpBack}},      {EnumClass::Mage, {S::Nova, S::Heal}},
      {EnumClass::Paladin, {S::HammerThrow, S::Thunderstorm}}, {EnumClass::Shinobi, {S::Whirldwind, S::ShadowStrike}},
  };
  for (const auto& [type, skills] : cases) {
    const auto set = VARNConstants::DefaultSkillsSet(type);
    // An assertion that ends the test is needed here, because the next line dereferences the
    // optional, which is undefined when it is empty.
    ASSERT_TRUE(set.has_value()) << static_cast<int>(type);
    EXPECT_EQ(*set, skills) << static_cast<int>(type);
  }
  // The numeric values are pinned as well as the names, so inserting an enumerator earlier in the
  // list is noticed even though the pairs above would still match.
  EXPECT_EQ(static_cast<int>(S::PowerField), 9);
  EXPECT_EQ(static_cast<int>(S::ShadowStrike), 45);
  // 8 is one past the last class and -1 lies before the first; both give an empty optional instead
  // of some class's skills.
  EXPECT_FALSE(VARNConstants::DefaultSkillsSet(static_cast<EnumClass>(8)).has_value());
  EXPECT_FALSE(VARNConstants::DefaultSkillsSet(static_cast<EnumClass>(-1)).has_value());
}

// Ids are matched exactly, so "Whale" finds nothing although "whale" costs 49.99. An unknown or
// empty id gives empty text, not a price of zero. Prices are text, so the comparison covers each
// digit and the decimal point.
TEST(VARNConstants, LocalBasePricesByProductId) {
  const std::pair<const char*, const char*> cases[] = {
      {"whale", "49.99"},          {"small", "1.99"},
      {"basic", "3.99"},           {"offerHelpShinobiSmall", "4.99"},
      {"smallEventCurrency", "4.99"}, {"largeDouble", "7.99"},
      {"mediumRubies", "9.99"},    {"offerItemsAndCurrencySpender3", "14.99"},
      {"monstrousDouble", "15.99"}, {"offerEventSpender3", "19.99"},
      {"infiniteDouble", "29.99"}, {"welcomeOfferBig", "29.99"},
      {"largeEventCurrency", "49.99"}, {"offerEventSpender4", "49.99"},
      {"monstrousRubies", "99.99"}, {"biggerWhaleDouble", "99.99"},
      {"unknown", ""},             {"", ""},
      {"Whale", ""},
  };
  for (auto [id, price] : cases) EXPECT_EQ(VARNConstants::GetLocalBaseCost(id), price) << id;
  // The whole table, so a product dropped from a price group is caught.
  EXPECT_EQ(VARNConstants::localBaseCost.size(), 60u);
}

// The expected values divide by 255 just as a byte colour is converted, so a channel typed as a
// rounded decimal such as 0.92 for 235 would differ. The sizes catch entries added to or dropped
// from the maps.
TEST(VARNConstants, ColoursFromBytesKeepTheirBytes) {
  using Engine::Color;
  EXPECT_EQ(VARNConstants::DamageColor_Critical, Color(1.0f, 235 / 255.0f, 4 / 255.0f, 1.0f));
  EXPECT_EQ(VARNConstants::TiersColors[0], Color(39 / 255.0f, 175 / 255.0f, 1.0f, 1.0f));
  EXPECT_EQ(VARNConstants::TiersColors[5], Color(57 / 255.0f, 75 / 255.0f, 103 / 255.0f, 1.0f));
  EXPECT_EQ(VARNConstants::EffectColor_Positive, Color(56 / 255.0f, 209 / 255.0f, 1 / 255.0f, 1.0f));
  // at() throws for a missing key and so fails the test, where operator[] would need a map that
  // can be changed and would insert a default colour.
  EXPECT_EQ(VARNConstants::vipNameColor.at(2), Color(184 / 255.0f, 34 / 255.0f, 217 / 255.0f, 1.0f));
  EXPECT_EQ(VARNConstants::vipNameColor.size(), 4u);
  EXPECT_EQ(VARNConstants::DamageColor.at(EnumDamageType::Lightning), Color(0.2f, 0.4f, 0.55f, 1.0f));
  EXPECT_EQ(VARNConstants::DamageColor.at(EnumDamageType::Poison), Color(0, 1, 0, 0.75f));
  EXPECT_EQ(VARNConstants::DamageColor.size(), 7u);
}

// ---- Values read from the save, the remote parameters and the game state -------------

class GameConstants : public Testing::CloudSaveFixture {
 protected:
  // The base fixture comes first and the core is started before the SharedManager is created. The
  // recorder goes in last, so its list starts without draws from this setup unless a later step
  // makes one.
  void SetUp() override {
    CloudSaveFixture::SetUp();
    StartCore();
    state = Engine::GameObject::Create("SharedManager")->AddComponent<SharedManager>();
    Engine::Random::SetSource(random);
  }
  void TearDown() override {
    // The random source is global, so the recorder is taken out before the base class cleans up
    // and does not carry over into the next test.
    Engine::Random::SetSource(nullptr);
    CloudSaveFixture::TearDown();
  }
  // The range of the one draw made since the last call.
  std::pair<int32_t, int32_t> OnlyDraw() {
    // This check does not stop the test, so the next line must cope with an empty list: calling
    // back() on it would be undefined. The fallback of -99 matches no range expected here.
    EXPECT_EQ(random->ranges.size(), 1u);
    auto range = random->ranges.empty() ? std::pair{-99, -99} : random->ranges.back();
    // Cleared so that the count of one starts afresh for the next call; without it a loop would
    // fail at its second case.
    random->ranges.clear();
    return range;
  }

  Testing::RemoteParametersFake remote;
  // Shared with the random source, so the fixture can still read the ranges after handing the
  // recorder over.
  std::shared_ptr<RangeRecorder> random = std::make_shared<RangeRecorder>();
  SharedManager* state = nullptr;
};

TEST_F(GameConstants, LegendaryAddsFiveBelowExperienceLevelElevenElseSix) {
  // Has to run before the XPLevelManager is created. Without one, Legendary gives the higher
  // value, not the 5 of a beginner.
  EXPECT_EQ(VARNConstants::RarityItemExtraLevel(EnumItemRarity::Legendary), 6);  // no experience model
  auto* xp = Engine::GameObject::Create("XP")->AddComponent<XPLevelManager>();
  // 10 and 11 are the two sides of the threshold. The loop afterwards runs at level 40 and shows
  // the fixed values of the other rarities.
  const std::pair<int, int> byLevel[] = {{0, 5}, {10, 5}, {11, 6}, {40, 6}};
  for (auto [level, extra] : byLevel) {
    xp->SetLevel(level);
    EXPECT_EQ(VARNConstants::RarityItemExtraLevel(EnumItemRarity::Legendary), extra) << level;
  }
  const std::pair<EnumItemRarity, int> others[] = {
      {EnumItemRarity::Basic, 0}, {EnumItemRarity::Common, 1},   {EnumItemRarity::Rare, 2},
      {EnumItemRarity::Epic, 3},  {EnumItemRarity::Mythic, 7},   {EnumItemRarity::Count, 0},
      {EnumItemRarity::Heroic, 0}, {EnumItemRarity::Artifact, 0},
  };
  for (auto [rarity, extra] : others) EXPECT_EQ(VARNConstants::RarityItemExtraLevel(rarity), extra);
}

// Tiers count from 0 here and span ten arena levels: 11 is tier 1 and ends the draw at 3, 51 is
// tier 5, where 7 is cut to 6, and 61 is tier 6, which wraps to 0 and ends it at 2 again.
TEST_F(GameConstants, RandomBackgroundsOpenUpWithTheTier) {
  // Arena level -> the draw's end (exclusive): min(tier mod 6 + 2, 6).
  const std::pair<int, int> cases[] = {{1, 2}, {10, 2}, {11, 3}, {41, 6}, {51, 6}, {60, 6}, {61, 2}, {0, 2}};
  for (auto [arenaLevel, end] : cases) {
    state->SetCurrentArenaLevel(arenaLevel);
    // The argument is the lower end of the draw, and the recorder answers with that end, hence 1
    // each time.
    EXPECT_EQ(VARNConstants::GetRandomAvailableBGID(1), 1) << arenaLevel;
    EXPECT_EQ(OnlyDraw(), std::pair(1, end)) << arenaLevel;
  }
}

TEST_F(GameConstants, FightBackgroundByKindOfFight) {
  // Tier 7 wraps to 1, so a draw that follows the arena tier ends at min(1 + 2, 6) = 3, which is
  // the bound expected further down.
  state->SetCurrentArenaLevel(71);  // tier 7
  GameManager::CurrentGameType = GameType::ArenaBattle;
  EXPECT_EQ(VARNConstants::GetInGameBGID(0), 2);
  GameManager::CurrentGameType = GameType::WorldBoss;
  EXPECT_EQ(VARNConstants::GetInGameBGID(0), 2);
  GameManager::CurrentGameType = GameType::Dummy;
  EXPECT_EQ(VARNConstants::GetInGameBGID(0), 0);
  // An empty list shows that the three kinds above take a fixed background and use up no random
  // number.
  EXPECT_TRUE(random->ranges.empty());

  // The argument is 0, yet these draws begin at 1, so background 0 is left out for both kinds of
  // fight.
  for (GameType drawn : {GameType::QuickMatch, GameType::RaidBoss}) {
    GameManager::CurrentGameType = drawn;
    // The returned value is ignored, as the recorder makes it the lower bound; what matters is the
    // range that was asked for.
    VARNConstants::GetInGameBGID(0);
    EXPECT_EQ(OnlyDraw(), std::pair(1, 3)) << static_cast<int>(drawn);
  }

  GameManager::CurrentGameType = GameType::SpecialGameEvent;
  const std::pair<SpecialGameEventType, int> events[] = {
      {SpecialGameEventType::EvasionMaster, 2},
      {SpecialGameEventType::Sumo, 100},
      {SpecialGameEventType::ArcaneMarksman, 0},
      {SpecialGameEventType::ClimbFast, 100},
  };
  for (auto [event, background] : events) {
    GameManager::CurrentSpecialGameEventType = event;
    EXPECT_EQ(VARNConstants::GetInGameBGID(0), background) << static_cast<int>(event);
  }
  // Checked before switching to BossKiller, the one event here that draws. A stray draw by an
  // earlier event would otherwise show up as a wrong count in OnlyDraw.
  EXPECT_TRUE(random->ranges.empty());
  GameManager::CurrentSpecialGameEventType = SpecialGameEventType::BossKiller;
  VARNConstants::GetInGameBGID(0);
  // This range is 0 to 5 although the arena tier would end it at 3, so the event does not follow
  // the player's progress.
  EXPECT_EQ(OnlyDraw(), std::pair(0, 6));
}

TEST_F(GameConstants, OfflineBackgroundFollowsTheOfflineProgressOfTheProfile) {
  SharedManager::IsOfflineGameMode = true;
  GameManager::CurrentGameType = GameType::Dummy;  // offline wins over the kind of fight
  state->SetCurrentArenaLevel(71);                 // and the online progress is not read
  VARNConstants::GetInGameBGID(0);
  // Without offline progress the draw ends at 2. The online level 71 would have ended it at 3, so
  // the two sources cannot be mistaken for each other.
  EXPECT_EQ(OnlyDraw(), std::pair(0, 2));

  SharedManager::CurrentPlayerSaveID = 1;
  // The offline key is the profile's level key with "_OFFLINE" added. 41 is tier 4, so the draw
  // ends at 4 + 2 = 6.
  VARNSaveLoadManager::Instance().SetInt("Quenthal_Save_LastPassedLevel_1False_OFFLINE", 41);
  VARNConstants::GetInGameBGID(0);
  EXPECT_EQ(OnlyDraw(), std::pair(0, 6));
  // Back on the first profile the range shrinks to (0, 2) again, so the progress stored for
  // profile 1 was neither shared nor cached.
  SharedManager::CurrentPlayerSaveID = 0;
  VARNConstants::GetInGameBGID(0);
  EXPECT_EQ(OnlyDraw(), std::pair(0, 2));
}

// Times are in seconds: 86400 is a day and 43200 half a day. The remote distance and refill time
// are changed after a first read, so a value kept from that read would fail.
TEST_F(GameConstants, RefillTimesAndRemoteDistances) {
  EXPECT_EQ(VARNConstants::MageProjectileMaxDistance(), 900.0f);
  EXPECT_EQ(VARNConstants::TimeToRefillChampionsChest(), 86400.0f);
  EXPECT_EQ(VARNConstants::TimeToRefillAds(), 43200.0f);
  EXPECT_EQ(VARNConstants::TimeToChangeDirectDeals(), 86400.0f);
  // A tolerance of a few float steps is used here, unlike the exact checks around it, so a result
  // that is computed rather than stored as 0.15 may pass.
  EXPECT_FLOAT_EQ(VARNConstants::BlockDamageReduction(), 0.15f);
  // The sponsor chest's first refill is immediate, the next an hour.
  EXPECT_EQ(VARNConstants::TimeToRefillFreePack_02(), 0.0f);
  // The same call gives a different answer the second time, so reading this value has a side
  // effect: an extra call placed before these two would use up the immediate refill.
  EXPECT_EQ(VARNConstants::TimeToRefillFreePack_02(), 3600.0f);

  // Read at every call: a new document counts at once.
  remote.remote["_GAME_FIREBALL_MAX_DISTANCE"] = "1200,5";
  // A decimal comma is accepted in remote numbers, so "1200,5" has to arrive as 1200.5 and not as
  // 1200.
  remote.remote["_GAME_ADS_RESTORE_TIME"] = "60";
  EXPECT_EQ(VARNConstants::MageProjectileMaxDistance(), 1200.5f);
  EXPECT_EQ(VARNConstants::TimeToRefillAds(), 60.0f);
}

// Covers the default of two hours, then the trip through the save. Fractions are cut toward zero,
// so 3.9 becomes 3 and -2.7 becomes -2, and 5e10 is held at the largest int, since converting it
// directly would be undefined.
TEST_F(GameConstants, FreePackRefillTimeIsAWholeNumberInTheCloudSave) {
  EXPECT_EQ(VARNConstants::TimeToRefillFreePack(), 7200.0f);
  const std::pair<float, int> cases[] = {{3.9f, 3}, {-2.7f, -2}, {5e10f, 2147483647}};
  for (auto [set, stored] : cases) {
    VARNConstants::SetTimeToRefillFreePack(set);
    // Reads the stored key itself and not just the getter, so a value kept only in memory or
    // written under another name would fail.
    EXPECT_EQ(VARNSaveLoadManager::Instance().GetIntFromCore("MaxCurrentChestTime", 0), stored) << set;
    // 2147483647 has no exact float, so the expected value goes through the same conversion as the
    // result and both round to 2147483648.
    EXPECT_EQ(VARNConstants::TimeToRefillFreePack(), static_cast<float>(stored)) << set;
  }
}

}  // namespace
}  // namespace Quenthal
