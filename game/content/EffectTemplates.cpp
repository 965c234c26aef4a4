/*
 * Turns the JSON table at kEffectsTable into one buildable template for each EnumEffect value
 * below Count. Registration stores a small closure per kind; the closures share one EffectsTable,
 * which loads and parses its text on the first build and serves later builds from memory. Building
 * a kind looks up its entry, checks five required fields, attaches the kind's component, copies
 * the fields onto it, then adds the optional particle and the parts peculiar to that kind. A
 * table, entry or required field that cannot be read ends in a logged error and a null result,
 * before a game object is created.
 */
#include "game/content/EffectTemplates.h"

#include <memory>
#include <optional>

#include <fmt/format.h>

#include "balance/utils/VARNUtils.h"
#include "combat/effects/EffectAura.h"
#include "combat/effects/EffectBleeding.h"
#include "combat/effects/EffectBoosts.h"
#include "combat/effects/EffectControl.h"
#include "combat/effects/EffectFireField.h"
#include "combat/effects/EffectIceBullet.h"
#include "combat/effects/EffectLightning.h"
#include "combat/effects/EffectMarkers.h"
#include "combat/effects/EffectPoisonBubbles.h"
#include "combat/effects/EffectRecovery.h"
#include "combat/effects/EffectsFactory.h"
#include "engine/animation/SpriteAnimator.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/json/JsonReader.h"
#include "engine/particles/ParticleLooks.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteCollection.h"

namespace Quenthal {
namespace {

// The atlas of the effects' own pictures (the ice block, the aura's glow).
constexpr const char* kEffectsCollection = "Fight";

// The table, read once by the first template built after registration.
struct EffectsTable {
  // Says that loading was tried, not that it worked: after a failure this is true while value
  // stays empty.
  bool read = false;
  std::optional<Engine::JsonValue> value;

  // Returns a pointer into the parsed table, so it holds only while this EffectsTable lives and
  // value is left alone. Null means that the table or the kind's entry is unusable, and the reason
  // has been logged.
  const Engine::JsonValue* Entry(EnumEffect kind) {
    if (!read) {
      // Set before the load, so a missing or malformed table is reported once and later builds
      // return null quietly instead of trying again.
      read = true;
      const auto text = Engine::Resources::LoadText(kEffectsTable);
      if (!text) {
        Engine::Debug::LogError(fmt::format("{}: there is no such resource; no effect can be made.", kEffectsTable));
      } else if (Engine::JsonReadResult parsed = Engine::JsonReader::Parse(*text); !parsed || !parsed.value.IsObject()) {
        Engine::Debug::LogError(fmt::format("{}: not a JSON object; no effect can be made.", kEffectsTable));
      } else {
        value = std::move(parsed.value);
      }
    }
    if (!value) return nullptr;
    const Engine::JsonValue* entry = value->Find(EnumName(kind));
    if (!entry || !entry->IsObject()) {
      // Unlike a failed load, this is logged at each attempt to build the kind, since the lookup
      // runs every time.
      Engine::Debug::LogError(fmt::format("{}: no entry for {}.", kEffectsTable, EnumName(kind)));
      return nullptr;
    }
    return entry;
  }
};

// The match is exact and case-sensitive. None is a valid answer here, while nullopt means the text
// is not one of the four names, which makes Build reject the entry.
std::optional<EnumEffectTimeType> TimeTypeNamed(std::string_view name) {
  if (name == "Duration") return EnumEffectTimeType::Duration;
  if (name == "OverTime") return EnumEffectTimeType::OverTime;
  if (name == "Instant") return EnumEffectTimeType::Instant;
  if (name == "None") return EnumEffectTimeType::None;
  return std::nullopt;
}

std::optional<EnumEffectType> SignNamed(std::string_view name) {
  if (name == "Positive") return EnumEffectType::Positive;
  if (name == "Negative") return EnumEffectType::Negative;
  if (name == "None") return EnumEffectType::None;
  return std::nullopt;
}

// Maps a kind to its component class. Null comes back only for Count or a value outside the enum,
// and Build writes to the result without testing it, so a new enum value needs a case here as well
// as an entry in the table.
EffectBase* AddKind(Engine::GameObject* root, EnumEffect kind) {
  switch (kind) {
    case EnumEffect::Bleeding: return root->AddComponent<EffectBleeding>();
    case EnumEffect::LethalPoison: return root->AddComponent<EffectLethalPoison>();
    case EnumEffect::Cleanse: return root->AddComponent<EffectCleanse>();
    case EnumEffect::HPRegen: return root->AddComponent<EffectHPRegen>();
    case EnumEffect::Heal: return root->AddComponent<EffectHeal>();
    case EnumEffect::Slow: return root->AddComponent<EffectSlow>();
    case EnumEffect::Stun: return root->AddComponent<EffectStun>();
    case EnumEffect::Rage: return root->AddComponent<EffectRage>();
    case EnumEffect::ElectricField: return root->AddComponent<EffectElectricField>();
    case EnumEffect::BleedingPreciseBlow: return root->AddComponent<EffectBleedingPreciseBlow>();
    case EnumEffect::Whirldwind: return root->AddComponent<EffectWhirldwind>();
    case EnumEffect::Freeze: return root->AddComponent<EffectFreeze>();
    case EnumEffect::BoostedDamage: return root->AddComponent<EffectBoostedDamage>();
    case EnumEffect::BoostedHP: return root->AddComponent<EffectBoostedHP>();
    case EnumEffect::FireField: return root->AddComponent<EffectFireField>();
    case EnumEffect::Aura: return root->AddComponent<EffectAura>();
    case EnumEffect::PoisonBubbles: return root->AddComponent<EffectPoisonBubbles>();
    case EnumEffect::Lightning: return root->AddComponent<EffectLightning>();
    case EnumEffect::IceBullet: return root->AddComponent<EffectIceBullet>();
    case EnumEffect::Count: break;
  }
  return nullptr;
}

// A sprite of the fight's atlas on its own child.
Engine::Sprite* ChildSprite(Engine::GameObject* root, const char* name, const char* picture) {
  auto* sprite = Engine::GameObject::Create(name, root->GetTransform())->AddComponent<Engine::Sprite>();
  // Without the atlas the sprite is still created and returned, just with no picture, so callers
  // can use the result unchecked.
  if (auto atlas = Engine::SpriteCollection::Get(kEffectsCollection)) sprite->SetSprite(atlas, picture);
  return sprite;
}

// Makes count children named with the prefix and an index, so "Bubble" and 3 give Bubble0, Bubble1
// and Bubble2. A count of zero or less gives an empty list.
std::vector<Engine::Handle<Engine::SpriteAnimator>> Animators(Engine::GameObject* root, const char* name,
                                                              int32_t count) {
  std::vector<Engine::Handle<Engine::SpriteAnimator>> animators;
  for (int32_t i = 0; i < count; ++i)
    animators.emplace_back(Engine::GameObject::Create(fmt::format("{}{}", name, i), root->GetTransform())
                               ->AddComponent<Engine::SpriteAnimator>());
  return animators;
}

// The entry's "lookColor" (RRGGBBAA text) in place of the look's own colour.
void ApplyLookColor(Engine::ParticleSystem& system, const Engine::JsonValue& entry) {
  // Both steps are optional: with no "lookColor", or with text that does not convert to a colour,
  // the start colour is left as it was. Call this after the look is applied, or the look's own
  // colour would replace it.
  if (const Engine::JsonValue* text = entry.Find("lookColor"))
    if (const auto color = VARNUtils::HexStringToColor(text->AsString()))
      system.SetStartColor(Engine::MinMaxGradient(*color));
}

// The entry's particle look ("look", and its "lookColor"); nothing when it
// names none.
void ApplyLook(Engine::ParticleSystem& system, const Engine::JsonValue& entry) {
  Engine::ParticleLookKind kind;
  // The kind variable has no initial value, so it may be read only once Named has returned true.
  if (!Engine::ParticleLooks::Named(entry["look"].AsString(), kind)) return;
  Engine::ParticleLooks::Apply(system, kind);
  ApplyLookColor(system, entry);
}

// A particle system of the given look under `parent`, which plays whenever
// its object is shown: one burst when `burst`, else a steady stream.
Engine::ParticleSystem* LookedParticles(Engine::Transform* parent, const char* name, Engine::ParticleLookKind kind,
                                        bool burst) {
  auto* system = Engine::GameObject::Create(name, parent)->AddComponent<Engine::ParticleSystem>();
  Engine::ParticleLooks::Apply(*system, kind);
  if (burst) {
    // A burst emits for 0.15 seconds at three times the look's rate. A look of 40 particles a
    // second would give 120 x 0.15 = 18 of them. The rate is read back from the system, so the
    // look has to be applied first.
    system->SetLoop(false);
    system->SetDuration(0.15f);
    system->SetRateOverTime(system->RateOverTime() * 3);
  }
  return system;
}

// The look and sound of the kinds that have their own.
void AddKindParts(Engine::GameObject* root, EffectBase* effect, const Engine::JsonValue& entry) {
  // The component's dynamic type picks one branch; a kind that matches none needs no more than
  // Build gives it. Branches differ in what they hide: some switch off the whole root, others only
  // a child.
  if (auto* freeze = dynamic_cast<EffectFreeze*>(effect)) {
    freeze->createAudioClip = entry["createSound"].AsString();
    freeze->destroyAudioClip = entry["destroySound"].AsString();
    Engine::Sprite* ice = ChildSprite(root, "Ice", "freezeIce");
    ice->GetGameObject()->SetActive(false);
    freeze->iceSprite = ice;
    // The same sprite is held twice, as the named part and in the general sprites list. The aura
    // branch does likewise.
    freeze->sprites.emplace_back(ice);
  } else if (auto* aura = dynamic_cast<EffectAura*>(effect)) {
    Engine::Sprite* sprite = ChildSprite(root, "AuraSprite", "auraGlow");
    aura->auraSprite = sprite;
    aura->sprites.emplace_back(sprite);
    const Engine::JsonValue& colors = entry["colors"];
    // Stops at the shorter of the two lengths, so one listed colour fills colors[0] and the
    // remaining slots keep the component's own values. Text that is no colour becomes white.
    for (size_t i = 0; i < EffectAura::AuraKinds && i < colors.Size(); ++i)
      aura->colors[i] = VARNUtils::HexStringToColor(colors[i].AsString()).value_or(Engine::Color::white());
    root->SetActive(false);
  } else if (auto* bubbles = dynamic_cast<EffectPoisonBubbles*>(effect)) {
    bubbles->animation = Animators(root, "Bubble", entry["bubbles"].AsInt(3));
    const Engine::JsonValue& deviation = entry["deviation"];
    bubbles->deviationPosition = {deviation[0].AsFloat(40), deviation[1].AsFloat(40)};
    bubbles->skillAudioClip = entry["sound"].AsString();
    root->SetActive(false);
  } else if (auto* lightning = dynamic_cast<EffectLightning*>(effect)) {
    for (int32_t i = 0, bolts = entry["bolts"].AsInt(2); i < bolts; ++i) {
      Engine::GameObject* bolt = Engine::GameObject::Create(fmt::format("Bolt{}", i), root->GetTransform());
      // The three lists grow together, one element per pass, so index i in each belongs to the
      // object named Bolt{i}.
      lightning->lightning.emplace_back(bolt);
      // The strike's segments, falling onto the target each time the bolt shows.
      Engine::ParticleSystem* segments =
          LookedParticles(bolt->GetTransform(), "Segments", Engine::ParticleLookKind::Bolt, true);
      segments->GetTransform()->SetLocalPosition({0, 110, 0});
      lightning->FirstEffectAnimator.emplace_back(
          Engine::GameObject::Create("First", bolt->GetTransform())->AddComponent<Engine::SpriteAnimator>());
      lightning->SecondEffectAnimator.emplace_back(
          Engine::GameObject::Create("Second", bolt->GetTransform())->AddComponent<Engine::SpriteAnimator>());
      bolt->SetActive(false);
    }
    lightning->skillAudioClip = entry["sound"].AsString();
  } else if (auto* ice = dynamic_cast<EffectIceBullet*>(effect)) {
    ice->skillAudioClip = entry["throwSound"].AsString();
    ice->additional_skillAudioClip = entry["hitSound"].AsString();
  } else if (dynamic_cast<EffectFireField*>(effect)) {
    // The entry's look (flames) licks up about the fighter whose field it is.
    Engine::ParticleLookKind kind;
    if (Engine::ParticleLooks::Named(entry["look"].AsString(), kind)) {
      Engine::ParticleSystem* flames = LookedParticles(root->GetTransform(), "Flames", kind, false);
      ApplyLookColor(*flames, entry);
      flames->GetTransform()->SetLocalPosition({0, 0, -1});
      // Look is fetched into a local copy, so the wider radius reaches the system only through
      // SetLook.
      Engine::ParticleLook look = flames->Look();
      look.radius = 70;
      flames->SetLook(look);
    }
    root->SetActive(false);
  }
}

Engine::GameObject* Build(EffectsTable& table, EnumEffect kind) {
  const Engine::JsonValue* entry = table.Entry(kind);
  if (!entry) return nullptr;
  const auto timeType = TimeTypeNamed((*entry)["timeType"].AsString());
  const auto sign = SignNamed((*entry)["effectType"].AsString());
  const auto time = (*entry)["time"].GetFloat();
  const auto interval = (*entry)["interval"].GetFloat();
  const auto infinite = (*entry)["infinite"].GetBool();
  // The five fields are required together. Checking them before the root is created means a
  // rejected entry leaves no half-built object behind.
  if (!timeType || !sign || !time || !interval || !infinite) {
    Engine::Debug::LogError(fmt::format("{}: {} lacks a readable \"timeType\", \"effectType\", \"time\", "
                                        "\"interval\" or \"infinite\"; it is not made.",
                                        kEffectsTable, EnumName(kind)));
    return nullptr;
  }
  Engine::GameObject* root = Engine::GameObject::Create(fmt::format("Effect{}", EnumName(kind)));
  EffectBase* effect = AddKind(root, kind);
  effect->Effect = kind;
  effect->EffectTimeType = *timeType;
  effect->EffectType = *sign;
  effect->EffectTime = *time;
  effect->EffectInterval = *interval;
  effect->IsInfinite = *infinite;
  // The presence of "particle" decides whether the system exists, and its three numbers are the
  // local position. "look" only dresses it, so an entry without a known look still gets a plain
  // system.
  if (const Engine::JsonValue* place = entry->Find("particle")) {
    Engine::GameObject* object = Engine::GameObject::Create("Particle", root->GetTransform());
    object->GetTransform()->SetLocalPosition(
        {(*place)[0].AsFloat(), (*place)[1].AsFloat(), (*place)[2].AsFloat()});
    auto* particle = object->AddComponent<Engine::ParticleSystem>();
    // Keeps the system from starting by itself when the effect is created; it is handed to the
    // component through the particle field.
    particle->SetPlayOnAwake(false);
    ApplyLook(*particle, *entry);
    effect->particle = particle;
  }
  // Runs last because it may switch the root off and because it fills fields of the finished
  // component.
  AddKindParts(root, effect, *entry);
  return root;
}

}  // namespace

std::vector<std::string> RegisterEffectTemplates() {
  // Shared by the closures below, so the table lives as long as one of them is registered.
  // Registering again makes a new table, which is read afresh.
  auto table = std::make_shared<EffectsTable>();
  std::vector<std::string> paths;
  for (int32_t i = 0; i < static_cast<int32_t>(EnumEffect::Count); ++i) {
    const auto kind = static_cast<EnumEffect>(i);
    const std::string path = EffectsFactory::TemplatePath(kind);
    Engine::Templates::Register(path, [table, kind] { return Build(*table, kind); });
    paths.push_back(path);
  }
  return paths;
}

// Recomputes the paths from the same enum range that registration walks, so the list returned
// earlier is not needed.
void UnregisterEffectTemplates() {
  for (int32_t i = 0; i < static_cast<int32_t>(EnumEffect::Count); ++i)
    Engine::Templates::Unregister(EffectsFactory::TemplatePath(static_cast<EnumEffect>(i)));
}

}  // namespace Quenthal
