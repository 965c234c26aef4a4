#include "combat/rig/SkeletonController.h"

#include "balance/types/EnumSkeleton.h"
#include "balance/utils/VARNUtils.h"
#include "combat/rig/FaceState.h"

namespace Quenthal {

void SkeletonController::FillNameTables() {
  EnumSkeletonString = VARNUtils::ToDictionary<EnumSkeleton>();
  EnumSkeletonAnimationString = VARNUtils::ToDictionary<EnumSkeletonAnimation>();
  EnumClassString = VARNUtils::ToDictionary<EnumClass>();
  FaceStateString = VARNUtils::ToDictionary<FaceState>();
}

}  // namespace Quenthal
