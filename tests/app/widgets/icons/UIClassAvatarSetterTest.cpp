/*
 * Checks which portrait picture a class avatar shows, by comparing sprite names in the real
 * portrait collection. Tests write a body, helmet rarity and outfit into stub heroes, call the
 * setter, and read the name of the sprite it chose. SetAvatar works from a hero's class and what
 * that hero wears, while SetSpecificAvatar is told the body and skin and takes only the helmet
 * rarity from the heroes. The last test runs through the combinations of both paths to show that
 * the names they build exist in the collection.
 */
#include "app/widgets/icons/UIClassAvatarSetter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "balance/utils/Converters.h"
#include "combat/records/PlayersDataController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/testing/TestHost.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteCollection.h"
#include "game/content/UIAtlases.h"
#include "tests/support/FakeMenuHero.h"

namespace {

using namespace Quenthal;
using S = EnumSkeleton;
using R = EnumItemRarity;

// Holds one avatar whose sprite sits on a child object, with a first picture already set so that
// it has a collection to choose from. The offset (3, 4, 0) and scale (0.5, 0.5, 1) are unlike the
// usual defaults, so a test can tell whether the setter applied them.
class ClassAvatar : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterUIAtlases();
    portraits = Engine::SpriteCollection::Get(UIClassAvatarSetter::PortraitCollection);
    // A fatal failure in SetUp keeps the test body from running, so the tests can use the
    // collection without checking it.
    ASSERT_NE(portraits, nullptr);
    Engine::GameObject* object = Engine::GameObject::Create("Avatar");
    avatar = object->AddComponent<UIClassAvatarSetter>();
    Engine::GameObject* picture = Engine::GameObject::Create("Picture", object->GetTransform());
    avatar->spriteAvatar = picture->AddComponent<Engine::Sprite>();
    avatar->spriteAvatar->SetSprite(portraits, 0);
    avatar->avatarPos = {3, 4, 0};
    avatar->avatarScale = {0.5f, 0.5f, 1};
  }
  // Fills in everything SetAvatar reads from a hero. Body and outfit stay as set until the next
  // call, so a case has to give all the values and cannot rely on a reset.
  void Wear(EnumClass heroClass, S body, R helmet, int outfit) {
    TestSupport::StubMenuHero& hero = heroes.Of(heroClass);
    hero.body = body;
    SetHelmet(heroClass, helmet);
    hero.outfit = outfit;
  }
  // Changes the helmet alone, which is enough for SetSpecificAvatar because body and skin reach it
  // as arguments.
  void SetHelmet(EnumClass heroClass, R helmet) {
    TestSupport::StubMenuHero& hero = heroes.Of(heroClass);
    hero.worn[EnumItemType::Helmet].Rarity = helmet;
    hero.worn[EnumItemType::Helmet].Type = EnumItemType::Helmet;
  }
  TestSupport::StubMenuHeroes heroes;
  std::string Shown() const { return avatar->spriteAvatar->SpriteName(); }

  Engine::TestHost host;
  std::shared_ptr<const Engine::SpriteCollection> portraits;
  UIClassAvatarSetter* avatar = nullptr;
};

TEST_F(ClassAvatar, TheHerosPortraitFollowsBodyClassHelmetAndOutfit) {
  struct Case {
    EnumClass heroClass;
    S body;
    R helmet;
    int outfit;
    bool mini;
    const char* portrait;
  };
  // The number is the helmet's rarity kept within 1 to 4: Basic gives 01, Rare 02, Epic 03, and
  // Legendary and Mythic both 04. An outfit on a human body replaces it, so outfit 2 gives
  // skin_02. The body also affects the class in the name: a Reaper in an orc body is shown as
  // OrcMage, in a human body as HumanReaper.
  const Case cases[] = {
      {EnumClass::Reaper, S::OrcMale4, R::Epic, 0, false, "OrcMage_big_03"},
      {EnumClass::Reaper, S::HumanMale4, R::Epic, 2, false, "HumanReaper_big_skin_02"},
      {EnumClass::Reaper, S::HumanMale4, R::Mythic, 0, false, "HumanReaper_big_04"},
      {EnumClass::Spearman, S::DrowMale3, R::Basic, 0, true, "DrowWarrior_mini_01"},
      {EnumClass::Assassin, S::HumanFemale2, R::Rare, 0, true, "HumanAssassin_mini_02"},
      // An outfit on a race body is not a class outfit: the rarity portrait.
      {EnumClass::Archer, S::BeastFemale, R::Legendary, 3, false, "BeastArcher_big_04"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.portrait);
    Wear(c.heroClass, c.body, c.helmet, c.outfit);
    avatar->useMiniAvatar = c.mini;
    avatar->SetAvatar(c.heroClass);
    EXPECT_EQ(Shown(), c.portrait);
    EXPECT_EQ(avatar->GetCharacterClass(), c.heroClass);
  }
  // The offset lands on the avatar's own transform and the scale on the child sprite.
  EXPECT_EQ(avatar->GetTransform()->LocalPosition(), (Engine::Vector3{3, 4, 0}));
  EXPECT_EQ(avatar->spriteAvatar->Scale(), (Engine::Vector3{0.5f, 0.5f, 1}));
}

TEST_F(ClassAvatar, CountChangesNothing) {
  avatar->SetAvatar(EnumClass::Mage);
  const std::string before = Shown();
  // Moves the avatar off its configured offset. Had the call with Count gone on to place the
  // portrait, the position would be back at (3, 4, 0).
  avatar->GetTransform()->SetLocalPosition({9, 9, 9});
  avatar->SetAvatar(EnumClass::Count);
  EXPECT_EQ(Shown(), before);
  EXPECT_EQ(avatar->GetCharacterClass(), EnumClass::Mage);
  EXPECT_EQ(avatar->GetTransform()->LocalPosition(), (Engine::Vector3{9, 9, 9}));
}

TEST_F(ClassAvatar, ASpecificSkinClampsBaseRaritiesAndNamesOutfits) {
  struct Case {
    S body;
    EnumSkinType type;
    int skin;
    R warriorHelmet;
    const char* portrait;
  };
  // Here the rarity is kept within 0 to 3, unlike in SetAvatar: Basic gives 00, and Legendary and
  // Mythic both give 03. Base and Collectible take the number from the helmet and ignore the skin,
  // while Purchasable and Event take it from the skin, so skin 3 becomes skin_03.
  const Case cases[] = {
      {S::HumanMale, EnumSkinType::Base, 0, R::Mythic, "HumanWarrior_big_03"},
      {S::HumanMale, EnumSkinType::Base, 0, R::Legendary, "HumanWarrior_big_03"},
      {S::HumanMale, EnumSkinType::Base, 0, R::Basic, "HumanWarrior_big_00"},
      {S::OrcMale3, EnumSkinType::Collectible, 0, R::Rare, "OrcWarrior_big_02"},
      {S::HumanMale5, EnumSkinType::Purchasable, 1, R::Basic, "HumanPaladin_big_skin_01"},
      {S::HumanMale3, EnumSkinType::Event, 3, R::Basic, "HumanSpearman_big_skin_03"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.portrait);
    // Only this hero's helmet is set, which is the one that the Warrior portraits are numbered by.
    // The Paladin and Spearman rows are named by their skin and do not depend on a helmet.
    SetHelmet(EnumClass::WeaponShield, c.warriorHelmet);
    avatar->SetSpecificAvatar(c.body, false, c.type, c.skin);
    EXPECT_EQ(Shown(), c.portrait);
  }
  avatar->SetSpecificAvatar(S::DemonMale4, true, EnumSkinType::Base, 0);
  EXPECT_EQ(avatar->GetCharacterClass(), EnumClass::Mage) << "the substituted class is kept";
  EXPECT_EQ(Shown(), "DemonMage_mini_01");
}

TEST_F(ClassAvatar, AStartedPortraitShowsItsClass) {
  Engine::GameObject* object = Engine::GameObject::Create("Started");
  // Built while inactive, so that the sprite, class and start flag are all in place before
  // activation lets the component start.
  object->SetActive(false);
  auto* started = object->AddComponent<UIClassAvatarSetter>();
  started->spriteAvatar = object->AddComponent<Engine::Sprite>();
  started->spriteAvatar->SetSprite(portraits, 0);
  started->currentClass = EnumClass::Shinobi;
  started->setupOnStart = true;
  object->SetActive(true);
  host.Step();
  EXPECT_EQ(started->spriteAvatar->SpriteName(), "HumanShinobi_big_01");
}

// The content holds every portrait the setter builds for the heroes' own
// bodies, every rarity, outfits 0 to 3 and both sizes: a name the collection
// lacks would leave the sentinel picture in place. SetAvatar never builds a
// rarity 00, SetSpecificAvatar never a 04, so each sentinel is never a result.
TEST_F(ClassAvatar, EveryBuildablePortraitIsInTheCollection) {
  const EnumClass classes[] = {EnumClass::WeaponShield, EnumClass::Spearman, EnumClass::Reaper, EnumClass::Assassin,
                               EnumClass::Archer,       EnumClass::Mage,     EnumClass::Paladin, EnumClass::Shinobi};
  const int neverFromSetAvatar = portraits->GetSpriteIdByName("HumanWarrior_big_00");
  const int neverFromSpecific = portraits->GetSpriteIdByName("HumanWarrior_big_04");
  ASSERT_GE(neverFromSetAvatar, 0);
  ASSERT_GE(neverFromSpecific, 0);
  for (EnumClass heroClass : classes)
    for (int race = 0; race <= 6; ++race) {
      const S body = Converters::ToEnumSkeleton(heroClass, static_cast<EnumRase>(race));
      // Count marks a pair of class and race that has no body, so there is no portrait to look
      // for.
      if (body == S::Count) continue;
      for (int rarity = 0; rarity <= 5; ++rarity)
        for (int outfit = 0; outfit <= 3; ++outfit)
          for (bool mini : {false, true}) {
            Wear(heroClass, body, static_cast<R>(rarity), outfit);
            // Put back before each call. Otherwise a missing name would leave the previous good
            // portrait showing and the check would pass.
            avatar->spriteAvatar->SetSprite(portraits, neverFromSetAvatar);
            avatar->useMiniAvatar = mini;
            avatar->SetAvatar(heroClass);
            EXPECT_NE(Shown(), "HumanWarrior_big_00")
                << "class " << static_cast<int>(heroClass) << " body " << static_cast<int>(body) << " rarity "
                << rarity << " outfit " << outfit << " mini " << mini;
          }
    }
  for (int value = 0; value <= 50; ++value)
    for (int rarity = 0; rarity <= 5; ++rarity)
      for (EnumSkinType type : {EnumSkinType::Base, EnumSkinType::Collectible, EnumSkinType::Purchasable})
        for (bool mini : {false, true}) {
          const S body = static_cast<S>(value);
          // Outfits exist for the human bodies only.
          if (type == EnumSkinType::Purchasable && !UIClassAvatarSetter::IsHumanBody(body)) continue;
          // Which hero's helmet is read depends on the body, so all the classes get the same
          // rarity and the loop need not know which one it is.
          for (EnumClass heroClass : classes) SetHelmet(heroClass, static_cast<R>(rarity));
          avatar->spriteAvatar->SetSprite(portraits, neverFromSpecific);
          // The skin runs through 1, 2, 3, 1, 2, 3 as the rarity goes from 0 to 5, so all three
          // outfit numbers are tried for a purchasable skin.
          avatar->SetSpecificAvatar(body, mini, type, 1 + rarity % 3);
          EXPECT_NE(Shown(), "HumanWarrior_big_04")
              << "body " << value << " rarity " << rarity << " type " << static_cast<int>(type) << " mini " << mini;
        }
}

}  // namespace
