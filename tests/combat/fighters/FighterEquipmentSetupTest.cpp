// A fighter's worn items: which art template each piece is built from (the
// rarity walk, the related classes of the other races, content bundles and
// the human fallback), the basic pieces of empty slots, the two weapons of
// the dual wielders, and records that fail to read.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "combat/fighters/CharacterBase.h"
#include "combat/items/ArmorController.h"
#include "combat/items/ShieldController.h"
#include "combat/items/WeaponController.h"
#include "combat/records/JsonEntity_Item.h"
#include "combat/rig/SkeletonController.h"
#include "core/Core.h"
#include "core/assets/download/DownloadAssetsManager.h"
#include "engine/bundles/ContentBundle.h"
#include "engine/core/GameObject.h"
#include "engine/core/RunWide.h"
#include "engine/json/JsonValue.h"
#include "engine/resources/Resources.h"
#include "engine/testing/TestHost.h"
#include "engine/ui/Sprite.h"
#include "state/SharedManager.h"
#include "tests/combat/rig/OutfitRigTemplates.h"
#include "tests/support/InventoryRecords.h"
#include "tests/support/LoadedBundles.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ShippedCoreHost.h"
#include "tests/support/TempFolder.h"

namespace {

using namespace Quenthal;
using R = EnumItemRarity;
using T = EnumItemType;

// The message logged when the search has gone through the levels without finding a template; tests
// count its occurrences.
constexpr const char* kNoArt = "ERROR - THERE IS NO ANY ITEM AVAILABLE";

// Item templates registered for one test, named after their path, and
// forgotten when it ends.
class TestArt {
 public:
  // Art left registered would change later results, because the rarity walk depends as much on
  // what is missing as on what exists.
  ~TestArt() {
    for (const std::string& path : paths_) Engine::Templates::Unregister(path);
  }
  // Registers a factory whose objects carry their path as name, which is how a test tells which
  // template a piece was built from. The component type decides whether the template counts as
  // armour, weapon or shield.
  template <class Piece>
  void Add(const std::string& path) {
    paths_.push_back(path);
    // The path is captured by value: the factory is run long after this call has returned.
    Engine::Templates::Register(path, [path] {
      auto* object = Engine::GameObject::Create(path);
      object->AddComponent<Piece>();
      return object;
    });
  }
  void Armor(const std::string& path) { Add<ArmorController>(path); }
  void Weapon(const std::string& path) { Add<WeaponController>(path); }
  void Shield(const std::string& path) { Add<ShieldController>(path); }

 private:
  std::vector<std::string> paths_;
};

// A fighter on the rig of the given body, with its hands' and body's
// containers.
CharacterBase* MakeFighter(EnumSkeleton body, int32_t outfit = 0) {
  auto* fighter = Engine::GameObject::Create("Fighter")->AddComponent<CharacterBase>();
  SkeletonController* rig =
      SkeletonController::Create(body, outfit, Engine::JsonValue::MakeObject(), false, false, false);
  EXPECT_NE(rig, nullptr);
  // The rig and the fighter have to know each other in both directions, by ReferencedCharacter
  // here and by Skeleton below, before any item is set up.
  rig->GetTransform()->SetParent(fighter->GetTransform(), false);
  rig->ReferencedCharacter = fighter;
  // Checked here once, as the items are hung into these three containers and the tests compare
  // parents with them.
  EXPECT_TRUE(rig->LeftWeaponContainer && rig->RightWeaponContainer && rig->BodyContainer);
  fighter->Skeleton = rig;
  return fighter;
}

// A missing piece yields a readable text, so a failed comparison prints "(none)" instead of
// crashing on a null pointer.
std::string NameOf(const Engine::Component* piece) { return piece ? piece->GetGameObject()->Name() : "(none)"; }

// Goes through CreateJSON, so the entry has the form that SetupItems reads from a real record.
Engine::JsonValue Record(T type, EnumClass cls, R rarity) {
  JsonEntity_Item item;
  item.Type = type;
  item.ItemClass = cls;
  item.Rarity = rarity;
  item.Data = "";
  return JsonEntity_Item::CreateJSON(item);
}

Engine::JsonValue List(std::vector<Engine::JsonValue> entries) {
  Engine::JsonValue list = Engine::JsonValue::MakeArray();
  for (auto& entry : entries) list.Append(std::move(entry));
  return list;
}

class FighterEquipmentSetup : public ::testing::Test {
 protected:
  // Runs before the members are destroyed, so the shared state is reset while the host is still
  // alive.
  ~FighterEquipmentSetup() override { Engine::RunWideState::Reset(); }

  // Index 7, quantity 2, tier 1 and item level 3 all differ, so two swapped arguments would show
  // up in the checks.
  void SetupHelmet(CharacterBase* fighter, R rarity) {
    fighter->SetupItem(7, 2, false, true, T::Helmet, 1, rarity, EnchantmentType::None, 0, "", 3, false);
  }

  // The host comes first and is therefore destroyed last, after the art has been unregistered.
  Engine::TestHost host;
  Testing::LogCapture log;
  TestArt art;
};

// Common starts at Level1, Rare at 2, Epic at 3 and Legendary at 4. With only Level4 registered, a
// Common helmet tries 1, 0 and -1, then climbs from 0 until it reaches 4. The level found changes
// the picture, never the rarity of the piece.
TEST_F(FighterEquipmentSetup, TheRarityWalkGoesDownThenToMinusOneThenUpAndThePieceKeepsItsRarity) {
  struct Case {
    const char* name;
    R rarity;
    std::vector<int> levels;  // the art that exists
    int taken;
  };
  const Case cases[] = {
      {"a Legendary helmet without Level4 art takes Level3", R::Legendary, {2, 3}, 3},
      {"its own level first", R::Rare, {1, 2, 3}, 2},
      {"below 0 comes -1", R::Common, {-1, 4}, -1},
      {"then back up from 0", R::Common, {4}, 4},
      {"a Mythic piece has no Level5 art", R::Mythic, {0, 4}, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A set of its own for each row. Art from the row before would be found too and shorten the
    // walk.
    TestArt levels;
    for (int level : c.levels)
      levels.Armor("Prefabs/Items/Warrior/Male/Human/Level" + std::to_string(level) + "/Helmet");
    // An orc's art comes from its content bundle; without it, from the human art.
    CharacterBase* orc = MakeFighter(EnumSkeleton::OrcMale);
    SetupHelmet(orc, c.rarity);
    ArmorController* helmet = orc->GetItem(T::Helmet);
    ASSERT_NE(helmet, nullptr);
    EXPECT_EQ(NameOf(helmet), "Prefabs/Items/Warrior/Male/Human/Level" + std::to_string(c.taken) + "/Helmet");
    // A Legendary helmet drawn with Level3 art is still Legendary.
    EXPECT_EQ(helmet->Rarity, c.rarity);
    EXPECT_EQ(helmet->Index, 7);
    EXPECT_EQ(helmet->ItemLevel, 3);
    EXPECT_EQ(helmet->ItemQuantity, 2);
    EXPECT_EQ(helmet->Tier, 1);
    EXPECT_EQ(helmet->ItemClass, EnumClass::WeaponShield);
  }
}

TEST_F(FighterEquipmentSetup, OtherRacesWearTheRelatedClassesArmourButTheirOwnWeaponsAndGear) {
  // Beast bodies take their art from the race's own folders.
  for (const char* path : {"Prefabs/Items/Archer/Female/Beast/Level1/Armor",
                           "Prefabs/Items/Assassin/Female/Beast/Level1/AdditionalGear",
                           "Prefabs/Items/Mage/Male/Beast/Level1/AdditionalGear",
                           "Prefabs/Items/Reaper/Male/Beast/Level1/Armor",
                           "Prefabs/Items/Assassin/Female/Beast/Level1/Armor"})
    art.Armor(path);
  // The Archer's weapon, like the Assassin's armour above, is registered as a lure. Both
  // candidates exist, so the choice must come from the rule for the type and not from a lack of
  // art.
  art.Weapon("Prefabs/Items/Assassin/Female/Beast/Level1/Weapon");
  art.Weapon("Prefabs/Items/Archer/Female/Beast/Level1/Weapon");

  CharacterBase* assassin = MakeFighter(EnumSkeleton::BeastFemale2);
  assassin->SetupItem(0, 0, false, true, T::Armor, 0, R::Common, EnchantmentType::None, 0, "", 0, false);
  assassin->SetupItem(0, 0, false, true, T::AdditionalGear, 0, R::Common, EnchantmentType::None, 0, "", 0, false);
  assassin->SetupWeapon(0, 0, false, true, EnumClass::Assassin, R::Common, EnchantmentType::None, 0, 0, "", 0, false);
  // One fighter, two sources: the armour comes from the related Archer class, while the gear and
  // the weapon stay with the Assassin.
  EXPECT_EQ(NameOf(assassin->GetItem(T::Armor)), "Prefabs/Items/Archer/Female/Beast/Level1/Armor");
  EXPECT_EQ(NameOf(assassin->GetItem(T::AdditionalGear)), "Prefabs/Items/Assassin/Female/Beast/Level1/AdditionalGear");
  EXPECT_EQ(NameOf(assassin->Weapon.Get()), "Prefabs/Items/Assassin/Female/Beast/Level1/Weapon");

  // The Reaper is related to the Mage, whose folder supplies its gear here.
  CharacterBase* reaper = MakeFighter(EnumSkeleton::BeastMale4);
  reaper->SetupItem(0, 0, false, true, T::AdditionalGear, 0, R::Common, EnchantmentType::None, 0, "", 0, false);
  EXPECT_EQ(NameOf(reaper->GetItem(T::AdditionalGear)), "Prefabs/Items/Mage/Male/Beast/Level1/AdditionalGear");
  EXPECT_EQ(reaper->GetItem(T::AdditionalGear)->GetTransform()->Parent(),
            reaper->Skeleton->RightWeaponContainer->GetTransform())
      << "a Reaper's gear goes in the right hand";
  EXPECT_EQ(assassin->GetItem(T::AdditionalGear)->GetTransform()->Parent(),
            assassin->Skeleton->BodyContainer->GetTransform())
      << "an Assassin's gear goes on the body";
}

TEST_F(FighterEquipmentSetup, ASkinUsesItsOwnTemplateAtEveryLevelOrFallsBackToTheHumanArt) {
  // The rig for outfit 3 has to exist for as long as the test runs, otherwise no fighter could be
  // made in that skin.
  Testing::OutfitRigTemplates outfits({{EnumSkeleton::HumanMale2, 3}});
  art.Armor("Prefabs/Items/Skins/Mage_Helmet_1_3");
  art.Armor("Prefabs/Items/Mage/Male/Human/Level2/Armor");
  CharacterBase* mage = MakeFighter(EnumSkeleton::HumanMale2, 3);
  // A skin's path holds no level, so a Legendary helmet finds it directly. No skin armour is
  // registered, and the armour below falls back to the Level2 human art of its rarity.
  SetupHelmet(mage, R::Legendary);
  mage->SetupItem(0, 0, false, true, T::Armor, 0, R::Rare, EnchantmentType::None, 0, "", 0, false);
  EXPECT_EQ(NameOf(mage->GetItem(T::Helmet)), "Prefabs/Items/Skins/Mage_Helmet_1_3");
  EXPECT_EQ(NameOf(mage->GetItem(T::Armor)), "Prefabs/Items/Mage/Male/Human/Level2/Armor");
}

TEST_F(FighterEquipmentSetup, APieceWithoutArtAtAnyLevelIsLeftOffAndTheRestGoesOn) {
  art.Armor("Prefabs/Items/Mage/Male/Human/Level1/Armor");
  art.Armor("Prefabs/Items/Mage/Male/Human/Level1/AdditionalGear");
  art.Weapon("Prefabs/Items/Mage/Male/Human/Level1/Weapon");
  CharacterBase* mage = MakeFighter(EnumSkeleton::HumanMale2);
  mage->SetupItems(List({Record(T::Helmet, EnumClass::Mage, R::Epic), Record(T::Armor, EnumClass::Mage, R::Common)}),
                   false, true);
  EXPECT_EQ(mage->GetItem(T::Helmet), nullptr);
  // The listed Epic helmet fails first. Its slot is then still empty, so a basic helmet is tried
  // and fails in turn, which makes two errors. Neither stops the pieces after it.
  EXPECT_EQ(log.Count(Engine::LogType::Error, kNoArt), 2u) << "the listed helmet and the basic one";
  EXPECT_NE(mage->GetItem(T::Armor), nullptr);
  EXPECT_NE(mage->GetItem(T::AdditionalGear), nullptr);
  EXPECT_NE(mage->Weapon.Get(), nullptr);
}

TEST_F(FighterEquipmentSetup, EmptySlotsGetBasicCommonPiecesInOrderWithTheirLogLines) {
  struct Case {
    EnumSkeleton body;
    const char* cls;
    bool shield;
  };
  const Case cases[] = {{EnumSkeleton::HumanMale2, "Mage", false}, {EnumSkeleton::HumanMale, "Warrior", true}};
  for (const Case& c : cases) {
    // The Mage and the Warrior differ in what their gear is: a piece among the items for the one,
    // a shield for the other.
    SCOPED_TRACE(c.cls);
    TestArt common;
    const std::string folder = std::string("Prefabs/Items/") + c.cls + "/Male/Human/Level1/";
    common.Armor(folder + "Armor");
    common.Armor(folder + "Helmet");
    common.Weapon(folder + "Weapon");
    if (c.shield)
      common.Shield(folder + "AdditionalGear");
    else
      common.Armor(folder + "AdditionalGear");
    // The lines of the first pass would otherwise be counted again in the second.
    log.Clear();
    CharacterBase* fighter = MakeFighter(c.body);
    fighter->SetupItems(Engine::JsonValue::MakeArray(), false, true);

    std::vector<std::string> setupLines;
    for (const auto& line : log.Lines())
      if (line.message.starts_with("Basic ")) setupLines.push_back(line.message);
    // The whole list is compared, so the order matters as well as the presence: armour, helmet,
    // weapon, gear.
    EXPECT_EQ(setupLines, (std::vector<std::string>{"Basic armor setup", "Basic helmet setup", "Basic weapon setup",
                                                    "Basic Additional Gear setup"}));
    for (T type : {T::Armor, T::Helmet}) {
      ASSERT_NE(fighter->GetItem(type), nullptr);
      EXPECT_EQ(fighter->GetItem(type)->Rarity, R::Common);
    }
    ASSERT_NE(fighter->Weapon.Get(), nullptr);
    EXPECT_EQ(fighter->Weapon->Rarity, R::Common);
    // The gear ends up in exactly one place, in Shield or among the items, depending on the class.
    EXPECT_EQ(fighter->Shield.Get() != nullptr, c.shield);
    EXPECT_EQ(fighter->GetItem(T::AdditionalGear) != nullptr, !c.shield);
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0u);
  }
}

// A world boss's record weapon and shield give their stats; a dragon drawn
// holding a sword and a shield would wear a hero's gear.
TEST_F(FighterEquipmentSetup, AWorldBossHoldsItsWeaponAndShieldUndrawnAndAHeroDrawsThem) {
  const std::string folder = "Prefabs/Items/Warrior/Male/Human/Level1/";
  TestArt common;
  common.Armor(folder + "Armor");
  common.Armor(folder + "Helmet");
  // Registers a template that has a sprite as its child, since the bare ones of TestArt have no
  // picture that could be hidden. The null pointer passed as piece is never followed; its type
  // tells the lambda which component to add.
  auto drawn = [](const std::string& path, auto piece) {
    Engine::Templates::Register(path, [path, piece] {
      auto* object = Engine::GameObject::Create(path);
      // The picture is attached before the item component, so the component finds it if it gathers
      // its sprites on being added.
      Engine::GameObject::Create("Picture", object->GetTransform())->AddComponent<Engine::Sprite>();
      object->AddComponent<std::remove_pointer_t<decltype(piece)>>();
      return object;
    });
  };
  drawn(folder + "Weapon", static_cast<WeaponController*>(nullptr));
  drawn(folder + "AdditionalGear", static_cast<ShieldController*>(nullptr));
  for (const bool worldBoss : {false, true}) {
    SCOPED_TRACE(worldBoss ? "world boss" : "hero");
    CharacterBase* fighter = MakeFighter(EnumSkeleton::HumanMale);
    // Has to be set before the items, because the decision to draw them is made while they are set
    // up.
    fighter->Skeleton->isWorldBoss = worldBoss;
    fighter->SetupItems(Engine::JsonValue::MakeArray(), false, true);
    for (const ItemBase* item : {static_cast<const ItemBase*>(fighter->Weapon.Get()),
                                 static_cast<const ItemBase*>(fighter->Shield.Get())}) {
      ASSERT_NE(item, nullptr);
      // With no sprites the loop below would check nothing and pass.
      ASSERT_FALSE(item->SpriteMeshes.empty());
      for (const auto& sprite : item->SpriteMeshes) EXPECT_EQ(sprite->Enabled(), !worldBoss);
    }
  }
  // These two were registered outside TestArt, so nothing else removes them.
  Engine::Templates::Unregister(folder + "Weapon");
  Engine::Templates::Unregister(folder + "AdditionalGear");
}

TEST_F(FighterEquipmentSetup, AListedPieceLeavesItsSlotToItAndAWeaponRecordWithoutStatsGetsRolledOnes) {
  art.Armor("Prefabs/Items/Archer/Female/Human/Level1/Armor");
  art.Armor("Prefabs/Items/Archer/Female/Human/Level4/Helmet");
  // Level1 art for the helmet exists too, so a basic helmet could be built; the listed one must
  // keep it from being tried.
  art.Armor("Prefabs/Items/Archer/Female/Human/Level1/Helmet");
  art.Armor("Prefabs/Items/Archer/Female/Human/Level1/AdditionalGear");
  art.Weapon("Prefabs/Items/Archer/Female/Human/Level3/Weapon");
  CharacterBase* archer = MakeFighter(EnumSkeleton::HumanFemale);
  archer->Level = 12;
  archer->SetupItems(
      List({Record(T::Helmet, EnumClass::Archer, R::Legendary), Record(T::Weapon, EnumClass::Archer, R::Epic)}), false,
      true);
  EXPECT_FALSE(log.Contains("Basic helmet setup"));
  EXPECT_FALSE(log.Contains("Basic weapon setup"));
  EXPECT_TRUE(log.Contains("Basic armor setup"));
  // The weapon entry brings no stats along, which is what makes the fight roll some. The piece
  // itself is still the listed Epic one with its Level3 art.
  EXPECT_TRUE(log.Contains("Random item setup"));
  EXPECT_EQ(archer->GetItem(T::Helmet)->Rarity, R::Legendary);
  ASSERT_NE(archer->Weapon.Get(), nullptr);
  EXPECT_EQ(NameOf(archer->Weapon.Get()), "Prefabs/Items/Archer/Female/Human/Level3/Weapon");
  EXPECT_TRUE(archer->Weapon->isBowOrStaff);
  EXPECT_EQ(archer->Weapon->Parent.Get(), archer);
  EXPECT_EQ(archer->Weapon->quiver.Get(), archer->GetItem(T::AdditionalGear)) << "the bow's arrows from the quiver";
  // An Archer holds one weapon, so the left hand gets no copy.
  EXPECT_EQ(archer->SecondaryWeapon.Get(), nullptr);
}

// One call of SetupWeapon makes two objects from the same template. The main one goes in the right
// hand, the copy in the left, and the fighter and its rig must name the same pair.
TEST_F(FighterEquipmentSetup, DualWieldersGetASecondCopyInTheLeftHand) {
  for (auto [body, cls] : {std::pair{EnumSkeleton::HumanFemale2, "Assassin/Female"},
                           std::pair{EnumSkeleton::HumanMale6, "Shinobi/Male"}}) {
    SCOPED_TRACE(cls);
    TestArt weapons;
    weapons.Weapon(std::string("Prefabs/Items/") + cls + "/Human/Level2/Weapon");
    CharacterBase* fighter = MakeFighter(body);
    SkeletonController* rig = fighter->Skeleton.Get();
    fighter->SetupWeapon(4, 1, true, true, rig->Type, R::Rare, EnchantmentType::Fire, 2, 1, "", 5, false);
    WeaponController* main = fighter->Weapon.Get();
    WeaponController* second = fighter->SecondaryWeapon.Get();
    ASSERT_NE(main, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(main, second);
    // The mark matters beyond the hands: the copy must be told apart from the main weapon so that
    // its stats are not added twice.
    EXPECT_FALSE(main->IsSecondary);
    EXPECT_TRUE(second->IsSecondary);
    EXPECT_EQ(main->GetTransform()->Parent(), rig->RightWeaponContainer->GetTransform());
    EXPECT_EQ(second->GetTransform()->Parent(), rig->LeftWeaponContainer->GetTransform());
    EXPECT_EQ(rig->MainWeapon.Get(), main);
    EXPECT_EQ(rig->SecondWeapon.Get(), second);
    // The copy carries the rarity, enchantment and level of the record, not default values.
    for (WeaponController* weapon : {main, second}) {
      EXPECT_EQ(weapon->Rarity, R::Rare);
      EXPECT_EQ(weapon->EnchantmentType, EnchantmentType::Fire);
      EXPECT_EQ(weapon->ItemLevel, 5);
    }
  }
}

TEST_F(FighterEquipmentSetup, ShieldClassesCarryTheirGearAsAShieldInTheLeftHandPassingToTheWeapon) {
  art.Weapon("Prefabs/Items/Paladin/Male/Human/Level1/Weapon");
  art.Shield("Prefabs/Items/Paladin/Male/Human/Level3/AdditionalGear");
  CharacterBase* paladin = MakeFighter(EnumSkeleton::HumanMale5);
  // The weapon is set up first, so that the shield finds it and can keep a reference to it for its
  // colliders.
  paladin->SetupWeapon(0, 0, false, true, EnumClass::Paladin, R::Common, EnchantmentType::None, 0, 0, "", 0, false);
  paladin->SetupItem(2, 0, false, true, T::AdditionalGear, 0, R::Epic, EnchantmentType::None, 0, "", 0, false);
  ShieldController* shield = paladin->Shield.Get();
  ASSERT_NE(shield, nullptr);
  // The shield is kept in a field of its own and not among the items, so looking up the gear finds
  // nothing although the slot is filled.
  EXPECT_EQ(paladin->GetItem(T::AdditionalGear), nullptr);
  EXPECT_EQ(NameOf(shield), "Prefabs/Items/Paladin/Male/Human/Level3/AdditionalGear");
  EXPECT_EQ(shield->Rarity, R::Epic);
  EXPECT_EQ(shield->WeaponToPassColliders.Get(), paladin->Weapon.Get());
  EXPECT_EQ(shield->GetTransform()->Parent(), paladin->Skeleton->LeftWeaponContainer->GetTransform());
}

TEST_F(FighterEquipmentSetup, AnEntryThatFailsToReadIsSkippedAndItsSlotGetsTheBasicPiece) {
  const std::string folder = "Prefabs/Items/Mage/Male/Human/";
  art.Armor(folder + "Level1/Armor");
  art.Armor(folder + "Level1/Helmet");
  // The Epic helmet's own level, besides the basic Level1: the good entry at index 0 must keep its
  // rarity although two others fail.
  art.Armor(folder + "Level3/Helmet");
  art.Armor(folder + "Level1/AdditionalGear");
  art.Weapon(folder + "Level1/Weapon");
  Engine::JsonValue broken = Record(T::Weapon, EnumClass::Mage, R::Epic);
  // The entry is an object with one unreadable field. The third entry of the list fails in another
  // way, being a plain number and no object at all.
  broken.Set("Rarity", Engine::JsonValue("not a rarity"));
  CharacterBase* mage = MakeFighter(EnumSkeleton::HumanMale2);
  mage->SetupItems(List({Record(T::Helmet, EnumClass::Mage, R::Epic), std::move(broken), Engine::JsonValue(12.0)}),
                   false, true);
  EXPECT_TRUE(log.Contains("SetupItems: item 1 of the list does not read"));
  EXPECT_TRUE(log.Contains("SetupItems: item 2 of the list does not read"));
  EXPECT_TRUE(log.Contains("Basic weapon setup"));
  ASSERT_NE(mage->Weapon.Get(), nullptr);
  // Common, not Epic: nothing of the broken weapon entry reaches the basic piece that replaces it.
  EXPECT_EQ(mage->Weapon->Rarity, R::Common);
  EXPECT_EQ(NameOf(mage->GetItem(T::Helmet)), folder + "Level3/Helmet");
  EXPECT_NE(mage->GetItem(T::Armor), nullptr);
  EXPECT_NE(mage->GetItem(T::AdditionalGear), nullptr);
}

TEST_F(FighterEquipmentSetup, BossBodiesAlwaysWearTheBossLevel) {
  // Level4 is where a Legendary helmet would normally look first. It is registered so that the
  // boss level wins by rule and not for want of other art.
  art.Armor("Prefabs/Items/Warrior/Male/Human/Level4/Helmet");
  art.Armor("Prefabs/Items/Warrior/Male/Human/LevelBoss/Helmet");
  CharacterBase* boss = MakeFighter(EnumSkeleton::HumanBoss);
  SetupHelmet(boss, R::Legendary);
  EXPECT_EQ(NameOf(boss->GetItem(T::Helmet)), "Prefabs/Items/Warrior/Male/Human/LevelBoss/Helmet");
  EXPECT_EQ(boss->GetItem(T::Helmet)->Rarity, R::Legendary);
}

TEST_F(FighterEquipmentSetup, AHeroWearsItsInventorysEntryUnlessPredefinedOrAnEnemy) {
  art.Armor("Prefabs/Items/Mage/Male/Human/Level3/Helmet");
  // Holds the inventory that the fighter looks into, so it must exist before SetupItems is called.
  auto* shared = Engine::GameObject::Create("SharedManager")->AddComponent<SharedManager>();
  auto stored = std::make_shared<JsonEntity_Item>();
  stored->Type = T::Helmet;
  stored->ItemClass = EnumClass::Mage;
  stored->Rarity = R::Epic;
  // The listed record has level 0 and the stored one 9, so the worn helmet's level reveals which
  // of the two was used.
  stored->ItemLevel = 9;
  shared->allItemsInInventory.push_back(stored);
  struct Case {
    const char* name;
    bool isEnemy, isPredefined;
    int level;
  };
  const Case cases[] = {
      {"hero", false, false, 9}, {"predefined hero", false, true, 0}, {"enemy", true, false, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CharacterBase* mage = MakeFighter(EnumSkeleton::HumanMale2);
    mage->SetupItems(List({Record(T::Helmet, EnumClass::Mage, R::Epic)}), c.isEnemy, c.isPredefined);
    ASSERT_NE(mage->GetItem(T::Helmet), nullptr);
    EXPECT_EQ(mage->GetItem(T::Helmet)->ItemLevel, c.level);
  }
}

// All four slots are listed with known numbers, so no basic piece can bring in stats of its own:
// 100 + 200 + 40 makes 340 HP.
TEST_F(FighterEquipmentSetup, ThePiecesStatsAddUpOnceAndTakingEverythingOffGivesThemBack) {
  const std::string folder = "Prefabs/Items/Assassin/Female/Human/Level2/";
  for (const char* type : {"Helmet", "Armor", "AdditionalGear"}) art.Armor(folder + type);
  art.Weapon(folder + "Weapon");
  auto record = [](T type, float damage, float hp) {
    return JsonEntity_Item::CreateJSON(*Testing::InventoryRecord(EnumClass::Assassin, type, R::Rare, 1, 0, damage, hp));
  };
  CharacterBase* assassin = MakeFighter(EnumSkeleton::HumanFemale2);
  // Stats is optional and empty at first; without a value there would be nothing to add the items'
  // shares to.
  assassin->Stats.emplace();
  assassin->SetupItems(List({record(T::Helmet, 0, 100), record(T::Armor, 0, 200), record(T::AdditionalGear, 0, 40),
                             record(T::Weapon, 50, 0)}),
                       false, true);
  // The second weapon has to be there, or a damage of 50 would say nothing about the copy being
  // left out.
  ASSERT_NE(assassin->SecondaryWeapon.Get(), nullptr);
  EXPECT_FLOAT_EQ(assassin->Stats->StatsFromItems.HP(), 340);
  EXPECT_FLOAT_EQ(assassin->Stats->StatsFromItems.Damage(), 50) << "the second copy adds nothing";
  assassin->UnequipAllItems();
  // Back to zero exactly: whatever putting on adds, taking off must subtract, or stats would creep
  // up with every change of clothes.
  EXPECT_FLOAT_EQ(assassin->Stats->StatsFromItems.HP(), 0);
  EXPECT_FLOAT_EQ(assassin->Stats->StatsFromItems.Damage(), 0);
}

TEST_F(FighterEquipmentSetup, TakingEverythingOffKeepsThePiecesForALaterReEquip) {
  art.Weapon("Prefabs/Items/Warrior/Male/Human/Level1/Weapon");
  art.Armor("Prefabs/Items/Warrior/Male/Human/Level1/Armor");
  art.Armor("Prefabs/Items/Warrior/Male/Human/Level1/Helmet");
  art.Shield("Prefabs/Items/Warrior/Male/Human/Level1/AdditionalGear");
  CharacterBase* warrior = MakeFighter(EnumSkeleton::HumanMale);
  warrior->Stats.emplace();
  warrior->SetupItems(List({JsonEntity_Item::CreateJSON(*Testing::InventoryRecord(
                          EnumClass::WeaponShield, T::AdditionalGear, R::Common, 1, 0, 0, 40))}),
                      false, true);
  ASSERT_NE(warrior->Shield.Get(), nullptr);
  // A lower bound only, since the other three slots are filled with basic pieces that may add HP
  // themselves.
  EXPECT_GE(warrior->Stats->StatsFromItems.HP(), 40);
  warrior->UnequipAllItems();
  EXPECT_FLOAT_EQ(warrior->Stats->StatsFromItems.HP(), 0) << "the shield's share too";
  // Gives pieces marked for destruction the time to vanish, so the checks below show that none
  // was.
  host.Step();
  EXPECT_NE(warrior->Weapon.Get(), nullptr);
  EXPECT_NE(warrior->Shield.Get(), nullptr);
  // The armour and the helmet. The weapon and the shield are held in fields of their own and do
  // not count here.
  EXPECT_EQ(warrior->Items.size(), 2u);
}

// The race's content bundle, which the downloader is told by hand is loaded.
class FighterEquipmentFromBundles : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(core.Started());
    downloads = Orvandel::Core::GetService<DownloadAssetsManagerSpace::DownloadAssetsManager>();
    ASSERT_NE(downloads, nullptr);
  }
  ~FighterEquipmentFromBundles() override { Engine::RunWideState::Reset(); }

  // Each pair is an asset's name and its text. For item art the text is the path of a template,
  // which must be registered as well for a piece to come out of it.
  void LoadBundle(const std::string& id, const std::vector<std::pair<std::string, std::string>>& assets) {
    ASSERT_TRUE(Testing::LoadBundle(folder.Path(), id, assets));
  }

  // The core is declared first, so it outlives the folder, the log and the art, whose destructors
  // run before its own.
  Testing::ShippedCoreHost core;
  Testing::TempFolder folder;
  DownloadAssetsManagerSpace::DownloadAssetsManager* downloads = nullptr;
  Testing::LogCapture log;
  TestArt art;
};

TEST_F(FighterEquipmentFromBundles, AnOrcAssassinsArmourComesFromTheArcherArtAndItsWeaponFromItsOwn) {
  art.Armor("Prefabs/Items/Archer/Female/Orc/Level2/Armor");
  // The human helmet of the Assassin's own class, the place to fall back to when the orc bundle
  // has no usable one.
  art.Armor("Prefabs/Items/Assassin/Female/Human/Level2/Helmet");
  art.Weapon("Prefabs/Items/Assassin/Female/Orc/Level2/Weapon");
  // A template that exists but lies outside the item folders. The bundle names it for the helmet,
  // and it must be refused for its path, not because it could not be built.
  art.Armor("Popups/ArcherHelmet");
  // The armour's path ends in a line break, as text files often do, and must be trimmed before it
  // can match a template. The asset names end in the level, 2 for the Rare pieces asked for below.
  LoadBundle("characters_orc", {{"Archer_Armor_2", "Prefabs/Items/Archer/Female/Orc/Level2/Armor\n"},
                                {"Assassin_Weapon_2", "Prefabs/Items/Assassin/Female/Orc/Level2/Weapon"},
                                {"Archer_Helmet_2", "Popups/ArcherHelmet"},
                                // The race's bundle brings the body's rig too.
                                {"OrcFemale2Skeleton", *Engine::Resources::LoadText("Rig/Female")}});
  // Possible only after the bundle is loaded, since the bundle also supplies this body's rig.
  CharacterBase* assassin = MakeFighter(EnumSkeleton::OrcFemale2);
  assassin->SetupItem(0, 0, false, true, T::Armor, 0, R::Rare, EnchantmentType::None, 0, "", 0, false);
  assassin->SetupItem(0, 0, false, true, T::Helmet, 0, R::Rare, EnchantmentType::None, 0, "", 0, false);
  assassin->SetupWeapon(0, 0, false, true, EnumClass::Assassin, R::Rare, EnchantmentType::None, 0, 0, "", 0, false);
  // The armour is looked up under the related Archer class and the weapon under the Assassin's
  // own, the same split as for the beast bodies, here by asset name instead of folder.
  EXPECT_EQ(NameOf(assassin->GetItem(T::Armor)), "Prefabs/Items/Archer/Female/Orc/Level2/Armor");
  EXPECT_EQ(NameOf(assassin->Weapon.Get()), "Prefabs/Items/Assassin/Female/Orc/Level2/Weapon");
  EXPECT_EQ(NameOf(assassin->GetItem(T::Helmet)), "Prefabs/Items/Assassin/Female/Human/Level2/Helmet")
      << "a bundle asset naming no item art is not used; the human art of its own class is";
}

}  // namespace
