#pragma once
// The view record of one skin row, as the skins collection builds it for the
// hero carousel, the skins screen and the random skin purchase. Rows are
// made fresh on every request; whoever asked owns them.

#include <cstdint>
#include <string>
#include <vector>

#include "balance/types/EnumSkeleton.h"
#include "state/SkinEnums.h"

namespace Quenthal {

struct UISkinData {
  EnumClassSkinState skinState = EnumClassSkinState::Locked;
  EnumSkinType skinType = EnumSkinType::Base;
  // The body drawn for the row.
  EnumSkeleton skeleton = EnumSkeleton::HumanMale;
  // An "ID_" text key, or the hero's display name on the base row.
  std::string skinLocalizationKey{};
  int32_t currentProgress = 0;
  int32_t totalProgress = 0;
  EnumRase skinRace = EnumRase::Human;
  // 0 for the base and race rows, 1 to 3 for the outfits.
  int32_t skinId = 0;
  // Unique within one class's list: 0 base, 1 to 3 outfits, 4 to 9 the races
  // Beast to Chaos.
  int32_t uniqueSkinId = 0;
  int32_t priceInDiamonds = 0;
  int32_t tier = 0;
  // -1 for a row of no event.
  int32_t eventId = -1;

  friend bool operator==(const UISkinData&, const UISkinData&) = default;
};

using UISkinDataList = std::vector<UISkinData>;

}  // namespace Quenthal
