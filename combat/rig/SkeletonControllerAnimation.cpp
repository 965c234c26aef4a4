#include "combat/rig/SkeletonController.h"

namespace Quenthal {}  // namespace Quenthal
