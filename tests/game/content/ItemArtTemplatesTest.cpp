// The shipped art of the worn pieces: a template for every class, its body's
// gender, level and type the table claims, each with its piece component and
// part sprites that the item pictures hold.

#include "game/content/ItemArtTemplates.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "combat/items/AdditionalValues.h"
#include "combat/items/ArmorController.h"
#include "combat/items/ShieldController.h"
#include "combat/items/WeaponController.h"
#include "combat/rig/SkeletonController.h"
#include "combat/skills/props/SpearSizeController.h"
#include "engine/core/GameObject.h"
#include "engine/core/RunWide.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/resources/Resources.h"
#include "engine/testing/TestHost.h"
#include "engine/ui/Sprite.h"
#include "game/content/UIAtlases.h"
#include "game/content/WeaponTemplates.h"
#include "tests/combat/fighters/FighterFromRecord.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace Quenthal;

// Registration is global rather than per object, so the fixture registers before each test and
// undoes it in its destructor. The paths are held in the fixture's own vector, which stays filled
// even after a test empties the registered list.
class ItemArtTemplatesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterUIAtlases();
    RegisterItemArtTemplates();
    paths = ItemArtTemplatePaths();
  }
  // The destructor body runs before the members are destroyed, so the host is still alive while
  // templates are unregistered and run-wide state is reset. A test may already have unregistered
  // the templates itself, so a second call has to be harmless.
  ~ItemArtTemplatesTest() override {
    UnregisterItemArtTemplates();
    Engine::RunWideState::Reset();
  }

  Engine::TestHost host;
  std::vector<std::string> paths;
};

TEST_F(ItemArtTemplatesTest, EveryRaceClassLevelAndTypeOfTheBodiesAndTheBossesHasItsTemplate) {
  struct ClassArt {
    const char* folder;  // class and body gender
    const char* picture;
    // True where the class's additional gear is a shield, which decides whether that piece must
    // carry a ShieldController or an ArmorController.
    bool shield;
  };
  const ClassArt classes[] = {
      {"Warrior/Male", "warrior", true},     {"Spearman/Male", "spearman", true}, {"Paladin/Male", "paladin", true},
      {"Archer/Female", "archer", false},    {"Assassin/Female", "assassin", false},
      {"Shinobi/Male", "shinobi", false},    {"Reaper/Male", "reaper", false},    {"Mage/Male", "mage", false},
  };
  std::set<std::string> expected;
  for (const std::string race : {"Human", "Orc", "Drow", "Undead", "Beast", "Demon", "Chaos"}) {
    for (const ClassArt& c : classes) {
      // Cuts the gender off the folder, so "Archer/Female" gives "Archer", because the boss path
      // below supplies its own gender.
      const std::string cls = std::string(c.folder).substr(0, std::string(c.folder).find('/'));
      for (const std::string type : {"Helmet", "Armor", "Weapon", "AdditionalGear"}) {
        for (int level = 0; level <= 4; ++level)
          expected.insert("Prefabs/Items/" + std::string(c.folder) + "/" + race + "/Level" + std::to_string(level) +
                          "/" + type);
        // Sits outside the level loop because there is one boss piece per class, race and type.
        // With the five levels that makes 8 classes * 7 races * 4 types * 6 = 1344 paths.
        expected.insert("Prefabs/Items/" + cls + "/Male/" + race + "/LevelBoss/" + type);
      }
    }
  }
  // Comparing whole sets reports both a missing path and an extra one. A set swallows duplicates,
  // so the size check on the vector is needed as well.
  EXPECT_EQ(std::set<std::string>(paths.begin(), paths.end()), expected);
  EXPECT_EQ(paths.size(), expected.size()) << "no path twice";
  for (const std::string& path : paths) {
    Engine::GameObject* piece = Engine::Templates::Instantiate(path);
    ASSERT_NE(piece, nullptr) << path;
    auto* sprite = piece->GetComponentInChildren<Engine::Sprite>();
    EXPECT_TRUE(sprite && sprite->CurrentSprite()) << path << ": the picture exists";
    Engine::Object::Destroy(piece);
  }

  // The loop above only asks that each path yields a picture. This one looks at the components in
  // detail, on one race and one level, for every class and type.
  for (const ClassArt& c : classes) {
    SCOPED_TRACE(c.folder);
    const std::string folder = "Prefabs/Items/" + std::string(c.folder) + "/Human/Level3/";
    for (const std::string type : {"Helmet", "Armor", "Weapon", "AdditionalGear"}) {
      SCOPED_TRACE(type);
      Engine::GameObject* piece = Engine::Templates::Instantiate(folder + type);
      ASSERT_NE(piece, nullptr);
      // Exactly one of the three controllers may be present. A warrior's AdditionalGear gives
      // weapon false and shield true, so only ShieldController is allowed; an archer's gives false
      // and false, so it must be an ArmorController.
      const bool weapon = type == "Weapon";
      const bool shield = type == "AdditionalGear" && c.shield;
      EXPECT_EQ(piece->GetComponent<WeaponController>() != nullptr, weapon);
      EXPECT_EQ(piece->GetComponent<ShieldController>() != nullptr, shield);
      EXPECT_EQ(piece->GetComponent<ArmorController>() != nullptr, !weapon && !shield);
      auto* part = piece->GetComponentInChildren<AdditionalValues>();
      ASSERT_NE(part, nullptr);
      // Looked up on the part's own object, not among its children: AdditionalValues and the
      // sprite have to sit on the same GameObject.
      auto* sprite = part->GetGameObject()->GetComponent<Engine::Sprite>();
      ASSERT_NE(sprite, nullptr);
      ASSERT_NE(sprite->CurrentSprite(), nullptr) << "the picture exists";
      // The picture name joins the class's prefix, the type and the level, so the archer's weapon
      // at Level3 must show "archer_Weapon_3". A picture of another class or level fails here
      // although it exists.
      EXPECT_EQ(sprite->CurrentSprite()->name, std::string(c.picture) + "_" + type + "_3");
      if (auto* armor = piece->GetComponent<ArmorController>()) {
        EXPECT_FALSE(armor->ReferencedItems.empty());
        // Tested in both directions: additional gear must say so in its ItemType, and a helmet or
        // body armor must not.
        EXPECT_EQ(armor->ItemType == EnumItemType::AdditionalGear, type == "AdditionalGear");
      }
      if (auto* s = piece->GetComponent<ShieldController>()) {
        // Compares pointers, so the controller must refer to this very sprite on the part and not
        // to another one with the same picture.
        EXPECT_EQ(s->ShieldSprite.Get(), sprite);
      }
      Engine::Object::Destroy(piece);
    }
  }
}

// The templates are answered from the table: a path one word off is none,
// and the boss pieces sit in the boss gender's folder whatever the class's.
TEST_F(ItemArtTemplatesTest, OnlyThePathsTheTableMakesAreTemplates) {
  // Each entry is close to a real path, so a loose parser would let it through: "Level01" reads as
  // 1 when taken as a number, and others add a trailing slash, repeat the race, drop the class or
  // lose a separator.
  for (const char* path : {
           "Prefabs/Items/Archer/Male/Human/Level1/Helmet",       // the archer's body is female
           "Prefabs/Items/Archer/Female/Human/LevelBoss/Helmet",  // bosses are male
           "Prefabs/Items/Warrior/Male/Elf/Level1/Helmet",        // no such race
           "Prefabs/Items/Warrior/Male/Human/Level5/Helmet",      // no such level
           "Prefabs/Items/Warrior/Male/Human/Level01/Helmet",
           "Prefabs/Items/Warrior/Male/Human/Level1/Boots",
           "Prefabs/Items/Warrior/Male/Human/Level1/Helmet/",
           "Prefabs/Items/Warrior/Male/Human/Level1",
           "Prefabs/Items/Warrior/Male/Human/Human/Level1/Helmet",
           "Prefabs/Items/Male/Human/Level1/Helmet",
           "Prefabs/Items/Skins/Warrior_Helmet_1_3",
           "Prefabs/Items/Warrior/Male/Human/Level1Helmet",
       }) {
    SCOPED_TRACE(path);
    EXPECT_FALSE(Engine::Templates::Contains(path));
  }
  // The counterpart of the first two refused paths: Male is wrong for the archer's numbered levels
  // but right for its boss.
  Engine::GameObject* boss = Engine::Templates::Instantiate("Prefabs/Items/Archer/Male/Human/LevelBoss/Helmet");
  ASSERT_NE(boss, nullptr);
  EXPECT_EQ(boss->Name(), "Prefabs/Items/Archer/Male/Human/LevelBoss/Helmet");
  auto* sprite = boss->GetComponentInChildren<Engine::Sprite>();
  ASSERT_TRUE(sprite && sprite->CurrentSprite());
  // Ordinary levels run from 0 to 4, and the boss piece takes the picture numbered 5.
  EXPECT_EQ(sprite->CurrentSprite()->name, "archer_Helmet_5");

  // Unregistering must both stop the lookups and empty the path list, so a path that was valid a
  // moment ago is no longer found.
  UnregisterItemArtTemplates();
  EXPECT_FALSE(Engine::Templates::Contains("Prefabs/Items/Warrior/Male/Human/Level1/Helmet"));
  EXPECT_TRUE(ItemArtTemplatePaths().empty());
}

TEST_F(ItemArtTemplatesTest, TheGearHangsWhereTheClassCarriesIt) {
  const std::pair<const char*, EnumArmorPartType> cases[] = {
      {"Archer/Female", EnumArmorPartType::ArmorBack},
      {"Assassin/Female", EnumArmorPartType::Body},
      {"Mage/Male", EnumArmorPartType::RightHand},
      {"Warrior/Male", EnumArmorPartType::LeftHand},
  };
  for (auto [folder, slot] : cases) {
    SCOPED_TRACE(folder);
    Engine::GameObject* piece =
        Engine::Templates::Instantiate("Prefabs/Items/" + std::string(folder) + "/Human/Level0/AdditionalGear");
    ASSERT_NE(piece, nullptr);
    // The slot is read from the part's AdditionalValues, not from a controller, so the same check
    // serves the warrior's shield and the other classes' ArmorController pieces.
    EXPECT_EQ(piece->GetComponentInChildren<AdditionalValues>()->ArmorType, slot);
    Engine::Object::Destroy(piece);
  }
}

// Spear Throw's copies and the spear-length passive work on these parts.
TEST_F(ItemArtTemplatesTest, OnlyTheSpearmansWeaponsCarryAHeadAlongTheirHitBoxWithTheTipAtItsTop) {
  // Counts the pieces that reach the detailed checks, so the test can't pass merely because the
  // loop skipped everything.
  int spears = 0;
  for (const std::string& path : paths) {
    if (!path.ends_with("/Weapon")) continue;
    SCOPED_TRACE(path);
    Engine::GameObject* piece = Engine::Templates::Instantiate(path);
    ASSERT_NE(piece, nullptr);
    auto* spear = piece->GetComponent<SpearSizeController>();
    // Holds both ways: a spearman's weapon without the component fails, and so does any other
    // class's weapon that has it.
    ASSERT_EQ(spear != nullptr, path.starts_with("Prefabs/Items/Spearman/"));
    if (!spear) {
      Engine::Object::Destroy(piece);
      continue;
    }
    ++spears;
    // Start resizes the spear to its size 1: the head must stay put.
    host.Step();
    const auto* hitBox = piece->GetComponent<Engine::BoxCollider>();
    ASSERT_NE(hitBox, nullptr);
    EXPECT_EQ(piece->GetComponent<WeaponController>()->WeaponCollider.Get(), hitBox) << "the weapon hits with its own box";
    ASSERT_NE(spear->Pike.Get(), nullptr);
    ASSERT_NE(spear->Edge.Get(), nullptr);
    EXPECT_EQ(spear->Fill.Get(), nullptr) << "the icon has no shaft to stretch";
    const auto* head = spear->Pike->GetComponent<Engine::BoxCollider>();
    ASSERT_NE(head, nullptr);
    EXPECT_TRUE(head->IsTrigger()) << "the head pushes no body";
    // The throw doubles the head's x, capped at 250: it must be the length.
    EXPECT_GT(head->Size().x, head->Size().y * 0.5f);
    // Doubling must stay within the cap, so x may be at most 125: 125 becomes 250, while 130 would
    // be cut to 250 instead of reaching 260.
    EXPECT_LE(head->Size().x * 2, 250);

    // Bounds are compared in world space, where y is the lower edge and y + height the top. The
    // boxes' own sizes can't be compared directly because the head's axes are turned against the
    // piece's.
    const Engine::Rect outer = hitBox->Bounds();
    const Engine::Rect inner = head->Bounds();
    // The piece stands unrotated at scale 1: the drawn blade's top in world.
    const float bladeTop = piece->GetTransform()->Position().y + WeaponBladeCenter().y + WeaponBladeSize().y / 2;
    EXPECT_NEAR(inner.x + inner.width / 2, outer.x + outer.width / 2, 1e-3f) << "on the shaft";
    EXPECT_NEAR(inner.width, outer.width, 1e-3f) << "as wide as the shaft";
    EXPECT_NEAR(inner.y + inner.height, bladeTop, 1e-3f) << "the head ends where the drawn blade does";
    EXPECT_LE(inner.y + inner.height, outer.y + outer.height) << "inside the hit box, which reaches further";
    // World height equals the box's local x, which means the head is turned a quarter. That is
    // what makes a doubled x lengthen the head along the shaft instead of widening it.
    EXPECT_NEAR(inner.height, head->Size().x, 1e-3f) << "the head's length runs along the shaft";
    const Engine::Vector3 tip = spear->Edge->GetTransform()->Position();
    EXPECT_NEAR(tip.y, bladeTop, 1e-3f);
    EXPECT_NEAR(tip.x, outer.x + outer.width / 2, 1e-3f);

    // A longer spear carries its head and tip further up the shaft.
    spear->Resize(1.5f);
    // The tip was copied before the resize, so it still holds the place at size 1. Asking for more
    // than one unit of movement keeps rounding from passing as growth.
    EXPECT_GT(spear->Edge->GetTransform()->Position().y, tip.y + 1);
    Engine::Object::Destroy(piece);
  }
  EXPECT_EQ(spears, 6 * 7) << "the five levels and the boss, in each of the seven races' folders";
}

// Heroes built from their records wear the shipped art.
class ShippedArtOnFighters : public Testing::FighterFromRecord {
 protected:
  // The base fixture is set up first and torn down last, with the art registered in between.
  // Heroes are built inside the test body, after registration, so their items can find the
  // templates.
  void SetUp() override {
    FighterFromRecord::SetUp();
    RegisterUIAtlases();
    RegisterItemArtTemplates();
  }
  void TearDown() override {
    UnregisterItemArtTemplates();
    FighterFromRecord::TearDown();
  }
};

// The beasts are the first story levels' opponents: without their race's
// art they would fight without a weapon.
TEST_F(ShippedArtOnFighters, EveryHumanAndBeastBodyAndTheHumanBossGetAFullBasicSet) {
  // Starts before the first hero is built, so the check after the loop covers all twelve bodies.
  Testing::LogCapture log;
  for (EnumSkeleton body : {EnumSkeleton::HumanMale, EnumSkeleton::HumanFemale, EnumSkeleton::HumanMale2,
                            EnumSkeleton::HumanMale3, EnumSkeleton::HumanFemale2, EnumSkeleton::HumanMale4,
                            EnumSkeleton::HumanMale5, EnumSkeleton::HumanMale6, EnumSkeleton::HumanBoss,
                            EnumSkeleton::BeastMale, EnumSkeleton::BeastMale2, EnumSkeleton::BeastFemale}) {
    SCOPED_TRACE(EnumName(body));
    // Items is empty, so whatever the hero wears has to come from the basic set and not from the
    // record. The body goes in as its enum number, written as a quoted string.
    CharacterBase* hero = FromRecord(
        R"({"Skeleton":")" + std::to_string(static_cast<int>(body)) + R"(","Level":"5","Items":[]})");
    ASSERT_NE(hero->Skeleton.Get(), nullptr);
    // The class is read from the skeleton that was built, so the expectations below follow the
    // body without a second table here.
    const EnumClass type = hero->Skeleton->Type;
    EXPECT_NE(hero->GetItem(EnumItemType::Helmet), nullptr);
    EXPECT_NE(hero->GetItem(EnumItemType::Armor), nullptr);
    EXPECT_NE(hero->Weapon.Get(), nullptr);
    const bool shieldClass =
        type == EnumClass::WeaponShield || type == EnumClass::Spearman || type == EnumClass::Paladin;
    EXPECT_EQ(hero->Shield.Get() != nullptr, shieldClass);
    // A shield is reached through Shield and not as AdditionalGear, so each hero has exactly one
    // of the two.
    EXPECT_EQ(hero->GetItem(EnumItemType::AdditionalGear) != nullptr, !shieldClass);
    // These two classes carry a second weapon on top of their additional gear, since neither is a
    // shield class.
    EXPECT_EQ(hero->SecondaryWeapon.Get() != nullptr, type == EnumClass::Assassin || type == EnumClass::Shinobi);
  }
  // An absence check passes on any text that is never logged, so this wording has to stay
  // identical to the logged message.
  EXPECT_FALSE(log.Contains("THERE IS NO ANY ITEM AVAILABLE"));
}

}  // namespace
