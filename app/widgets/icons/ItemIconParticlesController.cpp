#include "app/widgets/icons/ItemIconParticlesController.h"

namespace Quenthal {

void ItemIconParticlesController::ItemAppeard() {}

}  // namespace Quenthal
