// Which template a rig is made from, the templates themselves, the depth
// tables per class and facing, and what the rig does on its first frame and
// every frame after.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/presentation/DamageDisplayController.h"
#include "combat/rig/RigTable.h"
#include "combat/rig/RigTemplates.h"
#include "engine/animation/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Rect.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteCollection.h"
#include "tests/combat/rig/RigFixture.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace Quenthal;
using Quenthal::Testing::LogCapture;
using Quenthal::Testing::RigFighter;
using Quenthal::Testing::RigFixture;

// Rigs from Made stand alone, without the fighter, Rigidbody or parent that the fixture's Make
// adds. Tests about creation and tables use Made. Those that need the per-frame logic of a
// fighter's rig use Make.
class RigCreate : public RigFixture {
 protected:
  // The three false flags and the empty JSON keep creation down to body and outfit; the first flag
  // is where the fixture's Make passes its isEnemy. The tests destroy the returned rig's
  // GameObject themselves and then step a frame.
  SkeletonController* Made(EnumSkeleton body, int32_t outfit) {
    return SkeletonController::Create(body, outfit, Engine::JsonValue{}, false, false, false);
  }
};

// Each row asks Create for a body and an outfit and states what must come back. An outfit without
// a template falls back to outfit 0 and leaves the body alone: DrowFemale2 with outfit 4 comes
// back as DrowFemale2 with OutfitID 0, not as some other body that has an outfit 4.
TEST_F(RigCreate, TheTemplateFollowsTheBodysArtItsOutfitAndItsClass) {
  // Nothing is downloaded here: no bundle is loaded.
  struct Case {
    const char* what;
    EnumSkeleton body;
    int32_t outfit;
    EnumSkeleton made;
    int32_t madeOutfit;
    EnumClass type;
    // Expected number of Error entries logged while the rig is made. Among these rows only
    // RedDragon expects one, so dropping a missing outfit must stay silent.
    size_t errors;
  };
  const Case cases[] = {
      {"downloaded art, its bundle not loaded: its built-in art", EnumSkeleton::OrcMale3, 0, EnumSkeleton::OrcMale3, 0,
       EnumClass::Spearman, 0},
      {"built-in art", EnumSkeleton::HumanMale4, 0, EnumSkeleton::HumanMale4, 0, EnumClass::Reaper, 0},
      {"built-in boss", EnumSkeleton::OrcBoss, 0, EnumSkeleton::OrcBoss, 0, EnumClass::WeaponShield, 0},
      {"a missing outfit is dropped and the race kept", EnumSkeleton::DrowFemale2, 4, EnumSkeleton::DrowFemale2, 0,
       EnumClass::Assassin, 0},
      {"a missing outfit of a built-in body too", EnumSkeleton::HumanMale, 5, EnumSkeleton::HumanMale, 0,
       EnumClass::WeaponShield, 0},
      {"a built-in outfit", EnumSkeleton::HumanMale, 2, EnumSkeleton::HumanMale, 2, EnumClass::WeaponShield, 0},
      {"a built-in outfit on another race", EnumSkeleton::OrcMale, 1, EnumSkeleton::OrcMale, 1, EnumClass::WeaponShield,
       0},
      {"the outfit's own template", EnumSkeleton::HumanMale2, 3, EnumSkeleton::HumanMale2, 3, EnumClass::Mage, 0},
      {"a dragon without its bundle", EnumSkeleton::RedDragon, 0, EnumSkeleton::RedDragon, 0, EnumClass::WeaponShield,
       1},
  };
  // One outfit with a template of its own.
  const std::string outfitPath = RigTemplates::PathOf(EnumSkeleton::HumanMale2) + "_3";
  // The builder is not told about outfit 3: it builds the body's plain table rig. The row
  // expecting OutfitID 3 therefore also shows that Create writes the requested outfit onto a rig
  // that came from an outfit template.
  Engine::Templates::Register(outfitPath, [] {
    return SkeletonController::BuildFromTable(EnumSkeleton::HumanMale2, *RigTable::ForBody(EnumSkeleton::HumanMale2))
        ->GetGameObject();
  });
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Declared inside the loop so that each count covers one creation. A capture shared by the
    // rows would carry entries from one row into the next.
    LogCapture log;
    SkeletonController* rig = Made(c.body, c.outfit);
    ASSERT_NE(rig, nullptr);
    EXPECT_EQ(rig->SkeletonType, c.made);
    EXPECT_EQ(rig->OutfitID, c.madeOutfit);
    EXPECT_EQ(rig->Type, c.type);
    EXPECT_EQ(log.Count(Engine::LogType::Error), c.errors);
    if (c.errors) {
      // The exact text is counted as well as the total, so one error about something else cannot
      // pass for the bundle message.
      EXPECT_EQ(log.Count(Engine::LogType::Error,
                          "Rig: the \"world_bosses\" bundle is not loaded; RedDragon stands on its built-in rig."),
                1u);
    }
    Engine::Object::Destroy(rig->GetGameObject());
  }
  // Registration is by path and made through a static call, so the test takes its own entry out
  // again. Otherwise HumanMale2 with outfit 3 could keep resolving to this builder.
  Engine::Templates::Unregister(outfitPath);
  host.Step(1);
}

// The rig templates are answered from the bodies file: near misses are none,
// and asking for one says nothing.
TEST_F(RigCreate, OnlyABodysOwnPathInItsOwnFolderIsARigTemplate) {
  RigTemplates::Register();
  LogCapture log;
  // Each path breaks one part of the pattern: the folder swapped, the Skeleton suffix missing, a
  // digit or nothing where the body's name goes, an unknown body, a trailing slash, or a bad
  // outfit number. The 12 begins with a valid digit, so a check that reads just the first digit
  // after the underscore would let it through.
  for (const char* path : {"Prefabs/WorldBosses/HumanMaleSkeleton", "Prefabs/Players/BlueDragonSkeleton",
                           "Prefabs/Players/HumanMale", "Prefabs/Players/0Skeleton", "Prefabs/Players/Skeleton",
                           "Prefabs/Players/HumanMaleSkeleton_0", "Prefabs/Players/HumanMaleSkeleton_4",
                           "Prefabs/Players/HumanMaleSkeleton_12", "Prefabs/Players/HumanMaleSkeleton_",
                           "Prefabs/Players/NoSuchBodySkeleton", "Prefabs/Players/NoSuchBodySkeleton_1",
                           "Prefabs/Players/HumanMaleSkeleton/"}) {
    SCOPED_TRACE(path);
    EXPECT_FALSE(Engine::Templates::Contains(path));
  }
  // Contains is a query, so even an unknown body's name must come back false without an Error
  // entry.
  EXPECT_EQ(log.Count(Engine::LogType::Error), 0u);
  // These hits give the loop above its meaning: with nothing registered, each near miss would be
  // absent too. Outfit 3 is found where 0, 4 and 12 were not.
  EXPECT_TRUE(Engine::Templates::Contains("Prefabs/WorldBosses/BlueDragonSkeleton"));
  EXPECT_TRUE(Engine::Templates::Contains("Prefabs/Players/HumanMaleSkeleton"));
  EXPECT_TRUE(Engine::Templates::Contains("Prefabs/Players/HumanMaleSkeleton_3"));
}

TEST_F(RigCreate, EveryBodyHasItsTemplateWithItsScaleFlagsAndDepthOrderedParts) {
  struct Case {
    EnumSkeleton body;
    const char* path;
    float scale;
    bool worldBoss;
    bool shakeOnLand;
    // How many slots of PartsSortedByZOrder hold a part. The dragon fills 21 where the other
    // bodies here fill 40, so code walking that array has to expect empty slots.
    size_t parts;
  };
  const Case cases[] = {
      {EnumSkeleton::HumanMale, "Prefabs/Players/HumanMaleSkeleton", 0.35f, false, false, 40},
      {EnumSkeleton::UndeadFemale2, "Prefabs/Players/UndeadFemale2Skeleton", 0.35f, false, false, 40},
      {EnumSkeleton::ChaosBoss, "Prefabs/Players/ChaosBossSkeleton", 0.7f, false, true, 40},
      {EnumSkeleton::BlueDragon, "Prefabs/WorldBosses/BlueDragonSkeleton", 0.7f, true, true, 21},
  };
  RigTemplates::Register();
  const auto paths = RigTemplates::Paths();
  // One path per known body and no more: templates for outfits, such as HumanMaleSkeleton_3, are
  // answered by Contains but are not listed here.
  EXPECT_EQ(paths.size(), RigTable::KnownBodies().size());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(RigTemplates::PathOf(c.body), c.path);
    ASSERT_TRUE(Engine::Templates::Contains(c.path));
    Engine::GameObject* object = Engine::Templates::Instantiate(c.path);
    ASSERT_NE(object, nullptr);
    auto* rig = object->GetComponent<SkeletonController>();
    ASSERT_NE(rig, nullptr);
    EXPECT_EQ(rig->SkeletonType, c.body);
    EXPECT_FLOAT_EQ(object->GetTransform()->LocalScale().x, c.scale);
    EXPECT_FLOAT_EQ(object->GetTransform()->LocalScale().y, c.scale);
    EXPECT_EQ(rig->isWorldBoss, c.worldBoss);
    EXPECT_EQ(rig->ShakeScreenOnLand, c.shakeOnLand);
    // These two flags do not vary between the four bodies, the world boss included, so they are
    // checked as constants and have no column in the table.
    EXPECT_FALSE(rig->UseBasicIdleInterrupts);
    EXPECT_TRUE(rig->randomStartAnimation);
    ASSERT_NE(rig->damageDisplay.Get(), nullptr);

    // Entry 2 is the right weapon container; every part is the rig's own.
    EXPECT_EQ(rig->PartsSortedByZOrder[2].Get(), rig->RightWeaponContainer.Get());
    size_t parts = 0;
    for (const auto& part : rig->PartsSortedByZOrder)
      if (const Engine::GameObject* p = part.Get()) {
        ++parts;
        // The parent check is against this instance. A handle still pointing into the template, or
        // into another copy, would be non-null and counted, yet it would reorder the wrong rig's
        // parts.
        EXPECT_TRUE(p->GetTransform()->IsChildOf(object->GetTransform())) << p->Name();
      }
    EXPECT_EQ(parts, c.parts);

    // The bones keep the world size they were authored for: the Container
    // undoes the rig's larger scale.
    const Engine::Transform* container = rig->Container->GetTransform();
    EXPECT_LT(container->LocalScale().x, 1.0f);
    Engine::Object::Destroy(object);
  }
  host.Step(1);
}

// Entry 2 of both depth tables belongs to the right weapon container, the same index as in
// PartsSortedByZOrder. Reaper and mage get -5 and 2, which are not mirror images, so their
// left-facing depth cannot be had by negating the right-facing one.
TEST_F(RigCreate, TheMageAndTheReaperHoldTheirRightWeaponAtTheirOwnDepth) {
  struct Case {
    EnumSkeleton body;
    float right;
    float left;
  };
  const Case cases[] = {
      {EnumSkeleton::HumanMale4, -5, 2},    // Reaper
      {EnumSkeleton::OrcMale2, -5, 2},      // Mage
      // The others keep their hand where it was drawn, mirrored facing left.
      {EnumSkeleton::HumanMale, -0.01f, 0.01f},  // WeaponShield
      {EnumSkeleton::HumanFemale, -0.01f, 0.01f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(EnumName(c.body)));
    SkeletonController* rig = Made(c.body, 0);
    ASSERT_NE(rig, nullptr);
    EXPECT_EQ(rig->notFlippedZOrders[2], c.right);
    EXPECT_EQ(rig->flippedZOrders[2], c.left);
    // The rig's parts take their drawn depths; where it has none the
    // shared table stays, and the shared table is untouched.
    EXPECT_EQ(rig->notFlippedZOrders[0], rig->BlobShadow->GetTransform()->LocalPosition().z);
    // For a part with a drawn depth the left-facing table holds the negated value, as with the
    // hand's -0.01 and 0.01. Slot 0, the shadow, follows that rule for all four bodies, also for
    // those whose weapon slot does not.
    EXPECT_EQ(rig->flippedZOrders[0], -rig->notFlippedZOrders[0]);
    // Slots 59 and 60 stand for entries that keep the shared table's values, because the rig has
    // no drawn depth to put there.
    EXPECT_EQ(rig->notFlippedZOrders[60], -3.5f);
    EXPECT_EQ(rig->flippedZOrders[59], 1.01f);
    // The static default still reads -6.5 after this rig's own entry 2 became -5 or -0.01. Rigs
    // must change their own copy; a write to the shared table would shift the weapon of rigs made
    // later.
    EXPECT_EQ(SkeletonController::DefaultNotFlippedZOrders[2], -6.5f);
    Engine::Object::Destroy(rig->GetGameObject());
  }
  host.Step(1);
}

// Tags and facing are settled on the rig's first frame and not inside Create. That leaves the
// caller time to set IsEnemy and turn the transform after creation, and both must be in place
// before that frame runs.
TEST_F(RigCreate, TheFirstFrameTagsTheHitBoxesAndTakesTheFacingFromAHalfTurn) {
  struct Case {
    bool turned;
    bool enemy;
  };
  for (const Case c : {Case{false, false}, Case{true, true}}) {
    SCOPED_TRACE(c.turned);
    RigFighter made = Make(EnumSkeleton::HumanMale, 0, false);
    SkeletonController* rig = made.rig;
    // Set after Create, as the fighter does.
    rig->IsEnemy = c.enemy;
    // Only the transform is turned. IsFlipped stays false until the next frame reads the 180
    // degree turn, which is why it is checked on both sides of the step.
    if (c.turned) rig->GetTransform()->SetLocalEulerY(180);
    EXPECT_FALSE(rig->IsFlipped);
    host.Step(1);
    EXPECT_EQ(rig->IsFlipped, c.turned);
    EXPECT_EQ(rig->IsDirectedLeft(), c.turned);
    EXPECT_EQ(rig->IsDirectedRight(), !c.turned);
    EXPECT_TRUE(rig->isDamagesIndicatorLoaded);
    EXPECT_EQ(rig->damageDisplay->Owner(), rig);
    // Builds the expected tag from side and part, for example "EnemyHead" for the turned rig and
    // "PlayerBody" for the other.
    const std::string side = c.enemy ? "Enemy" : "Player";
    for (const auto& head : rig->HeadCollider) EXPECT_EQ(head->Tag(), side + "Head");
    for (const auto& body : rig->BodyCollider) EXPECT_EQ(body->Tag(), side + "Body");
    // An empty collider list would let the head loop above pass without comparing a single tag.
    EXPECT_FALSE(rig->HeadCollider.empty());
    Engine::Object::Destroy(made.fighter->GetGameObject());
    host.Step(1);
  }
}

TEST_F(RigCreate, WithNothingPlayingTheRigIdlesUnlessItRanOrSwung) {
  struct Case {
    EnumSkeletonAnimation last;
    // Value given to ForceIdleIfNoAnimation. With it off, a rig whose Land clip has stopped keeps
    // Land as its current animation and plays nothing.
    bool force;
    EnumSkeletonAnimation after;
  };
  const Case cases[] = {
      {EnumSkeletonAnimation::Land, true, EnumSkeletonAnimation::Idle},
      {EnumSkeletonAnimation::Hurt02, true, EnumSkeletonAnimation::Idle},
      {EnumSkeletonAnimation::Run, true, EnumSkeletonAnimation::Run},
      {EnumSkeletonAnimation::Attack01, true, EnumSkeletonAnimation::Attack01},
      {EnumSkeletonAnimation::Attack03, true, EnumSkeletonAnimation::Attack03},
      {EnumSkeletonAnimation::Land, false, EnumSkeletonAnimation::Land},
  };
  const RigFighter made = Make(EnumSkeleton::HumanMale);
  SkeletonController* rig = made.rig;
  host.Step(1);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(EnumName(c.last)));
    // One rig serves all rows, so the clip started by the row before has to be stopped first.
    // CurrentAnimation is then written directly, which gives the state of a clip that ran out
    // without starting a new one.
    rig->animation->Stop();
    rig->CurrentAnimation = c.last;
    rig->ForceIdleIfNoAnimation = c.force;
    host.Step(1);
    EXPECT_EQ(rig->CurrentAnimation, c.after);
    // CurrentAnimation is just the rig's record, so the Animation component is asked too: Idle
    // must really play where it is expected, and must not play over a Run or a swing.
    EXPECT_EQ(rig->animation->IsPlaying("Idle"), c.after == EnumSkeletonAnimation::Idle);
  }
}

TEST_F(RigCreate, OneSecondWithoutASwingStartsTheChainOver) {
  struct Case {
    const char* what;
    bool attacking;
    EnumAttackType type;
    // 48 frames make 0.96 s and 51 make 1.02 s, one on each side of the limit. 50 frames would sum
    // to the limit itself, where float rounding could decide the result.
    int frames;  // of 0.02 s
    EnumAttackType after;
    // Expected IsWhileAttackChain. At AttackChain1 there is no chain to start over, so the flag
    // stays true even after 60 frames, or 1.2 s.
    bool chainAfter;
  };
  const Case cases[] = {
      {"just short of a second", false, EnumAttackType::AttackChain2, 48, EnumAttackType::AttackChain2, true},
      {"a second", false, EnumAttackType::AttackChain3, 51, EnumAttackType::AttackChain1, false},
      {"while swinging", true, EnumAttackType::AttackChain2, 60, EnumAttackType::AttackChain2, true},
      {"at the first step", false, EnumAttackType::AttackChain1, 60, EnumAttackType::AttackChain1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const RigFighter made = Make(EnumSkeleton::HumanMale);
    SkeletonController* rig = made.rig;
    host.Step(1);
    // The chain state is written after the set-up frame, so the counted frames are all the time
    // the idle timer has had.
    rig->AttackType = c.type;
    rig->IsWhileAttack = c.attacking;
    rig->IsWhileAttackChain = true;
    host.Step(c.frames);
    EXPECT_EQ(rig->AttackType, c.after);
    EXPECT_EQ(rig->IsWhileAttackChain, c.chainAfter);
    if (c.attacking || c.type == EnumAttackType::AttackChain1) {
      // While the rig swings or stands at the first step the timer is held at zero rather than
      // left running. Time spent in a long swing therefore does not count towards the second.
      EXPECT_EQ(rig->attackIdleTimer, 0);
    }
    Engine::Object::Destroy(made.fighter->GetGameObject());
    host.Step(1);
  }
}

// IsWhileHit is set again for each row and judged after one frame. RunBackwards appears twice
// because that clip alone does not decide: it ends the hit behind the shield, and without the
// block the hit stays.
TEST_F(RigCreate, AHitEndsOnceTheRigIsBackToIdleOrBlocking) {
  struct Case {
    EnumSkeletonAnimation current;
    bool blocking;
    bool stillHit;
  };
  const Case cases[] = {
      {EnumSkeletonAnimation::Idle, false, false},         {EnumSkeletonAnimation::Block, true, false},
      {EnumSkeletonAnimation::BlockLoop, true, false},     {EnumSkeletonAnimation::RunBackwards, true, false},
      {EnumSkeletonAnimation::RunBackwards, false, true},  {EnumSkeletonAnimation::Hurt01, false, true},
  };
  const RigFighter made = Make(EnumSkeleton::HumanMale);
  SkeletonController* rig = made.rig;
  host.Step(1);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(EnumName(c.current)));
    // The idle clip keeps playing, so only the hit rule acts.
    rig->CurrentAnimation = c.current;
    rig->IsWhileBlock = c.blocking;
    rig->IsWhileHit = true;
    host.Step(1);
    EXPECT_EQ(rig->IsWhileHit, c.stillHit);
  }
}

TEST_F(RigCreate, OnlyTheActiveFighterNotWalkingInOrOutIsVulnerable) {
  struct Case {
    const char* what;
    bool withFighter;
    bool flag;
    bool charging;
    bool shielded;
    bool walkingIn;
    bool walkingOut;
    bool vulnerable;
  };
  const Case cases[] = {
      {"a rig alone", false, true, false, false, false, false, true},
      {"a rig alone, charging", false, true, true, false, false, false, false},
      {"a rig alone, shielded", false, true, false, true, false, false, false},
      {"its flag cleared", true, false, false, false, false, false, false},
      {"a fighter standing", true, true, false, false, false, false, true},
      {"a fighter walking in", true, true, false, false, true, false, false},
      {"a fighter walking out", true, true, false, false, false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const RigFighter made = Make(EnumSkeleton::HumanMale);
    SkeletonController* rig = made.rig;
    // Clearing the reference is enough to make a rig alone, although it remains a child of the
    // fighter's object. The walking flags then have no fighter to be read from, and just the rig's
    // own state counts.
    if (!c.withFighter) rig->ReferencedCharacter = nullptr;
    // The overload taking a bool stores the flag, and the one without arguments gives the verdict.
    // They can differ: a charging rig has its flag set and is still not vulnerable.
    rig->IsVulnerable(c.flag);
    EXPECT_EQ(rig->isVulnerable, c.flag);
    rig->IsWhileCharge = c.charging;
    rig->IsProtectedByShield = c.shielded;
    made.fighter->GoIntoScreen = c.walkingIn;
    made.fighter->GoOutOfScreen = c.walkingOut;
    EXPECT_EQ(rig->IsVulnerable(), c.vulnerable);
    Engine::Object::Destroy(made.fighter->GetGameObject());
    host.Step(1);
  }
}

// A body of another race wears that race's head and hands; a class outfit's
// tunic, belt and trousers take the place of the class's own, in their own
// colours, on a race's body too; and every part it names has its picture.
TEST_F(RigCreate, RacesWearTheirHeadsAndHandsAndOutfitsTheirClothes) {
  struct Case {
    EnumSkeleton body;
    int32_t outfit;
    const char* head;
    const char* hand;
    const char* torso;
    const char* hips;
  };
  // Race and outfit are independent layers. OrcMale without an outfit has an Orc head on the
  // class's plain body, while DrowFemale with outfit 1 has the Drow head and hand together with
  // the Archer1 clothes.
  const Case cases[] = {
      {EnumSkeleton::HumanMale, 0, "head", "rightHand", "body", "hips"},
      {EnumSkeleton::OrcMale, 0, "Orc_head", "Orc_rightHand", "body", "hips"},
      {EnumSkeleton::BeastFemale, 0, "Beast_head", "Beast_rightHand", "body", "hips"},
      {EnumSkeleton::ChaosMale2, 0, "Chaos_head", "Chaos_rightHand", "body", "hips"},
      {EnumSkeleton::HumanMale, 2, "head", "rightHand", "WeaponShield2_body", "WeaponShield2_hips"},
      {EnumSkeleton::HumanFemale2, 3, "head", "rightHand", "Assassin3_body", "Assassin3_hips"},
      {EnumSkeleton::DrowFemale, 1, "Drow_head", "Drow_rightHand", "Archer1_body", "Archer1_hips"},
      {EnumSkeleton::HumanMale6, 1, "head", "rightHand", "Shinobi1_body", "Shinobi1_hips"},
  };
  // Finds a bone's picture name by the bone's own name, anywhere below Container. A missing bone
  // and a bone without a sprite both give an empty string, which matches no row, so either one
  // fails the comparison.
  const auto spriteOf = [](const SkeletonController& rig, const char* bone) -> std::string {
    const Engine::Transform* t = rig.GetTransform()->Find("Container");
    for (const Engine::Sprite* sprite : rig.GetGameObject()->GetComponentsInChildren<Engine::Sprite>(true))
      if (sprite->GetGameObject()->Name() == bone && sprite->GetTransform()->IsChildOf(t))
        return sprite->CurrentSprite() ? sprite->CurrentSprite()->name : "";
    return "";
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(EnumName(c.body)) + " outfit " + std::to_string(c.outfit));
    SkeletonController* rig = Made(c.body, c.outfit);
    ASSERT_NE(rig, nullptr);
    EXPECT_EQ(rig->SkeletonType, c.body);
    EXPECT_EQ(spriteOf(*rig, "Head"), c.head);
    EXPECT_EQ(spriteOf(*rig, "RightHand"), c.hand);
    EXPECT_EQ(spriteOf(*rig, "Body"), c.torso);
    EXPECT_EQ(spriteOf(*rig, "Hips"), c.hips);
    for (const Engine::Sprite* sprite : rig->GetGameObject()->GetComponentsInChildren<Engine::Sprite>(true)) {
      const Engine::SpriteDefinition* def = sprite->CurrentSprite();
      if (!def || def->picture.empty()) continue;
      bool found = false;
      // One of the two extensions is enough. Parts without a definition or a picture name were
      // skipped above, as they have nothing to look up.
      for (const char* ext : {".svg", ".png"}) found = found || Engine::Resources::Locate("Sprites/" + def->picture + ext);
      EXPECT_TRUE(found) << def->name << " has no picture at " << def->picture;
    }
    // The clothes keep their own colours; the race's skin tints only the skin.
    for (const auto& handle : rig->skinSprites)
      if (const Engine::Sprite* s = handle.Get()) EXPECT_FALSE(SkeletonController::IsOutfitPart(s->CurrentSprite()->name));
    Engine::Object::Destroy(rig->GetGameObject());
  }
  host.Step(1);
}

// The arena floor's top, where fighters rest.
constexpr float kFloorY = -105;

// The smallest world rectangle holding a rig's drawn parts, its shadow left out.
Engine::Rect DrawnBounds(const SkeletonController& rig) {
  std::vector<Engine::Vector2> corners;
  for (const Engine::Sprite* part : rig.GetGameObject()->GetComponentsInChildren<Engine::Sprite>()) {
    if (part->GetGameObject()->Name() == "BlobShadow") continue;
    const Engine::Rect r = part->WorldBounds();
    // Two opposite corners describe an axis-aligned rectangle fully, so the other two would not
    // change the enclosing one.
    corners.push_back({r.x, r.y});
    corners.push_back({r.x + r.width, r.y + r.height});
  }
  return Engine::Rect::Enclosing(corners);
}

// The dragon at the world boss's fixed place (686, 300) stands on the
// arena's floor, faces the hero on its left, is more than twice a hero's
// height and lies inside the fight's first view (16:9, 400 high each side
// of y 200, centred on x 0), so that a player sees all of it.
TEST_F(RigCreate, TheDragonStandsBigOnTheFloorFacingTheHeroInsideTheFightsView) {
  // Builds straight from the table and steps no frame before measuring, so the bounds are those of
  // the built pose and not of a clip. SetParent with false keeps the rig's local offset and scale
  // under the fighter, and that offset decides where the feet end up.
  auto placed = [](EnumSkeleton body, Engine::Vector3 at) {
    Engine::GameObject* fighter = Engine::GameObject::Create("Fighter");
    fighter->GetTransform()->SetPosition(at);
    SkeletonController* rig = SkeletonController::BuildFromTable(body, *RigTable::ForBody(body));
    rig->GetTransform()->SetParent(fighter->GetTransform(), false);
    return rig;
  };
  SkeletonController* dragon = placed(EnumSkeleton::RedDragon, {686, 300, 0});
  SkeletonController* hero = placed(EnumSkeleton::HumanMale, {0, kFloorY, 0});
  const Engine::Rect drawn = DrawnBounds(*dragon);
  // The fighter's origin is at y 300 and the floor at -105, so the drawn feet must be about 405
  // below it. The 15 allowed either way accepts -120 to -90.
  EXPECT_NEAR(drawn.y, kFloorY, 15) << "its feet on the floor";
  EXPECT_GT(drawn.height, 2 * DrawnBounds(*hero).height);
  // 400 x 16 / 9 is about 711, so the view runs from -711 to 711 across. The dragon's place at 686
  // leaves just 25 to the right edge, and its drawn parts may not pass it.
  const float halfWidth = 400.0f * 16 / 9;
  EXPECT_GE(drawn.x, 0.0f) << "on the arena's right";
  EXPECT_LE(drawn.x + drawn.width, halfWidth);
  EXPECT_LE(drawn.y + drawn.height, 200.0f + 400.0f);
  const auto* head = dragon->GetTransform()->Find("Container/Hips/Body/Head");
  const auto* hips = dragon->GetTransform()->Find("Container/Hips");
  ASSERT_TRUE(head && hips);
  EXPECT_LT(head->Position().x, hips->Position().x) << "its head towards the hero";
  for (SkeletonController* rig : {dragon, hero})
    Engine::Object::Destroy(rig->GetTransform()->Parent()->GetGameObject());
  host.Step(1);
}

}  // namespace
