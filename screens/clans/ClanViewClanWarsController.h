#pragma once
// The clan-wars map of the clan view. For now the player's hero placed on
// each clan-wars line, which the hero pickers read; the map itself comes
// with clan wars. Main thread.

#include <map>
#include <string>

#include "balance/types/EnumClass.h"
#include "engine/core/RunWide.h"

namespace Quenthal {

class ClanViewClanWarsController {
 public:
  // Clan-wars line name -> the class of the player's hero on that line.
  static inline std::map<std::string, EnumClass> myHero;
  // Put back to its start value by RunWideState::Reset.
  static inline ::Engine::RunWide runWide_{myHero};
};

}  // namespace Quenthal
