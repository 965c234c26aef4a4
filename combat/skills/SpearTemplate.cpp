/*
 * Builds the pool of spear effects on a Spear Throw template. AddSpears first copies the pool
 * size, flags and colours into the skill, then makes a trail and a break sprite for each slot; the
 * slot's index ends both names, so the two pair up by number.
 */
#include "combat/skills/SpearTemplate.h"

#include <algorithm>

#include <fmt/format.h>

#include "combat/skills/SkillController_SpearThrow.h"
#include "combat/skills/SkillTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/json/JsonValue.h"
#include "engine/math/Color.h"
#include "engine/particles/ParticleSystem.h"

namespace Quenthal::SpearTemplate {
namespace {

// A colour written [r, g, b, a]; white when left out or unreadable.
Engine::Color ReadColor(const Engine::JsonValue& value) {
  const auto& items = value.Items();
  // Any length but four gives white as a whole, [1, 0, 0] included; with four, an unreadable
  // channel alone becomes 1.
  if (items.size() != 4) return Engine::Color::white();
  return {items[0].AsFloat(1), items[1].AsFloat(1), items[2].AsFloat(1), items[3].AsFloat(1)};
}

}  // namespace

void AddSpears(Engine::GameObject* root, SkillController_SpearThrow& skill, const Engine::JsonValue& spears,
               const Engine::JsonValue& clips, std::string_view name) {
  // The skill's own default stands when "pool" is left out, and a negative size becomes 0, which
  // makes no slots.
  skill.numberOfSpearsToInit = std::max(spears["pool"].AsInt(skill.numberOfSpearsToInit), 0);
  skill.isDoubleSpears = spears["double"].AsBool();
  skill.isPoisonSpears = spears["poison"].AsBool();
  const Engine::JsonValue& colors = spears["colors"];
  skill.DefaultSpearColor = ReadColor(colors["default"]);
  skill.DoubleSpearColor = ReadColor(colors["double"]);
  skill.PoisonSpearColor = ReadColor(colors["poison"]);
  const float rate = spears["trail"].AsFloat(0);
  for (int32_t i = 0; i < skill.numberOfSpearsToInit; ++i) {
    auto* trail = Engine::GameObject::Create(fmt::format("{}{}", SkillController_SpearThrow::TrailName, i),
                                             root->GetTransform())
                      ->AddComponent<Engine::ParticleSystem>();
    trail->SetPlayOnAwake(false);
    trail->SetLoop(true);
    trail->SetRateOverTime(rate);
    // The cap equals one second of emission: a rate of 12 allows 12 at once, and 7.5 is cut to 7.
    trail->SetMaxParticles(static_cast<int>(rate));
    trail->GetGameObject()->SetActive(false);
    // An unusable break clip is logged once per slot, and the trails are still made.
    SkillTemplates::AddClipSprite(root->GetTransform(), fmt::format("{}{}", SkillController_SpearThrow::BreakName, i),
                                  "break", spears["break"].AsString(), clips, name);
  }
}

}  // namespace Quenthal::SpearTemplate
