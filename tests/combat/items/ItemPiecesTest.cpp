// Worn pieces on a fighter: their stats in the fighter's item totals, their
// sprites, their place and layering on the rig's bones, the Sumo look, the
// one-off shine and the record written from a piece.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "app/widgets/SpriteBlink.h"
#include "combat/fight/EffectMaterialsManager.h"
#include "combat/fight/GameManager.h"
#include "combat/items/ArmorEffect_Lightning.h"
#include "combat/records/JsonEntity_Item.h"
#include "engine/core/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/testing/TestHost.h"
#include "engine/ui/MeshRenderer.h"
#include "tests/combat/items/PieceFixture.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace Quenthal;
using Quenthal::Testing::MakeArmor;
using Quenthal::Testing::MakePiece;
using Quenthal::Testing::MakeShield;
using Quenthal::Testing::MakeWeapon;
using Quenthal::Testing::PartSpec;
using Quenthal::Testing::RiggedFighter;

// Every number of the totals that pieces add to, by name.
struct TotalsField {
  const char* name;
  // A plain function pointer is enough because the readers capture nothing. It lets HP and Damage,
  // which are read through methods, stand in one table with the plain fields.
  float (*read)(const ItemStats&);
};
// The list is kept by hand. A stat added to ItemStats goes unchecked until it has a row here and a
// value in FullStats.
const std::vector<TotalsField>& TotalsFields() {
  static const std::vector<TotalsField> fields = {
      {"HP", [](const ItemStats& s) { return s.HP(); }},
      {"Damage", [](const ItemStats& s) { return s.Damage(); }},
      {"CriticalHitChance", [](const ItemStats& s) { return s.CriticalHitChance; }},
      {"CriticalHitDamage", [](const ItemStats& s) { return s.CriticalHitDamage; }},
      {"HPRegeneration", [](const ItemStats& s) { return s.HPRegeneration; }},
      {"MovementSpeed", [](const ItemStats& s) { return s.MovementSpeed; }},
      {"DodgeChance", [](const ItemStats& s) { return s.DodgeChance; }},
      {"SlowChance", [](const ItemStats& s) { return s.SlowChance; }},
      {"DecreaseSkillCooldown", [](const ItemStats& s) { return s.DecreaseSkillCooldown; }},
      {"StunChance", [](const ItemStats& s) { return s.StunChance; }},
      {"LifeSteal", [](const ItemStats& s) { return s.LifeSteal; }},
      {"LethalPoisonChance", [](const ItemStats& s) { return s.LethalPoisonChance; }},
      {"BleedingChance", [](const ItemStats& s) { return s.BleedingChance; }},
      {"AttackSpeed", [](const ItemStats& s) { return s.AttackSpeed; }},
      {"DamageReduction", [](const ItemStats& s) { return s.DamageReduction; }},
      {"ImmobilityTimeReduction", [](const ItemStats& s) { return s.ImmobilityTimeReduction; }},
  };
  return fields;
}

// The element pair is not a single number, so it has no row in the table and is compared on its
// own, exactly and not within a tolerance.
void ExpectSameTotals(const ItemStats& got, const ItemStats& expected, const std::string& when) {
  for (const TotalsField& f : TotalsFields())
    EXPECT_NEAR(f.read(got), f.read(expected), 1e-4f) << f.name << " " << when;
  EXPECT_EQ(got.DamageFromElement, expected.DamageFromElement) << when;
}

// Stats with every number a piece can add, element damage included.
ItemStats FullStats(float scale, EnumDamageType element, int32_t elementAmount) {
  // The small values all differ, from 0.01 to 0.14 times the scale, so a stat added to the wrong
  // total shows up. The element amount is taken as given and not scaled: a scale of 2 with 12 fire
  // gives 200 HP, 80 damage and 12 fire.
  ItemStats s;
  s.SetHP(100 * scale);
  s.SetDamage(40 * scale);
  s.CriticalHitChance = 0.01f * scale;
  s.CriticalHitDamage = 0.02f * scale;
  s.HPRegeneration = 0.03f * scale;
  s.MovementSpeed = 0.04f * scale;
  s.DodgeChance = 0.05f * scale;
  s.SlowChance = 0.06f * scale;
  s.DamageFromElement = {element, elementAmount};
  s.DecreaseSkillCooldown = 0.07f * scale;
  s.StunChance = 0.08f * scale;
  s.LifeSteal = 0.09f * scale;
  s.LethalPoisonChance = 0.1f * scale;
  s.BleedingChance = 0.11f * scale;
  s.AttackSpeed = 0.12f * scale;
  s.DamageReduction = 0.13f * scale;
  s.ImmobilityTimeReduction = 0.14f * scale;
  return s;
}

// Each test gets a fresh host and a rigged fighter, equips pieces on the fighter and reads the
// totals, the rig and the sprites. The game type, the event type and the material stores are
// static, so they would carry over into later tests if TearDown didn't set them back.
class ItemPieces : public ::testing::Test {
 protected:
  void TearDown() override {
    GameManager::CurrentGameType = GameType::ArenaBattle;
    GameManager::CurrentSpecialGameEventType = SpecialGameEventType{};
    EffectMaterialsManager::ClearEffectMaterials();
    SpriteBlink::ClearMaterials();
  }
  // This is a reference to the fighter's live totals, so a test that needs the earlier state has
  // to copy it before equipping.
  ItemStats& Totals() { return hero.fighter->Stats->StatsFromItems; }

  Engine::TestHost host{Engine::TestHostOptions{.frameTime = 0.05f}};
  // Declared after the host, so the fighter is built once the host exists and destroyed before it.
  RiggedFighter hero;
};

TEST_F(ItemPieces, EquippingAddsEveryStatAndRemovingRestoresTheTotalsAndTheElementPair) {
  // Totals that already hold a worn piece without element damage.
  Totals() = FullStats(0.5f, EnumDamageType::Normal, 0);
  // A copy, taken before any piece goes on. Every case must come back to it, so the cases don't
  // build on one another.
  const ItemStats before = Totals();

  struct Case {
    const char* what;
    // A maker rather than a finished piece: each piece is created when its case runs and is
    // destroyed at that case's end.
    std::function<ItemBase*()> make;
    EnumDamageType element;
    int32_t amount;
  };
  const std::vector<Case> cases = {
      {"armour with poison",
       [] {
         return MakeArmor("Armor", EnumItemType::Armor, FullStats(1, EnumDamageType::Poison, 30),
                          {{EnumArmorPartType::Body}});
       },
       EnumDamageType::Poison, 30},
      {"weapon with fire", [] { return MakeWeapon("Sword", FullStats(2, EnumDamageType::Fire, 12)); },
       EnumDamageType::Fire, 12},
      {"shield without element", [] { return MakeShield("Shield", FullStats(1, EnumDamageType::Normal, 0)); },
       EnumDamageType::Normal, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ItemBase* piece = c.make();
    piece->EquipItem(hero.fighter, false);
    // The raw pointer can't tell whether its object is gone, so a handle is taken while the piece
    // still exists.
    const Engine::Handle<ItemBase> handle(piece);
    // Element damage also counts as damage.
    for (const TotalsField& f : TotalsFields()) {
      // The element amount is added to Damage on top of the piece's own damage. With poison the
      // sum is 20 worn before, 40 from the piece and 30 poison, which makes 90; the fire sword
      // gives 20 + 80 + 12 = 112.
      const float element = std::string(f.name) == "Damage" ? static_cast<float>(c.amount) : 0.0f;
      EXPECT_NEAR(f.read(Totals()), f.read(before) + f.read(piece->Stats) + element, 1e-3f) << f.name;
    }
    // A piece with an element replaces the pair, while one with amount 0 leaves the pair as it
    // was.
    EXPECT_EQ(Totals().DamageFromElement,
              (c.amount != 0 ? ItemStats::ElementDamage{c.element, c.amount} : before.DamageFromElement));

    piece->UnequipItem(hero.fighter);
    ExpectSameTotals(Totals(), before, "after removal");
    EXPECT_EQ(Totals().DamageFromElement, (ItemStats::ElementDamage{EnumDamageType::Normal, 0}));
    // The check on the handle needs this frame: the removed object is expected to be gone after a
    // step, not straight after the call.
    host.Step();
    EXPECT_FALSE(handle) << "a removed piece's object is destroyed";
  }
}

// The totals have room for one element pair only, so equipping overwrites it, and removal resets
// it without looking for another elemental piece that is still worn. The amounts inside Damage are
// kept apart from this and stay right for each piece.
TEST_F(ItemPieces, TheLastElementalPieceNamesTheElementAndAnyRemovalClearsIt) {
  ArmorController* armor =
      MakeArmor("Armor", EnumItemType::Armor, FullStats(1, EnumDamageType::Poison, 30), {{EnumArmorPartType::Body}});
  WeaponController* weapon = MakeWeapon("Sword", FullStats(1, EnumDamageType::Fire, 12));
  armor->EquipItem(hero.fighter, false);
  weapon->EquipItem(hero.fighter, false);
  EXPECT_EQ(Totals().DamageFromElement, (ItemStats::ElementDamage{EnumDamageType::Fire, 12}));
  // Both element amounts count, though only fire is named: 40 + 30 for the armour and 40 + 12 for
  // the sword make 122.
  EXPECT_NEAR(Totals().Damage(), 40 + 30 + 40 + 12, 1e-3f);
  // Taking the poison piece off leaves no element, though fire is still worn.
  armor->SoftUnequip(hero.fighter);
  EXPECT_EQ(Totals().DamageFromElement, (ItemStats::ElementDamage{EnumDamageType::Normal, 0}));
  // Taking off the armour removes its 40 and its 30, which leaves 52 of the 122.
  EXPECT_NEAR(Totals().Damage(), 40 + 12, 1e-3f);
  // Soft removal keeps the objects for a later re-equip.
  const Engine::Handle<ArmorController> handle(armor);
  // A frame has to pass before the handle means anything, since an object marked for destruction
  // would go during the step.
  host.Step();
  EXPECT_TRUE(handle);
}

TEST_F(ItemPieces, ASecondaryWeaponReadsNoStatsAndChangesNoTotals) {
  // The totals start with a frost pair so that a wrong reset shows: removing an ordinary piece
  // would clear it to Normal and 0, but removing a secondary weapon must leave it alone.
  Totals() = FullStats(1, EnumDamageType::Frost, 7);
  const ItemStats before = Totals();
  // The last argument makes the weapon a secondary one. The full stats handed over with it are
  // ignored, so its own Stats stay at their defaults.
  WeaponController* offHand = MakeWeapon("OffHand", FullStats(3, EnumDamageType::Fire, 50), 1, true);
  ExpectSameTotals(offHand->Stats, ItemStats{}, "secondary stats");
  offHand->EquipItem(hero.fighter, false);
  ExpectSameTotals(Totals(), before, "after equipping");
  offHand->SoftUnequip(hero.fighter);
  ExpectSameTotals(Totals(), before, "after soft removal");
}

TEST_F(ItemPieces, UnreadableStatsGiveAPieceWithoutStatsAndALogLine) {
  // The three texts fail at different depths: no JSON at all, JSON that is not an object, and an
  // object whose number is a word.
  for (const char* text : {"not json", "[1, 2]", "{\"HP\": \"many\"}"}) {
    SCOPED_TRACE(text);
    // A new capture for each text, so an error logged for one can't satisfy the check of the next.
    Quenthal::Testing::LogCapture log;
    ArmorController* piece = MakePiece<ArmorController>("Broken", EnumItemType::Helmet, EnumItemRarity::Rare,
                                                        {{EnumArmorPartType::Helmet}});
    // Bad stats must not end Init early, because the piece still needs its sprite list.
    piece->Init(text, false);
    ExpectSameTotals(piece->Stats, ItemStats{}, "stats");
    EXPECT_GE(log.Count(Engine::LogType::Error), 1u);
    EXPECT_EQ(piece->SpriteMeshes.size(), 1u) << "the sprites are still collected";
  }
}

TEST_F(ItemPieces, SpritesAreCollectedDepthFirstBelowThePiece) {
  Engine::GameObject* root = Engine::GameObject::Create("Piece");
  Quenthal::Testing::AddSprite(root);  // the piece's own sprite is not one of its parts
  // Returns the object along with its sprite, so further children can be hung below it and the
  // sprites compared in order.
  auto child = [](const char* name, Engine::GameObject* parent) {
    Engine::GameObject* object = Engine::GameObject::Create(name, parent->GetTransform());
    return std::pair{object, Quenthal::Testing::AddSprite(object)};
  };
  auto [a, spriteA] = child("A", root);
  auto [a1, spriteA1] = child("A1", a);
  auto [a2, spriteA2] = child("A2", a);
  auto [b, spriteB] = child("B", root);
  auto* piece = root->AddComponent<ArmorController>();
  piece->Init(ItemStats{}.ToJSON(), false);
  std::vector<Engine::Sprite*> got;
  for (const auto& s : piece->SpriteMeshes) got.push_back(s.Get());
  // Each branch is finished before the next begins. Going level by level would give A, B, A1, A2
  // instead.
  EXPECT_EQ(got, (std::vector<Engine::Sprite*>{spriteA, spriteA1, spriteA2, spriteB}));

  // Collecting again starts a new list.
  Engine::GameObject* c = Engine::GameObject::Create("C", root->GetTransform());
  Engine::Sprite* spriteC = Quenthal::Testing::AddSprite(c);
  // The list has to be emptied first: adding to the old one would leave 4 + 5 = 9 entries, not 5.
  piece->FindSprites();
  ASSERT_EQ(piece->SpriteMeshes.size(), 5u);
  EXPECT_EQ(piece->SpriteMeshes.back().Get(), spriteC);
}

// The piece itself moves under the rig's container while each of its parts moves to the bone of
// its own slot. Position comes from the part, scale from the piece, and rotation from either of
// the two.
TEST_F(ItemPieces, ArmourPartsHangOnTheirBonesWithThePiecesPlaceRotationAndScale) {
  ArmorController* armor = MakeArmor("Armor", EnumItemType::Armor, FullStats(1, EnumDamageType::Normal, 0),
                                     {{EnumArmorPartType::Body, {3, 4, 0}, {0, 0, 0}},
                                      {EnumArmorPartType::LeftForearm, {-1, 2, 0}, {0, 0, 30}}});
  armor->DestinationLocalRotation = {0, 0, 10};
  armor->DesitnationLocalScale = {-1, 1, 1};
  armor->EquipItem(hero.fighter, false);

  EXPECT_EQ(armor->Parent.Get(), hero.fighter);
  EXPECT_EQ(armor->GetTransform()->Parent(), hero.rig->Container->GetTransform());
  struct Expect {
    EnumArmorPartType slot;
    Engine::Vector3 position;
    float rotation;
  };
  // The body part has no angle of its own and takes the piece's 10 degrees. The forearm's own 30
  // stands in place of the piece's angle and is not added to it, which would give 40.
  const Expect expected[] = {{EnumArmorPartType::Body, {3, 4, 0}, 10},
                             {EnumArmorPartType::LeftForearm, {-1, 2, 0}, 30}};
  for (size_t i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    AdditionalValues* part = armor->ReferencedItems[i].Get();
    Engine::GameObject* bone = hero.rig->GetArmor_ReferencedContainer(expected[i].slot);
    // The part remembers its bone and the z-order item of its slot.
    EXPECT_EQ(part->ParentContainer.Get(), bone);
    EXPECT_EQ(part->ParentReferencedItemZOrder.Get(), hero.rig->GetArmor_ReferencedItem_Z_Order(expected[i].slot));
    EXPECT_EQ(part->GetTransform()->Parent(), bone->GetTransform());
    EXPECT_FLOAT_EQ(part->GetTransform()->LocalPosition().x, expected[i].position.x);
    EXPECT_FLOAT_EQ(part->GetTransform()->LocalPosition().y, expected[i].position.y);
    EXPECT_FLOAT_EQ(part->GetTransform()->LocalEulerZ(), expected[i].rotation);
    EXPECT_EQ(part->GetTransform()->LocalScale(), (Engine::Vector3{-1, 1, 1}));
  }
}

TEST_F(ItemPieces, PartsAreLayeredByTypeForTheRigsFacing) {
  // The part's own shift changes sign with the facing: it is added when not flipped and subtracted
  // when flipped.
  const float shift = 0.004f;
  std::vector<PartSpec> parts;
  // Body and forearms have an extra offset each, the back parts have their own, and the helmet and
  // the leg stand for types with just the basic 0.05.
  const EnumArmorPartType types[] = {EnumArmorPartType::Body,       EnumArmorPartType::LeftForearm,
                                     EnumArmorPartType::RightForearm, EnumArmorPartType::HelmetBack,
                                     EnumArmorPartType::ArmorBack,  EnumArmorPartType::Helmet,
                                     EnumArmorPartType::RightLeg};
  for (EnumArmorPartType t : types) parts.push_back({t, {1, 2, 0}, {}, shift});
  ArmorController* armor = MakeArmor("Armor", EnumItemType::Armor, ItemStats{}, parts);
  armor->AdditionalFlipToBody = 0.3f;
  armor->AdditionalFlipToForearms = 0.2f;

  // An unflipped body part gets -0.05 - 0.3 = -0.35 and a flipped one 0.35. The back parts go the
  // other way, 0.2 unflipped and -0.2 flipped, so they stay on the opposite side of the body
  // whichever way the rig faces.
  struct Row {
    EnumArmorPartType type;
    float flipped, notFlipped;  // the offset before anchor and shift
  };
  const Row rows[] = {{EnumArmorPartType::Body, 0.3f + 0.05f, -0.05f - 0.3f},
                      {EnumArmorPartType::LeftForearm, 0.2f + 0.05f, -0.05f - 0.2f},
                      {EnumArmorPartType::RightForearm, 0.2f + 0.05f, -0.05f - 0.2f},
                      {EnumArmorPartType::HelmetBack, -0.2f, 0.2f},
                      {EnumArmorPartType::ArmorBack, -0.2f, 0.2f},
                      {EnumArmorPartType::Helmet, 0.05f, -0.05f},
                      {EnumArmorPartType::RightLeg, 0.05f, -0.05f}};
  // The order matters: the unflipped pass equips the piece, and the flipped pass then notifies the
  // same worn piece. This covers both ways in which parts get layered.
  for (bool flipped : {false, true}) {
    hero.rig->IsFlipped = flipped;
    if (flipped)
      armor->NotifyFlipChanged(true);
    else
      armor->EquipItem(hero.fighter, false);  // layers for the current facing
    // Rows and parts are matched by index, so rows must list the types in the same order as the
    // types array above.
    for (size_t i = 0; i < std::size(rows); ++i) {
      SCOPED_TRACE(std::string(EnumName(rows[i].type)) + (flipped ? " flipped" : " not flipped"));
      // The anchor of a slot is 0.01 times the type's number in the enum, so reordering the enum
      // changes the depths expected here.
      const float anchor = 0.01f * static_cast<float>(static_cast<int>(rows[i].type));
      const float expected = (flipped ? rows[i].flipped : rows[i].notFlipped) + anchor + (flipped ? -shift : shift);
      const Engine::Vector3 p = armor->ReferencedItems[i]->GetTransform()->LocalPosition();
      EXPECT_NEAR(p.z, expected, 1e-6f);
      // Layering may change z alone; x and y keep the place given in the part's spec.
      EXPECT_FLOAT_EQ(p.x, 1);
      EXPECT_FLOAT_EQ(p.y, 2);
    }
  }
}

// With the second argument true, equipping adds the stats and sets the parts' depth, but moves
// nothing to the bones and hides no skin.
TEST_F(ItemPieces, OnlyBaseAddsTheStatsAndLayersThePartsWhereTheyAre) {
  ArmorController* helmet = MakeArmor("Helmet", EnumItemType::Helmet, FullStats(1, EnumDamageType::Normal, 0),
                                      {{EnumArmorPartType::Helmet, {5, 5, 0}}});
  helmet->SkinPartsToHide = {EnumArmorPartType::Helmet};
  helmet->EquipItem(hero.fighter, true);
  AdditionalValues* part = helmet->ReferencedItems[0].Get();
  EXPECT_NEAR(Totals().HP(), 100, 1e-3f);
  EXPECT_EQ(part->GetTransform()->Parent(), helmet->GetTransform()) << "the part stays on the piece";
  // The bone is noted on the part even though the part is not hung there.
  EXPECT_EQ(part->ParentContainer.Get(), hero.rig->GetArmor_ReferencedContainer(EnumArmorPartType::Helmet));
  // An unflipped helmet has -0.05, and here neither the anchor nor a shift adds to it.
  EXPECT_NEAR(part->GetTransform()->LocalPosition().z, -0.05f + 0.0f, 1e-6f);
  EXPECT_TRUE(hero.rig->SkinElements[0]->Enabled()) << "the skin stays";
}

// A world boss's record lists hero pieces for their stats; a dragon wearing
// a helmet and a shirt would be drawn with them.
TEST_F(ItemPieces, CoveredSkinIsHiddenWhileWornAndInTheSumoEventOrOnAWorldBossThePiecesAreHiddenInstead) {
  // The event type is Sumo in all three rows, the arena included. The first row thus shows that it
  // counts only when the game type is the special event, and the last that isWorldBoss hides the
  // pieces as well.
  struct Case {
    const char* what;
    GameType game;
    SpecialGameEventType event;
    bool worldBoss;
    bool sumo;  // the pieces hidden, the skin kept
  };
  const Case cases[] = {{"arena", GameType::ArenaBattle, SpecialGameEventType::Sumo, false, false},
                        {"sumo event", GameType::SpecialGameEvent, SpecialGameEventType::Sumo, false, true},
                        {"world boss", GameType::WorldBoss, SpecialGameEventType::Sumo, true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameManager::CurrentGameType = c.game;
    GameManager::CurrentSpecialGameEventType = c.event;
    hero.rig->isWorldBoss = c.worldBoss;
    ArmorController* armor = MakeArmor("Armor", EnumItemType::Armor, ItemStats{},
                                       {{EnumArmorPartType::Body}, {EnumArmorPartType::LeftArm}});
    armor->SkinPartsToHide = {EnumArmorPartType::Body, EnumArmorPartType::LeftArm, EnumArmorPartType::Face};
    // Face is also in the list of skin to hide, so both hiding and showing have to step over a
    // slot without a sprite.
    hero.rig->SkinElements[static_cast<size_t>(EnumArmorPartType::Face)] = nullptr;  // this body has no face part
    // The piece is entered in the fighter's slot first, so the check after removal can show that
    // UnequipItem empties that slot.
    hero.fighter->SetItem(EnumItemType::Armor, armor);
    armor->EquipItem(hero.fighter, false);

    Engine::Sprite* bodySkin = hero.rig->SkinElements[static_cast<size_t>(EnumArmorPartType::Body)].Get();
    Engine::Sprite* armSkin = hero.rig->SkinElements[static_cast<size_t>(EnumArmorPartType::LeftArm)].Get();
    // Skin and pieces are opposites: exactly one of the two is visible, so the fighter is not left
    // bare or drawn twice.
    EXPECT_EQ(bodySkin->Enabled(), c.sumo);
    EXPECT_EQ(armSkin->Enabled(), c.sumo);
    for (const auto& part : armor->ReferencedItems) EXPECT_EQ(part->GetGameObject()->ActiveSelf(), !c.sumo);

    // Worn parts hang on the bones and not under the piece, so destroying the piece's object
    // doesn't take them along by itself. Handles are gathered now because the piece's own list
    // goes away with it.
    std::vector<Engine::Handle<Engine::GameObject>> partObjects;
    for (const auto& part : armor->ReferencedItems) partObjects.emplace_back(part->GetGameObject());
    const Engine::Handle<ArmorController> handle(armor);
    armor->UnequipItem(hero.fighter);
    EXPECT_FALSE(hero.fighter->HasItem(EnumItemType::Armor));
    // Removal shows the skin in each row, including those where it was not hidden.
    EXPECT_TRUE(bodySkin->Enabled());
    EXPECT_TRUE(armSkin->Enabled());
    host.Step();
    EXPECT_FALSE(handle);
    for (const auto& object : partObjects) EXPECT_FALSE(object) << "parts on the bones go with the piece";
  }
  hero.rig->isWorldBoss = false;
}

TEST_F(ItemPieces, ArtifactParticlesGoToTheFighterAndTheRigAndAreHidden) {
  ArmorController* armor = MakeArmor("Armor", EnumItemType::Armor, ItemStats{}, {{EnumArmorPartType::Body}});
  Engine::GameObject* particlesParent = Engine::GameObject::Create("Artifact", armor->GetTransform());
  // A place other than zero, so the check below proves that equipping resets it.
  particlesParent->GetTransform()->SetLocalPosition({7, 8, 0});
  Engine::GameObject* emitter = Engine::GameObject::Create("Emitter", particlesParent->GetTransform());
  auto* particles = emitter->AddComponent<Engine::ParticleSystem>();
  armor->ReferencedArtifactParticles = particles;
  armor->ArtifactsParticlesParent = particlesParent;
  armor->EquipItem(hero.fighter, false);
  EXPECT_EQ(hero.fighter->ReferencedArtifactParticles.Get(), particles);
  EXPECT_EQ(hero.fighter->ArtifactsParticlesParent.Get(), particlesParent);
  // The particles' parent leaves the piece and hangs on the rig's container, at its origin.
  EXPECT_EQ(particlesParent->GetTransform()->Parent(), hero.rig->Container->GetTransform());
  EXPECT_EQ(particlesParent->GetTransform()->LocalPosition(), Engine::Vector3::zero());
  // The emitter's object is the one switched off; the fighter keeps its reference to it.
  EXPECT_FALSE(emitter->ActiveSelf());
}

// The shine waits for the start of the scene clock's next 1.5 s cycle.
class ItemShine : public ItemPieces {
 protected:
  // Runs frames until the scene clock has reached `seconds`.
  void StepTo(float seconds) {
    while (Engine::Time::TimeSinceLevelLoad() < seconds - 1e-4f) host.Step();
  }
  // Stopping leaves the overlay components on the sprites and disables them, so counting
  // components alone would report shines that are not playing.
  static size_t Blinks(const ItemBase& piece) {
    size_t count = 0;
    for (const auto& s : piece.SpriteMeshes)
      if (auto* blink = s->GetGameObject()->GetComponent<SpriteBlink>(); blink && blink->Enabled()) ++count;
    return count;
  }
};

TEST_F(ItemShine, AShineAskedLateInACycleStartsAtTheNextCycleStartOnEverySprite) {
  // The 3 is the number of sprites, and one overlay is expected for each of them.
  WeaponController* weapon = MakeWeapon("Sword", ItemStats{}, 3);
  // By 0.2 s the first cycle is already under way, so the request has to wait for the cycle that
  // starts at 1.5 s.
  StepTo(0.2f);
  weapon->PlayBlinkAnimation();
  EXPECT_TRUE(weapon->waitForBlink);
  // One frame before the boundary, the request must still be pending with no overlay playing.
  StepTo(1.45f);
  EXPECT_TRUE(weapon->waitForBlink);
  EXPECT_EQ(Blinks(*weapon), 0u);
  // Three frames past the boundary leave time for the waiting request to be noticed and started.
  StepTo(1.65f);
  EXPECT_FALSE(weapon->waitForBlink);
  ASSERT_EQ(Blinks(*weapon), 3u);
  ASSERT_EQ(weapon->spritesBlinks.size(), 3u);
  const SpriteBlink& blink = *weapon->spritesBlinks[0];
  EXPECT_EQ(blink.blinkColor, (Engine::Color{1, 1, 1, 0.75f}));
  EXPECT_FLOAT_EQ(blink.blinkDirection, 45);
  EXPECT_FLOAT_EQ(blink.blinkWidth, 0.2f);
  EXPECT_FLOAT_EQ(blink.slopeSmoothing, 1);
  // The delay of 0.5 s and the sweep of 1 s add up to the 1.5 s cycle.
  EXPECT_FLOAT_EQ(blink.cycleDelay, 0.5f);
  EXPECT_FLOAT_EQ(blink.cycleTime, 1);
  EXPECT_TRUE(blink.playOnce);

  // Stopped, then asked early in a cycle: the same overlays come back at once.
  weapon->StopBlink();
  EXPECT_EQ(Blinks(*weapon), 0u);
  // The third cycle starts at 3.0 s, so 3.05 is one frame into it, early enough for the shine to
  // begin on the next step without waiting for 4.5.
  StepTo(3.05f);
  weapon->PlayBlinkAnimation();
  host.Step();
  EXPECT_EQ(Blinks(*weapon), 3u);
  // Still 3 and not 6: the second request turns the existing overlays on again.
  EXPECT_EQ(weapon->spritesBlinks.size(), 3u) << "overlays are made once per piece";
}

// The look is put on while the piece is being made, so no equipping is needed before checking it.
// A request to shine is dropped at once and not left waiting.
TEST_F(ItemShine, AMythicPieceNeverShinesAndWearsTheLightningLookOnEverySprite) {
  ArmorController* armor = MakeArmor("Mythic", EnumItemType::Armor, FullStats(1, EnumDamageType::Normal, 0),
                                     {{EnumArmorPartType::Body}, {EnumArmorPartType::LeftArm}},
                                     EnumItemRarity::Mythic);
  ASSERT_EQ(armor->SpriteMeshes.size(), 2u);
  for (const auto& s : armor->SpriteMeshes) {
    auto* look = s->GetGameObject()->GetComponent<ArmorEffect_Lightning>();
    ASSERT_NE(look, nullptr);
    ASSERT_TRUE(look->effectMaterial);
    EXPECT_EQ(look->effectMaterial->shader, ArmorEffect_Lightning::ShaderName);
    EXPECT_FLOAT_EQ(look->effectMaterial->floats.at("_Speed"), 35);
    EXPECT_FLOAT_EQ(look->effectMaterial->floats.at("_TimeOffset"), 0);
  }
  armor->PlayBlinkAnimation();
  EXPECT_FALSE(armor->waitForBlink);
  // 40 frames of 0.05 s are 2 s, longer than a cycle, so a cycle start has certainly passed
  // without an overlay being made.
  host.Step(40);
  EXPECT_EQ(Blinks(*armor), 0u);
  EXPECT_TRUE(armor->spritesBlinks.empty());
}

TEST_F(ItemPieces, ARecordWrittenFromAPieceCopiesItsIdentityAndStats) {
  ItemStats stats = FullStats(1, EnumDamageType::Lightning, 9);
  // The level is set before the weapon is made, because the weapon takes its stats at that point
  // and the record's Data is compared with these.
  stats.LEVEL = 12;
  WeaponController* weapon = MakeWeapon("Sword", stats);
  weapon->ItemClass = EnumClass::Reaper;
  weapon->Rarity = EnumItemRarity::Legendary;
  weapon->Index = 77;
  weapon->ItemLevel = 12;
  // This is above the 32-bit limit of 2147483647, so a quantity narrowed anywhere on the way into
  // the record would come out different.
  weapon->ItemQuantity = 5000000000;
  weapon->EnchantmentType = EnchantmentType::Fire;
  weapon->EnchantmentLevel = 3;
  weapon->IsNew = true;
  weapon->IsEquiped = true;
  // A tier below zero must be copied as it is, not clamped to 0.
  weapon->Tier = -2;

  const JsonEntity_Item record = JsonEntity_Item::CreateFromItemBase(*weapon);
  EXPECT_EQ(record.Type, EnumItemType::Weapon);
  EXPECT_EQ(record.ItemClass, EnumClass::Reaper);
  EXPECT_EQ(record.Rarity, EnumItemRarity::Legendary);
  EXPECT_EQ(record.Index, 77);
  EXPECT_EQ(record.ItemLevel, 12);
  EXPECT_EQ(record.ItemQuantity, 5000000000);
  EXPECT_EQ(record.EnchantmentType, EnchantmentType::Fire);
  EXPECT_EQ(record.EnchantmentLevel, 3);
  EXPECT_TRUE(record.IsNew);
  EXPECT_TRUE(record.IsEquiped);
  EXPECT_EQ(record.Tier, -2);
  // Data holds the stats as JSON text and the comparison is on that text, so number formatting and
  // the order of the keys matter too.
  EXPECT_EQ(record.Data, stats.ToJSON());
  EXPECT_EQ(record.Theme, "");
  EXPECT_FALSE(record.ForcedPrefabPath);
}

}  // namespace
