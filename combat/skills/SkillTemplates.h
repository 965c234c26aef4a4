#pragma once
// The built-in skill templates, "Prefabs/Skills/Skill_{Type}" for every type
// a fighter's rig can carry as an object (the active and talisman skills)
// and for the six passives that have an object (SkillsFactory::HasTemplate;
// the other passives have none). Each builds the type's skill class (SkillsFactory::
// AddSkillComponent) with the template values of the content table
// resources/Skills/skills.json (format in resources/Skills/README.md): its
// flags, the cool-down a plain skill takes, its sounds and its effect
// sprites, child objects named "SpriteAnimator_Skill_{0,1,...,Fog,Boom}"
// that start hidden. The table is read when the first template is built;
// a type the table lacks or cannot describe builds nothing, with an error
// line naming the fault. Main thread.

#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class GameObject;
class JsonValue;
class SpriteAnimator;
class Transform;
}  // namespace Engine

namespace Quenthal::SkillTemplates {

inline constexpr const char* kSkillsTable = "Skills/skills";

// The name of an effect sprite's object: "SpriteAnimator_Skill_" + suffix
// ("0", "1", ..., "Fog", "Boom").
std::string EffectSpriteName(std::string_view suffix);
// The name of a particle burst's object: "ParticleSystem_Skill_" + suffix.
std::string ParticleName(std::string_view suffix);
// The child that carries a skill's own weapon.
inline constexpr const char* kWeaponName = "SkillWeapon";
// The child of that name under a skill's template root, or none: a template
// without a part its skill needs is a content error, logged.
Engine::Transform* TemplateChild(Engine::Transform* root, std::string_view name);
// The sprite animator of that child, or none.
Engine::SpriteAnimator* TemplateSprite(Engine::Transform* root, std::string_view name);
// A hidden child of that name under `parent` with a sprite and an animator
// playing the effect clip `clipName` of the table's "effectClips"; none,
// logged, when the clip is missing or incomplete (`suffix` and `skill`
// name the part in the log line).
Engine::GameObject* AddClipSprite(Engine::Transform* parent, const std::string& objectName, std::string_view suffix,
                                  std::string_view clipName, const Engine::JsonValue& clips, std::string_view skill);
// Registers every template and returns the paths in type order.
std::vector<std::string> Register();
// Registers them unless they already are (the first skill made registers
// them, so skills can be made before the game's content is set up).
void EnsureRegistered();
void Unregister();

}  // namespace Quenthal::SkillTemplates
