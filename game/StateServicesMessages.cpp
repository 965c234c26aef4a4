// The central state's neighbours for messages and overlays (toast, waiting overlay, loading indicator).
#include "game/StateServices.h"

namespace Quenthal {

void RegisterMessagesServices() {}

}  // namespace Quenthal
