#pragma once
// One skin offered by the random-skin purchase: the body it dresses and
// the hero class that wears it. Openers carry lists of them unchanged.

#include <vector>

#include "balance/types/EnumClass.h"
#include "balance/types/EnumSkeleton.h"

namespace Quenthal {

struct UISkinData {
  EnumSkeleton skeleton = EnumSkeleton::HumanMale;
  EnumClass characterClass = EnumClass::WeaponShield;

  friend bool operator==(const UISkinData&, const UISkinData&) = default;
};

using UISkinDataList = std::vector<UISkinData>;

}  // namespace Quenthal
