// The central state's neighbours for notifications, advertisements, rewarded videos and the community links.
#include "game/StateServices.h"

namespace Quenthal {

void RegisterNotificationsServices() {}

}  // namespace Quenthal
