// The central state's neighbours for arena progress (stars, tier chests, the chest queue).
#include "game/StateServices.h"

namespace Quenthal {

void RegisterArenaProgressServices() {}

}  // namespace Quenthal
