/*
 * Turns entries of the JSON skills table into skill objects. Register hands the resource system
 * one builder per type, and the builders share one table that is parsed when the first of them
 * needs it. A builder goes through Build: it checks the entry, creates the root, adds the type's
 * skill class, copies the plain values into it and then adds the child parts, some here and others
 * through the sibling template modules. A missing entry or cool-down yields no object at all,
 * while a faulty clip or weapon costs just that part, so the rest of the skill is still made.
 */
#include "combat/skills/SkillTemplates.h"

#include <charconv>
#include <memory>
#include <optional>

#include <fmt/format.h>

#include "combat/records/EnumSkeletonAnimation.h"
#include "combat/records/EnumSkillType.h"
#include "combat/items/WeaponController.h"
#include "combat/skills/SkillController.h"
#include "combat/skills/SkillController_SpearThrow.h"
#include "combat/skills/SkillController_Whirldwind.h"
#include "combat/skills/SkillsFactory.h"
#include "combat/skills/CreatureTemplate.h"
#include "combat/skills/FallItemTemplate.h"
#include "combat/skills/AreaSkillTemplates.h"
#include "combat/skills/ItemThrowParts.h"
#include "combat/skills/HookTemplate.h"
#include "combat/skills/ReaperTemplates.h"
#include "combat/skills/SpearTemplate.h"
#include "combat/skills/ThrowItemTemplate.h"
#include "engine/animation/SpriteAnimator.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/json/JsonReader.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteCollection.h"

namespace Quenthal::SkillTemplates {
namespace {

// The table, read once by the first template built after registration.
struct SkillsTable {
  // Tells "not tried yet" from "tried and failed", as value is empty in both cases.
  bool read = false;
  std::optional<Engine::JsonValue> value;

  // Gives the parsed table, or null once reading has failed. The pointer goes into this object's
  // own storage, so it holds as long as the table does, and nothing here resets value after the
  // first call.
  const Engine::JsonValue* Root() {
    if (read) return value ? &*value : nullptr;
    // Set before the load and not after a success, so a missing or malformed table is reported
    // once and not again for each skill that is built.
    read = true;
    const auto text = Engine::Resources::LoadText(kSkillsTable);
    if (!text) {
      Engine::Debug::LogError(fmt::format("{}: there is no such resource; no skill can be made.", kSkillsTable));
    } else if (Engine::JsonReadResult parsed = Engine::JsonReader::Parse(*text);
               !parsed || !parsed.value["skills"].IsObject()) {
      Engine::Debug::LogError(fmt::format("{}: no \"skills\" object; no skill can be made.", kSkillsTable));
    } else {
      // Reached only when "skills" is an object, so Build can look types up in it without testing
      // that again.
      value = std::move(parsed.value);
    }
    return value ? &*value : nullptr;
  }
};

// A ring's sparks are all out within this time.
constexpr float kSparksBurst = 0.2f;

// Names are matched exactly, case included. Other text, such as "loop" or an empty string, gives
// no mode, and AddClipSprite then refuses the clip instead of falling back to a default.
std::optional<Engine::SpriteWrapMode> WrapNamed(std::string_view name) {
  if (name == "Loop") return Engine::SpriteWrapMode::Loop;
  if (name == "Once") return Engine::SpriteWrapMode::Once;
  if (name == "PingPong") return Engine::SpriteWrapMode::PingPong;
  return std::nullopt;
}

}  // namespace

// One effect sprite: a hidden child of that name with a sprite and an
// animator playing the table's clip; the sprite shows the animator's
// current frame.
Engine::GameObject* AddClipSprite(Engine::Transform* parent, const std::string& objectName, std::string_view suffix,
                                  std::string_view clipName, const Engine::JsonValue& clips, std::string_view skill) {
  // The clip's values are read into locals first and judged in one test below, so a refused clip
  // leaves no half-made child under the parent.
  const Engine::JsonValue* clip = clips.Find(clipName);
  const auto fps = clip ? (*clip)["fps"].GetFloat() : std::nullopt;
  const auto wrap = clip ? WrapNamed((*clip)["wrap"].AsString()) : std::nullopt;
  const std::string collection = clip ? (*clip)["collection"].AsString() : std::string();
  std::vector<std::string> frames;
  // Entries that are not text are dropped without a message, which moves the later frames down: of
  // "a", 5, "b" the frames kept are a and b, so b becomes frame 1 for the event indices below.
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
  Engine::SpriteAnimationClip made = Engine::SpriteAnimationClip::FromSprites(name, frames, *fps, *wrap);
  // Frame events: the frame's index to the event's text.
  if (const Engine::JsonValue* events = clip->Find("events"))
    for (const auto& event : events->Members()) {
      size_t at = 0;
      const char* end = event.key.data() + event.key.size();
      // The whole key has to be a plain decimal index. With four frames "3" is taken, "4" is past
      // the end, "3a" stops before the end of the key, and "-1" or an empty key fails to parse,
      // since the target is unsigned.
      const auto [stop, fault] = std::from_chars(event.key.data(), end, at);
      if (fault != std::errc{} || stop != end || at >= made.frames.size() || !event.value.IsString()) {
        Engine::Debug::LogError(fmt::format("{}: the clip \"{}\" has an event at \"{}\", not one of its frames; it "
                                            "is left out.", kSkillsTable, clipName, event.key));
        continue;
      }
      Engine::SpriteAnimationFrame& frame = made.frames[at];
      frame.triggerEvent = true;
      frame.eventName = event.value.AsString();
    }
  // The clip is moved away here, so its events have to be in it by now, and the default below is
  // set from the separate name, not from the moved clip.
  animator->AddClip(std::move(made));
  animator->SetDefaultClipName(name);
  // The collection is looked up at each frame change: the atlases may be
  // registered after the template is built.
  Engine::Handle<Engine::Sprite> shown(sprite);
  // The collection's name is captured by value because this call's locals are gone when a frame
  // changes. The sprite is captured as a handle, so a change that comes after the sprite has been
  // destroyed does nothing.
  animator->SpriteChanged += Engine::Delegate<void(const std::string&)>([shown, collection](const std::string& frame) {
    if (Engine::Sprite* s = shown.Get()) s->SetSprite(Engine::SpriteCollection::Get(collection), frame);
  });
  // A skill shows its effect sprites when it plays.
  object->SetActive(false);
  return object;
}

namespace {

// A suffix from the table becomes the child's full name here: "Fog" is built as
// SpriteAnimator_Skill_Fog. The result tells whether the sprite was made; AddParts ignores it, as
// the fault has been logged already.
bool AddEffectSprite(Engine::GameObject* root, std::string_view suffix, std::string_view clipName,
                     const Engine::JsonValue& clips, std::string_view skill) {
  return AddClipSprite(root->GetTransform(), EffectSpriteName(suffix), suffix, clipName, clips, skill) != nullptr;
}

// A burst of `count` particles over kSparksBurst that plays only when asked.
void AddBurst(Engine::Transform* parent, const std::string& name, float count) {
  auto* burst = Engine::GameObject::Create(name, parent)->AddComponent<Engine::ParticleSystem>();
  burst->SetPlayOnAwake(false);
  burst->SetLoop(false);
  burst->SetDuration(kSparksBurst);
  // The rate below spreads the count over the burst: 10 particles in 0.2 s is 50 a second. The
  // maximum caps the system at the same count, and a count of 0 gives one that emits nothing.
  burst->SetMaxParticles(static_cast<int>(count));
  burst->SetRateOverTime(count / kSparksBurst);
}

// A growing ring: "SpriteTransform" holding the ring sprite and its floor
// copy (hidden), and a "Sparks" burst that plays only when asked.
void AddRing(Engine::GameObject* root, const Engine::JsonValue& ring, const Engine::JsonValue& clips,
             std::string_view skill) {
  // Both sprites hang below one node, so a scale set on that node reaches the ring and its floor
  // copy together, while the sparks, on the root, are left out of it.
  Engine::GameObject* grows = Engine::GameObject::Create("SpriteTransform", root->GetTransform());
  AddClipSprite(grows->GetTransform(), "NovaSprite", "ring", ring["sprite"].AsString(), clips, skill);
  AddClipSprite(grows->GetTransform(), "NovaFloorSprite", "floor", ring["floor"].AsString(), clips, skill);
  AddBurst(root->GetTransform(), "Sparks", ring["sparks"].GetFloat().value_or(0));
}

// A skill's own weapon: a child whose trigger box (off until the skill
// turns it on) hits through a helper weapon.
void AddWeapon(Engine::GameObject* root, const Engine::JsonValue& weapon, std::string_view skill) {
  const Engine::JsonArray& size = weapon["size"].Items();
  const Engine::JsonArray& center = weapon["center"].Items();
  // Reads one coordinate, or nothing when the list is too short or the item is no number. A bad
  // size refuses the weapon; a bad centre falls back to 0 for that axis alone.
  const auto number = [](const Engine::JsonArray& pair, size_t i) {
    return i < pair.size() ? pair[i].GetFloat() : std::nullopt;
  };
  const auto w = number(size, 0), h = number(size, 1);
  if (!w || !h || *w <= 0 || *h <= 0) {
    Engine::Debug::LogError(
        fmt::format("{}: {}'s weapon has no \"size\" of two positive numbers; it is left out.", kSkillsTable, skill));
    return;
  }
  // Created after the size test, so a refused weapon leaves no empty child to be found under
  // kWeaponName.
  Engine::GameObject* object = Engine::GameObject::Create(kWeaponName, root->GetTransform());
  auto* box = object->AddComponent<Engine::BoxCollider>(
      Engine::Vector2{number(center, 0).value_or(0), number(center, 1).value_or(0)}, Engine::Vector2{*w, *h}, true);
  box->SetEnabled(false);
  auto* hitter = object->AddComponent<WeaponController>();
  hitter->IsHelperWeapon = true;
  hitter->WeaponCollider = box;
}

// A particle system that plays only when the skill asks, named after its
// entry: a count is a burst of that many particles over kSparksBurst; an
// object sets the system's own loop, rate, maximum, duration and lifetime,
// and with "under" goes below the named child (made hidden when there is
// none: the skill shows it).
void AddParticle(Engine::Transform* parent, std::string_view key, const Engine::JsonValue& value) {
  if (!value.IsObject()) {
    // A value that is neither an object nor a number counts as 0: the child still exists under its
    // expected name but emits nothing.
    AddBurst(parent, ParticleName(key), value.GetFloat().value_or(0));
    return;
  }
  if (const std::string under = value["under"].AsString(); !under.empty()) {
    // AddParts adds an entry's sprites before its particles, so "under" may name an effect sprite
    // of the same entry, such as SpriteAnimator_Skill_0; the system then hides and shows with it.
    // The search starts at the parent passed in, which for a group is the group's own child.
    Engine::Transform* holder = parent->Find(under);
    if (!holder) {
      Engine::GameObject* made = Engine::GameObject::Create(under, parent);
      made->SetActive(false);
      holder = made->GetTransform();
    }
    parent = holder;
  }
  auto* system = Engine::GameObject::Create(ParticleName(key), parent)->AddComponent<Engine::ParticleSystem>();
  system->SetPlayOnAwake(false);
  system->SetLoop(value["loop"].AsBool());
  system->SetDuration(value["duration"].GetFloat().value_or(1));
  system->SetStartLifetime(value["lifetime"].GetFloat().value_or(1));
  // A maximum or rate left out is 0, unlike duration and lifetime, which fall back to 1, so an
  // object entry has to give both to have particles.
  system->SetMaxParticles(static_cast<int>(value["max"].GetFloat().value_or(0)));
  system->SetRateOverTime(value["rate"].GetFloat().value_or(0));
}

// The effect sprites and particle bursts of an entry or a group, under
// `parent`; a group's members go under a child of the group's name.
void AddParts(Engine::GameObject* parent, const Engine::JsonValue& entry, const Engine::JsonValue& clips,
              std::string_view skill) {
  if (const Engine::JsonValue* sprites = entry.Find("sprites"))
    for (const auto& member : sprites->Members())
      AddEffectSprite(parent, member.key, member.value.AsString(), clips, skill);
  if (const Engine::JsonValue* particles = entry.Find("particles"))
    for (const auto& member : particles->Members())
      AddParticle(parent->GetTransform(), member.key, member.value);
  if (const Engine::JsonValue* groups = entry.Find("groups"))
    for (const auto& member : groups->Members())
      AddParts(Engine::GameObject::Create(member.key, parent->GetTransform()), member.value, clips, skill);
}

// Makes one type's template root, or nothing when the table or the type's entry is unusable. The
// skill class has to be on the root before the parts are added, because a part builder may look it
// up there.
Engine::GameObject* Build(SkillsTable& table, EnumSkillType type) {
  const Engine::JsonValue* root = table.Root();
  if (!root) return nullptr;
  const std::string_view name = EnumName(type);
  const Engine::JsonValue* entry = (*root)["skills"].Find(name);
  // 0 is a valid cool-down, so absence is told by the empty optional and not by a zero. The test
  // comes before the object is created, so a refused type leaves nothing behind.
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
  // The entry itself is handled as the outermost group: its own sprites and particles go straight
  // below the root, and those of a named group one level further down.
  AddParts(object, *entry, (*root)["effectClips"], name);
  // From here on an entry opts in to each kind of part by having its key. Several kinds can be
  // present in one entry, and a missing key adds nothing.
  if (const Engine::JsonValue* weapon = entry->Find("weapon")) AddWeapon(object, *weapon, name);
  if (const Engine::JsonValue* ring = entry->Find("ring")) AddRing(object, *ring, (*root)["effectClips"], name);
  if (const Engine::JsonValue* spike = entry->Find("spike"))
    ReaperTemplates::AddBoneSpike(object, *spike, (*root)["effectClips"]);
  if (const Engine::JsonValue* drain = entry->Find("drain"))
    ReaperTemplates::AddDrain(object, *drain, (*root)["effectClips"]);
  // AddItems finds the receiver of the items through GetComponent on the root, so it depends on
  // the skill class added above.
  if (const Engine::JsonValue* items = entry->Find("throwItems")) ThrowItemTemplate::AddItems(object, *items);
  if (const Engine::JsonValue* creature = entry->Find("creature"))
    CreatureTemplate::AddCreature(object, *creature, (*root)["effectClips"], name);
  if (const Engine::JsonValue* items = entry->Find("fallItems")) FallItemTemplate::AddItems(object, type, *items);
  if (const Engine::JsonValue* lob = entry->Find("itemThrow"))
    ItemThrowParts::Add(object, *lob, (*root)["effectClips"]);
  if (const Engine::JsonValue* gas = entry->Find("gas")) AreaSkillTemplates::AddGas(object, *gas);
  if (const Engine::JsonValue* axe = entry->Find("axe")) AreaSkillTemplates::AddAxe(object, *axe);
  if (const Engine::JsonValue* hook = entry->Find("hook")) HookTemplate::AddHook(object, *hook);
  if (const Engine::JsonValue* pliers = entry->Find("pliers")) HookTemplate::AddPliers(object, *pliers);
  // The flag is set through the derived class, so the table's value is read just for types whose
  // skill is of that class.
  if (auto* whirl = dynamic_cast<SkillController_Whirldwind*>(skill))
    whirl->isHeroicStatAllowJump = (*entry)["isHeroicStatAllowJump"].AsBool();
  // AddSpears writes into the skill's own fields, so it needs the derived class as well as the
  // entry; with either missing no pool is made.
  if (auto* spearThrow = dynamic_cast<SkillController_SpearThrow*>(skill))
    if (const Engine::JsonValue* spears = entry->Find("spears"))
      SpearTemplate::AddSpears(object, *spearThrow, *spears, (*root)["effectClips"], name);
  return object;
}

}  // namespace

std::string EffectSpriteName(std::string_view suffix) { return fmt::format("SpriteAnimator_Skill_{}", suffix); }

std::string ParticleName(std::string_view suffix) { return fmt::format("ParticleSystem_Skill_{}", suffix); }

// The null of a missing child is passed on after the error line, so callers must test the result
// before they use it.
Engine::Transform* TemplateChild(Engine::Transform* root, std::string_view name) {
  Engine::Transform* child = root->Find(std::string(name));
  if (!child)
    Engine::Debug::LogError(fmt::format("{}: the skill's template has no {}.", root->GetGameObject()->Name(), name));
  return child;
}

// Null has two causes: the child is missing, which TemplateChild logs, or the child has no
// animator, which is not logged.
Engine::SpriteAnimator* TemplateSprite(Engine::Transform* root, std::string_view name) {
  Engine::Transform* child = TemplateChild(root, name);
  return child ? child->GetGameObject()->GetComponent<Engine::SpriteAnimator>() : nullptr;
}

std::vector<std::string> Register() {
  // Each builder holds a share of this table, so it lives until the last builder is dropped. A
  // later Register makes a new one, and the JSON is then read afresh.
  auto table = std::make_shared<SkillsTable>();
  std::vector<std::string> paths;
  for (int32_t i = 0; i < static_cast<int32_t>(EnumSkillType::Count); ++i) {
    const auto type = static_cast<EnumSkillType>(i);
    if (!SkillsFactory::HasTemplate(type)) continue;
    std::string path = SkillsFactory::TemplatePath(type);
    Engine::Templates::Register(path, [table, type] { return Build(*table, type); });
    // Moved into the result after the registration has used it; the other way round would register
    // a moved-from string.
    paths.push_back(std::move(path));
  }
  return paths;
}

// One path serves as the mark for the whole set, which works because Register and Unregister each
// go over all the types. If Charge lost its template, each call would register the set again.
void EnsureRegistered() {
  if (!Engine::Templates::Contains(SkillsFactory::TemplatePath(EnumSkillType::Charge))) Register();
}

// Goes over the same types as Register, so the two must keep the same filter, and has the two part
// modules clean up as well. Afterwards EnsureRegistered finds Charge's path gone and registers
// anew.
void Unregister() {
  ItemThrowParts::Unregister();
  AreaSkillTemplates::Unregister();
  for (int32_t i = 0; i < static_cast<int32_t>(EnumSkillType::Count); ++i)
    if (const auto type = static_cast<EnumSkillType>(i); SkillsFactory::HasTemplate(type))
      Engine::Templates::Unregister(SkillsFactory::TemplatePath(type));
}

}  // namespace Quenthal::SkillTemplates
