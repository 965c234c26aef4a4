#include "combat/skills/SkillTemplates.h"

#include <memory>
#include <optional>

#include <fmt/format.h>

#include "combat/records/EnumSkeletonAnimation.h"
#include "combat/records/EnumSkillType.h"
#include "combat/skills/SkillController.h"
#include "combat/skills/SkillController_Whirldwind.h"
#include "combat/skills/SkillsFactory.h"
#include "combat/skills/ThrowItemTemplate.h"
#include "engine/animation/SpriteAnimator.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/json/JsonReader.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteCollection.h"

namespace Quenthal::SkillTemplates {
namespace {

// The table, read once by the first template built after registration.
struct SkillsTable {
  bool read = false;
  std::optional<Engine::JsonValue> value;

  const Engine::JsonValue* Root() {
    if (read) return value ? &*value : nullptr;
    read = true;
    const auto text = Engine::Resources::LoadText(kSkillsTable);
    if (!text) {
      Engine::Debug::LogError(fmt::format("{}: there is no such resource; no skill can be made.", kSkillsTable));
    } else if (Engine::JsonReadResult parsed = Engine::JsonReader::Parse(*text);
               !parsed || !parsed.value["skills"].IsObject()) {
      Engine::Debug::LogError(fmt::format("{}: no \"skills\" object; no skill can be made.", kSkillsTable));
    } else {
      value = std::move(parsed.value);
    }
    return value ? &*value : nullptr;
  }
};

// A ring's sparks are all out within this time.
constexpr float kSparksBurst = 0.2f;

std::optional<Engine::SpriteWrapMode> WrapNamed(std::string_view name) {
  if (name == "Loop") return Engine::SpriteWrapMode::Loop;
  if (name == "Once") return Engine::SpriteWrapMode::Once;
  if (name == "PingPong") return Engine::SpriteWrapMode::PingPong;
  return std::nullopt;
}

// One effect sprite: a hidden child of that name with a sprite and an
// animator playing the table's clip; the sprite shows the animator's
// current frame.
Engine::GameObject* AddClipSprite(Engine::Transform* parent, const std::string& objectName, std::string_view suffix,
                                  std::string_view clipName, const Engine::JsonValue& clips, std::string_view skill) {
  const Engine::JsonValue* clip = clips.Find(clipName);
  const auto fps = clip ? (*clip)["fps"].GetFloat() : std::nullopt;
  const auto wrap = clip ? WrapNamed((*clip)["wrap"].AsString()) : std::nullopt;
  const std::string collection = clip ? (*clip)["collection"].AsString() : std::string();
  std::vector<std::string> frames;
  if (clip)
    for (const auto& frame : (*clip)["frames"].Items())
      if (frame.IsString()) frames.push_back(frame.AsString());
  if (!clip || !fps || *fps <= 0 || !wrap || collection.empty() || frames.empty()) {
    Engine::Debug::LogError(fmt::format("{}: {}'s effect sprite {} names the clip \"{}\", which is missing or lacks "
                                        "a \"collection\", \"frames\", a positive \"fps\" or a \"wrap\"; it is left out.",
                                        kSkillsTable, skill, suffix, clipName));
    return nullptr;
  }
  Engine::GameObject* object = Engine::GameObject::Create(objectName, parent);
  Engine::Sprite* sprite = object->AddComponent<Engine::Sprite>();
  auto* animator = object->AddComponent<Engine::SpriteAnimator>();
  std::string name(clipName);
  animator->AddClip(Engine::SpriteAnimationClip::FromSprites(name, frames, *fps, *wrap));
  animator->SetDefaultClipName(name);
  // The collection is looked up at each frame change: the atlases may be
  // registered after the template is built.
  Engine::Handle<Engine::Sprite> shown(sprite);
  animator->SpriteChanged += Engine::Delegate<void(const std::string&)>([shown, collection](const std::string& frame) {
    if (Engine::Sprite* s = shown.Get()) s->SetSprite(Engine::SpriteCollection::Get(collection), frame);
  });
  // A skill shows its effect sprites when it plays.
  object->SetActive(false);
  return object;
}

bool AddEffectSprite(Engine::GameObject* root, std::string_view suffix, std::string_view clipName,
                     const Engine::JsonValue& clips, std::string_view skill) {
  return AddClipSprite(root->GetTransform(), EffectSpriteName(suffix), suffix, clipName, clips, skill) != nullptr;
}

// A growing ring: "SpriteTransform" holding the ring sprite and its floor
// copy (hidden), and a "Sparks" burst that plays only when asked.
void AddRing(Engine::GameObject* root, const Engine::JsonValue& ring, const Engine::JsonValue& clips,
             std::string_view skill) {
  Engine::GameObject* grows = Engine::GameObject::Create("SpriteTransform", root->GetTransform());
  AddClipSprite(grows->GetTransform(), "NovaSprite", "ring", ring["sprite"].AsString(), clips, skill);
  AddClipSprite(grows->GetTransform(), "NovaFloorSprite", "floor", ring["floor"].AsString(), clips, skill);
  auto* sparks = Engine::GameObject::Create("Sparks", root->GetTransform())->AddComponent<Engine::ParticleSystem>();
  const float count = ring["sparks"].GetFloat().value_or(0);
  sparks->SetPlayOnAwake(false);
  sparks->SetLoop(false);
  sparks->SetDuration(kSparksBurst);
  sparks->SetMaxParticles(static_cast<int>(count));
  sparks->SetRateOverTime(count / kSparksBurst);
}

Engine::GameObject* Build(SkillsTable& table, EnumSkillType type) {
  const Engine::JsonValue* root = table.Root();
  if (!root) return nullptr;
  const std::string_view name = EnumName(type);
  const Engine::JsonValue* entry = (*root)["skills"].Find(name);
  const auto cooldown = entry ? (*entry)["cooldown"].GetFloat() : std::nullopt;
  if (!entry || !cooldown || *cooldown < 0) {
    Engine::Debug::LogError(
        fmt::format("{}: {} has no entry with a \"cooldown\" of 0 or more; its skill is not made.", kSkillsTable, name));
    return nullptr;
  }
  Engine::GameObject* object = Engine::GameObject::Create(fmt::format("Skill_{}", name));
  SkillController* skill = SkillsFactory::AddSkillComponent(object, type);
  skill->TemplateCD = *cooldown;
  skill->IsPassive = (*entry)["IsPassive"].AsBool();
  skill->IgnoreJumpRestriction = (*entry)["IgnoreJumpRestriction"].AsBool();
  skill->IsBoss = (*entry)["IsBoss"].AsBool();
  skill->skillAudioClip = (*entry)["skillAudioClip"].AsString();
  skill->additional_skillAudioClip = (*entry)["additional_skillAudioClip"].AsString();
  skill->additional_skill2AudioClip = (*entry)["additional_skill2AudioClip"].AsString();
  skill->additional_skill3AudioClip = (*entry)["additional_skill3AudioClip"].AsString();
  // The clip of the type's name, which a skill class's BaseSetup may change.
  skill->RelatedSkeletonAnimation =
      EnumByName<EnumSkeletonAnimation>(fmt::format("Skill_{}", name)).value_or(EnumSkeletonAnimation::Count);
  if (const Engine::JsonValue* sprites = entry->Find("sprites"))
    for (const auto& member : sprites->Members())
      AddEffectSprite(object, member.key, member.value.AsString(), (*root)["effectClips"], name);
  if (const Engine::JsonValue* ring = entry->Find("ring")) AddRing(object, *ring, (*root)["effectClips"], name);
  if (const Engine::JsonValue* items = entry->Find("throwItems")) ThrowItemTemplate::AddItems(object, *items);
  if (auto* whirl = dynamic_cast<SkillController_Whirldwind*>(skill))
    whirl->isHeroicStatAllowJump = (*entry)["isHeroicStatAllowJump"].AsBool();
  return object;
}

}  // namespace

std::string EffectSpriteName(std::string_view suffix) { return fmt::format("SpriteAnimator_Skill_{}", suffix); }

Engine::Transform* TemplateChild(Engine::Transform* root, std::string_view name) {
  Engine::Transform* child = root->Find(std::string(name));
  if (!child)
    Engine::Debug::LogError(fmt::format("{}: the skill's template has no {}.", root->GetGameObject()->Name(), name));
  return child;
}

Engine::SpriteAnimator* TemplateSprite(Engine::Transform* root, std::string_view name) {
  Engine::Transform* child = TemplateChild(root, name);
  return child ? child->GetGameObject()->GetComponent<Engine::SpriteAnimator>() : nullptr;
}

std::vector<std::string> Register() {
  auto table = std::make_shared<SkillsTable>();
  std::vector<std::string> paths;
  for (int32_t i = 0; i < static_cast<int32_t>(EnumSkillType::Count); ++i) {
    const auto type = static_cast<EnumSkillType>(i);
    if (!SkillsFactory::IsCreatable(type)) continue;
    std::string path = SkillsFactory::TemplatePath(type);
    Engine::Templates::Register(path, [table, type] { return Build(*table, type); });
    paths.push_back(std::move(path));
  }
  return paths;
}

void EnsureRegistered() {
  if (!Engine::Templates::Contains(SkillsFactory::TemplatePath(EnumSkillType::Charge))) Register();
}

void Unregister() {
  for (int32_t i = 0; i < static_cast<int32_t>(EnumSkillType::Count); ++i)
    if (const auto type = static_cast<EnumSkillType>(i); SkillsFactory::IsCreatable(type))
      Engine::Templates::Unregister(SkillsFactory::TemplatePath(type));
}

}  // namespace Quenthal::SkillTemplates
