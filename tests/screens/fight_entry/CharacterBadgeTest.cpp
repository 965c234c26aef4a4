// The pre-fight summary's opponent badge: the power from the items'
// statistics or the record's own totals, the portrait and class icon by race,
// class and helmet (and the boss art on boss levels), and the shipped
// pictures covering every name the badge can ask for.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "balance/types/EnumClass.h"
#include "balance/types/EnumSkeleton.h"
#include "balance/utils/VARNExtensions.h"
#include "combat/records/CurrentFight.h"
#include "combat/records/GameType.h"
#include "engine/core/GameObject.h"
#include "engine/json/JsonReader.h"
#include "engine/resources/Resources.h"
#include "engine/ui/FontRegistry.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteCollection.h"
#include "engine/ui/TextMesh.h"
#include "game/content/CharacterBadgeContent.h"
#include "game/content/UIAtlases.h"
#include "screens/fight_entry/CharacterBadgeController.h"
#include "state/SharedManager.h"
#include "tests/support/CloudSaveFake.h"

namespace Quenthal {
namespace {

// Feeds the badge controller records written as JSON text and reads back the figures and pictures
// it chose. The fixture starts the core, puts a SharedManager in place and builds one badge; Setup
// hands it a record, and the four readers tell which pictures are shown and under what name. One
// badge takes several records within a test, so a picture left over from the record before is
// caught. Beside the record, the game type and the arena level decide the portrait. The last test
// needs no record and checks the controller's naming rules against the shipped collections.
class CharacterBadge : public Testing::CloudSaveFixture {
 protected:
  void SetUp() override {
    // The shipped atlases and font, found before the fixture points the
    // resources at its own folder (a font read from there would stay broken).
    shipped = Engine::Resources::Root();
    RegisterUIAtlases();
    Engine::FontRegistry::Default();
    CloudSaveFixture::SetUp();
    StartCore();
    shared = Engine::GameObject::Create("SharedManager")->AddComponent<SharedManager>();
    CurrentFight::CurrentGameType = GameType::ArenaBattle;
    // An arena battle at level 15 is the ordinary case: class portraits and icons, until a test
    // moves on to a boss level.
    shared->SetCurrentArenaLevel(15);
    badge = BuildCharacterBadge("Badge", nullptr)->GetComponent<CharacterBadgeController>();
  }
  void TearDown() override {
    // The game type is static and outlives the fixture, and the boss test leaves it on a quick
    // match.
    CurrentFight::CurrentGameType = GameType::ArenaBattle;
    CloudSaveFixture::TearDown();
  }

  // A text that does not parse ends only this helper, as a fatal assertion returns from its own
  // function; the badge then keeps what the previous record gave it.
  void Setup(const char* record) {
    const Engine::JsonReadResult json = Engine::JsonReader::Parse(record);
    ASSERT_TRUE(json.ok) << record << ": " << json.error;
    badge->Setup(0, json.value);
  }
  bool AvatarShown() const { return badge->spriteAvatar->GetGameObject()->ActiveSelf(); }
  bool IconShown() const { return badge->spriteClassIcon->GetGameObject()->ActiveSelf(); }
  std::string Avatar() const { return badge->spriteAvatar->SpriteName(); }
  std::string Icon() const { return badge->spriteClassIcon->SpriteName(); }

  std::filesystem::path shipped;
  SharedManager* shared = nullptr;
  CharacterBadgeController* badge = nullptr;
};

// The expected power in these rows is HP / 11 plus damage, rounded up to a multiple of 5, with 5
// for a record of zeros. The fourth row gives 2576.2 / 11 = 234.2, plus 1000 is 1234.2, hence
// 1235; the first gives 100 + 50 = 150 and stays there. Health and damage fall back on the record
// separately.
TEST_F(CharacterBadge, ThePowerSumsTheItemsAndFallsBackOnTheRecordPerStatistic) {
  struct Case {
    const char* name;
    const char* record;
    float hp, dmg, power;
  };
  // In the second row the items' 30 + 20 win over the record's 999, while the health they lack
  // comes from the record. The statistics kept as text hold an HP of 0, which counts as lacking
  // too, so the record's 1100 is taken.
  const Case cases[] = {
      {"no items: the record's totals", R"({"HP": "1100", "DMG": "50"})", 1100, 50, 150},
      {"items of damage only: health from the record",
       R"({"HP": "1100", "DMG": "999", "Items": [{"Type": "1", "Rarity": "0", "Data": {"Damage": "30"}},
                                                {"Type": "2", "Rarity": "0", "Data": {"Damage": "20"}}]})",
       1100, 50, 150},
      {"items of both: the record is not read",
       R"({"HP": "5", "DMG": "5", "Items": [{"Type": "0", "Rarity": "1", "Data": {"HP": "220", "Damage": "10"}},
                                          {"Type": "3", "Rarity": "1", "Data": {"HP": "110"}}]})",
       330, 10, 40},
      {"rounded up to the next 5", R"({"HP": "2576.2", "DMG": "1000"})", 2576.2f, 1000, 1235},
      {"nothing at all still shows 5", R"({"Items": []})", 0, 0, 5},
      {"bare numbers, a comma decimal and statistics kept as text",
       R"({"HP": 1100, "DMG": "49,5", "Items": [{"Type": "1", "Rarity": "0", "Data": "{\"HP\": \"0\"}"}]})", 1100,
       49.5f, 150},
      {"unreadable statistics count nothing",
       R"({"HP": "11", "DMG": "4", "Items": [{"Type": "1", "Rarity": "0", "Data": {"Damage": "lots"}}]})", 11, 4, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Setup(c.record);
    EXPECT_FLOAT_EQ(badge->statisticHp, c.hp);
    EXPECT_FLOAT_EQ(badge->statisticDmg, c.dmg);
    EXPECT_FLOAT_EQ(badge->statisticPower, c.power);
    // The expectation uses the formatter itself, so this checks only that the label agrees with
    // it; the literal after the loop pins the format.
    EXPECT_EQ(badge->labelStatisticPower->Text(), VARNExtensions::KiloFormat(c.power));
  }
  EXPECT_EQ(VARNExtensions::KiloFormat(1235.0f), "1,235");
}

// Humans keep a portrait of their own class in these rows, while the other races fold several
// classes into one: an orc paladin shows OrcWarrior, a drow reaper DrowMage, an undead shinobi
// UndeadArcher. The icon is not folded. The closing digits are the helmet's rarity, 00 without a
// helmet.
TEST_F(CharacterBadge, ThePortraitFollowsRaceClassAndTheLastHelmetAndTheIconTheRecordsClass) {
  struct Case {
    EnumSkeleton skeleton;
    EnumClass heroClass;
    const char* items;
    const char* portrait;
    const char* icon;
  };
  // Item type 0 is the helmet. The rarity 2 of the type 1 item must not reach the name, which ends
  // in 04.
  constexpr const char* kLegendaryHelmet = R"([{"Type": "1", "Rarity": "2"}, {"Type": "0", "Rarity": "4"}])";
  // The later helmet wins although both are valid: rarities 1 and 3 give 03.
  constexpr const char* kTwoHelmets = R"([{"Type": "0", "Rarity": "1"}, {"Type": "0", "Rarity": "3"}])";
  const Case cases[] = {
      {EnumSkeleton::OrcMale, EnumClass::Paladin, kLegendaryHelmet, "OrcWarrior_big_04", "Paladin_Icon"},
      {EnumSkeleton::HumanMale, EnumClass::Paladin, kLegendaryHelmet, "HumanPaladin_big_04", "Paladin_Icon"},
      {EnumSkeleton::DrowFemale, EnumClass::Reaper, "[]", "DrowMage_big_00", "Reaper_Icon"},
      {EnumSkeleton::BeastMale, EnumClass::Assassin, kTwoHelmets, "BeastArcher_big_03", "Assassin_Icon"},
      {EnumSkeleton::UndeadMale, EnumClass::Shinobi, "[]", "UndeadArcher_big_00", "Shinobi_Icon"},
      {EnumSkeleton::OrcMale2, EnumClass::Spearman, "[]", "OrcWarrior_big_00", "Spearman_Icon"},
      {EnumSkeleton::HumanFemale, EnumClass::Shinobi, "[]", "HumanShinobi_big_00", "Shinobi_Icon"},
      {EnumSkeleton::DrowMale, EnumClass::Mage, "[]", "DrowMage_big_00", "Mage_Icon"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.portrait);
    // The enum values are written as quoted numbers; the items go in bare because they are a JSON
    // array already.
    const std::string record = "{\"Skeleton\": \"" + std::to_string(static_cast<int>(c.skeleton)) +
                               "\", \"Class\": \"" + std::to_string(static_cast<int>(c.heroClass)) +
                               "\", \"HP\": \"10\", \"Items\": " + c.items + "}";
    Setup(record.c_str());
    ASSERT_TRUE(AvatarShown());
    EXPECT_EQ(Avatar(), c.portrait);
    ASSERT_TRUE(IconShown());
    EXPECT_EQ(Icon(), c.icon);
  }

  // A slot set up again for a record without a class drops the last face and icon.
  Setup(R"({"Skeleton": "3", "HP": "10"})");
  // The loop's last record left both pictures on, so these fail unless Setup switches them off
  // itself.
  EXPECT_FALSE(AvatarShown());
  EXPECT_FALSE(IconShown());
}

TEST_F(CharacterBadge, ABossLevelShowsTheRacesBossArtAndNoIcon) {
  // Level 20 of an arena battle is a boss level, unlike the fixture's 15. The boss name carries
  // the race but neither class nor rarity.
  shared->SetCurrentArenaLevel(20);
  Setup(R"({"Skeleton": "12", "Class": "0", "HP": "900", "DMG": "40"})");
  ASSERT_TRUE(AvatarShown());
  EXPECT_EQ(Avatar(), "Orc_big_boss");
  EXPECT_FALSE(IconShown());

  // The badge still shows the orc boss from the record before, so this also proves that the art is
  // taken down.
  Setup(R"({"Class": "0", "HP": "900"})");
  EXPECT_FALSE(AvatarShown()) << "a boss record without a body has no art";

  // The tenth level of another mode is no boss level.
  CurrentFight::CurrentGameType = GameType::QuickMatch;
  // The level is still 20, so only the game type can have ended the boss art; body and class count
  // again, and the icon returns.
  Setup(R"({"Skeleton": "12", "Class": "0", "HP": "900"})");
  EXPECT_EQ(Avatar(), "OrcWarrior_big_00");
  EXPECT_TRUE(IconShown());
}

// Every portrait, boss art and icon the rules can name is in the shipped
// atlases, and every picture those name is authored.
TEST_F(CharacterBadge, TheShippedPicturesCoverEveryNameTheBadgeAsksFor) {
  const auto portraits = Engine::SpriteCollection::Get(kFightEntryPortraitsCollection);
  const auto icons = Engine::SpriteCollection::Get("Portraits");
  ASSERT_NE(portraits, nullptr);
  ASSERT_NE(icons, nullptr);
  // The body loop includes its bound while the class loop stops before Count, so a body numbered
  // above HumanMale6 is covered only once this bound is moved.
  for (int body = 0; body <= static_cast<int>(EnumSkeleton::HumanMale6); ++body) {
    const auto skeleton = static_cast<EnumSkeleton>(body);
    EXPECT_NE(portraits->Find(CharacterBadgeController::BossPortraitName(skeleton)), nullptr) << body;
    for (int k = 0; k < static_cast<int>(EnumClass::Count); ++k)
      for (int rarity = 0; rarity <= 4; ++rarity) {
        const std::string name = CharacterBadgeController::PortraitName(skeleton, static_cast<EnumClass>(k), rarity);
        EXPECT_NE(portraits->Find(name), nullptr) << name;
      }
  }
  for (int k = 0; k < static_cast<int>(EnumClass::Count); ++k) {
    const std::string icon = CharacterBadgeController::ClassIconName(static_cast<EnumClass>(k));
    EXPECT_NE(icons->Find(icon), nullptr) << icon;
  }
  // Finding a name proves just that the collection lists it. This pass goes the other way, from
  // the portrait definitions to the picture file behind each.
  for (int id = 0; id < portraits->Count(); ++id) {
    const Engine::SpriteDefinition* sprite = portraits->Definition(id);
    ASSERT_FALSE(sprite->picture.empty()) << sprite->name;
    // The path starts from the folder saved in SetUp, as the resource root has pointed at the
    // fixture's own folder since then.
    EXPECT_TRUE(std::filesystem::is_regular_file(shipped / "Sprites" / (sprite->picture + ".svg"))) << sprite->picture;
  }
}

}  // namespace
}  // namespace Quenthal
