#pragma once
// What the player's heroes wear, per class: the helmet's rarity, the outfit
// and the body. The answers come from the menu heroes and the saved roster
// once those exist; until then each is a per-class value that its owner (or
// a test) sets, with the roster's defaults for a class never set: a Common
// helmet, outfit 0 and the class's human body. Main thread.

#include <cstdint>
#include <map>

#include "balance/types/EnumClass.h"
#include "balance/types/EnumSkeleton.h"
#include "balance/types/ItemEnums.h"
#include "engine/core/RunWide.h"

namespace Quenthal {

class PlayersDataController {
 public:
  // With ignoreMythic a Mythic helmet counts as Legendary.
  static EnumItemRarity GetHelmetRarity(EnumClass heroClass, bool ignoreMythic);
  // A negative outfit counts as none (0).
  static int32_t GetOutfit(EnumClass heroClass);
  static EnumSkeleton GetSkeletonType(EnumClass heroClass);

  static void SetHelmetRarity(EnumClass heroClass, EnumItemRarity rarity) { helmets_[heroClass] = rarity; }
  static void SetOutfit(EnumClass heroClass, int32_t outfit) { outfits_[heroClass] = outfit; }
  static void SetSkeletonType(EnumClass heroClass, EnumSkeleton body) { bodies_[heroClass] = body; }
  // Back to the defaults for every class.
  static void Reset();

 private:
  static inline std::map<EnumClass, EnumItemRarity> helmets_;
  static inline std::map<EnumClass, int32_t> outfits_;
  static inline std::map<EnumClass, EnumSkeleton> bodies_;
  // Put back to their start values by RunWideState::Reset.
  static inline ::Engine::RunWide runWide_{helmets_, outfits_, bodies_};
};

}  // namespace Quenthal
