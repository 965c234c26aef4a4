// The shipped rig, clip and skill tables, and the rig Create builds from
// them: bones with sprites, hit boxes by side and level, containers and the
// armour slots.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "combat/rig/RigClipTable.h"
#include "combat/rig/RigTable.h"
#include "engine/animation/Animation.h"
#include "engine/ui/Sprite.h"
#include "tests/combat/rig/RigFixture.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace Quenthal;
using Quenthal::Testing::RigFixture;

// Counts the steps up to the ancestor: 0 for the ancestor itself, 1 for its child, 2 for a
// grandchild, and -1 if the walk runs out first. The ancestor must not be null, since a walk past
// the root ends at null as well.
int LevelBelow(const Engine::Transform* t, const Engine::Transform* ancestor) {
  int level = 0;
  for (; t && t != ancestor; t = t->Parent()) ++level;
  return t == ancestor ? level : -1;
}

// A null object counts as not under the rig, so an unset container fails the check without a
// crash.
bool IsUnder(const Engine::GameObject* object, const SkeletonController* rig) {
  return object && object->GetTransform()->IsChildOf(rig->GetTransform());
}

class RigTables : public RigFixture {};

TEST_F(RigTables, CreateBuildsBonesSpritesHitBoxesContainersAndSlots) {
  // Body and side go into Make; class, gender, worldBoss and everySlot are what the built rig must
  // show for them. The dragon is the one row that may lack armour slots.
  struct Case {
    EnumSkeleton body;
    bool isEnemy;
    EnumClass type;
    EnumGender gender;
    bool worldBoss;
    bool everySlot;
  };
  const Case cases[] = {
      {EnumSkeleton::HumanMale, false, EnumClass::WeaponShield, EnumGender::Male, false, true},
      {EnumSkeleton::HumanFemale, true, EnumClass::Archer, EnumGender::Female, false, true},
      {EnumSkeleton::BeastFemale2, false, EnumClass::Assassin, EnumGender::Female, false, true},
      {EnumSkeleton::HumanMale5, true, EnumClass::Paladin, EnumGender::Male, false, true},
      {EnumSkeleton::UndeadBoss, true, EnumClass::Mage, EnumGender::Male, false, true},
      {EnumSkeleton::GreenDragon, true, EnumClass::WeaponShield, EnumGender::Male, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(EnumName(c.body)));
    const auto made = Make(c.body, 0, c.isEnemy);
    SkeletonController* rig = made.rig;
    // Asserted, because everything below goes through this pointer.
    ASSERT_NE(rig, nullptr);
    EXPECT_EQ(rig->SkeletonType, c.body);
    EXPECT_EQ(rig->Type, c.type);
    EXPECT_EQ(rig->Gender, c.gender);
    EXPECT_EQ(rig->isWorldBoss, c.worldBoss);
    EXPECT_EQ(rig->IsEnemy, c.isEnemy);
    EXPECT_EQ(rig->OutfitID, 0);

    // Every sprite of the rig is in exactly one of the three lists.
    std::set<const Engine::Sprite*> listed;
    // The insert reports false for a sprite already seen, which catches one listed twice, be it in
    // a single list or across two.
    for (const auto* list : {&rig->skinSprites, &rig->otherSprites, &rig->effectSprites})
      for (const auto& s : *list) EXPECT_TRUE(listed.insert(s.Get()).second);
    const auto sprites = rig->GetGameObject()->GetComponentsInChildren<Engine::Sprite>();
    // The lists hold no duplicates by now, so equal counts mean that no sprite of the rig was left
    // out.
    EXPECT_EQ(listed.size(), sprites.size());
    EXPECT_FALSE(rig->skinSprites.empty());
    for (const Engine::Sprite* s : sprites) EXPECT_NE(s->CurrentSprite(), nullptr) << s->GetGameObject()->Name();

    // Hit boxes: body three levels below the rig, head four, tagged by side.
    const std::string side = c.isEnemy ? "Enemy" : "Player";
    int bodies = 0, heads = 0, solids = 0;
    for (const auto* box : rig->GetGameObject()->GetComponentsInChildren<Engine::BoxCollider>()) {
      const int level = LevelBelow(box->GetTransform(), rig->GetTransform());
      // The one collider that is no trigger has to be the legs box. It carries no side tag to
      // check, so the loop goes on to the next.
      if (!box->IsTrigger()) {
        ++solids;
        EXPECT_EQ(box, rig->legsBoxCollider.Get());
        continue;
      }
      const std::string& tag = box->GetGameObject()->Tag();
      // A trigger that is not tagged as the body must be the head; a tag of the other side fails
      // in the second branch.
      if (tag == side + "Body") {
        ++bodies;
        EXPECT_EQ(level, 3);
      } else {
        EXPECT_EQ(tag, side + "Head");
        ++heads;
        EXPECT_EQ(level, 4);
      }
    }
    // A rig may have several body boxes, but exactly one head box and one solid box.
    EXPECT_GE(bodies, 1);
    EXPECT_EQ(heads, 1);
    EXPECT_EQ(solids, 1);

    for (const auto* container : {&rig->Container, &rig->HeadContainer, &rig->BodyContainer, &rig->EffectsContainer,
                                  &rig->LeftWeaponContainer, &rig->RightWeaponContainer, &rig->BlobShadow,
                                  &rig->LeftHandContainer})
      EXPECT_TRUE(IsUnder(container->Get(), rig));
    ASSERT_NE(rig->GetArmor_ReferencedContainer(EnumArmorPartType::Helmet), nullptr);
    EXPECT_EQ(rig->GetArmor_ReferencedContainer(EnumArmorPartType::Helmet), rig->HeadContainer.Get());
    // Goes over the armour types by number and stops at Count, so a newly added type is covered
    // without a change here.
    for (int i = 0; i < static_cast<int>(EnumArmorPartType::Count); ++i) {
      const auto type = static_cast<EnumArmorPartType>(i);
      Engine::GameObject* bone = rig->GetArmor_ReferencedContainer(type);
      Engine::GameObject* anchor = rig->GetArmor_ReferencedItem_Z_Order(type);
      if (c.everySlot) {
        EXPECT_NE(bone, nullptr) << EnumName(type);
      }
      // A slot without a bone must not have an anchor either. For rows with everySlot a missing
      // bone has already been reported above.
      if (!bone) {
        EXPECT_EQ(anchor, nullptr);
        continue;
      }
      EXPECT_TRUE(IsUnder(bone, rig));
      ASSERT_NE(anchor, nullptr) << EnumName(type);
      // The anchor has to be a direct child of the slot's bone; being somewhere below it is not
      // enough.
      EXPECT_EQ(anchor->GetTransform()->Parent(), bone->GetTransform()) << EnumName(type);
    }
    EXPECT_EQ(rig->Armor_Body_ReferencedItem_Z_Order(), rig->GetArmor_ReferencedItem_Z_Order(EnumArmorPartType::Body));
    // Shows that the dragon really lacks a slot, so the lenient path of the loop is used and not
    // just allowed.
    if (!c.everySlot) {
      EXPECT_EQ(rig->GetArmor_ReferencedContainer(EnumArmorPartType::LeftArm), nullptr);
    }

    // The class's clips, idle playing; a world boss loads no clip set and
    // takes no requests.
    ASSERT_NE(rig->animation.Get(), nullptr);
    EXPECT_EQ(rig->animation->IsPlaying("Idle"), !c.worldBoss);
    EXPECT_EQ(rig->CurrentAnimation, c.worldBoss ? EnumSkeletonAnimation::Attack01 : EnumSkeletonAnimation::Idle);
    // Destroys the rig's parent, and with it the rig, so that the next row does not meet its
    // sprites and boxes.
    Engine::Object::Destroy(rig->GetGameObject()->GetTransform()->Parent()->GetGameObject());
    host.Step(1);
  }
}

TEST_F(RigTables, ABodyWithoutATableLogsAndGivesNone) {
  Testing::LogCapture log;
  // Count is no body but the end of the enumeration, so no table can belong to it. Create has to
  // answer with null and a single error in the log.
  EXPECT_EQ(SkeletonController::Create(EnumSkeleton::Count, 0, Engine::JsonValue{}, false, false, false), nullptr);
  EXPECT_EQ(log.Count(Engine::LogType::Error), 1u);
  EXPECT_TRUE(log.Contains("has no rig table"));
}

TEST_F(RigTables, EveryBodyHasATableWhoseLegsEndAtTheFightersOrigin) {
  for (const auto& entry : EnumNames<EnumSkeleton>::entries) {
    // The list of names also holds the closing Count entry, which has no table.
    if (entry.value == EnumSkeleton::Count) continue;
    SCOPED_TRACE(std::string(entry.name));
    const RigTable* table = RigTable::ForBody(entry.value);
    // Asserted per body, since the table is read just below; the trace names the body that lacks
    // one.
    ASSERT_NE(table, nullptr);
    // Bottom edge of the legs box, in fighter units, is the fighter's origin.
    EXPECT_NEAR(table->height + table->scale * (table->legsCenter.y - table->legsSize.y / 2), 0, 1e-3);
    EXPECT_EQ(table->gender, SkeletonController::GenderOfBody(entry.value));
  }
  // A few shipped values the fighters' set-up leans on.
  const RigTable* human = RigTable::ForBody(EnumSkeleton::HumanMale);
  ASSERT_NE(human, nullptr);
  EXPECT_FLOAT_EQ(human->scale, 0.35f);
  // The two scales multiply: 0.35 for the rig and about 0.571 for the container make 0.2.
  EXPECT_NEAR(human->scale * human->containerScale, 0.2f, 1e-6);
  // With this height and the scale of 0.35, the lower edge of the legs box must lie about 257.14
  // below the rig's origin, as 90 - 0.35 * 257.14 is 0. Changing one of the three values means
  // adjusting the others.
  EXPECT_FLOAT_EQ(human->height, 90);
  EXPECT_FLOAT_EQ(human->defaultIndicatorYPosition, 174.545f);
  // Many bodies share a rig name: the race and the number drop out, and what remains is male,
  // female, boss or dragon.
  EXPECT_EQ(RigTable::RigNameOf(EnumSkeleton::OrcMale4), "Male");
  EXPECT_EQ(RigTable::RigNameOf(EnumSkeleton::DrowFemale2), "Female");
  EXPECT_EQ(RigTable::RigNameOf(EnumSkeleton::ChaosBoss), "Boss");
  EXPECT_EQ(RigTable::RigNameOf(EnumSkeleton::BlueDragon), "Dragon");
}

TEST_F(RigTables, ClassOfBodyFollowsTheConvertersTable) {
  // The number after the body's name matters: DemonMale is WeaponShield, while DemonMale2 and
  // UndeadMale2 are both Mage. Bosses go by body, so DrowBoss and OrcBoss differ.
  const std::pair<EnumSkeleton, EnumClass> cases[] = {
      {EnumSkeleton::DemonMale, EnumClass::WeaponShield}, {EnumSkeleton::DemonFemale, EnumClass::Archer},
      {EnumSkeleton::DemonMale2, EnumClass::Mage},        {EnumSkeleton::DemonMale3, EnumClass::Spearman},
      {EnumSkeleton::DemonFemale2, EnumClass::Assassin},  {EnumSkeleton::DemonMale4, EnumClass::Reaper},
      {EnumSkeleton::HumanMale5, EnumClass::Paladin},     {EnumSkeleton::HumanMale6, EnumClass::Shinobi},
      {EnumSkeleton::DrowBoss, EnumClass::Archer},        {EnumSkeleton::RedDragon, EnumClass::WeaponShield},
      {EnumSkeleton::OrcBoss, EnumClass::WeaponShield},   {EnumSkeleton::UndeadMale2, EnumClass::Mage},
  };
  for (const auto& [body, type] : cases) EXPECT_EQ(SkeletonController::ClassOfBody(body), type) << EnumName(body);
}

TEST_F(RigTables, EveryClassHasItsClips) {
  for (const auto& entry : EnumNames<EnumClass>::entries) {
    if (entry.value == EnumClass::Count) continue;
    SCOPED_TRACE(std::string(entry.name));
    const auto& clips = RigClipTable::ForClass(entry.value);
    // Collected by name, so the order of the clips does not matter and further clips are allowed.
    std::set<std::string> names;
    for (const auto& clip : clips) names.insert(clip->Name());
    // A class that lacks one of these is reported with the clip's name, and the loop goes on, so
    // one run lists all that are missing.
    for (const char* needed : {"Idle", "Run", "RunBackwards", "Jump", "InAir", "Block", "BlockLoop", "Hurt01",
                               "Hurt02", "Lay", "Stand", "Stun", "Freeze", "Die01", "Die02", "Die03", "Attack01", "Attack02",
                               "Attack03", "AttackWhileJump"})
      EXPECT_TRUE(names.count(needed)) << needed;
  }
}

TEST_F(RigTables, ATableWithAFaultIsRefusedWithItsReason) {
  // Each text is paired with a part of the message it must cause. The bare brace has an empty
  // part, which any message contains, so that row checks the refusal alone. The last row names its
  // legs box and containers so that parsing gets as far as the slot, whose skin "Z" is no bone.
  const std::pair<const char*, const char*> cases[] = {
      {"{", ""},
      {R"({"scale":0,"height":1,"headPosition":[0,0,0]})", "scale"},
      {R"({"scale":1,"height":1,"headPosition":[0,0,0],"bones":[{"name":"A","parent":"B","position":[0,0]}]})",
       "before its parent"},
      {R"({"scale":1,"height":1,"headPosition":[0,0,0],"bones":[{"name":"A","parent":"","position":[0,0]},
          {"name":"B","parent":"A","position":[0,0]},{"name":"B","parent":"A","position":[0,0]}]})",
       "\"B\" appears twice"},
      {R"({"scale":1,"height":1,"headPosition":[0,0,0],"bones":[{"name":"A","parent":"","position":[0,0]},
          {"name":"B","parent":"A","position":[0,0]}],"colliders":[{"bone":"C","center":[0,0],"size":[1,1]}]})",
       "collider on \"C\""},
      {R"({"scale":1,"height":1,"headPosition":[0,0,0],"bones":[{"name":"A","parent":"","position":[0,0]}],
          "legs":{"center":[0,0],"size":[1,1]},"containers":{}})",
       "container"},
      {R"({"scale":1,"height":1,"headPosition":[0,0,0],"bones":[{"name":"A","parent":"","position":[0,0]}],
          "legs":{"center":[0,0],"size":[1,1]},"containers":{"Container":"A","HeadContainer":"A",
          "BodyContainer":"A","EffectsContainer":"A","LeftWeaponContainer":"A","RightWeaponContainer":"A",
          "BlobShadow":"A"},"slots":{"Helmet":{"bone":"A","skin":"Z"}}})",
       "slot \"Helmet\" names a bone the rig lacks"},
  };
  for (const auto& [text, reason] : cases) {
    // Fresh for each row, so a message from an earlier text cannot satisfy a later one.
    std::string error;
    EXPECT_FALSE(RigTable::Parse(text, error).has_value()) << text;
    // Looks for a part and not the whole message, so its wording may change around the named bone,
    // slot or field.
    EXPECT_NE(error.find(reason), std::string::npos) << error;
  }
}

}  // namespace
