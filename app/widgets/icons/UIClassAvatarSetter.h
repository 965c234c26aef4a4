#pragma once
// The portrait of a hero, picked by name from the portrait collection: race
// word of the body, class word, "_mini_" or "_big_", then either the helmet
// rarity in two digits or "skin_" and the outfit number in two digits. The
// classes whose race bodies come from another class's line (Reaper, Spearman,
// Assassin) use that line's word unless they wear their own human body.
// Every set-up also places the object at avatarPos and scales the sprite to
// avatarScale. Main thread.

#include <cstdint>
#include <string>

#include "balance/types/EnumClass.h"
#include "balance/types/EnumSkeleton.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"
#include "app/widgets/icons/EnumSkinType.h"

namespace Engine {
class Sprite;
}

namespace Quenthal {

class UIClassAvatarSetter : public ::Engine::Behaviour {
 public:
  static constexpr const char* PortraitCollection = "Portraits";

  EnumClass currentClass = EnumClass::WeaponShield;
  ::Engine::Handle<::Engine::Sprite> spriteAvatar;
  ::Engine::Vector3 avatarPos{1, 1, 1};
  ::Engine::Vector3 avatarScale{1, 1, 1};
  bool setupOnStart = false;
  bool useMiniAvatar = false;

  // The player's hero of that class as it looks now; Count changes nothing.
  void SetAvatar(EnumClass characterClass);
  // A given body in a given skin; the size comes from the argument.
  void SetSpecificAvatar(EnumSkeleton characterSkeleton, bool useMiniAvatar, EnumSkinType skinType, int32_t skinId);
  void RefreshAvatar() { SetAvatar(currentClass); }
  EnumClass GetCharacterClass() const { return currentClass; }

  // True for the eight human bodies, the only ones that wear class outfits.
  static bool IsHumanBody(EnumSkeleton body);
  // Reaper, Spearman and Assassin on a body that is not their own human one
  // take the word of the line their race bodies come from.
  static EnumClass SubstituteClass(EnumClass characterClass, EnumSkeleton body);
  // The name of the portrait with a two-digit rarity or skin number.
  static std::string RarityPortraitName(EnumSkeleton body, EnumClass characterClass, bool mini, int32_t rarity);
  static std::string SkinPortraitName(EnumSkeleton body, EnumClass characterClass, bool mini, int32_t skin);

 protected:
  void Start() override;

 private:
  void Place();
  void ShowPortrait(const std::string& name);
};

}  // namespace Quenthal
