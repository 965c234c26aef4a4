#pragma once
// The fight scene's maker of status effects: each kind is a copy of its
// template (registered by path, "Prefabs/Effects/" and the kind's name),
// set up on its target. It never merges: every creation is a new effect.
// A world-boss rig takes only poison bubbles and lightning; in the
// survival tower the player's fighters are never stunned or made to bleed;
// a fighter immune to hurt animations is never stunned. Main thread;
// Instance is set when created and cleared when destroyed.

#include <map>
#include <string>

#include "combat/Forward.h"
#include "combat/effects/EffectBase.h"
#include "engine/core/Behaviour.h"
#include "engine/core/SceneSingleton.h"

namespace Quenthal {

class EffectsFactory : public ::Engine::Behaviour, public ::Engine::SceneSingleton<EffectsFactory> {
 public:
  static constexpr const char* TemplatesFolder = "Prefabs/Effects/";
  // The template path of a kind.
  static std::string TemplatePath(EnumEffect kind);

  // The template of each kind, filled with all nineteen when the factory
  // starts (or at its first creation, whichever comes first).
  std::map<EnumEffect, std::string> effectsMap;

  // The new effect on target, or null when refused. data may be null; the
  // stackable flag is accepted and changes nothing.
  EffectBase* CreateEffect(EnumEffect effectType, CharacterBase* creator, CharacterBase* target,
                           const EffectData* data, bool stackable);

 protected:
  void Start() override { FillTemplates(); }
  void OnDestroy() override { ReleaseInstance(); }

 private:
  void FillTemplates();
};

}  // namespace Quenthal
