// The central state's neighbours for server time, realms, the online gate and the score and trophy reports.
#include "game/StateServices.h"

namespace Quenthal {

void RegisterServerServices() {}

}  // namespace Quenthal
