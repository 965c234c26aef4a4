#pragma once
// The quick match's difficulty modifier against bots, kept on the device:
// one per hero class, moved after every bot match and added as a share to
// the user-data bot's HP and damage, and the league's copy the set-up loads.
// A damaged save must not scale a bot by NaN or infinity, so every read goes
// through the save facade's checked read with Range().

#include <string>

#include "app/save/SavedRange.h"
#include "balance/types/EnumClass.h"
#include "config/tuning/PvpTunables.h"

namespace Quenthal::PvPModificator {

// The league's modifier the set-up loads.
inline constexpr const char* LeagueKey = "pvp_modificator_ZV2_UD";

// The modifier of one class: the league key, "_" and the class's number.
inline std::string Key(EnumClass heroClass) {
  return std::string(LeagueKey) + "_" + std::to_string(static_cast<int>(heroClass));
}

// Both keys' values stay within the remote bounds.
inline SavedRange<float> Range() {
  namespace Tuning = PMBindings::Tuning;
  return {Tuning::Read(Tuning::Pvp::PVP_MODIFICATOR_MIN_UD_MM), Tuning::Read(Tuning::Pvp::PVP_MODIFICATOR_MAX_UD_MM)};
}

}  // namespace Quenthal::PvPModificator
