// The weapons' shipped content: the arrow, a particle effect for every class
// and particle type, the hit box, particle container and trail that the
// weapon and shield art carries, and a reach that lands every class's
// swings from as far as the computer opponent starts them.

#include "game/content/WeaponTemplates.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "balance/constants/VARNConstants.h"
#include "balance/types/EnumClass.h"
#include "balance/utils/Converters.h"
#include "combat/rig/RigClipTable.h"
#include "combat/rig/SkeletonController.h"
#include "config/EnumNames.h"
#include "engine/animation/AnimationClip.h"
#include "engine/json/JsonValue.h"
#include "combat/items/ShieldController.h"
#include "combat/items/WeaponController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/RunWide.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/TrailRenderer.h"
#include "engine/physics/BoxCollider.h"
#include "engine/resources/Resources.h"
#include "engine/testing/TestHost.h"
#include "engine/ui/Sprite.h"
#include "game/content/ItemArtTemplates.h"

namespace {

using namespace Quenthal;

// Registers the weapon templates for each test and keeps the returned paths, so that exactly those
// are removed again. The destructor's body runs before the members are destroyed, so the templates
// and the run-wide state are cleared while the host still exists.
class WeaponTemplatesTest : public ::testing::Test {
 protected:
  void SetUp() override { paths = RegisterWeaponTemplates(); }
  ~WeaponTemplatesTest() override {
    for (const std::string& path : paths) Engine::Templates::Unregister(path);
    Engine::RunWideState::Reset();
  }
  Engine::TestHost host;
  std::vector<std::string> paths;
};

TEST_F(WeaponTemplatesTest, TheArrowIsATriggerWeaponWithItsPictureAndParticles) {
  Engine::GameObject* object = Engine::Templates::Instantiate(WeaponController::ArrowTemplatePath);
  ASSERT_NE(object, nullptr);
  const auto* arrow = object->GetComponent<WeaponController>();
  ASSERT_NE(arrow, nullptr);
  EXPECT_TRUE(arrow->IsSecondary) << "an arrow adds no stats";
  const auto* box = object->GetComponent<Engine::BoxCollider>();
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(box->IsTrigger());
  EXPECT_NE(arrow->arrowIcon.Get(), nullptr);
  ASSERT_NE(arrow->ArrowParticles.Get(), nullptr);
  EXPECT_NE(arrow->ArrowParticles->GetComponent<Engine::ParticleSystem>(), nullptr);
}

TEST_F(WeaponTemplatesTest, EveryClassHasItsEffectOfEachParticleType) {
  // One arrow plus three effects for each class, so 1 + 3 * Count paths in all.
  std::set<std::string> expected{WeaponController::ArrowTemplatePath};
  for (int32_t c = 0; c < static_cast<int32_t>(EnumClass::Count); ++c)
    for (EnumDamageType type : {EnumDamageType::Bleed, EnumDamageType::Arcane, EnumDamageType::Frost})
      expected.insert(WeaponController::ParticlesPath(static_cast<EnumClass>(c), type));
  EXPECT_EQ(std::set<std::string>(paths.begin(), paths.end()), expected);
  // The set comparison above hides duplicates; comparing the sizes catches a path that was
  // returned twice.
  EXPECT_EQ(paths.size(), expected.size());
  // The expected set comes from ParticlesPath itself, so a change there would alter both sides
  // alike. These literal paths pin the real spelling.
  EXPECT_TRUE(expected.count("Prefabs/WeaponsEffects/MG/ArcaneStaff"));
  EXPECT_TRUE(expected.count("Prefabs/WeaponsEffects/WS/Bleed"));
  Engine::GameObject* effect = Engine::Templates::Instantiate("Prefabs/WeaponsEffects/AR/Frost");
  ASSERT_NE(effect, nullptr);
  const auto* particles = effect->GetComponent<Engine::ParticleSystem>();
  ASSERT_NE(particles, nullptr);
  // Full green and blue without red: cyan.
  EXPECT_EQ(particles->StartColor().colorMin, (Engine::Color{0, 1, 1, 1}));
}

TEST_F(WeaponTemplatesTest, WeaponAndShieldArtCarryTheirHitBoxes) {
  RegisterItemArtTemplates();
  Engine::GameObject* sword = Engine::Templates::Instantiate("Prefabs/Items/Warrior/Male/Human/Level1/Weapon");
  Engine::GameObject* shield = Engine::Templates::Instantiate("Prefabs/Items/Warrior/Male/Human/Level1/AdditionalGear");
  // Unregistered before the first ASSERT, because a failing ASSERT returns at once and would leave
  // the art registered. The two objects already made are still used below.
  UnregisterItemArtTemplates();
  ASSERT_NE(sword, nullptr);
  ASSERT_NE(shield, nullptr);
  const auto* weapon = sword->GetComponent<WeaponController>();
  ASSERT_NE(weapon, nullptr);
  ASSERT_NE(sword->GetComponent<Engine::BoxCollider>(), nullptr);
  EXPECT_TRUE(sword->GetComponent<Engine::BoxCollider>()->IsTrigger());
  EXPECT_NE(weapon->ParticleContainer.Get(), nullptr);
  EXPECT_NE(weapon->TrailBasic.Get(), nullptr);
  ASSERT_NE(shield->GetComponent<ShieldController>(), nullptr);
  ASSERT_NE(shield->GetComponent<Engine::BoxCollider>(), nullptr);
  EXPECT_TRUE(shield->GetComponent<Engine::BoxCollider>()->IsTrigger());
}

// Poses the rig as the clip does at `time`.
void Pose(SkeletonController& rig, const Engine::AnimationClip& clip, float time) {
  for (const Engine::AnimationBinding& binding : clip.Bindings()) {
    Engine::Transform* bone = rig.GetTransform()->Find(binding.path);
    // A clip may name bones that this rig lacks; their bindings are passed over.
    if (!bone) continue;
    const float value = binding.curve.Evaluate(time);
    // Each binding drives one component, so the current vector is read back, changed in one place
    // and written again. When a bone has both PositionX and PositionY bindings, the second keeps
    // what the first set. A component without a binding keeps its value from the pose before.
    Engine::Vector3 p = bone->LocalPosition();
    Engine::Vector3 scale = bone->LocalScale();
    switch (binding.property) {
      case Engine::AnimatedProperty::RotationZ: bone->SetLocalEulerZ(value); break;
      case Engine::AnimatedProperty::PositionX: p.x = value; bone->SetLocalPosition(p); break;
      case Engine::AnimatedProperty::PositionY: p.y = value; bone->SetLocalPosition(p); break;
      case Engine::AnimatedProperty::PositionZ: p.z = value; bone->SetLocalPosition(p); break;
      case Engine::AnimatedProperty::ScaleX: scale.x = value; bone->SetLocalScale(scale); break;
      case Engine::AnimatedProperty::ScaleY: scale.y = value; bone->SetLocalScale(scale); break;
      case Engine::AnimatedProperty::ScaleZ: scale.z = value; bone->SetLocalScale(scale); break;
    }
  }
}

bool Overlap(const Engine::Rect& a, const Engine::Rect& b) {
  // Edges that merely touch count as overlapping: with a spanning 0 to 10 and b starting at 10,
  // the test is 10 <= 10.
  return a.x <= b.x + b.width && b.x <= a.x + a.width && a.y <= b.y + b.height && b.y <= a.y + a.height;
}

float EventTime(const Engine::AnimationClip& clip, std::string_view function) {
  // Gives the first event of that name, or -1 when there is none. Without a closing event the loop
  // in Lands never starts, as 0 <= -1 is false, and the swing counts as a miss.
  for (const auto& e : clip.Events())
    if (e.functionName == function) return e.time;
  return -1;
}

// Whether the weapon's box, stepped through the clip at the physics step,
// first touches one of the target's boxes while the clip's damage window is
// open: a contact that begins earlier or later deals nothing.
bool Lands(SkeletonController& rig, const Engine::AnimationClip& clip, const Engine::BoxCollider& weapon,
           const std::vector<const Engine::BoxCollider*>& target) {
  // The names must match the clip's events letter for letter, including the odd spelling in the
  // second one.
  const float open = EventTime(clip, "startDoingDamageInAttackAnimation");
  const float close = EventTime(clip, "stopDoingDamageInAttackAniamtion");
  bool touching = false;
  // The time is computed from a whole step number, so rounding errors do not add up over a long
  // clip. Contacts after the window closes are not looked at.
  for (int step = 0; step * 0.02f <= close; ++step) {
    const float time = step * 0.02f;
    Pose(rig, clip, time);
    const bool now = std::any_of(target.begin(), target.end(),
                                 [&](const Engine::BoxCollider* box) { return Overlap(weapon.Bounds(), box->Bounds()); });
    // Only the start of a contact counts. With a window opening at 0.21, a touch first seen at
    // 0.20 is already under way at 0.22 and does not land, unless the boxes part and meet again
    // before the close.
    if (now && !touching && time >= open) return true;
    touching = now;
  }
  return false;
}

// Sets one target body in front of a fresh armed rig for each class, and plays every swing at
// growing distances. The target is shared by all classes and only its position changes.
TEST_F(WeaponTemplatesTest, EveryClassSwingLandsOnABodyAsFarAsTheComputerSwingsFrom) {
  RegisterItemArtTemplates();
  // The narrowest body is the hardest to reach.
  SkeletonController* target =
      SkeletonController::Create(EnumSkeleton::HumanFemale, 0, Engine::JsonValue{}, true, false, false);
  ASSERT_NE(target, nullptr);
  // Touching either the body or the head is enough for a hit.
  const std::vector<const Engine::BoxCollider*> boxes = {
      target->BodyContainer->GetComponent<Engine::BoxCollider>(),
      target->HeadContainer->GetComponent<Engine::BoxCollider>()};
  ASSERT_TRUE(boxes[0] && boxes[1]);
  // Only x changes below; y and z stay as the target was created, which keeps it on its ground.
  const Engine::Vector3 home = target->GetTransform()->LocalPosition();
  for (const auto& entry : EnumNames<EnumClass>::entries) {
    const EnumClass type = entry.value;
    // Count marks the end of the enum and is no class, so it has no rig, weapon or clips to test.
    if (type == EnumClass::Count) continue;
    const bool ranged = type == EnumClass::Archer || type == EnumClass::Mage;
    // Archers and mages swing only close by.
    const float reach = VARNConstants::MinimumDinstancePerWeapon(type, ranged);
    const EnumSkeleton body = Converters::BaseHumanSkeleton(type);
    SkeletonController* rig = SkeletonController::Create(body, 0, Engine::JsonValue{}, false, false, false);
    ASSERT_NE(rig, nullptr);
    // The weapon's art is chosen by the sex of the rig's body, so the path follows the rig that
    // was really made.
    const bool female = SkeletonController::GenderOfBody(body) == EnumGender::Female;
    const std::string path = "Prefabs/Items/" + std::string(Converters::ClassToZuli2NameNew(type)) + "/" +
                             (female ? "Female" : "Male") + "/Human/Level1/Weapon";
    Engine::GameObject* weapon = Engine::Templates::Instantiate(path);
    ASSERT_NE(weapon, nullptr) << path;
    // In the hand the fighter's set-up hangs it in.
    const bool leftHand = type == EnumClass::Reaper || type == EnumClass::Mage;
    weapon->GetTransform()->SetParent((leftHand ? rig->LeftWeaponContainer : rig->RightWeaponContainer)->GetTransform(),
                                      false);
    const auto* box = weapon->GetComponent<Engine::BoxCollider>();
    ASSERT_NE(box, nullptr);
    // Archers and mages are tested with the close-range swing alone, the other classes with all
    // four.
    const std::vector<const char*> swings = ranged ? std::vector<const char*>{"AttackCloseRange"}
                                                   : std::vector<const char*>{"Attack01", "Attack02", "Attack03",
                                                                              "AttackCloseRange"};
    for (const char* name : swings) {
      const auto& clips = RigClipTable::ForClass(type);
      const auto clip = std::find_if(clips.begin(), clips.end(), [&](const auto& c) { return c->Name() == name; });
      ASSERT_NE(clip, clips.end()) << name;
      // From arm's length (closer, the blade rests in the body before the
      // blow) to the reach, on the same ground.
      for (float distance = 60; distance <= reach; distance += 10) {
        // The distances run 60, 70, 80 and so on; with a reach of 95 the last one tried would be
        // 90.
        target->GetTransform()->SetLocalPosition({distance, home.y, home.z});
        // EXPECT and not ASSERT, so that one run reports every class, swing and distance that
        // misses.
        EXPECT_TRUE(Lands(*rig, **clip, *box, boxes))
            << EnumName(type) << " " << name << " misses a body " << distance << " away (reach " << reach << ")";
      }
    }
    // The weapon hangs under this rig, and the next class starts with a new one.
    Engine::Object::Destroy(rig->GetGameObject());
  }
  // Done only here because every turn of the loop instantiates another weapon from the art
  // templates.
  UnregisterItemArtTemplates();
}

}  // namespace
