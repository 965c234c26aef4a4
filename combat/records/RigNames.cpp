/*
 * Fills the four static name maps by assigning a whole new dictionary to each, so a second call
 * replaces the tables instead of adding to them.
 */
#include "combat/records/RigNames.h"

#include "balance/types/EnumClass.h"
#include "balance/types/EnumSkeleton.h"
#include "balance/utils/VARNUtils.h"
#include "combat/records/EnumSkeletonAnimation.h"
#include "combat/records/FaceState.h"

namespace Quenthal {

void RigNames::FillNameTables() {
  EnumSkeletonString = VARNUtils::ToDictionary<EnumSkeleton>();
  EnumSkeletonAnimationString = VARNUtils::ToDictionary<EnumSkeletonAnimation>();
  EnumClassString = VARNUtils::ToDictionary<EnumClass>();
  FaceStateString = VARNUtils::ToDictionary<FaceState>();
}

}  // namespace Quenthal
