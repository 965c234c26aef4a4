#pragma once
// One opponent badge of the pre-fight summary: a framed portrait with the
// class icon on its upper left corner and the power on a plate below it,
// wired to a CharacterBadgeController. The summary builds one per opponent
// slot and places and scales them itself. The portraits are the summary's
// own ("FightEntryPortraits": one picture per race and class, every helmet
// rarity's name drawing it); the class icons are the fight HUD's
// ("Portraits").

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace Quenthal {

inline constexpr const char* kFightEntryPortraitsCollection = "FightEntryPortraits";

// The badge's room at scale 1, centred on its object.
inline constexpr float kCharacterBadgeWidth = 76;
inline constexpr float kCharacterBadgeHeight = 96;

// A badge named `name` under `parent` at its local origin; until its Setup
// it shows an empty frame with a power of 0.
Engine::GameObject* BuildCharacterBadge(const char* name, Engine::Transform* parent);

}  // namespace Quenthal
