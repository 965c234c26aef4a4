#pragma once
// The portraits on one side's fight HUD: a big portrait of the side's active
// fighter and small ones of the others, in team order, from the fight
// manager's lists (the player's HUD reads Players, the opponent's Enemies).
// A portrait whose fighter looks different (body, outfit, helmet rarity, for
// a small one also death) shrinks and grows back, and its new art lands
// animationTime later, while it is smallest. Small portraits without a
// fighter hide; the colosseum shows only the big ones. The player's big
// portrait also shows the fight's bought boost level. Main thread.
//
// Art names (the "Portraits" atlas): race word + class word + "_big_" or
// "_mini_" + the helmet rarity clamped to 01..04, or "skin_" and the outfit
// in two digits for a fighter in an outfit; a boss is race word + "_big_boss"
// or "_mini_boss". Off the human race the Assassin, Spearman and Reaper take
// the Archer, Warrior and Mage words. Class icons are the class name +
// "_Icon" ("Boss_Icon" for a boss).

#include <cstdint>
#include <string>
#include <vector>

#include "balance/types/EnumClass.h"
#include "balance/types/EnumSkeleton.h"
#include "balance/types/ItemEnums.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

namespace Engine {
class GameObject;
class Sprite;
}  // namespace Engine

namespace Quenthal {

class CharacterBase;

class AvatarsController : public ::Engine::Behaviour {
 public:
  static constexpr const char* PortraitsCollection = "Portraits";
  static constexpr const char* SmallBackgroundSprite = "mini_por_BG";
  static constexpr const char* DeadCrossSprite = "dead_icon";

  // One portrait: its scene parts, then what it shows now.
  struct Avatar {
    ::Engine::Handle<::Engine::GameObject> avatarObject;
    // The part that shrinks and grows on a change.
    ::Engine::Handle<::Engine::GameObject> iconObject;
    ::Engine::Handle<::Engine::GameObject> deadIcon;
    ::Engine::Handle<::Engine::Sprite> mainSprite;
    ::Engine::Handle<::Engine::Sprite> typeSprite;
    ::Engine::Handle<::Engine::Sprite> maskSprite;
    ::Engine::Handle<::Engine::Sprite> xSprite;
    // The big portrait's boost level marks; the first three are used.
    std::vector<::Engine::Handle<::Engine::GameObject>> boostLvl;

    EnumSkeleton currentSkeleton = EnumSkeleton::Count;
    EnumClass currentClass = EnumClass::Count;
    bool isBoss = false;
    EnumItemRarity currentRarity = EnumItemRarity::Count;
    int32_t tier = 0;
    bool dead = false;
    int32_t skin = 0;
    // New art is due.
    bool change = false;
  };

  // Set by the scene.
  bool player = false;
  Avatar currentAvatar;
  std::vector<Avatar> avatars;
  float animationTime = 0.15f;

  void UpdateAvatars(bool force);
  // The player's big portrait shows one mark per bought boost level.
  void RefreshBoostParticles();
  // Shrinks the icon, then grows it back.
  void ReloadIcon(::Engine::GameObject* go);
  void ShowIcon(::Engine::GameObject* go);

  static std::string AvatarName(const Avatar& avatar, bool big);
  static std::string ClassIconName(const Avatar& avatar);

 private:
  // Copies what the fighter looks like into the portrait.
  static void Copy(Avatar& avatar, const CharacterBase& fighter, bool withDeath);
  ::Engine::Routine UpdateIcons();
  // Class icons show only on the opponent's HUD, and not in a quick match
  // or a real-time fight.
  bool ClassIconsHidden() const;
};

}  // namespace Quenthal
