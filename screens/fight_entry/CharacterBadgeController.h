#pragma once
// One opponent of the coming story fight on the pre-fight summary: its
// portrait, its class icon and its power. The summary keeps a badge per
// opponent slot and calls Setup with the opponent's character record; the
// badge reads nothing else but whether the current level is a boss level.
//
// The power sums the hit points and damage of the items' statistics; a sum
// that stays 0 is taken from the record's own "HP" or "DMG" instead, and the
// shown power is rounded up to a multiple of 5. Main thread.

#include <cstdint>
#include <string>

#include "balance/types/EnumClass.h"
#include "balance/types/EnumSkeleton.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace Engine {
class JsonValue;
class Sprite;
class TextMesh;
}  // namespace Engine

namespace Quenthal {

class CharacterBadgeController final : public ::Engine::Behaviour {
 public:
  ::Engine::Handle<::Engine::Sprite> spriteAvatar;
  ::Engine::Handle<::Engine::Sprite> spriteClassIcon;
  ::Engine::Handle<::Engine::TextMesh> labelStatisticPower;
  // The power shown: a multiple of 5, at least 5.
  float statisticPower = 0;
  float statisticHp = 0;
  float statisticDmg = 0;

  // Fills the badge from one opponent record ("Items", "HP", "DMG",
  // "Skeleton", "Class"). `id` is the slot's index, unused otherwise.
  void Setup(int32_t id, const ::Engine::JsonValue& enemyData);

  // The portrait of a record's body and class with a helmet of the given
  // rarity: race word + class word + "_big_" + two digits. Races other than
  // the human one have art for the three base classes only, so the newer
  // classes borrow the base class whose build they share.
  static std::string PortraitName(EnumSkeleton skeleton, EnumClass heroClass, int32_t helmetRarity);
  // The boss art of a body's race: race word + "_big_boss".
  static std::string BossPortraitName(EnumSkeleton skeleton);
  // The class icon: the class's name + "_Icon" ("Paladin_Icon").
  static std::string ClassIconName(EnumClass heroClass);
};

}  // namespace Quenthal
