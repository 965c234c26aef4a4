// The skill templates and the factory that makes skill objects from them.

#include "combat/skills/SkillsFactory.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "combat/fighters/CharacterBase.h"
#include "combat/skills/SkillController.h"
#include "combat/skills/SkillTemplates.h"
#include "engine/animation/SpriteAnimator.h"
#include "engine/core/GameObject.h"
#include "engine/core/RunWide.h"
#include "engine/core/Transform.h"
#include "engine/json/JsonReader.h"
#include "engine/resources/Resources.h"
#include "engine/testing/TestHost.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace Quenthal;

// Records what it sees while the factory sets it up.
class RecordingSkill : public SkillController {
 public:
  // Starts as a type the test doesn't expect, so a BaseSetup that never ran can't pass for one
  // that saw Count.
  EnumSkillType typeAtBaseSetup = EnumSkillType::A_Heal;
  bool ownerAtBaseSetup = false;
  int additionalSetups = 0;
  // Takes down the type and whether an owner is set at the moment of the call; both may change
  // afterwards, so the test can't learn the order from the finished skill.
  void BaseSetup() override {
    typeAtBaseSetup = SkillType;
    ownerAtBaseSetup = static_cast<bool>(Owner);
  }
  void AdditionalSetup(CharacterBase*) override { ++additionalSetups; }
};

// Gives each test an engine host with no skill templates registered; a test that needs the
// built-in ones calls Register itself.
class SkillFactory : public ::testing::Test {
 protected:
  // Templates and run-wide state outlast a single test, so they are cleared here for the next one.
  // The body runs before the host member is destroyed, so the engine is still there for it.
  ~SkillFactory() override {
    SkillTemplates::Unregister();
    Engine::RunWideState::Reset();
  }

  // Names of the sprites in an atlas, for looking up animation frames. A missing atlas gives an
  // empty set, so the caller has to check for that, or it would see only missing frames.
  static std::set<std::string> AtlasSprites(const std::string& collection) {
    std::set<std::string> names;
    const auto text = Engine::Resources::LoadText("UI/atlases/" + collection);
    if (!text) return names;
    const auto read = Engine::JsonReader::Parse(*text);
    for (const auto& sprite : read.value["sprites"].Items()) names.insert(sprite["name"].AsString());
    return names;
  }

  Engine::TestHost host;
};

TEST_F(SkillFactory, EveryActiveTalismanAndPassiveObjectTypeHasATemplateWithItsSkillAndNoOtherTypeHasOne) {
  const auto paths = SkillTemplates::Register();
  EXPECT_EQ(paths.size(), 47u);
  // Goes through the whole enum up to Count, so a newly added type is tested without a change
  // here, apart from the number of templates above.
  for (int32_t i = 0; i < static_cast<int32_t>(EnumSkillType::Count); ++i) {
    const auto type = static_cast<EnumSkillType>(i);
    SCOPED_TRACE(std::string(EnumName(type)));
    const std::string path = SkillsFactory::TemplatePath(type);
    EXPECT_EQ(path, "Prefabs/Skills/Skill_" + std::string(EnumName(type)));
    // Compared both ways: a template that is promised but not registered fails, and so does one
    // registered for a type that should have none.
    ASSERT_EQ(Engine::Templates::Contains(path), SkillsFactory::HasTemplate(type));
    // The rig's set makes no passive object.
    EXPECT_FALSE(SkillsFactory::IsCreatable(type) && SkillsFactory::IsPassiveObject(type));
    if (!SkillsFactory::HasTemplate(type)) continue;
    Engine::GameObject* made = Engine::Templates::Instantiate(path);
    ASSERT_NE(made, nullptr);
    const SkillController* skill = made->GetComponent<SkillController>();
    ASSERT_NE(skill, nullptr);
    const bool passive = SkillsFactory::IsPassiveObject(type);
    EXPECT_EQ(skill->IsPassive, passive);
    if (passive) {
      // Never played: no cool-down and no clip.
      EXPECT_FLOAT_EQ(skill->TemplateCD, 0);
      EXPECT_EQ(skill->RelatedSkeletonAnimation, EnumSkeletonAnimation::Count);
    } else {
      EXPECT_GT(skill->TemplateCD, 0);
      // Each skill's own clip, which the rig loads for it.
      EXPECT_EQ(EnumName(skill->RelatedSkeletonAnimation), "Skill_" + std::string(EnumName(type)));
    }
    EXPECT_EQ(skill->IgnoreJumpRestriction, type == EnumSkillType::Whirldwind);
    Engine::Object::Destroy(made);
  }
  // The loop mostly compares the factory's answers with one another and with what is registered.
  // These fixed examples pin down which type belongs to which group.
  EXPECT_TRUE(SkillsFactory::IsCreatable(EnumSkillType::Bash));
  EXPECT_TRUE(SkillsFactory::IsCreatable(EnumSkillType::ItemFall));
  EXPECT_TRUE(SkillsFactory::IsCreatable(EnumSkillType::A_Earthquake));
  EXPECT_FALSE(SkillsFactory::IsCreatable(EnumSkillType::IncreasedHealth));
  EXPECT_TRUE(SkillsFactory::IsPassiveObject(EnumSkillType::IncreasedHealth));
  EXPECT_TRUE(SkillsFactory::IsPassiveObject(EnumSkillType::IncreasedMovementSpeed));
  EXPECT_FALSE(SkillsFactory::HasTemplate(EnumSkillType::IncreasedAttackSpeed));
  EXPECT_FALSE(SkillsFactory::HasTemplate(EnumSkillType::HealthBonus));
  EXPECT_FALSE(SkillsFactory::HasTemplate(EnumSkillType::DodgeChance));
}

TEST_F(SkillFactory, TheDashesCarryTheirEffectSpritesHiddenWithFramesOfTheAtlas) {
  SkillTemplates::Register();
  const std::set<std::string> ui = AtlasSprites("UI");
  ASSERT_FALSE(ui.empty());
  // Suffixes of the child objects: "Fog" stands for a child called "SpriteAnimator_Skill_Fog".
  // Stabs has an empty list and so must carry no animator at all.
  const std::pair<EnumSkillType, std::vector<std::string>> cases[] = {
      {EnumSkillType::Charge, {"0", "1"}},
      {EnumSkillType::ShadowStrike, {"0", "1", "2", "3", "Fog", "Boom"}},
      {EnumSkillType::Whirldwind, {"0", "Bottom"}},
      {EnumSkillType::Heal, {"0"}},
      {EnumSkillType::Stabs, {}},
  };
  for (const auto& [type, suffixes] : cases) {
    SCOPED_TRACE(std::string(EnumName(type)));
    Engine::GameObject* made = Engine::Templates::Instantiate(SkillsFactory::TemplatePath(type));
    ASSERT_NE(made, nullptr);
    // The argument true includes inactive children, without which the hidden effects wouldn't be
    // counted. The count catches surplus animators, the search by name below the missing or
    // misnamed ones.
    EXPECT_EQ(made->GetComponentsInChildren<Engine::SpriteAnimator>(true).size(), suffixes.size());
    for (const std::string& suffix : suffixes) {
      SCOPED_TRACE(suffix);
      Engine::Transform* child = made->GetTransform()->Find("SpriteAnimator_Skill_" + suffix);
      ASSERT_NE(child, nullptr);
      EXPECT_FALSE(child->GetGameObject()->ActiveSelf());
      const auto* animator = child->GetGameObject()->GetComponent<Engine::SpriteAnimator>();
      ASSERT_NE(animator, nullptr);
      const Engine::SpriteAnimationClip* clip = animator->GetClipByName(animator->DefaultClipName());
      ASSERT_NE(clip, nullptr);
      ASSERT_FALSE(clip->frames.empty());
      // A frame is tied to its sprite by name only, so a misspelt name would surface here.
      for (const auto& frame : clip->frames) EXPECT_TRUE(ui.count(frame.spriteName)) << frame.spriteName;
    }
    Engine::Object::Destroy(made);
  }
}

TEST_F(SkillFactory, CreateSetsTheOwnerBeforeBaseSetupAndTheTypeAfterItUnderTheParent) {
  SkillTemplates::Register();
  // Takes the place of the built-in template for this type, so it has to be registered after the
  // built-in set.
  Engine::Templates::Register(SkillsFactory::TemplatePath(EnumSkillType::ItemThrow), [] {
    Engine::GameObject* root = Engine::GameObject::Create("Skill_ItemThrow");
    root->AddComponent<RecordingSkill>();
    return root;
  });
  auto* owner = Engine::GameObject::Create("Fighter")->AddComponent<CharacterBase>();
  Engine::GameObject* container = Engine::GameObject::Create("SkillsContainer");
  // The container is moved and scaled so that the local values checked below differ from world
  // values: a skill left at the world's origin would have a local position other than zero.
  container->GetTransform()->SetPosition({30, 40, 50});
  container->GetTransform()->SetLocalScale({2, 2, 2});

  SkillController* made = SkillsFactory::Instance().CreateSkill(owner, EnumSkillType::ItemThrow, container);

  // The cast succeeds only if the object came from the template registered above.
  auto* skill = dynamic_cast<RecordingSkill*>(made);
  ASSERT_NE(skill, nullptr);
  EXPECT_EQ(skill->typeAtBaseSetup, EnumSkillType::Count) << "not yet set while BaseSetup runs";
  EXPECT_TRUE(skill->ownerAtBaseSetup);
  EXPECT_EQ(skill->SkillType, EnumSkillType::ItemThrow);
  EXPECT_EQ(skill->Owner.Get(), owner);
  Engine::Transform* t = skill->GetTransform();
  EXPECT_EQ(t->Parent(), container->GetTransform());
  EXPECT_EQ(t->LocalPosition(), (Engine::Vector3{0, 0, 0}));
  EXPECT_EQ(t->LocalScale(), (Engine::Vector3{1, 1, 1}));
}

TEST_F(SkillFactory, ATypeWithoutATemplateIsALoggedContentErrorAndNoSkill) {
  Quenthal::Testing::LogCapture log;
  // The built-in templates are left out of this test, so the factory finds only what is registered
  // here.
  auto* owner = Engine::GameObject::Create("Fighter")->AddComponent<CharacterBase>();
  Engine::GameObject* container = Engine::GameObject::Create("SkillsContainer");
  EXPECT_EQ(SkillsFactory::Instance().CreateSkill(owner, EnumSkillType::IncreasedAttackSpeed, container), nullptr);
  // The log must hold the full template path, which tells a maintainer which template is wanted.
  EXPECT_TRUE(log.Contains("Prefabs/Skills/Skill_IncreasedAttackSpeed"));
  // A template whose root carries no skill is as good as none, and leaves nothing.
  Engine::Templates::Register(SkillsFactory::TemplatePath(EnumSkillType::Nova),
                              [] { return Engine::GameObject::Create("NotASkill"); });
  EXPECT_EQ(SkillsFactory::Instance().CreateSkill(owner, EnumSkillType::Nova, container), nullptr);
  EXPECT_TRUE(log.Contains("Prefabs/Skills/Skill_Nova"));
  // Lets a frame pass so that the destruction of the rejected object can take effect before the
  // search.
  host.Step();
  EXPECT_EQ(Engine::GameObject::Find("NotASkill"), nullptr);
  EXPECT_TRUE(container->GetTransform()->Children().empty());
}

}  // namespace
